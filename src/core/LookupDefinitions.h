#pragma once
// What each lookup dialog is made of: its query texts, fields, grid columns, key and name fields, the
// settings it keeps and the few ways in which one dialog differs from the others. One generic full dialog
// (LookupForm.h) and one generic simple dialog (LookupSimpleForm.h) are built from these tables.
#include "platform/db/dataset/Field.h"

#include <QString>
#include <QVector>
#include <functional>

namespace db {
class DataSet;
}

namespace core {

enum class LookupKind {
    // Full dialogs.
    Turop,
    Bolge,
    Rehber,
    Magaza,
    Tur,
    TurTip,
    Otel,
    Sofor,
    ShopMal,
    // Simple dialogs.
    TurOpGrp,
    BolgeGrp,
    KomAl,
};

bool isFullLookup(LookupKind kind);

// A persistent field of a dialog's query. Its component name is the query's name followed by the field's
// name ("TuropKodu").
struct LookupFieldDef {
    QString name{};
    db::FieldType type = db::FieldType::String;
    int size = 0;
    QString label{};            // the display label; empty: the field's name
    bool required = false;
    bool readOnly = false;
    bool calculated = false;

    QString displayLabel() const { return label.isEmpty() ? name : label; }
};

// A grid column: the field it shows and its title (empty: the field's display label).
struct LookupColumnDef {
    QString field{};
    QString title{};
};

// Which permitted-region restriction a full dialog adds when the user's region list is not empty.
enum class RegionClauseKind { None, Regions, Stores, Hotels, Drivers };

struct FullLookupDef {
    LookupKind kind{};
    QString formName{};          // the form's name: section of the remembered search column
    QString caption{};
    QString queryName{};         // prefix of the fields' component names
    QString gridName{};          // section of the "İçinde Ara." state
    QString baseText{};          // first line of the query, before the condition
    QString orderLine{};         // second line of the query
    QString fixedCondition{};    // condition that every search starts with ("where 1=1 "), or empty
    RegionClauseKind regionClause = RegionClauseKind::None;
    QVector<LookupFieldDef> fields{};
    QVector<LookupColumnDef> columns{};
    QString keyField{};
    QString nameField{};
    QString settingsKey{};       // key of the remembered search column
    QString defaultSearchField{};
    int bulLength = 0;         // design maximum length of the search edit
    bool ownOkCaption = true;  // "&Seç"; false: the standard "OK"
    bool closeBox = false;
    bool titleRow = true;
    bool upperCaseKeys = false;          // the form upper-cases every typed key (Turkish rules)
    bool searchOnlyWhenNotEmpty = false; // typing or clicking "İçinde Ara." searches only with a search text
    bool hotelFilter = false;            // the hotel dialog's two filter texts
    // A search column whose condition term is an expression rather than the column's name.
    QString expressionColumn{};
    QString columnExpression{};
    std::function<void(db::DataSet&)> calcFields{};

    const LookupFieldDef* findField(const QString& name) const;   // ignoring case
};

enum class SimpleLocate {
    WhenNotEmpty,   // locate the search text only when it is not empty
    Always,         // locate also the empty text
};

struct SimpleLookupDef {
    LookupKind kind{};
    QString formName{};
    QString caption{};
    QString queryName{};
    QString gridName{};
    QString sql{};               // the query's whole text
    QString searchEditName{};    // "Bul" or "BulKomAl"
    int searchLength = 0;
    QVector<LookupFieldDef> fields{};
    QVector<LookupColumnDef> columns{};
    QString keyField{};          // the field the search edit locates in, exactly
    bool regionGroupClause = false;   // restrict the groups to the user's regions
    SimpleLocate locate = SimpleLocate::WhenNotEmpty;
    bool closeBox = false;
    bool upperCaseKeys = false;

    const LookupFieldDef* findField(const QString& name) const;
};

const FullLookupDef& fullLookupDef(LookupKind kind);
const SimpleLookupDef& simpleLookupDef(LookupKind kind);

// Every kind, full dialogs first, in the order of LookupKind.
const QVector<LookupKind>& allLookupKinds();

} // namespace core
