// The back-office lookups of tours, regions, tour operators and dates on the demo data.
#include "TavlonDemoFixture.h"
#include "core/LookupSearchEdit.h"
#include "support/ScreenCheck.h"
#include "tour/forms/TavlonRehForm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace tourformstest {
namespace {

using tour::TavlonRehKind;

// Walks the form's dataset from its first row to its end, taking the form's key text at each row,
// so the dataset's cursor is left at the end. The sort makes the result independent of the order
// the lookup lists its rows in.
QStringList listedCodes(tour::TTavlonRehForm& form)
{
    QStringList codes;
    db::DataSet& q = form.query();
    for (q.first(); !q.eof(); q.next())
        codes << form.keyText();
    std::sort(codes.begin(), codes.end());
    return codes;
}

using TavlonReh = TavlonDemo;

// setSearchText moves to the first code that begins with the text, respecting case. "EF" lands on
// EFS, while "ZZ" and the lower-case "ef" match nothing and leave the row where it was, so those
// two checks pass only because nothing moved.
TEST_F(TavlonReh, TourLookupListsTheParticipantsToursAndPositionsOnTheTypedBeginning)
{
    tour::TTurTavlonRehForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Turlar (Tavlon) "));
    EXPECT_EQ(form.searchEdit()->typingLimit(), 5);
    EXPECT_EQ(listedCodes(form), (QStringList{"BLN", "EFS", "KAP", "PAM"}));

    form.setSearchText(QStringLiteral("EF"));
    EXPECT_EQ(form.keyText(), QStringLiteral("EFS"));
    EXPECT_EQ(form.nameText(), QStringLiteral("Efes - Meryem Ana Evi")) << "the name from the back office";

    form.setSearchText(QStringLiteral("ZZ"));
    EXPECT_EQ(form.keyText(), QStringLiteral("EFS")) << "a text no code begins with moves nothing";
    form.setSearchText(QStringLiteral("ef"));
    EXPECT_EQ(form.keyText(), QStringLiteral("EFS")) << "the beginning is compared respecting case";
    form.setSearchText(QStringLiteral("PA"));
    EXPECT_EQ(form.keyText(), QStringLiteral("PAM"));
    EXPECT_EQ(form.nameText(), QStringLiteral("Pamukkale - Hierapolis (Tavlon)"));

    // The signal is emitted directly with the first cell's index and no mouse event, so this
    // checks only that the form's double-click handler accepts the dialog.
    emit form.grid()->doubleClicked(form.grid()->model()->index(0, 0));
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// Shown, the tour list's columns fill the grid: nothing scrolls sideways and no code or name is cut.
TEST_F(TavlonReh, TheTourListsColumnsFitTheGridWithoutCuttingANameOrScrolling)
{
    tour::TTurTavlonRehForm form;
    // The form is shown and pending events are processed, so the widths the form sets on layout
    // are in place before they are measured.
    form.show();
    QApplication::processEvents();
    const QTableView* grid = form.grid();
    int spanned = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        spanned += grid->columnWidth(c);
        // The cast reaches sizeHintForColumn through QAbstractItemView, where it is public; it
        // gives the width the column's widest value needs.
        const int widest = static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(c);
        EXPECT_GE(grid->columnWidth(c), widest) << "column " << c << " cuts a value";
    }
    EXPECT_LE(spanned, grid->viewport()->width()) << "the columns scroll sideways";
    testsupport::saveScreenshot(form, QStringLiteral("TurTavlonRehForm"));
}

// The tour code limits the list to that tour's regions, and the search text must equal a whole
// code, so the prefixes "M" and "MR" list nothing. The region list of quoted, comma-separated
// codes limits it further. EFS has ALN and MRM, so "MRM" leaves MRM, while PAM, with ALN only,
// leaves nothing. A quote in a code lists nothing.
TEST_F(TavlonReh, RegionLookupListsTheToursRegionsMatchingTheWholeTypedCode)
{
    struct Case {
        const char* turKod;
        const char* bul;
        const char* regionList;
        QStringList regions;
    };
    const Case cases[] = {
        {"EFS", "", "", {"ALN", "MRM"}},
        {"PAM", "", "", {"ALN"}},
        {"", "", "", {"ALN", "MRM", "SID"}},
        {"EFS", "M", "", {}},
        {"EFS", "MR", "", {}},
        {"EFS", "MRM", "", {"MRM"}},
        {"PAM", "MRM", "", {}},
        {"", "", "'SID','MRM'", {"MRM", "SID"}},
        {"EFS", "", "'SID'", {}},
        {"O'X", "", "", {}},
        {"", "A'", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.turKod) + " / " + c.bul + " / " + c.regionList);
        dm->RegionList = QString::fromUtf8(c.regionList);
        tour::TBolgeTavlonRehForm form;
        form.setSearchText(QString::fromUtf8(c.bul));
        form.TurKod = QString::fromUtf8(c.turKod);
        form.show();
        EXPECT_EQ(listedCodes(form), c.regions);
        form.hide();
    }
    // The fixture's data module is also used by the checks below, so its region list is emptied
    // before they build another form.
    dm->RegionList.clear();

