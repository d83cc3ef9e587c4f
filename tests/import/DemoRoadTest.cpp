// The program's two roads end to end on the demo data: a report or the demo batch is imported, code control
// lists what has no cross-reference, the cross-references are added, code control passes and the save
// writes the tour groups and their store visits.
#include "core/MainDM.h"
#include "demo/DemoData.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QStringList kBatchArguments = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("1"),
                                     QStringLiteral("(embedded)"), QStringLiteral("TAVLON"), QStringLiteral("0"),
                                     QString(), QString(), QStringLiteral("(embedded)"),
                                     QStringLiteral("ZEVA_SHOP"), QStringLiteral("1001")};

class DemoRoad : public ::testing::Test {
protected:
    void start(const QStringList& args)
    {
        demo::prepareDemoFolder(dir.path());
        dm = std::make_unique<core::TmDM>(args, dir.path());
        form = std::make_unique<import::TfrmTezmar>(*dm, args);
        form->endProgram = [this] { ++programEnds; };
    }

    int scalar(db::Connection& c, const QString& sql)
    {
        db::Query q(&c);
        q.setSql(sql);
        q.open();
        return q.value(0).toInt();
    }

    void addCrossReference(const QString& type, const QString& fileValue, const QString& code)
    {
        dm->MSConnection.execute(QStringLiteral("insert into xMatch ([Type], FileValue, SHPValue) values (:T, :F, :C)"),
                                 {{QStringLiteral("T"), type}, {QStringLiteral("F"), fileValue}, {QStringLiteral("C"), code}});
    }

    // Runs code control; the list of values without cross-reference, when it opens, is only counted.
    void codeControl()
    {
        platform::ui::ScopedModalRunner list([this](QDialog& d) {
            listsShown << d.metaObject()->className();
            return int(QDialog::Rejected);
        });
        form->btnCodeControl->click();
    }

    testsupport::TempDir dir;
    platform::ui::ScriptedMessageService messages;
    std::unique_ptr<core::TmDM> dm;
    std::unique_ptr<import::TfrmTezmar> form;
    QStringList listsShown;
    int programEnds = 0;
};

TEST_F(DemoRoad, ReportDayBecomesTourGroupsAndStoreVisits)
{
    start({});
    form->edtResFile->setText(dir.file(demo::kSampleReport));
    form->cbMusTip->setCurrentIndex(form->cbMusTip->findData(QStringLiteral("YAB")));
    form->btnImportFile->click();
    ASSERT_EQ(form->qryImport().recordCount(), 9) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(form->btnCodeControl->isEnabled());

    codeControl();
    EXPECT_EQ(listsShown.size(), 1);
    EXPECT_FALSE(form->ShopKaydetBTN->isEnabled());

    addCrossReference(QStringLiteral("Bolge"), QStringLiteral("ALANYA"), QStringLiteral("ALN"));
    addCrossReference(QStringLiteral("Rehber"), QStringLiteral("mehmet öztürk"), QStringLiteral("R001"));
    addCrossReference(QStringLiteral("TurAdi"), QStringLiteral("PAMUKKALE - HİERAPOLİS"), QStringLiteral("PAM"));
    addCrossReference(QStringLiteral("TurOp"), QStringLiteral("SUNWAVE"), QStringLiteral("SUNW"));
    addCrossReference(QStringLiteral("TurOp"), QStringLiteral("NORDREISEN"), QStringLiteral("NORD"));
    addCrossReference(QStringLiteral("TurOp"), QStringLiteral("BRIT SUN"), QStringLiteral("BRIT"));
    addCrossReference(QStringLiteral("Magaza"), QStringLiteral("HALI SARAYI"), QStringLiteral("M001"));
    addCrossReference(QStringLiteral("Magaza"), QStringLiteral("DERİ DÜNYASI"), QStringLiteral("M002"));
    addCrossReference(QStringLiteral("Magaza"), QStringLiteral("TEKSTİL PAZARI"), QStringLiteral("M007"));
    codeControl();
    EXPECT_EQ(listsShown.size(), 1);
    ASSERT_TRUE(form->ShopKaydetBTN->isEnabled()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Kod kontrolü tamamlandı.")));

    form->ShopKaydetBTN->click();
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Tezmar işlemi tamamlandı.")))
        << messages.texts().join('|').toStdString();
    db::Connection& shop = dm->MSConnection;
    EXPECT_EQ(scalar(shop, QStringLiteral("select count(*) from ShpBas")), 3);   // one group per tour operator
    EXPECT_EQ(scalar(shop, QStringLiteral("select count(*) from ShpMag")), 9);
    EXPECT_EQ(scalar(shop, QStringLiteral("select Yet from ShpBas where Operator = 'SUNW'")), 5);
    EXPECT_EQ(scalar(shop, QStringLiteral("select Coc from ShpBas where Operator = 'SUNW'")), 1);
    EXPECT_EQ(scalar(shop, QStringLiteral("select Beb from ShpBas where Operator = 'BRIT'")), 1);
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

    // The user sets every row's tour type in the grid.
    for (rows.first(); !rows.eof(); rows.next()) {
        rows.edit();
        rows[QStringLiteral("ShpMusTipKodu")].setAsString(QStringLiteral("YAB"));
        rows.post();
    }
    // The batch carries back-office codes: each stands for itself, the tour code also for the operator.
    db::Query values(&dm->MSConnection);
    values.setSql(QStringLiteral("select distinct Bolge, Rehber, TurAdi, TurOp, Magaza from xImport"));
    values.open();
    QSet<QString> added;
    auto add = [&](const QString& type, const QString& value, const QString& code) {
        if (!added.contains(type + value)) {
            added << type + value;
            addCrossReference(type, value, code);
        }
    };
    for (values.first(); !values.eof(); values.next()) {
        add(QStringLiteral("Bolge"), values.asString(QStringLiteral("Bolge")), values.asString(QStringLiteral("Bolge")));
        add(QStringLiteral("Rehber"), values.asString(QStringLiteral("Rehber")), values.asString(QStringLiteral("Rehber")));
        add(QStringLiteral("TurAdi"), values.asString(QStringLiteral("TurAdi")), values.asString(QStringLiteral("TurAdi")));
        add(QStringLiteral("TurOp"), values.asString(QStringLiteral("TurOp")), QStringLiteral("SUNW"));
        add(QStringLiteral("Magaza"), values.asString(QStringLiteral("Magaza")), values.asString(QStringLiteral("Magaza")));
    }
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
