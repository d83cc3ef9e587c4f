// The list of values without cross-reference: "Ekle" and a double click open the cross-reference editor on
// the focused cell.
#include "CrossReferenceFixture.h"

#include "import/CodeControl.h"
#include "import/TfrmMatch.h"
#include "import/TfrmNotFound.h"
#include "platform/db/dataset/MemTable.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/ModalDialog.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

using testsupport::ImportRow;
using testsupport::knownRow;

namespace {

struct OpenedEditor {
    QString kindCaption;
    QString fileValueToAdd;
    bool openedFromList = false;
    db::DataSetState state = db::DataSetState::Inactive;
    QString rowFileValue;
    QString title;
};

class NotFoundList : public testsupport::CrossReferenceFixture {
protected:
    void SetUp() override
    {
        CrossReferenceFixture::SetUp();
        // Two tours and one guide without cross-reference; region, operator and store have theirs.
        addMatch(QStringLiteral("Bolge"), QStringLiteral("Antalya"), QStringLiteral("ANT"));
        addMatch(QStringLiteral("TurOp"), QStringLiteral("Sunny"), QStringLiteral("OP0001"));
        addMatch(QStringLiteral("Magaza"), QStringLiteral("Deri Dünyası"), QStringLiteral("MG0001"));
        ImportRow row = knownRow();
        row.turAdi = QStringLiteral("Efes");
        addRow(1, row);
        row.turAdi = QStringLiteral("Kapadokya");
        addRow(1, row);
        dm->MSConnection.execute(QStringLiteral(
            "update xImport set BolgeSHP = 'ANT', TurOpSHP = 'OP0001', MagazaSHP = 'MG0001' where PartNumber = 1"));
    }

    // Runs `action` with a modal runner that records the editor it is asked to show and closes it.
    std::vector<OpenedEditor> openEditors(const std::function<void()>& action)
    {
        std::vector<OpenedEditor> opened;
        platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
            auto* editor = qobject_cast<import::TfrmMatch*>(&dialog);
            EXPECT_NE(editor, nullptr) << dialog.metaObject()->className();
            if (!editor)
                return int(QDialog::Rejected);
            editor->show();
            opened.push_back({editor->KindCaption, editor->FileValueToAdd, editor->OpenedFromList,
                              editor->qryMatch().state(),
                              editor->qryMatch().field(QStringLiteral("FileValue")).asString(),
                              editor->windowTitle()});
            editor->close();
            return int(QDialog::Rejected);
        });
        action();
        return opened;
    }

    // Focuses the cell of the list in `column` (0 to 4) on `row`.
    void focusCell(import::TfrmNotFound& list, int row, int column)
    {
        list.grdNotFound->setCurrentIndex(list.gridModel().index(row, column));
    }
};

TEST_F(NotFoundList, ShowsTheKindsInTheirOrderWithTheirCaptions)
{
    import::TfrmNotFound list(*dm, 1);
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Not Found"));
    const QStringList captions = {"Bolge", "Rehber", "Tur Ad.", "Tur Op.", "Magaza"};
    const int widths[] = {53, 84, 86, 98, 105};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(list.gridModel().headerData(c, Qt::Horizontal).toString(), captions[c]);
        EXPECT_EQ(list.grdNotFound->columnWidth(c), widths[c]);
        EXPECT_FALSE(list.gridModel().flags(list.gridModel().index(0, c)) & Qt::ItemIsEditable);
    }
    EXPECT_EQ(list.AddPOP->text(), QStringLiteral("Ekle"));
    EXPECT_EQ(list.memNotFound().recordCount(), 2);
}

// A region name wider than its column's designed width is shown whole, not cut with an ellipsis; short
// values keep the designed widths.
TEST_F(NotFoundList, AValueWiderThanItsColumnWidensIt)
{
    ImportRow row = knownRow();
    row.bolge = QStringLiteral("KEMERÇAMYUVA");
    addRow(2, row);
    import::TfrmNotFound list(*dm, 2);
    const QModelIndex region = list.gridModel().index(0, 0);
    ASSERT_EQ(region.data().toString(), row.bolge);
    EXPECT_GE(list.grdNotFound->columnWidth(0), list.grdNotFound->sizeHintForIndex(region).width());
    EXPECT_GT(list.grdNotFound->columnWidth(0), 53);
    EXPECT_EQ(list.grdNotFound->columnWidth(4), 105);
}

