/*
 * Builds and runs the tour search dialog: search edits in three group boxes, a banded grid of
 * matching tour, store and shop rows, and its buttons. One static table describes the edits and
 * drives building, clearing, F2 lookups, date checks and the search. A second table defines both
 * the result data set's fields and the visible grid columns. A search collects every edit's value
 * and builds a statement from them, the lock choice and the user's regions, then reopens the data
 * set with it. The first show loads saved settings and searches; closing saves them again.
 */
#include "tour/forms/TGSearchForm.h"

#include "tour/forms/SearchDialogKeys.h"

#include "core/FormSettingsComponents.h"
#include "core/LorLibWidgets.h"
#include "core/LookupDialog.h"
#include "core/LookupLaunchers.h"
#include "core/MainDM.h"
#include "core/ProgramFormats.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"
#include "platform/ui/TurkishKeys.h"
#include "platform/ui/UserActionGuard.h"
#include "tour/search/GridSearchQuery.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace tour {

namespace {

using db::FieldType;

// The lookup an edit opens on F2, and the edit whose text it starts from (empty: its own).
struct EditLookup {
    // Called with the starting edit's text; openLookup writes its result into the edit that
    // pressed F2.
    std::function<QString(const QString&)> launcher;
    // Object name of another edit; e.g. Bil.Sat.Reh. starts its guide lookup from the text in
    // edtShpReh.
    QString startFrom;
};

enum class EditKind { Text, Date };

struct SearchEdit {
    // Indexes the group boxes built in buildSearchControls and chooses how many rows a column
    // holds there.
    int group;               // 0 "Tur", 1 "Mağaza", 2 "Shop Bilgisi"
    const char* caption;
    const char* name;
    EditKind kind;
    int maxLength;           // 0: no limit
    EditLookup lookup;
};

// Fits SelectTurop to the one-argument launcher shape, always passing false as its second
// argument.
QString turopCode(const QString& text) { return core::SelectTurop(text, false); }

// The search controls in the order they stand in their groups.
const QVector<SearchEdit>& searchEdits()
{
    // The order sets each edit's place in its group and the order the search reads them; the lock
    // combo is placed right after MgzRehber.
    static const QVector<SearchEdit> edits = {
        {0, "Tur", "edtTurTur", EditKind::Text, 6, {core::SelectTur, {}}},
        {0, "Bölge", "edtTurBolge", EditKind::Text, 3, {core::SelectBolge, {}}},
        {0, "Tarih", "edtTurTarih", EditKind::Date, 0, {}},
        {0, "Operatör", "edtTurTurOp", EditKind::Text, 6, {turopCode, {}}},
        {0, "Tur Tipi", "edtTurMusTipi", EditKind::Text, 6, {core::SelectTurTip, {}}},
        {0, "Rehber", "MgzRehber", EditKind::Text, 6, {core::SelectRehber, QStringLiteral("edtShpReh")}},
        {1, "Mağaza", "edtMagMagaza", EditKind::Text, 6, {core::SelectMagaza, {}}},
        {1, "Mağaza Adı", "edtMagMagAdi", EditKind::Text, 0, {}},
        {1, "Açıklama", "edtMagAciklama", EditKind::Text, 0, {}},
        {2, "Rehber", "edtShpReh", EditKind::Text, 6, {core::SelectRehber, {}}},
        {2, "Mal Grup", "edtShpMalGrp", EditKind::Text, 6, {core::SelectShopMal, {}}},
        {2, "Şoför", "edtShpSofor", EditKind::Text, 6, {core::SelectSofor, {}}},
        {2, "Krd. Tarih", "edtShpKrdTar", EditKind::Date, 0, {}},
        {2, "Bil.Sat.Reh.", "edtShpBilSatReh", EditKind::Text, 6, {core::SelectRehber, QStringLiteral("edtShpReh")}},
        {2, "Diğer Kişi", "edtShpDigerKisi", EditKind::Text, 6, {core::SelectRehber, QStringLiteral("edtShpReh")}},
        {2, "Operatör", "edtShpOperator", EditKind::Text, 6, {turopCode, QStringLiteral("edtTurTurOp")}},
        {2, "Voucher", "edtShpVoucher", EditKind::Text, 6, {}},
        {2, "Otel", "edtShpOtel", EditKind::Text, 6, {core::SelectOtel, {}}},
        {2, "Müş. Adı", "edtShpMusAdi", EditKind::Text, 0, {}},
        {2, "Açıklama", "edtShpAciklama", EditKind::Text, 0, {}},
    };
    return edits;
}

// Linear search by object name; returns null for widgets not in the table, such as the lock combo.
const SearchEdit* searchEditNamed(const QString& name)
{
    for (const SearchEdit& e : searchEdits())
        if (QLatin1String(e.name) == name)
            return &e;
    return nullptr;
}

struct ListColumn {
    const char* field;
    int band;   // -1: not in the grid
    const char* caption;
    FieldType type;
    int size;
};

// Each entry adds a field of this type and size to the result data set; only entries with a band
// also become grid columns.
const ListColumn kColumns[] = {
    {"Tur", 0, "Tur", FieldType::String, 6},
    {"TurAdi", 0, "Tur Adı", FieldType::String, 25},
    {"Bolge", 0, "Bölge", FieldType::String, 3},
    {"Tarih", 0, "Tarih", FieldType::DateTime, 0},
    {"Operator", 0, "Operator", FieldType::String, 6},
    {"MusTipi", 0, "Tur Tipi", FieldType::String, 6},
    {"Kilit", 0, "Kilit", FieldType::String, 1},
    {"Magaza", 1, "Mağaza", FieldType::String, 6},
    {"MagazaAdi", 1, "Mağaza Adı", FieldType::String, 30},
    {"Aciklama", 1, "Açıklama", FieldType::String, 50},
    {"MRehber", 1, "Mag. Rehber", FieldType::String, 6},
    {"MalGrup", 2, "Ma Grup", FieldType::String, 15},
    {"MalGrupTanimi", 2, "Mal Grup Tanımı", FieldType::String, 30},
    {"Rehber", 2, "Rehber", FieldType::String, 6},
    {"RehberAdi", 2, "RehberAdi", FieldType::String, 25},
    {"Sofor", 2, "Soför", FieldType::String, 6},
    {"SoforAdi", 2, "Soför Adı", FieldType::String, 30},
    {"KrdTarih", 2, "Krd.Tarih", FieldType::DateTime, 0},
    {"BilSatReh", 2, "Bil.Sat.Reh.", FieldType::String, 6},
    {"BilSatRehberAdi", 2, "Bil.Sat.Rehber Adı", FieldType::String, 25},
    {"DigerReh", 2, "Diğer Kişi", FieldType::String, 6},
    {"DigerRehberAdi", 2, "Diğer Kişi Adı", FieldType::String, 25},
    {"MusOperator", 2, "Operatör", FieldType::String, 6},
    {"Voucher", 2, "Voucher", FieldType::String, 8},
    {"Otel", 2, "Otel", FieldType::String, 6},
    {"OtelAdi", 2, "Otel Adı", FieldType::String, 30},
    {"MusAdi", 2, "Müş. Adı", FieldType::String, 30},
    {"MusAciklama", 2, "Açıklama", FieldType::String, 50},
    {"MagazaSira", -1, "", FieldType::Integer, 0},
    {"ShpSira", -1, "", FieldType::Integer, 0},
};

// Follows the combo's items: 1 Kilitli olanlar, 2 Kilitli olmayanlar; 0, and any other index such
// as -1 when nothing is chosen, means all.
LockChoice lockChoiceOf(int index)
{
    switch (index) {
    case 1: return LockChoice::Locked;
    case 2: return LockChoice::NotLocked;
    default: return LockChoice::All;
    }
}

} // namespace

