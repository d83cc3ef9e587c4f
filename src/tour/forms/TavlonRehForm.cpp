/*
 * Builds four back-office lookup dialogs from one table of definitions. Each kind's definition
 * gives the generic lookup dialog its layout, its key and name fields, its grid columns, its
 * search-edit length and its size, and, where it has one, the master table that names the codes.
 * The constructor picks the definition, fits the columns and hides a zero-length search edit.
 * Given a master query, it makes each list row's name a lookup of the row's key in the master
 * table. Tours open their list at creation, regions rebuild their query on each show and text
 * change, and operators and dates wait for openList.
 */
#include "tour/forms/TavlonRehForm.h"

#include "core/LookupSearchEdit.h"
#include "core/MainDM.h"
#include "platform/db/LocalDateTime.h"
#include "platform/ui/ColumnFit.h"
#include "tour/search/TurListeSorgu.h"

#include <QLabel>
#include <QSize>
#include <stdexcept>

namespace tour {

namespace {

using db::FieldType;

// One lookup kind's definition. definitionOf keeps the four as statics, so the dialog may read
// them at any time. An empty masterSql means no master table, and then no name is calculated.
struct TavlonRehDef {
    QString formName;
    QString caption;
    QString gridName;
    QString listSql;      // empty: built at each rebuild (regions)
    core::LookupFieldDef key;
    core::LookupFieldDef name;   // calculated from the master table; empty name: none
    QVector<core::LookupColumnDef> columns;
    QString masterSql;
    core::LookupFieldDef masterKey;
    core::LookupFieldDef masterName;
    int bulLength = 0;    // 0: no search edit
    bool ownOkCaption = false;
    bool upperCaseKeys = true;
    QSize clientSize;
    // The columns' shares of the grid's width: their fields' display widths.
    QVector<int> columnWeights;
};

// Joins the UTF-8 parts with line breaks, one SQL clause per line: {"Select Kodu, Adi From Tur
// with (NOLOCK)", "Order by Kodu"} gives a text of two lines.
QString lines(std::initializer_list<const char*> parts)
{
    QStringList l;
    for (const char* p : parts)
        l << QString::fromUtf8(p);
    return l.join(QLatin1Char('\n'));
}

// The definitions are built once, at the first call, and live to the end of the program. Tarih,
// and any value outside the four, falls through the switch to the dates.
const TavlonRehDef& definitionOf(TavlonRehKind kind)
{
    // Tours: the key Tur has 6 characters, the name Adi comes from the Tur table's Kodu and Adi,
    // and the search edit takes 5 characters. The weights {10, 40} give the code a fifth of the
    // grid and the name the rest.
    static const TavlonRehDef tur{
        QStringLiteral("TurTavlonRehForm"), QStringLiteral("Turlar (Tavlon) "), QStringLiteral("TurGrd"),
        QStringLiteral("select Distinct(Tur) from turkisi"),
        {QStringLiteral("Tur"), FieldType::String, 6},
        {QStringLiteral("Adi"), FieldType::String, 40, {}, false, false, true},
        {{QStringLiteral("Tur")}, {QStringLiteral("Adi")}},
        lines({"Select Kodu, Adi From Tur with (NOLOCK)", "Order by Kodu"}),
        {QStringLiteral("Kodu"), FieldType::String, 6}, {QStringLiteral("Adi"), FieldType::String, 60},
        5, true, true, QSize(316, 452), {10, 40}};
    // Regions: there is no fixed list query, because rebuildRegions builds it from TurKod, the
    // user's regions and the typed text. The search edit is 3 characters, the size of the Bolge
    // key.
    static const TavlonRehDef bolge{
        QStringLiteral("BolgeTavlonRehForm"), QStringLiteral("Bolge ve Havaalanları Rehberi  (Tavlon)"),
        QStringLiteral("BolgeGrid"), QString(),
        {QStringLiteral("Bolge"), FieldType::String, 3},
        {QStringLiteral("Tanim"), FieldType::String, 30, {}, false, false, true},
        {{QStringLiteral("Bolge")}, {QStringLiteral("Tanim")}},
        lines({"select KOd,AdI from Bolge with (NOLOCK)", "Order by Kod"}),
        {QStringLiteral("KOd"), FieldType::String, 3}, {QStringLiteral("AdI"), FieldType::String, 30},
        3, false, true, QSize(259, 494), {6, 30}};
    // Tour operators: the grid shows only the calculated name titled "Operatör", so its single
    // weight takes the whole width. The list SQL holds :Tarih, which openList binds.
    static const TavlonRehDef turOp{
        QStringLiteral("TurOpTavlonRehForm"), QStringLiteral("Tur Operatörleri (Tavlon) "), QStringLiteral("MusAdiGrd"),
        lines({"select Distinct TurOp from turkisi", "where Tur=:Tur and Bolge=:Bolge", "and Tarih=:Tarih"}),
        {QStringLiteral("TurOp"), FieldType::String, 6},
        {QStringLiteral("TurOpAdi"), FieldType::String, 35, QStringLiteral("Operatör"), false, false, true},
        {{QStringLiteral("TurOpAdi")}},
        lines({"select Kodu,Adi from TurOp with (NOLOCK)", "Order by Kodu"}),
        {QStringLiteral("Kodu"), FieldType::String, 6}, {QStringLiteral("Adi"), FieldType::String, 25},
        3, false, true, QSize(361, 501), {35}};
    // Dates: there is no name, no master table and no search edit. With a zero bulLength the
    // constructor hides the search label and the edit.
    static const TavlonRehDef tarih{
        QStringLiteral("TarihTavlonRehForm"), QStringLiteral("Tur Tarihleri (Tavlon)"), QStringLiteral("TarihGrd"),
        lines({"Select Tarih from turkisi Where Tur=:Tur and Bolge=:Bolge ", "group by(Tarih)"}),
        {QStringLiteral("Tarih"), FieldType::DateTime}, {},
        {{QStringLiteral("Tarih")}},
        QString(), {}, {},
        0, false, false, QSize(277, 511), {10}};
    switch (kind) {
    case TavlonRehKind::Tur: return tur;
    case TavlonRehKind::Bolge: return bolge;
    case TavlonRehKind::TurOp: return turOp;
    case TavlonRehKind::Tarih: break;
    }
    return tarih;
}

// Throws without the main data module. layoutOf calls it from the base-class initializer, so such
// a lookup is never built.
db::Connection& backOffice()
{
    if (!core::mDM)
        throw std::logic_error("the back-office lookups need the main data module");
    return core::mDM->TavlonDB;
}

core::LookupDialogLayout layoutOf(const TavlonRehDef& def)
{
    core::LookupDialogLayout l{};
    l.formName = def.formName;
    l.caption = def.caption;
    l.gridName = def.gridName;
    l.searchEditName = QStringLiteral("Bul");
    l.keyField = def.key.name;
    l.ownOkCaption = def.ownOkCaption;
    l.closeBox = true;
    l.rowSelect = true;
    l.upperCaseKeys = def.upperCaseKeys;
    l.connection = &backOffice();
    return l;
}

// The key always comes first. The name is added only for kinds that define one, so the dates have
// the key alone.
QVector<core::LookupFieldDef> fieldsOf(const TavlonRehDef& def)
{
    QVector<core::LookupFieldDef> fields{def.key};
    if (!def.name.name.isEmpty())
        fields << def.name;
    return fields;
}

} // namespace

TTavlonRehForm::TTavlonRehForm(TavlonRehKind kind, QWidget* parent)
    : core::TLookupDialog(layoutOf(definitionOf(kind)), fieldsOf(definitionOf(kind)), definitionOf(kind).columns,
                          parent)
    , kind_(kind)
{
    const TavlonRehDef& def = definitionOf(kind);
    resize(def.clientSize);
    // The columns fill the grid's width: nothing scrolls sideways, and a name is cut only where the codes
    // and names together are wider than the grid.
    platform::ui::keepColumnsFitted(*grid(), def.columnWeights);
    if (def.bulLength == 0) {
        searchLabel()->hide();
        searchEdit()->hide();
    }
    searchEdit()->setTypingLimit(def.bulLength);
    // Only tours and regions react to typing. The operator lookup's edit is filled through
    // setSearchText, whose BulChange does nothing for it.
    if (kind_ == TavlonRehKind::Tur || kind_ == TavlonRehKind::Bolge)
        connect(searchEdit(), &QLineEdit::textChanged, this, [this] { userAction([this] { BulChange(); }); });

    if (!def.masterSql.isEmpty()) {
        master_ = std::make_unique<db::QueryDataSet>(&backOffice());
        master_->setSql(def.masterSql);
        master_->addField(def.masterKey.name, def.masterKey.type, def.masterKey.size);
        master_->addField(def.masterName.name, def.masterName.type, def.masterName.size);
        // The names are copied into the calculation, which holds only a raw pointer to the master
        // table. master_ lives as long as the dialog, and the destructor closes the list before
        // the master.
        const QString keyName = def.key.name, nameName = def.name.name;
        const QString masterKey = def.masterKey.name, masterName = def.masterName.name;
        db::QueryDataSet* m = master_.get();
        query().onCalcFields = [m, keyName, nameName, masterKey, masterName](db::DataSet& d) {
            // Each row's name is the master's name column where the master's key equals the row's
            // key: a tour row with Tur "ABC" takes the Adi of the Tur row whose Kodu is "ABC".
            d.field(nameName).setValue(m->lookup(masterKey, {d.field(keyName).value()}, masterName));
        };
    }

    // Creation: the tours are listed at once; the regions' master table is opened and the list waits for
    // its tour; the other two are opened by their callers.
    if (kind_ == TavlonRehKind::Tur) {
        // Tours and regions both define a master query, so master_ exists here. It is opened
        // before the list, whose calculated names read it.
        master_->open();
        query().setSql(def.listSql);
        query().open();
    } else if (kind_ == TavlonRehKind::Bolge) {
        master_->open();
    } else {
        query().setSql(def.listSql);
    }
}

TTavlonRehForm::~TTavlonRehForm()
{
    query().close();
    if (master_)
        master_->close();
}

void TTavlonRehForm::setSearchText(const QString& text)
{
    // The blocker keeps the program's text from reaching the textChanged handler, so BulChange
    // runs once here, not twice.
    const QSignalBlocker blocker(searchEdit());
    searchEdit()->setProgramText(text);
    BulChange();
}

void TTavlonRehForm::BulChange()
{
    if (kind_ == TavlonRehKind::Bolge) {
        rebuildRegions();
        return;
    }
    if (kind_ != TavlonRehKind::Tur)
        return;
    const QString text = searchEdit()->text();
    // An empty text, or a list not yet open, leaves the current row as it is.
    if (!text.isEmpty() && query().isActive())
        query().locate(QStringLiteral("Tur"), text, db::LocateOptions{false, true});
}

void TTavlonRehForm::rebuildRegions()
{
    // Rebuilt with the current TurKod and text. Without the main data module the region
    // restriction is empty.
    query().close();
    const ListeSorgu q = tavlonBolgeListesi(TurKod, core::mDM ? core::mDM->RegionList : QString(),
                                            searchEdit()->text());
    query().setSql(q.text);
    for (const auto& [name, value] : q.params)
        query().setParam(name, value);
    query().open();
}

void TTavlonRehForm::openList(const QString& tur, const QString& bolge, const QDate& tarih)
{
    query().close();
    query().setParam(QStringLiteral("Tur"), tur);
    query().setParam(QStringLiteral("Bolge"), bolge);
    // Only the operators' SQL names :Tarih, matched case-insensitively. The date goes in as that
    // day's local midnight. The master table is reopened, so its names are read again.
    if (query().paramNames().contains(QStringLiteral("Tarih"), Qt::CaseInsensitive))
        query().setParam(QStringLiteral("Tarih"), db::localMidnight(tarih));
    if (master_) {
        master_->close();
        master_->open();
    }
    query().open();
}

QString TTavlonRehForm::nameText() const
{
    const QString name = definitionOf(kind_).name.name;
    return name.isEmpty() ? QString() : query().field(name).asString();
}

void TTavlonRehForm::showEvent(QShowEvent* event)
{
    core::TLookupDialog::showEvent(event);
    // Each show rebuilds the region list after the base class's own show handling, so a TurKod set
    // before the show takes effect.
    if (kind_ == TavlonRehKind::Bolge)
        userAction([this] { rebuildRegions(); });
}

} // namespace tour
