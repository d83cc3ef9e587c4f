/*
 * Builds and runs the cross-reference editor over the xMatch rows of one kind. The constructor
 * sets up qryMatch_ with its fields and a before-post hook, and buildLayout lays out the grid, the
 * search box and a fixed row of buttons. PrepareMatchList must run before the form is shown: it
 * resolves the kind from KindCaption, opens that kind's rows, refuses a FileValueToAdd that is
 * already used, builds the grid model and cell delegates, and can stand the form on a new row.
 * Button, search and cell handlers reach the dataset through runUserAction. FormClose cancels a
 * pending row, and showMatchEditor runs these steps in order for callers.
 */
#include "import/TfrmMatch.h"

#include "core/MainDM.h"
#include "import/TfrmMatchEditors.h"
#include "import/TfrmMatchKinds.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/SilentStop.h"
#include "platform/ui/TurkishKeys.h"
#include "platform/ui/UserActionGuard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace import {

namespace {

// kDesignWidth is the form's width at construction, and the buttons are centred against it.
constexpr int kDesignWidth = 416;
constexpr int kFileValueWidth = 250;
constexpr int kCodeWidth = 100;
constexpr int kButtonWidth = 75;
constexpr int kButtonGap = 6;

} // namespace

TfrmMatch::TfrmMatch(core::TmDM& dm, QWidget* parent)
    : core::TSForm(parent), dm_(dm), qryMatch_(std::make_unique<db::QueryDataSet>(&dm.MSConnection))
{
    setObjectName(QStringLiteral("frmMatch"));
    setWindowTitle(QStringLiteral("Çaprazlama"));
    setScreenCentred(true);
    resize(kDesignWidth, 300);

    // The data-access layer writes the rows of xMatch itself, keyed by the identity.
    qryMatch_->setTableName(QStringLiteral("xMatch"));
    qryMatch_->setKeyField(QStringLiteral("ID"));
    qryMatch_->addField(QStringLiteral("ID"), db::FieldType::Integer);
    qryMatch_->addField(QStringLiteral("Type"), db::FieldType::String, 10);
    qryMatch_->addField(QStringLiteral("FileValue"), db::FieldType::String, 100);
    qryMatch_->addField(QStringLiteral("SHPValue"), db::FieldType::String, 10);
    // qryMatchBeforePost can throw SilentStop, which refuses the row and ends the post.
    qryMatch_->beforePost = [this](db::DataSet&) { qryMatchBeforePost(); };

    buildLayout();
    // The form previews keys: every typed character is upper-cased, and FormKeyDown sees each key first.
    new platform::ui::TurkishUpperCaseKeys(this);
    // The filter is application-wide, so it sees the keys of every widget; eventFilter acts only
    // on keys whose first delivery is inside this form.
    qApp->installEventFilter(this);
    OpenedFromList = false;
}

TfrmMatch::~TfrmMatch()
{
    // Removed first, so that no key reaches the form while its members are being destroyed.
    qApp->removeEventFilter(this);
    // The grid drops the model before it is freed, so the view keeps no pointer to a deleted
    // model.
    if (grdMatch)
        grdMatch->setModel(nullptr);
    gridModel_.reset();   // detaches from the dataset before the dataset goes
}