TGSearchForm::TGSearchForm(QWidget* parent)
    : QDialog(parent), turList_(std::make_unique<db::QueryDataSet>(core::lookupConnection()))
{
    setObjectName(QStringLiteral("GSearchForm"));
    setWindowTitle(QStringLiteral("Turlar"));
    // Only the system menu's icon and the close box: no help, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);

    auto* layout = new QVBoxLayout(this);
    buildSearchControls(layout);
    buildGrid();
    layout->addWidget(TurGrid, 1);
    // Must follow buildSearchControls and buildGrid, because it finds each edit by name and
    // watches the grid's table.
    watchKeys();

    auto* buttons = new QHBoxLayout;
    AraSpeed = new QPushButton(QStringLiteral("Ara (F5)"), this);
    AraSpeed->setObjectName(QStringLiteral("AraSpeed"));
    SpeedButton1 = new QPushButton(QStringLiteral("Temizle"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SecBut = new QPushButton(QStringLiteral("&Seç"), this);
    SecBut->setObjectName(QStringLiteral("SecBut"));
    VazgecBut = new QPushButton(QStringLiteral("&Vazgeç"), this);
    VazgecBut->setObjectName(QStringLiteral("VazgecBut"));
    // The two speed buttons take no focus: pressing one is no exit of the date edit.
    for (QPushButton* b : {AraSpeed, SpeedButton1})
        b->setFocusPolicy(Qt::NoFocus);
    for (QPushButton* b : {AraSpeed, SpeedButton1, SecBut, VazgecBut}) {
        // With autoDefault off, a focused button never becomes the dialog's default, so Enter is
        // left to the key filter.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    // The search can throw SilentStop from a date check, so the click runs it inside
    // runUserAction.
    connect(AraSpeed, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { AraSpeedClick(); }); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SecBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(VazgecBut, &QPushButton::clicked, this, &QDialog::reject);

    new platform::ui::TurkishUpperCaseKeys(this);
}

TGSearchForm::~TGSearchForm()
{
    // Closes the result query before the data set is destroyed.
    turList_->close();
}

void TGSearchForm::buildSearchControls(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    const QStringList groupCaptions = {QStringLiteral("Tur"), QStringLiteral("Mağaza"), QStringLiteral("Shop Bilgisi")};
    QVector<QGridLayout*> grids;
    for (const QString& caption : groupCaptions) {
        auto* box = new QGroupBox(caption, this);
        grids << new QGridLayout(box);
        row->addWidget(box);
    }
    // Next free row slot per group; each edit takes one, and the lock combo after MgzRehber takes
    // one more.
    QVector<int> placed(groupCaptions.size(), 0);
    for (const SearchEdit& s : searchEdits()) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(s.name));
        e->setProperty(core::kHelpContextProperty, 1);
        if (s.kind == EditKind::Date)
            e->setInputMask(QStringLiteral("99/99/9999"));
        else if (s.maxLength > 0)
            e->setMaxLength(s.maxLength);
        // E.g. in group 2, with 6 per column, the eighth control (at 7) goes to row 1, with its
        // label in column 2 and the edit in column 3; group 0's six edits plus the combo fill
        // exactly one column of seven.
        const int at = placed[s.group]++;
        // Two columns of label and edit in the wider groups.
        const int perColumn = s.group == 2 ? 6 : 7;
        auto* label = new QLabel(QString::fromUtf8(s.caption), this);
        label->setBuddy(e);
        grids[s.group]->addWidget(label, at % perColumn, 2 * (at / perColumn));
        grids[s.group]->addWidget(e, at % perColumn, 2 * (at / perColumn) + 1);
        if (QLatin1String(s.name) == QLatin1String("MgzRehber")) {
            ComboKilit = new QComboBox(this);
            ComboKilit->setObjectName(QStringLiteral("ComboKilit"));
            ComboKilit->addItems({QStringLiteral("Hepsi"), QStringLiteral("Kilitli olanlar"),
                                  QStringLiteral("Kilitli olmayanlar")});
            ComboKilit->setProperty(core::kHelpContextProperty, 1);
            const int k = placed[s.group]++;
            grids[s.group]->addWidget(new QLabel(QStringLiteral("Kilit"), this), k % perColumn, 2 * (k / perColumn));
            grids[s.group]->addWidget(ComboKilit, k % perColumn, 2 * (k / perColumn) + 1);
        }
    }
    layout->addLayout(row);
}

void TGSearchForm::buildGrid()
{
    QVector<db::GridColumn> columns;
    for (const ListColumn& c : kColumns) {
        // Every entry becomes a data set field, hidden ones included, so the field order follows
        // the table.
        turList_->addField(QString::fromLatin1(c.field), c.type, c.size);
        if (c.band < 0)
            continue;
        db::GridColumn column;
        column.fieldName = QString::fromLatin1(c.field);
        column.caption = QString::fromUtf8(c.caption);
        // Eight pixels per character, clamped to 40..200, and 80 for dates and integers: size 3
        // gives 40, size 6 gives 48, size 30 gives 200 instead of 240.
        column.width = c.size > 0 ? qBound(40, c.size * 8, 200) : 80;
        column.readOnly = true;
        column.band = c.band;
        columns << column;
    }
    TurGrid = new platform::ui::GridView(this);
    TurGrid->setObjectName(QStringLiteral("TurGrid"));
    TurGrid->setBands({QStringLiteral("Tur"), QStringLiteral("Mağaza"), QStringLiteral("Shop")});
    gridModel_ = new db::GridModel(*turList_, columns, this);
    TurGrid->setGridModel(gridModel_);
    QTableView* table = TurGrid->table();
    // A column is at least as wide as its title ("Operator" in 48 pixels was cut).
    const QHeaderView* header = table->horizontalHeader();
    for (int c = 0; c < gridModel_->columnCount(); ++c)
        table->setColumnWidth(c, std::max(header->sectionSize(c), header->sectionSizeHint(c)));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A double click chooses the row, like the Seç button.
    connect(table, &QTableView::doubleClicked, this, &QDialog::accept);
}

QLineEdit* TGSearchForm::edit(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}

QString TGSearchForm::settingsSection() const
{
    // Settings are kept per user when the main data module exists; without it all users share the
    // bare section.
    return QStringLiteral("GSearchGrid") + (core::mDM ? core::mDM->UserCode : QString());
}

bool TGSearchForm::isDateEdit(const QLineEdit* e) const
{
    // A null edit, or an edit not in the table, is not a date edit.
    const SearchEdit* s = e ? searchEditNamed(e->objectName()) : nullptr;
    return s && s->kind == EditKind::Date;
}

// A date edit that is not blank must hold a valid date, written back in the short date format.
void TGSearchForm::checkDateEdit(QLineEdit* e)
{
    // A blank date is accepted as is; the search then leaves that date out.
    if (e->displayText() == core::ProgramFormats::emptyDateText())
        return;
    if (const auto date = core::ProgramFormats::parseShortDate(e->text())) {
        e->setText(core::ProgramFormats::shortDate(date->date()));
        return;
    }
    platform::ui::MsgDlg(QStringLiteral("Hatalı Tarih. Kontrol ediniz."), platform::ui::MsgError, 0);
    e->setFocus();
    // SilentStop ends the running action after the message; in a search it is thrown before any
    // query runs.
    throw platform::ui::SilentStop();
}

void TGSearchForm::AraSpeedClick()
{
    QHash<QString, QVariant> values;
    for (const SearchEdit& s : searchEdits()) {
        QLineEdit* e = edit(QString::fromLatin1(s.name));
        // Dates are checked in table order, so the first bad one stops the search with the focus
        // on it.
        if (s.kind == EditKind::Date) {
            checkDateEdit(e);
            if (e->displayText() != core::ProgramFormats::emptyDateText())
                values.insert(e->objectName(), core::ProgramFormats::parseShortDate(e->text())->date());
        } else {
            // Text edits are passed even when empty, so the statement builder gets every edit's
            // name.
            values.insert(e->objectName(), e->text());
        }
    }
    // Without the main data module the region list is empty.
    const QString regions = core::mDM ? core::mDM->RegionList : QString();
    const GridSearchStatement st = gridSearchStatement(values, lockChoiceOf(ComboKilit->currentIndex()), regions);
    // The query is closed before its SQL and parameters change, then reopened; the grid follows it
    // through its model.
    turList_->close();
    turList_->setSql(st.sql);
    for (const auto& [name, value] : st.params)
        turList_->setParam(name, value);
    turList_->open();
    // Focus moves to the results so Enter can choose a row at once.
    TurGrid->table()->setFocus();
}

void TGSearchForm::SpeedButton1Click()
{
    for (const SearchEdit& s : searchEdits())
        edit(QString::fromLatin1(s.name))->clear();
    // Index 0 is Hepsi, so clearing also drops the lock filter.
    ComboKilit->setCurrentIndex(0);
}

void TGSearchForm::openLookup(QLineEdit* e)
{
    const SearchEdit* s = searchEditNamed(e->objectName());
    if (!s || !s->lookup.launcher)
        return;
    // startFrom only changes where the text is read from; the result is always written to this
    // edit.
    const QLineEdit* start = s->lookup.startFrom.isEmpty() ? e : edit(s->lookup.startFrom);
    e->setText(s->lookup.launcher(start->text()));
}

void TGSearchForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Later shows skip loading and searching, so a dialog shown again keeps its current filters
    // and results.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    platform::ui::runUserAction([this] {
        // Settings are loaded before the first search, so that search runs with the restored
        // filters.
        core::LoadFormComponents(*this, settingsSection(), false, true, true);
        AraSpeedClick();
    });
}

