#pragma once
// A main form started in batch mode on embedded databases in a fresh folder, with helpers that write
// back-office batches (ShopEnt headers, UrunTurEntg tour lines) and read the imported rows back.
#include "core/MainDM.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/ProgramDatabases.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace batchtest {

// The eleven positional arguments of batch mode on the embedded engine.
inline QStringList batchArguments(const QString& sectionId)
{
    return {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("1"), QStringLiteral("(embedded)"),
            QStringLiteral("TAVLON"), QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("y"),
            QStringLiteral("(embedded)"), QStringLiteral("ZEVA_SHOP"), sectionId};
}

inline QDateTime day(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// A tour line of UrunTurEntg; a null QVariant writes NULL.
struct TourLine {
    int recId;
    int header;
    QVariant magaza;
    QVariant tur = QStringLiteral("PAM");
    QVariant bolge = QStringLiteral("ALN");
    QVariant grup5 = QStringLiteral("R002");
    QVariant turCikisTarih = day(2026, 5, 10);
    QVariant gun = 1;
    QVariant pax = 20;
    QVariant katilanPax = 18;
    QVariant gelisTarihi = day(2026, 5, 8);
};

// The form and its databases, for a test that needs more than one in turn.
class BatchForm {
public:
    // `beforeForm` runs on the main data module before the form is created (the form reads the tour types).
    void startForm(const QString& sectionId = QStringLiteral("1001"), const std::function<void()>& beforeForm = {})
    {
        const QStringList args = batchArguments(sectionId);
        testsupport::createProgramDatabases(dir.path());
        dm = std::make_unique<core::TmDM>(args, dir.path());
        if (beforeForm)
            beforeForm();
        form = std::make_unique<import::TfrmTezmar>(*dm, args);
        ASSERT_TRUE(form->CommandLineMode);
    }

    void addHeader(int sectionId, int headerId, const QVariant& anaUrun, const QVariant& turKisiSira)
    {
        dm->TavlonDB.execute(QStringLiteral("insert into ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, "
                                            "TurKisiSira) values (:S, :H, :A, :T)"),
                             {{QStringLiteral("S"), sectionId}, {QStringLiteral("H"), headerId},
                              {QStringLiteral("A"), anaUrun}, {QStringLiteral("T"), turKisiSira}});
    }

    void addLine(const TourLine& l)
    {
        dm->TavlonDB.execute(
            QStringLiteral("insert into UrunTurEntg (RecID, EntBaslikId, Magaza, Tur, Bolge, Grup5, TurCikisTarih, "
                           "Gun, Pax, KatilanPax, GelisTarihi, Shop) "
                           "values (:R, :E, :M, :T, :B, :G, :C, :Gun, :P, :K, :Gel, 0)"),
            {{QStringLiteral("R"), l.recId}, {QStringLiteral("E"), l.header}, {QStringLiteral("M"), l.magaza},
             {QStringLiteral("T"), l.tur}, {QStringLiteral("B"), l.bolge}, {QStringLiteral("G"), l.grup5},
             {QStringLiteral("C"), l.turCikisTarih}, {QStringLiteral("Gun"), l.gun}, {QStringLiteral("P"), l.pax},
             {QStringLiteral("K"), l.katilanPax}, {QStringLiteral("Gel"), l.gelisTarihi}});
    }

    // Opens `sql` on the shop database.
    std::unique_ptr<db::Query> shopQuery(const QString& sql)
    {
        auto q = std::make_unique<db::Query>(&dm->MSConnection);
        q->setSql(sql);
        q->open();
        return q;
    }

    int shopCount(const QString& from)
    {
        return shopQuery(QStringLiteral("select count(*) as N from ") + from)->asInt(QStringLiteral("N"));
    }

    testsupport::TempDir dir;
    platform::ui::ScriptedMessageService messages;
    std::unique_ptr<core::TmDM> dm;
    std::unique_ptr<import::TfrmTezmar> form;
};

class BatchFormFixture : public ::testing::Test, public BatchForm {};

} // namespace batchtest