void TfrmMatch::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // MatchGrid stops Tab at the last cell instead of wrapping to the first row.
    grdMatch = new MatchGrid(this);
    grdMatch->setObjectName(QStringLiteral("grdMatch"));
    grdMatch->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click or a typed key opens the cell's editor; moving the current row from code (the search) does not.
    grdMatch->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                              | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // A single click opens the cell's editor even when the cell was not yet selected.
    connect(grdMatch, &QAbstractItemView::clicked, grdMatch,
            [this](const QModelIndex& index) { grdMatch->edit(index); });
    grdMatch->setTabKeyNavigation(true);
    grdMatch->horizontalHeader()->setStretchLastSection(false);
    grdMatch->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    auto* searchPanel = new QWidget(this);
    auto* searchLayout = new QHBoxLayout(searchPanel);
    searchLayout->setContentsMargins(8, 4, 8, 4);
    lblBul = new QLabel(QStringLiteral("Bul"), searchPanel);
    Bul = new QLineEdit(searchPanel);
    Bul->setObjectName(QStringLiteral("Bul"));
    // The search text is at most three characters long, and it is matched as a prefix.
    Bul->setMaxLength(3);
    Bul->setFixedWidth(60);
    lblBul->setBuddy(Bul);
    searchLayout->addWidget(lblBul);
    searchLayout->addWidget(Bul);
    searchLayout->addStretch();
    // textEdited fires only for user edits, so the setText below does not run this handler again;
    // it still emits textChanged, which runs the search.
    connect(Bul, &QLineEdit::textEdited, this, [this](const QString& text) {
        // An upper-case edit: what is pasted is upper-cased as what is typed.
        QString upper = text;
        for (QChar& ch : upper)
            ch = platform::ui::upperCaseTypedKey(ch);
        if (upper != text)
            Bul->setText(upper);
    });
    connect(Bul, &QLineEdit::textChanged, this, [this] { platform::ui::runUserAction([this] { BulChange(); }); });

    // The buttons keep their designed places (they move only when the grid widens the form).
    bottomPanel_ = new QWidget(this);
    bottomPanel_->setFixedHeight(36);
    // 4 × 75 + 3 × 6 = 318, so the first button starts at x = (416 − 318) / 2 = 49.
    const int totalButtons = 4 * kButtonWidth + 3 * kButtonGap;
    int x = (kDesignWidth - totalButtons) / 2;
    auto makeButton = [&](QPushButton*& button, const QString& name, const QString& caption) {
        button = new QPushButton(caption, bottomPanel_);
        button->setObjectName(name);
        // A button that is not auto-default does not become the dialog's default when it takes
        // focus, so Enter stays with the form's key handling.
        button->setAutoDefault(false);
        // The buttons are placed with fixed geometry rather than a layout, so BuildMatchGrid moves
        // them by hand.
        button->setGeometry(x, 6, kButtonWidth, 25);
        x += kButtonWidth + kButtonGap;
    };
    makeButton(btnNew, QStringLiteral("btnNew"), QStringLiteral("Yeni"));
    makeButton(BtnSave, QStringLiteral("BtnSave"), QStringLiteral("Kaydet"));
    makeButton(btnSil, QStringLiteral("btnSil"), QStringLiteral("Sil"));
    makeButton(cxCikis, QStringLiteral("cxCikis"), QStringLiteral("Çıkış"));
    connect(btnNew, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { btnNewClick(); }); });
    connect(BtnSave, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { BtnSaveClick(); }); });
    connect(btnSil, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { btnSilClick(); }); });
    connect(cxCikis, &QPushButton::clicked, this, [this] { platform::ui::runUserAction([this] { cxCikisClick(); }); });

    layout->addWidget(grdMatch, 1);
    layout->addWidget(searchPanel);
    layout->addWidget(bottomPanel_);
}

void TfrmMatch::PrepareMatchList(bool append)
{
    // An unknown caption gives −1, which leaves kindIndex_ and matchType_ as they were (0 and an
    // empty type on a new form).
    const int kind = crossReferenceKindOfCaption(KindCaption);
    if (kind >= 0) {
        kindIndex_ = kind;
        matchType_ = crossReferenceKinds()[kind].matchType;
    }
    // The dataset is closed before its SQL and parameter are changed, and open runs them.
    qryMatch_->close();
    qryMatch_->setSql(
        QStringLiteral("select xm.ID, xm.Type, xm.FileValue, xm.SHPValue from xMatch xm where xm.[Type] = :MatchType"));
    qryMatch_->setParam(QStringLiteral("MatchType"), matchType_);
    qryMatch_->open();

    // The empty QVariant excludes no row. From the menu FileValueToAdd is a null string, which is
    // compared as empty text, so a row with an empty file value stops the opening.
    if (fileValueTaken(FileValueToAdd, {})) {
        platform::ui::ShowMsg(QStringLiteral("Bu kayıt daha önce çaprazlanmış. Lütfen kontrol ediniz."),
                              platform::ui::MsgError);
        // SilentStop leaves before the grid is built; showMatchEditor does not catch it, so its
        // unique_ptr frees the form without showing it.
        throw platform::ui::SilentStop();
    }

    // The grid is built after the query opens, so the model starts with the kind's rows.
    BuildMatchGrid();
    if (append) {
        // The row is appended after the grid exists, so it shows as the current row with its file
        // value filled in.
        qryMatch_->append();
        qryMatch_->field(QStringLiteral("FileValue")).setAsString(FileValueToAdd);
    }
}

