/*
 * Builds the shop and back-office tour header lists from two pairs of tables, the search edits and
 * the grid columns, chosen by the tavlon flag. The constructor declares each column's field on
 * TurList over the chosen connection and binds a read-only grid to it. It lays out the search
 * edits under the grid, adds the search, select and cancel buttons, and hands the keys to
 * SearchDialogKeys. Each show runs FirstList. A search first passes the date check, then gathers
 * the typed values into a TurListeArama and runs the query built from them. Every run closes
 * TurList, sets its SQL and parameters and reopens it.
 */
#include "tour/forms/TgRehForm.h"

#include "tour/forms/SearchDialogKeys.h"

#include "core/LookupSearchEdit.h"
#include "core/MainDM.h"
#include "core/ProgramFormats.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextRoom.h"
#include "platform/ui/TurkishKeys.h"
#include "platform/ui/UserActionGuard.h"
#include "tour/search/TurListeSorgu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <stdexcept>

namespace tour {

namespace {

using db::FieldType;

// One search edit: name is the object name by which edit() and arama() find it, label is the
// caption above it, and length is its typing limit.
struct SearchEditDef {
    const char* name;
    const char* label;
    int length;   // 0: the date edit
};

// Listed left to right in the search panel. The shop list searches by operator and tour type, the
// back-office list by vehicle, plus the package box.
constexpr SearchEditDef kShopEdits[] = {{"srcTur", "Tur", 6},          {"srcBolge", "Bölge", 8},
                                        {"srcTarih", "Tarih", 0},      {"SrcTurOp", "Operatör", 6},
                                        {"SrcMusTipi", "Tur Tipi", 6}, {"srcReh", "Rehber", 6}};
constexpr SearchEditDef kTavlonEdits[] = {{"srcTur", "Tur", 6},   {"srcBolge", "Bölge", 8}, {"srcTarih", "Tarih", 0},
                                          {"srcArac", "Araç", 20}, {"srcReh", "Rehber", 6}};

// One grid column and the field declared for it. A '|' in title splits it into two lines, and
// width also sets the column's share of the grid.
struct ColumnDef {
    const char* field;
    FieldType type;
    int size;
    const char* title;
    int width;   // in characters
};

constexpr ColumnDef kShopColumns[] = {
    {"Tur", FieldType::String, 6, "Tur|Kodu", 8},       {"Adi", FieldType::String, 25, "Tur|Adı", 25},
    {"Bolge", FieldType::String, 3, "Bölge", 6},        {"Tarih", FieldType::DateTime, 0, "Tarih ", 10},
    {"Operator", FieldType::String, 6, "Operatör", 6},  {"MusTipi", FieldType::String, 6, "Tur Tipi", 6},
    {"Pax", FieldType::Integer, 0, "Pax ", 3},          {"Rehber", FieldType::String, 6, "Rehber ", 8},
};
constexpr ColumnDef kTavlonColumns[] = {
    {"Tur", FieldType::String, 6, "Tur|Kodu", 8},   {"Adi", FieldType::String, 25, "Tur|Adı", 25},
    {"Bolge", FieldType::String, 3, "Bölge", 6},    {"Tarih", FieldType::DateTime, 0, "Tarih ", 10},
    {"Pax", FieldType::Integer, 0, "Pax ", 3},      {"Arac", FieldType::String, 10, "Araç", 10},
    {"Rehber", FieldType::String, 6, "Rehber ", 6}, {"Kilit", FieldType::String, 1, "Kilitli", 2},
};

const QString kBadDate = QStringLiteral("Hatalı Tarih. Kontrol ediniz.");

// Throws without the main data module. It runs in the member initializer of TurList, so the dialog
// is then never built.
db::Connection* connectionOf(bool tavlon)
{
    if (!core::mDM)
        throw std::logic_error("the tour header lists need the main data module");
    return tavlon ? &core::mDM->TavlonDB : &core::mDM->MSConnection;
}

// True for an empty edit or one holding only the mask's separators: "//" counts as no date, "1//"
// does not.
bool holdsNoDigit(const QString& text)
{
    for (const QChar c : text) {
        if (c.isDigit())
            return false;
    }
    return true;
}

} // namespace

TTgRehDialog::TTgRehDialog(bool tavlon, QWidget* parent) : QDialog(parent), TurList(connectionOf(tavlon)), tavlon_(tavlon)
{
    setObjectName(tavlon ? QStringLiteral("TgRehFormTav") : QStringLiteral("TgRehForm"));
    setWindowTitle(tavlon ? QStringLiteral("Turlar ( Tavlon )") : QStringLiteral("Turlar"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(tavlon ? 478 : 528, 541);

    QVector<db::GridColumn> columns;
    // Operator and MusTipi are set required and Kilit read-only. The width in characters becomes
    // pixels as width × 8 + 14: "Tur|Kodu" with 8 gives 78, and "Tur|Adı" with 25 gives 214.
    auto declare = [&](const ColumnDef& c) {
        db::Field& f = TurList.addField(QString::fromLatin1(c.field), c.type, c.size);
        if (QByteArray(c.field) == "Operator" || QByteArray(c.field) == "MusTipi")
            f.setRequired(true);
        if (QByteArray(c.field) == "Kilit")
            f.setReadOnly(true);
        if (c.type == FieldType::DateTime)
            f.setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        // "upper|lower" is a title of two lines; the widths act as proportions of the grid's width.
        columns.push_back({QString::fromLatin1(c.field), QString::fromUtf8(c.title).replace(QLatin1Char('|'), QLatin1Char('\n')),
                           c.width * 8 + 14, true, true});
    };
    if (tavlon) {
        for (const ColumnDef& c : kTavlonColumns)
            declare(c);
    } else {
        for (const ColumnDef& c : kShopColumns)
            declare(c);
    }

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("TurGrid"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setShowGrid(false);
    model_ = new db::GridModel(TurList, columns, this);
    model_->attach(grid_);
    // Not drawn in bold for the selected row: a bold title is wider than its column.
    grid_->horizontalHeader()->setHighlightSections(false);
    // The pixel widths serve as the weights: of the shop columns' total of 688, the tour code gets
    // 78.
    QVector<int> weights;
    for (const db::GridColumn& c : columns)
        weights << c.width;
    platform::ui::keepColumnsFitted(*grid_, weights);
    // srcTarih_ is still null here. The lambdas compare and check it only when called, after
    // addEdit has set it, and the check's result is not passed on.
    SearchDialogKeys::Actions actions;
    actions.search = [this] { AraSpeedClick(); };
    actions.isDateField = [this](const QLineEdit* e) { return e == srcTarih_; };
    actions.checkDate = [this](QLineEdit*) { srcTarihExit(); };
    auto* keys = new SearchDialogKeys(*this, grid_, std::move(actions));
    keys->watch(this);   // F5 anywhere in the dialog
    connect(grid_, &QTableView::doubleClicked, this, &QDialog::accept);

    auto* searchPanel = new QHBoxLayout;
    auto addEdit = [&](const SearchEditDef& e) {
        QLineEdit* edit = nullptr;
        // A zero length makes the date edit: it has a dd/mm/yyyy mask, is wide enough for the
        // program's sample short date, and is kept in srcTarih_. The others are lookup search
        // edits limited to their length.
        if (e.length == 0) {
            edit = new QLineEdit(this);
            edit->setInputMask(QStringLiteral("99/99/9999"));
            edit->setMinimumWidth(platform::ui::editWidthFor(*edit, core::ProgramFormats::sampleShortDate()));
            srcTarih_ = edit;
        } else {
            auto* upper = new core::LookupSearchEdit(this);
            upper->setTypingLimit(e.length);
            edit = upper;
        }
        edit->setObjectName(QString::fromLatin1(e.name));
        keys->watch(edit);
        auto* label = new QLabel(QString::fromUtf8(e.label), this);
        label->setBuddy(edit);
        auto* column = new QVBoxLayout;
        column->addWidget(label);
        column->addWidget(edit);
        searchPanel->addLayout(column);
        // edits_ keeps the panel order, and edit() searches it by object name.
        edits_ << edit;
    };
    if (tavlon) {
        for (const SearchEditDef& e : kTavlonEdits)
            addEdit(e);
        chkTurPaket_ = new QCheckBox(QStringLiteral("Ürün Paket"), this);
        chkTurPaket_->setObjectName(QStringLiteral("ChkTurPaket"));
        // Its click searches, and the search checks the date: a click that took the focus would be an exit of the
        // date edit as well, with a second message. Tab still reaches it.
        chkTurPaket_->setFocusPolicy(Qt::TabFocus);
        searchPanel->addWidget(chkTurPaket_);
        connect(chkTurPaket_, &QCheckBox::clicked, this,
                [this] { platform::ui::runUserAction([this] { AraSpeedClick(); }); });
    } else {
        for (const SearchEditDef& e : kShopEdits)
            addEdit(e);
    }
    // None of the three buttons is auto-default, so focus on one of them never makes Enter click
    // it.
    araSpeed_ = new QPushButton(QStringLiteral("Ara (F5)"), this);
    araSpeed_->setObjectName(QStringLiteral("AraSpeed"));
    araSpeed_->setAutoDefault(false);
    araSpeed_->setFocusPolicy(Qt::NoFocus);   // a speed button: pressing it is no exit of the date edit
    searchPanel->addWidget(araSpeed_);
    connect(araSpeed_, &QPushButton::clicked, this,
            [this] { platform::ui::runUserAction([this] { AraSpeedClick(); }); });

    // Only the shop list gives its buttons the mnemonics S and V.
    secBut_ = new QPushButton(tavlon ? QStringLiteral("Seç") : QStringLiteral("&Seç"), this);
    secBut_->setObjectName(QStringLiteral("SecBut"));
    secBut_->setAutoDefault(false);
    auto* vazgec = new QPushButton(tavlon ? QStringLiteral("Vazgeç") : QStringLiteral("&Vazgeç"), this);
    vazgec->setObjectName(QStringLiteral("VazgecBut"));
    vazgec->setAutoDefault(false);
    connect(secBut_, &QPushButton::clicked, this, &QDialog::accept);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttonPanel = new QHBoxLayout;
    buttonPanel->addStretch(1);
    buttonPanel->addWidget(secBut_);
    buttonPanel->addWidget(vazgec);

    auto* main = new QVBoxLayout(this);
    main->addWidget(grid_, 1);
    main->addLayout(searchPanel);
    main->addLayout(buttonPanel);

    new platform::ui::TurkishUpperCaseKeys(this);
}

TTgRehDialog::~TTgRehDialog()
{
    TurList.close();
}

// A linear search by object name. It returns null for an edit the kind lacks, such as srcArac in
// the shop list or SrcTurOp in the back-office list.
QLineEdit* TTgRehDialog::edit(const QString& name) const
{
    for (QLineEdit* e : edits_) {
        if (e->objectName() == name)
            return e;
    }
    return nullptr;
}

void TTgRehDialog::run(const QString& text, const db::ParamList& params)
{
    // Closed before the new SQL is set. If opening fails, the error reaches the caller with the
    // list closed.
    TurList.close();
    TurList.setSql(text);
    for (const auto& [name, value] : params)
        TurList.setParam(name, value);
    TurList.open();
}

void TTgRehDialog::FirstList()
{
    // Without the main data module the region restriction is empty. Only the back-office list also
    // passes BolgeKod.
    const QString regions = core::mDM ? core::mDM->RegionList : QString();
    const ListeSorgu q = tavlon_ ? tgRehTavIlkListe(TurKod, BolgeKod, regions) : tgRehIlkListe(TurKod, regions);
    run(q.text, q.params);
}

TurListeArama TTgRehDialog::arama() const
{
    TurListeArama a;
    auto text = [this](const char* name) {
        const QLineEdit* e = edit(QString::fromLatin1(name));
        return e ? e->text() : QString();
    };
    a.tur = text("srcTur");
    a.bolge = text("srcBolge");
    // A date edit without digits leaves the date unset. The search has already checked and
    // rewritten any other text.
    if (!holdsNoDigit(srcTarih_->text()))
        a.tarih = QDate::fromString(srcTarih_->text(), QStringLiteral("dd/MM/yyyy"));
    a.rehber = text("srcReh");
    a.turOp = text("SrcTurOp");
    a.musTipi = text("SrcMusTipi");
    a.arac = text("srcArac");
    // The shop list has no package box, so it never asks for packages.
    a.turPaket = chkTurPaket_ && chkTurPaket_->isChecked();
    return a;
}

void TTgRehDialog::AraSpeedClick()
{
    // A date that is no date stops the search with the date check's message.
    if (!srcTarihExit())
        return;
    const ListeSorgu q = tavlon_ ? tgRehTavArama(arama()) : tgRehArama(arama());
    run(q.text, q.params);
    // Focus moves to the list, so the keys after a search act on its rows.
    grid_->setFocus();
}

bool TTgRehDialog::srcTarihExit()
{
    const QString text = srcTarih_->text();
    // An empty date is accepted and the edit is left as it is.
    if (holdsNoDigit(text))
        return true;
    const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    // Text that is no date, such as 31/02/2020, is rejected, and in the back-office list so is any
    // date before 30/12/1899. The focus goes back to the edit.
    if (!date.isValid() || (tavlon_ && date < QDate(1899, 12, 30))) {
        platform::ui::ShowMsg(kBadDate, platform::ui::MsgError);
        srcTarih_->setFocus();
        return false;
    }
    // A valid date is written back in the same dd/MM/yyyy form.
    srcTarih_->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
    return true;
}

void TTgRehDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every show runs the first list again, replacing any earlier search.
    platform::ui::runUserAction([this] { FirstList(); });
}

} // namespace tour
