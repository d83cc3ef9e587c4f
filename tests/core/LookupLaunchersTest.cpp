// The launchers: each shows its dialog on the starting text and gives back the chosen code, or the text
// unchanged on Cancel; a list of regions opens the region dialog on its whole list; the tour operators'
// launcher can hand back its query text instead of a code.
#include "LookupTestFixture.h"

#include "core/LookupForms.h"
#include "core/LookupLaunchers.h"

#include <QTableView>

using lookuptest::LookupDb;
using lookuptest::showAndAct;

namespace {

enum class Act { Ok, Cancel, OkOnSID };

struct LaunchCase {
    const char* name;
    std::function<QString(const QString&)> launcher;
    const char* text;
    Act act;
    const char* searchShown;   // the search edit's text when the dialog shows
    int rowsShown;
    const char* result;
};

void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

QString turopCode(const QString& t) { return core::SelectTurop(t, false); }

const LaunchCase kCases[] = {
    {"EmptyTextCancelled", core::SelectTur, "", Act::Cancel, "", 2, ""},
    {"EmptyTextChoosesFirstRow", core::SelectTur, "", Act::Ok, "", 2, "KAP"},
    {"TourFound", core::SelectTur, "PA", Act::Ok, "PA", 2, "PAM"},
    {"TourCancelled", core::SelectTur, "PA", Act::Cancel, "PA", 2, "PA"},
    {"RegionFound", core::SelectBolge, "SI", Act::Ok, "SI", 3, "SID"},
    {"RegionListCancelled", core::SelectBolge, "ALN,KEM", Act::Cancel, "", 3, "ALN,KEM"},
    {"RegionListChosen", core::SelectBolge, "ALN,KEM", Act::OkOnSID, "", 3, "SID"},
    {"TourOperatorFound", turopCode, "NO", Act::Ok, "NO", 9, "NORD"},
    {"TourTypeFound", core::SelectTurTip, "YE", Act::Ok, "YE", 2, "YER"},
    {"StoreFound", core::SelectMagaza, "M03", Act::Ok, "M03", 3, "M03"},
    {"GoodsGroupFound", core::SelectShopMal, "DE", Act::Ok, "DE", 2, "DERI"},
    {"GuideFound", core::SelectRehber, "R02", Act::Ok, "R02", 3, "R02"},
    {"DriverFound", core::SelectSofor, "S02", Act::Ok, "S02", 2, "S02"},
    {"HotelFound", core::SelectOtel, "O02", Act::Ok, "O02", 3, "O02"},
};

class Launchers : public LookupDb, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(Launchers, GiveTheChosenCodeOrTheTextUnchanged)
{
    const LaunchCase& c = GetParam();
    QString searchShown;
    int rowsShown = -1;
    platform::ui::ScopedModalRunner runner(showAndAct([&](QDialog& d) {
        auto& dialog = dynamic_cast<core::TLookupDialog&>(d);
        searchShown = dialog.searchEdit()->text();
        rowsShown = dialog.query().recordCount();
        if (c.act == Act::OkOnSID) {
            ASSERT_TRUE(dialog.query().locate(QStringLiteral("KOD"), QStringLiteral("SID")));
        }
        if (c.act != Act::Cancel)
            dialog.accept();
    }));
    EXPECT_EQ(c.launcher(QString::fromUtf8(c.text)), QString::fromUtf8(c.result));
    EXPECT_EQ(searchShown, QString::fromUtf8(c.searchShown));
    EXPECT_EQ(rowsShown, c.rowsShown);
}

INSTANTIATE_TEST_SUITE_P(Table, Launchers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookupDb, TourOperatorLauncherHandsBackItsQueryTextOnOkOnly)
{
    {
        platform::ui::ScopedModalRunner runner(showAndAct([](QDialog& d) { d.accept(); }));
        const QString text = core::SelectTurop(QStringLiteral("NO"), true);
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Two lines, each ended by a line break: the base text with the search's condition (none while
        // "İçinde Ara." is clear), then the order.
        ASSERT_EQ(lines.size(), 3) << text.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Select Kodu, Adi, grup,BarNo From Turop with (NOLOCK) ")));
        EXPECT_EQ(lines[1].trimmed(), QStringLiteral("Order By Kodu"));
        EXPECT_TRUE(lines[2].isEmpty());
    }
    platform::ui::ScopedModalRunner runner(showAndAct([](QDialog&) {}));
    EXPECT_EQ(core::SelectTurop(QStringLiteral("NO"), true), QStringLiteral("NO"));
}

} // namespace
