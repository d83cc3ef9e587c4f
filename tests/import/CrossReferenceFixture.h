/*
 * Builds a fixture for cross-reference tests on a shop database held in a temporary folder. SetUp
 * creates the data module first and then the form built on it, inserts back-office codes and
 * starts at part 1. Tests then write cross-references and import rows. showPart reopens the form's
 * grid on one part, and column and matchCount read the results back. TearDown destroys the form
 * before the data module.
 */
#pragma once
// A shop database in a temporary folder with the main form (which creates the import tables), a few
// back-office codes of each kind, and helpers to write cross-references and imported rows of a part.
#include "core/MainDM.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

// Each field goes to the xImport column of the same name; tourType goes to ShpMusTipKodu.
struct ImportRow {
    QString bolge, rehber, turAdi, turOp, magaza;
    QString tourType;
};

class CrossReferenceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data module must exist before the form, because the form is built on a reference to
        // it.
        dm = std::make_unique<core::TmDM>(QStringList{}, dir.path());
        form = std::make_unique<import::TfrmTezmar>(*dm, QStringList{});
        for (const char* sql : {
                 "insert into Bolge (KOD, ADI) values ('ANT', 'Antalya')",
                 "insert into Bolge (KOD, ADI) values ('IZM', 'İzmir')",
                 "insert into Rehber (Kodu, Adi) values ('R00001', 'Ayşe Yılmaz')",
                 "insert into Rehber (Kodu, Adi) values ('R00002', 'Mehmet Demir')",
                 "insert into Tur (Kodu, Adi) values ('T00001', 'Pamukkale')",
                 "insert into Tur (Kodu, Adi) values ('T00002', 'Kapadokya')",
                 "insert into Tur (Kodu, Adi) values ('T00003', 'Efes')",
                 "insert into TurOp (Kodu, Adi) values ('OP0001', 'Sunny Tours')",
                 "insert into Magaza (Kodu, Adi) values ('MG0001', 'Deri Dünyası')",
                 "insert into Magaza (Kodu, Adi) values ('MG0002', 'Halı Sarayı')",
             })
            dm->MSConnection.execute(QString::fromUtf8(sql));
        // Rows that addRow writes under another part stay out of the grid until showPart switches
        // to that part.
        form->CurrentPartNumber = 1;
    }

    void TearDown() override
    {
        // The form is released first because it holds a reference to the data module.
        form.reset();
        dm.reset();
    }

    void addMatch(const QString& type, const QString& fileValue, const QString& code)
    {
        db::Query q(&dm->MSConnection);
        q.setSql(QStringLiteral("insert into xMatch (Type, FileValue, SHPValue) values (:T, :F, :S)"));
        q.setParam(QStringLiteral("T"), type);
        q.setParam(QStringLiteral("F"), fileValue);
        q.setParam(QStringLiteral("S"), code);
        // Each call adds a row, and this helper does not check for duplicates.
        q.execute();
    }

    void addRow(int part, const ImportRow& row)
    {
        db::Query q(&dm->MSConnection);
        q.setSql(QStringLiteral("insert into xImport (PartNumber, Bolge, Rehber, TurAdi, TurOp, Magaza, ShpMusTipKodu, "
                                "SendShop) values (:P, :B, :R, :T, :O, :M, :K, 'N')"));
        q.setParam(QStringLiteral("P"), part);
        q.setParam(QStringLiteral("B"), row.bolge);
        q.setParam(QStringLiteral("R"), row.rehber);
        q.setParam(QStringLiteral("T"), row.turAdi);
        q.setParam(QStringLiteral("O"), row.turOp);
        q.setParam(QStringLiteral("M"), row.magaza);
        // An empty tourType is stored as NULL. For example, knownRow() leaves ShpMusTipKodu null,
        // while knownRow("YAB") stores YAB.
        q.setParam(QStringLiteral("K"), row.tourType.isEmpty() ? QVariant() : QVariant(row.tourType));
        q.execute();
    }

    // The grid of the main form shows the rows of the running part, as an import leaves it.
    void showPart(int part)
    {
        form->CurrentPartNumber = part;
        form->qryImport().close();
        form->qryImport().setSql(QStringLiteral("select * from xImport where PartNumber = %1").arg(part));
        form->qryImport().open();
    }

    // One column of every row of a part, in the order of the rows.
    QStringList column(int part, const QString& name)
    {
        db::Query q(&dm->MSConnection);
        // name is pasted into the SQL unquoted, so it must be a column name. Ordering by ID
        // returns the rows in the order they were inserted.
        q.setSql(QStringLiteral("select %1 from xImport where PartNumber = :P order by ID").arg(name));
        q.setParam(QStringLiteral("P"), part);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << (q.isNull(name) ? QStringLiteral("<null>") : q.asString(name));
        return out;
    }

    int matchCount()
    {
        db::Query q(&dm->MSConnection);
        q.setSql(QStringLiteral("select count(*) as N from xMatch"));
        q.open();
        return q.asInt(QStringLiteral("N"));
    }

    // Members are destroyed in reverse order, so the temporary folder outlives the data module and
    // the form.
    TempDir dir;
    platform::ui::ScriptedMessageService messages;
    std::unique_ptr<core::TmDM> dm;
    std::unique_ptr<import::TfrmTezmar> form;
};

// A row whose five values all have cross-references in addAllMatches().
inline ImportRow knownRow(const QString& tourType = {})
{
    return {QStringLiteral("Antalya"), QStringLiteral("Ayşe"), QStringLiteral("Pamukkale Turu"),
            QStringLiteral("Sunny"), QStringLiteral("Deri Dünyası"), tourType};
}

} // namespace testsupport