void TGSearchForm::done(int result)
{
    // Settings are saved only after they were loaded on a first show, so a dialog closed before
    // being shown leaves the stored ones untouched.
    if (shownOnce_)
        core::SaveFormComponents(*this, settingsSection(), true, true);
    QDialog::done(result);
}

void TGSearchForm::watchKeys()
{
    SearchDialogKeys::Actions actions;
    actions.search = [this] { AraSpeedClick(); };
    // A group row stands for no record: the view itself turns it over.
    actions.listHasRecord = [this] { return TurGrid->currentRecord() >= 0; };
    actions.isDateField = [this](const QLineEdit* e) { return isDateEdit(e); };
    actions.checkDate = [this](QLineEdit* e) { checkDateEdit(e); };
    // Only F2 is used, to open the edit's lookup; every other key is left to the edit.
    actions.fieldKey = [this](QLineEdit* e, int key) {
        if (key != Qt::Key_F2)
            return false;
        platform::ui::runUserAction([this, e] { openLookup(e); });
        return true;
    };
    auto* keys = new SearchDialogKeys(*this, TurGrid->table(), std::move(actions));
    // Every edit and the lock combo are watched so that F5 searches from any of them; the grid
    // table was given to the constructor.
    for (const SearchEdit& s : searchEdits())
        keys->watch(edit(QString::fromLatin1(s.name)));
    keys->watch(ComboKilit);
}

} // namespace tour
