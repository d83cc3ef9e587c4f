// "Tekrar &Hesapla": the recalculation of the current store visit's commissions, its own amounts and rows.
#include "TurRezFormLowerFixture.h"

#include "platform/ui/MessageBox.h"

#include <functional>

namespace tourtest {
namespace {

using platform::ui::MrNo;
using platform::ui::MrYes;
using platform::ui::SilentStop;

const std::string kSoru =
    "Bu işlem M01 mağazası ile ilgili tüm komisyonları yeniden hesaplayacaktır. Onaylıyor musunuz ?";

// Visit 1 (store M01, 12 adults, foot-in fee asked) with its stored amounts made up: fee 77 EUR, commission
// 999 EUR. Its contract charges a foot-in fee of 5 EUR per adult and splits the goods group HALI 10 % to the
// receiver A. Sale 2 (DERI, outside the contract) is split by hand: commission 40 EUR.
class Recalculation : public LowerPart {
protected:
    Recalculation()
    {
        for (const char* row : {
                 "UPDATE MagKont SET AyBas = 'Y', AyBasUcr = 5, AyBasDov = 'EUR' WHERE Magaza = 'M01'",
                 "INSERT INTO MagKontMal (Magaza, SezNo, Sira, MusTipi, MalGrubu) VALUES ('M01', '2026', 1, 'YAB', 'HALI')",
                 "INSERT INTO MagKontKom (Magaza, SezNo, MalSira, KomAlan, KomKes, Nerden, Oran) "
                 "VALUES ('M01', '2026', 1, 'A', 'Y', 'Ciro', 10)",
                 "UPDATE ShpMag SET AyBas = 'Y', AyBasTut = 77, AyBasDov = 'EUR', KomTut = 999, KomDov = 'EUR' "
                 "WHERE Tarih = :D AND Sira = 1",
                 "UPDATE ShpSat SET ManuelKomisyon = 'Y', KomTut = 40, KomDov = 'EUR' WHERE Tarih = :D AND Sira = 2",
             })
            exec(QString::fromUtf8(row));
    }

    void recalculateVisit1(int answer = MrYes)
    {
        openGroupA();
        form->selectShpMagColumn(QStringLiteral("Aciklama"));
        messages.answer(answer);
        form->MagReoButClick();
    }

