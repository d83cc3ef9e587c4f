/*
 * Declares and configures fields on a db::DataSet from compact tables. declareFields adds each
 * FieldDef in list order, and the fixed key and audit lists are built on it. declareShared builds
 * one in-memory definition per declaring function, once per process, and copies its fields onto
 * each caller's dataset. The label, format and mask setters look up each named field and set one
 * property on it. sqlLines joins SQL text given line by line.
 */
#include "tour/dm/TurRezFields.h"

#include "platform/db/dataset/MemTable.h"

#include <QStringList>
#include <map>
#include <memory>
#include <mutex>

namespace tour {

void declareFields(db::DataSet& dataSet, std::initializer_list<FieldDef> fields)
{
    // Names are converted as Latin-1; a braced entry may omit size and required, e.g. {"CrtDate",
    // D} gives size 0, not required.
    for (const FieldDef& f : fields)
        dataSet.addField(QString::fromLatin1(f.name), f.type, f.size).setRequired(f.required);
}

void declareShared(db::DataSet& dataSet, void (*declare)(db::DataSet&))
{
    static std::mutex guard;
    static std::map<void (*)(db::DataSet&), std::unique_ptr<db::MemTable>> definitions;
    const db::DataSet* definition = nullptr;
    {
        const std::lock_guard<std::mutex> lock(guard);
        // operator[] inserts a null pointer for a declare function not seen before, so only its
        // first call builds the definition.
        std::unique_ptr<db::MemTable>& made = definitions[declare];
        if (!made) {
            auto fresh = std::make_unique<db::MemTable>();
            // declare runs while the non-recursive mutex is held, so it must not call
            // declareShared itself.
            declare(*fresh);
            // Stored only after declare returns: if declare throws, the entry stays null and the
            // next call builds it again.
            made = std::move(fresh);
        }
        // Entries are never erased, so the pointer stays valid after the lock is released.
        definition = made.get();
    }
    dataSet.addFieldsOf(*definition);
}

void setDisplayLabels(db::DataSet& dataSet, std::initializer_list<std::pair<const char*, const char*>> labels)
{
    for (const auto& [name, label] : labels)
        dataSet.field(QLatin1String(name)).setDisplayLabel(QString::fromUtf8(label));
}

void setFormats(db::DataSet& dataSet, std::initializer_list<const char*> names, const char* displayFormat,
                const char* editFormat)
{
    for (const char* name : names) {
        dataSet.field(QLatin1String(name))
            .setDisplayFormat(QString::fromUtf8(displayFormat))
            .setEditFormat(QString::fromUtf8(editFormat));
    }
}

void setEditMasks(db::DataSet& dataSet, std::initializer_list<const char*> names, const char* mask)
{
    for (const char* name : names)
        dataSet.field(QString::fromLatin1(name)).setEditMask(QString::fromLatin1(mask));
}

void declareGroupKey(db::DataSet& dataSet, bool required)
{
    declareFields(dataSet, {{"Tur", S, 6, required},
                            {"Tarih", D, 0, required},
                            {"Bolge", S, 3, required},
                            {"Operator", S, 6, required},
                            {"MusTipi", S, 6, required}});
}

void declareAudit(db::DataSet& dataSet)
{
    declareFields(dataSet, {{"CrtDate", D}, {"CrtUser", S, 8}, {"ChgDate", D}, {"ChgUser", S, 8}});
}

QString sqlLines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* line : lines)
        out << QString::fromUtf8(line);
    // No trailing newline: {"Select 1", "From T"} gives "Select 1\nFrom T".
    return out.join(QLatin1Char('\n'));
}

} // namespace tour
