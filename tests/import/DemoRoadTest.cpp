// The program's two roads end to end on the demo data: a report or the demo batch is imported, code control
// lists what has no cross-reference, the cross-references are added, code control passes and the save
// writes the tour groups and their store visits.
#include "DemoRoadFixture.h"

namespace {

using demoroad::DemoRoad;
using demoroad::kBatchArguments;

TEST_F(DemoRoad, ReportDayBecomesTourGroupsAndStoreVisits)
{
    start({});
    form->edtResFile->setText(dir.file(demo::kSampleReport));
    form->cbMusTip->setCurrentIndex(form->cbMusTip->findData(QStringLiteral("YAB")));
    form->btnImportFile->click();
    // The sample report gives nine rows; if the count is wrong, the texts of every message shown
    // so far are joined into the failure output to show why.
    ASSERT_EQ(form->qryImport().recordCount(), 9) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(form->btnCodeControl->isEnabled());

    // Before any cross-reference is added, code control shows exactly one list of unmatched codes
    // and keeps the save button disabled.
    codeControl();
    EXPECT_EQ(listsShown.size(), 1);
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());

    addReportCrossReferences();
    // Once the cross-references exist, a second code control shows no further list, so the count
    // stays at one and the save button is enabled.
    codeControl();
    EXPECT_EQ(listsShown.size(), 1);
    ASSERT_TRUE(form->ShopKaydetBTN->isEnabled()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Kod kontrolü tamamlandı.")));

    form->ShopKaydetBTN->click();
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Tezmar işlemi tamamlandı.")))
        << messages.texts().join('|').toStdString();
    db::Connection& shop = dm->MSConnection;
    // The report's nine rows belong to three tour operators and become three groups, while each
    // row stays a store visit of its own (nine in ShpMag).
    EXPECT_EQ(scalar(shop, QStringLiteral("select count(*) from ShpBas")), 3);   // one group per tour operator
    EXPECT_EQ(scalar(shop, QStringLiteral("select count(*) from ShpMag")), 9);
    EXPECT_EQ(scalar(shop, QStringLiteral("select Yet from ShpBas where Operator = 'SUNW'")), 5);
    EXPECT_EQ(scalar(shop, QStringLiteral("select Coc from ShpBas where Operator = 'SUNW'")), 1);
    EXPECT_EQ(scalar(shop, QStringLiteral("select Beb from ShpBas where Operator = 'BRIT'")), 1);
    // All nine visits share the guide, the chosen customer type, the tour and the region, so the
    // filtered count equals the whole table.
    EXPECT_EQ(scalar(shop, QStringLiteral("select count(*) from ShpMag where Rehber = 'R001' and MusTipi = 'YAB' "
                                          "and Tur = 'PAM' and Bolge = 'ALN'")), 9);
    EXPECT_EQ(programEnds, 0);   // file mode goes on
}

TEST_F(DemoRoad, BatchIsSavedMarkedAndHandedBack)
{
    start(kBatchArguments);
    ASSERT_TRUE(form->CommandLineMode);
    form->btnImportFile->click();
    db::QueryDataSet& rows = form->qryImport();
    ASSERT_EQ(rows.recordCount(), 4) << messages.texts().join('|').toStdString();

    prepareBatchRows();
    codeControl();
    EXPECT_TRUE(listsShown.isEmpty());
    ASSERT_TRUE(form->ShopKaydetBTN->isEnabled()) << messages.texts().join('|').toStdString();

    form->ShopKaydetBTN->click();
    EXPECT_EQ(programEnds, 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(scalar(dm->MSConnection, QStringLiteral("select count(*) from ShpMag")), 4);
    EXPECT_EQ(scalar(dm->MSConnection, QStringLiteral("select count(*) from ShpMag where UrunTurEntRec_Id is null")), 0);
    EXPECT_EQ(scalar(dm->MSConnection, QStringLiteral("select count(*) from xImport where SendShop = 'Y'")), 4);
    EXPECT_EQ(scalar(dm->TavlonDB, QStringLiteral("select count(*) from ShopEnt where SectionId = 1001")), 0);
    EXPECT_EQ(scalar(dm->TavlonDB, QStringLiteral("select count(*) from UrunTurEntg where Shop = 1")), 4);
}

} // namespace