bool TfrmMatch::fileValueTaken(const QString& fileValue, const QVariant& ownId)
{
    // dm_.qryTemp is shared, so it is closed here and whatever it held is lost.
    db::Query& scratch = dm_.qryTemp;
    scratch.close();
    QString sql =
        QStringLiteral("select xm.ID, xm.Type, xm.FileValue, xm.SHPValue from xMatch xm where xm.[Type] = :MatchType");
    // ownId is valid only while a row is being edited. For example, when row ID 7 is edited, the
    // extra "ID<>:ID" keeps row 7 from clashing with its own file value.
    if (ownId.isValid())
        sql += QStringLiteral(" and ID<>:ID");
    sql += QStringLiteral(" and xm.FileValue = :FileValue");
    scratch.setSql(sql);
    scratch.setParam(QStringLiteral("MatchType"), matchType_);
    if (ownId.isValid())
        scratch.setParam(QStringLiteral("ID"), ownId);
    // A row without a file value is compared as the empty text, as the server compares ''.
    scratch.setParam(QStringLiteral("FileValue"), fileValue.isNull() ? QStringLiteral("") : fileValue);
    scratch.open();
    // True when any other row of the kind has this file value.
    return !scratch.isEmpty();
}

void TfrmMatch::BuildMatchGrid()
{
    const CrossReferenceKind& kind = crossReferenceKinds()[kindIndex_];
    // Updates stay off while the model and delegates are swapped, so the grid repaints once.
    grdMatch->setUpdatesEnabled(false);
    // Assigning a new model frees any earlier one, and attach then hands the new model to
    // grdMatch.
    gridModel_ = std::make_unique<db::GridModel>(
        *qryMatch_, QVector<db::GridColumn>{{QStringLiteral("FileValue"), KindCaption, kFileValueWidth},
                                            {QStringLiteral("SHPValue"), KindCaption + QStringLiteral(" SHP."),
                                             kCodeWidth}});
    gridModel_->errorHandler = [](std::exception_ptr e) { platform::ui::showStandardError(e); };
    gridModel_->attach(grdMatch);

    MatchCellDelegate::Options fileValueEditor;
    fileValueEditor.maxLength = 100;
    // Typing into a cell starts editing the row, as a data-aware grid does.
    fileValueEditor.textEdited = [this] {
        platform::ui::runUserAction([this] {
            // The edit starts only from Browse on a non-empty dataset: an inserted or edited row
            // is already editing, and an empty dataset has no row to edit.
            if (qryMatch_->state() == db::DataSetState::Browse && !qryMatch_->isEmpty())
                qryMatch_->edit();
        });
    };
    // The delegate is parented to the grid, so the grid frees it.
    grdMatch->setItemDelegateForColumn(0, new MatchCellDelegate(fileValueEditor, grdMatch));

    MatchCellDelegate::Options codeEditor;
    codeEditor.maxLength = kind.codeLength;
    codeEditor.withButton = true;
    // With immediatePost, each keystroke in the code column is committed to the row, so the code
    // is in the field before any post.
    codeEditor.immediatePost = true;
    codeEditor.buttonClicked = [this] { platform::ui::runUserAction([this] { OpenCodeLookup(); }); };
    grdMatch->setItemDelegateForColumn(1, new MatchCellDelegate(codeEditor, grdMatch));
    grdMatch->setUpdatesEnabled(true);

    // The form is as wide as its columns plus 100; the buttons move by half the width gained so that
    // their row stays centred.
    const int newWidth = kFileValueWidth + kCodeWidth + 100;
    // The shift is integer division: a 416-wide form grows to 250 + 100 + 100 = 450, so shift =
    // 17, the first button moves from 49 to 66, and the row's centre 66 + 159 = 225 is half of
    // 450.
    const int shift = (newWidth - width()) / 2;
    resize(newWidth, height());
    for (QPushButton* button : {btnNew, BtnSave, btnSil, cxCikis})
        button->move(button->x() + shift, button->y());
    resize(width(), 450);
}

