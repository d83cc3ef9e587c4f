/*
 * Checks the two halves of a form's stored place against one 1024 x 738 work area. formSetText
 * turns a window rectangle into "top:left:width:height" text; it pulls a corner lying above or
 * left of the area back to 0 and cuts a size down to the area's. formSetPlacement reads such text
 * back into a rectangle for a form of a given size. For parts left out it centres the form or puts
 * it at the origin, and it gives nothing for text it cannot read.
 */
#include "core/FormSettingsGeometry.h"

#include <gtest/gtest.h>
#include <ostream>

using core::formSetPlacement;
using core::formSetText;

namespace {

// Every centring and clamping figure below comes from this area's 1024 and 738.
const QRect kWorkArea(0, 0, 1024, 738);

TEST(FormSetText, ClampsOffScreenCornerAndOversizedWindow)
{
    // The expected text puts top before left, so QRect(80, 120, ...) is written "120:80:...". Only
    // a negative x or y is raised to 0. A corner near the right or bottom edge is kept even when
    // the window then runs past it.
    struct Case { QRect form; QString expected; };
    const Case cases[] = {
        {QRect(80, 120, 600, 400), "120:80:600:400"},      // x is left, y is top
        {QRect(80, -10, 600, 400), "0:80:600:400"},        // moved partly off the top
        {QRect(-35, 5, 600, 400), "5:0:600:400"},          // moved partly off the left
        {QRect(0, 0, 1300, 400), "0:0:1024:400"},          // wider than the work area
        {QRect(0, 0, 500, 900), "0:0:500:738"},            // taller than the work area
        {QRect(900, 700, 300, 200), "700:900:300:200"},    // far right and bottom stay as they are
    };
    for (const Case& c : cases)
        EXPECT_EQ(formSetText(c.form, kWorkArea), c.expected) << c.expected.toStdString();
}

// One row of the placement table: the stored text, the size the form already has, and the two
// flags passed to formSetPlacement.
struct PlacementCase {
    const char* name;
    QString stored;
    QSize formSize;
    // With it set only the stored position is taken and the form keeps its own size, as the
    // DialogBorderPositionOnly row shows.
    bool dialogBorder;
    // With it set, a position left out goes to 0 rather than to the centre: an empty value puts a
    // 400 x 300 form at 0,0, and "15:" puts it at left 0, top 15.
    bool originDefault;
    // std::nullopt stands for text formSetPlacement cannot read: letters, more than four parts, or
    // an empty part where a number must be.
    std::optional<QRect> expected;
};

// Names the case in test listings instead of its bytes.
void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormSetPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(FormSetPlacement, ReadsTheStoredValue)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(formSetPlacement(c.stored, c.formSize, kWorkArea, c.dialogBorder, c.originDefault), c.expected);
}

// A 400 x 300 form centres at left (1024-400)/2 = 312, top (738-300)/2 = 219.
const QSize kForm(400, 300);

// Two parts set only the top, so "100:50" keeps the centred left of 312. Three parts set top and
// left but drop a width that has no height. A stored width or height beyond the work area gives
// way to the form's own. The lambda turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Table, FormSetPlacement,
    testing::Values(
        PlacementCase{"Absent_CentredKeepsSize", "", kForm, false, false, QRect(312, 219, 400, 300)},
        PlacementCase{"Full", "120:80:600:400", kForm, false, false, QRect(80, 120, 600, 400)},
        PlacementCase{"TopOnly", "100:50", kForm, false, false, QRect(312, 100, 400, 300)},
        PlacementCase{"WidthWithoutHeightNotTaken", "10:20:300", kForm, false, false, QRect(20, 10, 400, 300)},
        PlacementCase{"LonePartNotTaken", "77", kForm, false, false, QRect(312, 219, 400, 300)},
        PlacementCase{"Letters", "a:b:c:d", kForm, false, false, std::nullopt},
        PlacementCase{"FiveParts", "1:2:3:4:5", kForm, false, false, std::nullopt},
        PlacementCase{"EmptyHeight", "1:2:3:", kForm, false, false, std::nullopt},
        PlacementCase{"EmptyTop", ":5", kForm, false, false, std::nullopt},
        PlacementCase{"DialogBorderPositionOnly", "120:80:600:400", kForm, true, false, QRect(80, 120, 400, 300)},
        PlacementCase{"WiderThanWorkAreaKeepsWidth", "0:0:1025:400", kForm, false, false, QRect(0, 0, 400, 400)},
        PlacementCase{"TallerThanWorkAreaKeepsHeight", "0:0:600:739", kForm, false, false, QRect(0, 0, 600, 300)},
        PlacementCase{"ExactlyWorkArea", "0:0:1024:738", kForm, false, false, QRect(0, 0, 1024, 738)},
        PlacementCase{"NegativePositionTakenAsStored", "-10:-20:400:300", kForm, false, false,
                      QRect(-20, -10, 400, 300)},
        // Larger than the area: the centring halves truncate toward zero, (1024-1101)/2 = -38.
        PlacementCase{"OversizedFormCentresNegative", "", QSize(1101, 739), false, false, QRect(-38, 0, 1101, 739)},
        PlacementCase{"OriginDefault", "", kForm, false, true, QRect(0, 0, 400, 300)},
        PlacementCase{"OriginDefaultTopOnly", "15:", kForm, false, true, QRect(0, 15, 400, 300)}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

} // namespace
