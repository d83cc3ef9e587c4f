// The tour reservation form's part in a sale's post: it runs the manual split dialog for the data module and
// keeps the sales grid's position around the re-post.
#include "TurRezFormFixture.h"

namespace {

using tourtest::TurRezFormTest;

TEST_F(TurRezFormTest, ManualSplitWithNothingToPrepareWarnsAndLeavesItUnconfirmed)
{
    openGroupA();
    form->setMnlKomOnay(true);
    form->Manuel_Kom_Hazirla();   // the fixture's stores have no contract: no entry can be prepared
    EXPECT_FALSE(form->MnlKomOnay());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.texts().at(0).contains(QStringLiteral("M01"))) << messages.texts().at(0).toStdString();
}

TEST_F(TurRezFormTest, KeepingTheSalesGridPositionRunsThePostOnce)
{
    openGroupA();
    int posts = 0;
    form->keepShopGridPosition([&posts] { ++posts; });
    EXPECT_EQ(posts, 1);
}

} // namespace