void TfrmMatch::showEvent(QShowEvent* event)
{
    core::TSForm::showEvent(event);
    // The title is set at show time because KindCaption is set only after construction.
    setWindowTitle(QStringLiteral("Çaprazlama") + QStringLiteral(" (") + KindCaption + QStringLiteral(")"));
}

void TfrmMatch::focusFirstCellOfCurrentRow()
{
    if (!gridModel_)
        return;
    // A row of −1 means there is no current row, and then only the focus moves.
    const int row = qryMatch_->currentRow();
    if (row >= 0)
        grdMatch->setCurrentIndex(gridModel_->index(row, 0));
    grdMatch->setFocus();
}

void TfrmMatch::btnNewClick()
{
    qryMatch_->append();
    focusFirstCellOfCurrentRow();
}

void TfrmMatch::BtnSaveClick()
{
    // When post throws SilentStop from the before-post checks, the close below is skipped and the
    // form stays open.
    if (qryMatch_->isEditing())
        qryMatch_->post();   // a refused row ends the handler here
    if (OpenedFromList)
        close();
}

void TfrmMatch::btnSilClick()
{
    // An inserted row is not stored yet, so it is dropped without asking.
    if (qryMatch_->state() == db::DataSetState::Insert) {
        qryMatch_->cancel();
    } else if (!qryMatch_->isEmpty()) {
        if (platform::ui::ShowMsg(QStringLiteral("Bu kaydın silinmesini onaylıyor musunuz ?"),
                                  platform::ui::MsgQuestion)
            == platform::ui::MrYes)
            qryMatch_->remove();
    }
    grdMatch->setFocus();
}

void TfrmMatch::cxCikisClick()
{
    close();
}

void TfrmMatch::BulChange()
{
    if (!qryMatch_->isActive())
        return;
    const QModelIndex focused = grdMatch->currentIndex();
    // The search column follows the focused cell: FileValue for column 0, otherwise (also with no
    // current cell) SHPValue.
    const QString field = focused.isValid() && focused.column() == 0 ? QStringLiteral("FileValue")
                                                                     : QStringLiteral("SHPValue");
    db::LocateOptions prefix;
    // With partialKey, typing "AN" moves to a row whose value begins with "AN".
    prefix.partialKey = true;
    qryMatch_->locate(field, Bul->text(), prefix);
}

bool TfrmMatch::FormClose()
{
    if (qryMatch_->isEditing()) {
        platform::ui::ShowMsg(QStringLiteral("Kaydedilmeyen işlemler var. Kontrol ediniz."), platform::ui::MsgWarning);
        // The form closes all the same; the pending row is not stored.
        qryMatch_->cancel();
    }
    // Always true, so the close is never refused.
    return true;
}

void showMatchEditor(core::TmDM& dm, const QString& kindCaption, bool openedFromList, const QString& fileValue)
{
    // create runs the base form's creation step, and the unique_ptr frees the form after the modal
    // run or when PrepareMatchList throws.
    std::unique_ptr<TfrmMatch> form(core::TSForm::create<TfrmMatch>(dm));
    form->OpenedFromList = openedFromList;
    form->KindCaption = kindCaption;
    // From the menu the file value is cleared to a null string.
    form->FileValueToAdd = openedFromList ? fileValue : QString();
    form->PrepareMatchList(openedFromList);
    platform::ui::execModal(*form);
}

} // namespace import
