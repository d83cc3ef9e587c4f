#pragma once
// Declaring a dataset's fields from a table: name, type, size, required.
#include "platform/db/dataset/DataSet.h"

#include <initializer_list>
#include <utility>

namespace tour {

struct FieldDef {
    const char* name;
    db::FieldType type;
    int size = 0;
    bool required = false;
};

inline constexpr db::FieldType S = db::FieldType::String;
inline constexpr db::FieldType I = db::FieldType::Integer;   // small and integer columns
inline constexpr db::FieldType F = db::FieldType::Float;
inline constexpr db::FieldType D = db::FieldType::DateTime;
inline constexpr db::FieldType B = db::FieldType::Bytes;

void declareFields(db::DataSet& dataSet, std::initializer_list<FieldDef> fields);
// Declares on `dataSet` the fields that `declare` declares: on a dataset of their own at the first call, whose
// declarations every later call takes as they are, so that each data module does not make its many fields
// anew. `declare` declares no lookup into a dataset of the module (those follow per module).
void declareShared(db::DataSet& dataSet, void (*declare)(db::DataSet&));
// The tour-group key Tur, Tarih, Bolge, Operator, MusTipi; `required` marks the five.
void declareGroupKey(db::DataSet& dataSet, bool required);
// The audit columns CrtDate, CrtUser, ChgDate, ChgUser.
void declareAudit(db::DataSet& dataSet);

// Display labels (the titles of the fields' grid columns) as pairs of field name and label.
void setDisplayLabels(db::DataSet& dataSet, std::initializer_list<std::pair<const char*, const char*>> labels);

// The display format (and for numbers the edit format) of the named fields (text/DisplayFormat.h).
void setFormats(db::DataSet& dataSet, std::initializer_list<const char*> names, const char* displayFormat,
                const char* editFormat = "");

// The input mask the named fields are typed through (Field::editMask).
void setEditMasks(db::DataSet& dataSet, std::initializer_list<const char*> names, const char* mask);

// The fields of the tour definitions (Tur), in the shop and the back-office database alike.
void declareTurFields(db::DataSet& dataSet);

// SQL text given line by line.
QString sqlLines(std::initializer_list<const char*> lines);

} // namespace tour