    tour::TBolgeTavlonRehForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Bolge ve Havaalanları Rehberi  (Tavlon)"));
    form.TurKod = QStringLiteral("EFS");
    form.show();
    // The text is typed through the edit itself rather than setSearchText, so the upper-casing and
    // the rebuild on each change are exercised.
    form.searchEdit()->setText(QStringLiteral("mrm"));
    EXPECT_EQ(form.searchEdit()->text(), QStringLiteral("MRM")) << "typed text is upper case";
    EXPECT_EQ(listedCodes(form), QStringList{"MRM"}) << "typing rebuilds the list";
    EXPECT_EQ(form.nameText(), QStringLiteral("Marmaris-İçmeler"));
    // Clearing the text removes the whole-code filter and brings back both regions of EFS.
    form.searchEdit()->clear();
    EXPECT_EQ(listedCodes(form), (QStringList{"ALN", "MRM"}));
}

// Each case opens the list for a tour, region and date. PAM in ALN has NORD and SUNW on its
// earlier date and SUNW alone on its later one. A day between them lists nothing, and so does EFS
// in SID.
TEST_F(TavlonReh, OperatorLookupListsTheOperatorsOfTheTourRegionAndDate)
{
    struct Case {
        const char* tur;
        const char* bolge;
        QDate tarih;
        QStringList operators;
    };
    const Case cases[] = {
        {"EFS", "MRM", QDate(2026, 5, 16), {"ALPN", "SUNW"}},
        {"PAM", "ALN", QDate(2026, 5, 14), {"NORD", "SUNW"}},
        {"PAM", "ALN", QDate(2026, 5, 21), {"SUNW"}},
        {"PAM", "ALN", QDate(2026, 5, 15), {}},
        {"EFS", "SID", QDate(2026, 5, 16), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tur) + " " + c.bolge + " " + c.tarih.toString().toStdString());
        tour::TTurOpTavlonRehForm form;
        form.openList(QString::fromUtf8(c.tur), QString::fromUtf8(c.bolge), c.tarih);
        EXPECT_EQ(listedCodes(form), c.operators);
    }

    tour::TTurOpTavlonRehForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tur Operatörleri (Tavlon) "));
    // The search text is set before openList. The row is then located by its TurOp field, so the
    // name is read on ALPN whatever row the search left current.
    form.setSearchText(QStringLiteral("ALP"));
    form.openList(QStringLiteral("EFS"), QStringLiteral("MRM"), QDate(2026, 5, 16));
    ASSERT_TRUE(form.query().locate(QStringLiteral("TurOp"), QStringLiteral("ALPN")));
    EXPECT_EQ(form.nameText(), QStringLiteral("Alpin Ferienreisen"));
    EXPECT_EQ(form.grid()->model()->columnCount(), 1);
    EXPECT_EQ(form.grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Operatör"));
}

// The date list has no search field, its codes are dates written day first, and a date row gives
// no name.
TEST_F(TavlonReh, DateLookupListsEachDateOfTheTourInTheRegionOnce)
{
    tour::TTarihTavlonRehForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tur Tarihleri (Tavlon)"));
    EXPECT_TRUE(form.searchEdit()->isHidden());
    EXPECT_TRUE(form.searchLabel()->isHidden());

    form.openList(QStringLiteral("PAM"), QStringLiteral("ALN"));
    EXPECT_EQ(listedCodes(form), (QStringList{"14/05/2026", "21/05/2026"}));
    EXPECT_TRUE(form.nameText().isEmpty());

    form.openList(QStringLiteral("EFS"), QStringLiteral("ALN"));
    EXPECT_EQ(listedCodes(form), QStringList{"16/05/2026"});
}

// An unknown tour leaves each of the three lists empty. OK must still accept, with an empty key
// and name rather than any earlier value.
TEST_F(TavlonReh, OkOnAnEmptyListGivesEmptyValues)
{
    tour::TTurOpTavlonRehForm operators;
    operators.openList(QStringLiteral("XYZ"), QStringLiteral("ALN"), QDate(2026, 5, 14));
    tour::TTarihTavlonRehForm dates;
    dates.openList(QStringLiteral("XYZ"), QStringLiteral("ALN"));
    tour::TBolgeTavlonRehForm regions;
    regions.TurKod = QStringLiteral("XYZ");
    regions.show();
    // The checks go through the shared base pointer, so they run alike on the operator, date and
    // region forms.
    for (tour::TTavlonRehForm* form : std::initializer_list<tour::TTavlonRehForm*>{&operators, &dates, &regions}) {
        SCOPED_TRACE(form->objectName().toStdString());
        EXPECT_EQ(form->query().recordCount(), 0);
        form->okButton()->click();
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_TRUE(form->keyText().isEmpty());
        EXPECT_TRUE(form->nameText().isEmpty());
    }
}

} // namespace
} // namespace tourformstest