    QVariant visit1(const char* column)
    {
        return scalar(QStringLiteral("select %1 from ShpMag where Tarih = :D and Sira = 1").arg(QString::fromLatin1(column)));
    }
    // "KomAlan TahKomTut; ..." of the sale's commission rows.
    std::string commissionRows(int sale)
    {
        db::Query q(&dm.MSConnection);
        q.setSql(QStringLiteral("select KomAlan, TahKomTut from ShpSatKom where Tarih = :D and ShpSira = :S order by KomAlan"));
        q.setParam(QStringLiteral("D"), kDayA);
        q.setParam(QStringLiteral("S"), sale);
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next())
            rows << QStringLiteral("%1 %2").arg(q.asString(QStringLiteral("KomAlan"))).arg(q.asFloat(QStringLiteral("TahKomTut")));
        return rows.join(QStringLiteral("; ")).toStdString();
    }
    std::string shownTexts() const { return messages.texts().join(QStringLiteral(" | ")).toStdString(); }
    void expectFormBackToNormal()
    {
        EXPECT_FALSE(form->TopluHesap());
        EXPECT_TRUE(form->ShopGrid->table()->updatesEnabled());
        EXPECT_FALSE(m().MagKont.isActive());
    }
};

// The sales and the visit are posted as one batch of work (the form's TopluHesap), and only then.
TEST_F(Recalculation, PostsOfTheSalesAndTheVisitRunUnderTheBatchFlag)
{
    openGroupA();
    QStringList posts;
    const auto record = [&](db::DataSet& rows, const char* name) {
        rows.beforePost = [&posts, name, form = form.get(), own = rows.beforePost](db::DataSet& d) {
            posts << QStringLiteral("%1 %2").arg(QString::fromLatin1(name), form->TopluHesap() ? "batch" : "single");
            if (own)
                own(d);
        };
    };
    record(m().ShpSat, "sale");
    record(m().ShpMag, "visit");
    form->selectShpMagColumn(QStringLiteral("Aciklama"));
    messages.answer(MrYes);
    form->MagReoButClick();
    EXPECT_TRUE(posts.contains(QStringLiteral("sale batch"))) << posts.join('|').toStdString();
    EXPECT_TRUE(posts.contains(QStringLiteral("visit batch"))) << posts.join('|').toStdString();
    EXPECT_FALSE(posts.join('|').contains(QStringLiteral("single"))) << posts.join('|').toStdString();
    expectFormBackToNormal();
}

TEST_F(Recalculation, SplitsTheAutomaticSalesAgainAndRecomputesTheVisit)
{
    recalculateVisit1();
    ASSERT_EQ(shownTexts(), kSoru);
    EXPECT_EQ(messages.shown()[0].kind, platform::ui::MsgQuestion);

    // Sale 1: the contract's split replaced the stored one; sale 2's manual split stays.
    EXPECT_EQ(commissionRows(1), "A 100");
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select KomTut from ShpSat where Tarih = :D and Sira = 1")).toDouble(), 100);
    EXPECT_GT(count(QStringLiteral("tahsilat where IslemSekli = 'S' and ShpSatId = (select ID from ShpSat "
                                   "where Tarih = :D and Sira = 1)")),
              0);
    EXPECT_EQ(commissionRows(2), "ACENTA 40");
    // The visit: the contract's foot-in fee for 12 adults and the sum of its sales' commissions.
    EXPECT_DOUBLE_EQ(visit1("AyBasTut").toDouble(), 60);
    EXPECT_DOUBLE_EQ(visit1("KomTut").toDouble(), 140);
    EXPECT_EQ(count(QStringLiteral("tahsilat where Tutar = 60 and MgzID = (select ID from ShpMag where Tarih = :D "
                                   "and Sira = 1)")),
              1);
    expectFormBackToNormal();
}

TEST_F(Recalculation, SalesSplitByHandKeepTheirSplitsWhileTheVisitIsRecomputed)
{
    exec(QStringLiteral("UPDATE ShpSat SET ManuelKomisyon = 'Y', KomTut = 150 WHERE Tarih = :D AND Sira = 1"));
    recalculateVisit1();
    EXPECT_EQ(shownTexts(), kSoru);
    EXPECT_EQ(commissionRows(1), "ACENTA 100; REHBER 50");
    EXPECT_EQ(commissionRows(2), "ACENTA 40");
    EXPECT_DOUBLE_EQ(visit1("AyBasTut").toDouble(), 60);
    EXPECT_DOUBLE_EQ(visit1("KomTut").toDouble(), 190);
    expectFormBackToNormal();
}

TEST_F(Recalculation, WithoutAContractTheStoreColumnIsSelectedAndTheCommissionTotalStillRecomputed)
{
    exec(QStringLiteral("DELETE FROM MagKont WHERE Magaza = 'M01'"));
    exec(QStringLiteral("UPDATE ShpSat SET ManuelKomisyon = 'Y', KomTut = 150 WHERE Tarih = :D AND Sira = 1"));
    recalculateVisit1();
    EXPECT_EQ(shownTexts(), kSoru);   // no message of its own
    EXPECT_EQ(form->selectedShpMagField(), QStringLiteral("Magaza"));
    EXPECT_DOUBLE_EQ(visit1("AyBasTut").toDouble(), 77);   // the contract's amounts keep their values
    EXPECT_DOUBLE_EQ(visit1("KomTut").toDouble(), 190);
    ASSERT_TRUE(m().Magicm.locate(QStringLiteral("Magaza"), QStringLiteral("M01")));
    EXPECT_DOUBLE_EQ(m().Magicm.field(QStringLiteral("KomTop")).asFloat(), 190);
    expectFormBackToNormal();
}

TEST_F(Recalculation, ALockedGroupOrADeclinedQuestionRecomputesNothing)
{
    const struct {
        const char* kilit;
        std::string message;
    } cases[] = {{"N", kSoru}, {"Y", "Bu tur kilitli oldugu için işlem yapamazsınız"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kilit);
        exec(QStringLiteral("update ShpBas set Kilit = '%1' where Tarih = :D").arg(QString::fromLatin1(c.kilit)));
        messages.clear();
        if (QLatin1String(c.kilit) == QLatin1String("Y"))
            EXPECT_THROW(recalculateVisit1(MrNo), SilentStop);
        else
            recalculateVisit1(MrNo);
        EXPECT_EQ(shownTexts(), c.message);
        EXPECT_EQ(commissionRows(1), "ACENTA 100; REHBER 50");
        EXPECT_DOUBLE_EQ(visit1("AyBasTut").toDouble(), 77);
        EXPECT_DOUBLE_EQ(visit1("KomTut").toDouble(), 999);
        expectFormBackToNormal();
    }
}

} // namespace
} // namespace tourtest