TEST_F(NotFoundList, EkleOpensTheEditorOnANewRowForTheFocusedValue)
{
    import::TfrmNotFound list(*dm, 1);
    list.memNotFound().first();
    const QString secondTour = [&] {
        list.memNotFound().next();
        return list.memNotFound().field(QStringLiteral("TurAdi")).asString();
    }();
    focusCell(list, 1, 2);
    const auto opened = openEditors([&] { list.AddPOP->trigger(); });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kindCaption, QStringLiteral("Tur Ad."));
    EXPECT_EQ(opened[0].fileValueToAdd, secondTour);
    EXPECT_TRUE(opened[0].openedFromList);
    EXPECT_EQ(opened[0].state, db::DataSetState::Insert);
    EXPECT_EQ(opened[0].rowFileValue, secondTour);
    EXPECT_EQ(opened[0].title, QStringLiteral("Çaprazlama (Tur Ad.)"));
    EXPECT_EQ(matchCount(), 3);   // closed without saving: nothing stored
}

TEST_F(NotFoundList, ADoubleClickOnAnEmptyCellOpensTheEditorWithAnEmptyValue)
{
    import::TfrmNotFound list(*dm, 1);
    focusCell(list, 1, 1);   // the guide's list has one value only
    const auto opened = openEditors([&] { emit list.grdNotFound->doubleClicked(list.grdNotFound->currentIndex()); });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kindCaption, QStringLiteral("Rehber"));
    EXPECT_TRUE(opened[0].fileValueToAdd.isEmpty());
    EXPECT_EQ(opened[0].state, db::DataSetState::Insert);
}

TEST_F(NotFoundList, AValueCrossReferencedMeanwhileStopsWithAnError)
{
    import::TfrmNotFound list(*dm, 1);
    addMatch(QStringLiteral("Rehber"), QStringLiteral("AYŞE"), QStringLiteral("R00001"));
    focusCell(list, 0, 1);
    const auto opened = openEditors([&] { list.AddPOP->trigger(); });
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(messages.texts(), QStringList{"Bu kayıt daha önce çaprazlanmış. Lütfen kontrol ediniz."});
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgError);
    // The list is not refreshed: the value stays until the next code control.
    EXPECT_EQ(list.memNotFound().lookup(QStringLiteral("Rehber"), {QStringLiteral("Ayşe")}, QStringLiteral("Rehber"))
                  .toString(),
              QStringLiteral("Ayşe"));
}

// The user's road: code control lists the values without cross-reference, each gets one from the list
// (the list itself stays as it was), and the next code control finds every code and enables the save.
TEST_F(NotFoundList, CrossReferencesAddedFromTheListAreFoundByTheNextCodeControl)
{
    showPart(1);
    const QMap<QString, QString> codes = {{QStringLiteral("Ayşe"), QStringLiteral("R00001")},
                                          {QStringLiteral("Efes"), QStringLiteral("T00003")},
                                          {QStringLiteral("Kapadokya"), QStringLiteral("T00002")}};
    QStringList listedAfterAdding;
    int editorsSaved = 0;
    {
        platform::ui::ScopedModalRunner runner([&](QDialog& dialog) {
            auto* list = qobject_cast<import::TfrmNotFound*>(&dialog);
            EXPECT_NE(list, nullptr) << dialog.metaObject()->className();
            if (!list)
                return int(QDialog::Rejected);
            // Every non-empty cell of the list gets its cross-reference through "Ekle".
            platform::ui::ScopedModalRunner editorRunner([&](QDialog& inner) {
                auto* editor = qobject_cast<import::TfrmMatch*>(&inner);
                EXPECT_NE(editor, nullptr) << inner.metaObject()->className();
                if (!editor)
                    return int(QDialog::Rejected);
                editor->show();
                editor->qryMatch().field(QStringLiteral("SHPValue")).setAsString(codes.value(editor->FileValueToAdd));
                editor->BtnSave->click();   // stores the row and closes the editor
                editorsSaved += editor->isVisible() ? 0 : 1;
                return int(QDialog::Accepted);
            });
            for (int row = 0; row < list->gridModel().rowCount(); ++row) {
                for (int column = 0; column < 5; ++column) {
                    focusCell(*list, row, column);
                    if (!list->grdNotFound->currentIndex().data().toString().isEmpty())
                        list->AddPOP->trigger();
                }
            }
            for (int row = 0; row < list->gridModel().rowCount(); ++row)
                listedAfterAdding << list->gridModel().index(row, 1).data().toString()
                                         + list->gridModel().index(row, 2).data().toString();
            return int(QDialog::Rejected);
        });
        form->btnCodeControl->setEnabled(true);
        form->btnCodeControl->click();
    }
    EXPECT_EQ(editorsSaved, 3);
    EXPECT_EQ(listedAfterAdding.size(), 2);   // still listed until the next code control
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();

    form->btnCodeControl->click();   // no list now: an unexpected dialog would fail the test
    EXPECT_TRUE(form->ShopKaydetBTN->isEnabled());
    EXPECT_EQ(messages.texts(), QStringList{"Kod kontrolü tamamlandı."});
    EXPECT_EQ(column(1, QStringLiteral("TurAdiSHP")), QStringList({"T00003", "T00002"}));
    EXPECT_EQ(column(1, QStringLiteral("RehberSHP")), QStringList({"R00001", "R00001"}));
}

} // namespace
