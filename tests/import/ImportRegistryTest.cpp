// The registry both imports share: digests registered in xFile, and the grid query reopened on a part's rows
// that are not yet sent to the shop, in the order each import shows them.
#include "import/ImportRegistry.h"
#include "ReportImportTestSupport.h"
#include "platform/db/dataset/QueryDataSet.h"

namespace {

using namespace reportimporttest;

TEST(ImportRegistry, RegisteredDigestsAreFoundAndEachRegistrationGetsItsOwnRow)
{
    ReportImportBench bench;
    db::Query& qryTemp = bench.dm().qryTemp;
    db::QueryDataSet& qryFile = bench.form().qryFile();
    // Any 32-character hex digest works here, since the registry stores it and compares it as
    // text.
    const QString digest = QStringLiteral("0cc175b9c0f1b6a831c399e269772661");

    // On the empty registry the digest is not found yet.
    EXPECT_FALSE(import::isImportRegistered(qryTemp, digest));
    // Registering the same digest twice, under a report file name and then under a batch header
    // id, must give two rows rather than one merged row.
    const int first = import::registerImport(qryFile, QStringLiteral("ADMIN"), QStringLiteral("kemer.txt"), digest);
    // The batch import keeps the registry open between its headers.
    ASSERT_TRUE(qryFile.isActive());
    const int second = import::registerImport(qryFile, QStringLiteral("ADMIN"), QStringLiteral("501"), digest);
    EXPECT_GT(second, first);

    EXPECT_TRUE(import::isImportRegistered(qryTemp, digest));
    // The lookup leaves qryTemp closed, so the caller can reuse it for other work.
    EXPECT_FALSE(qryTemp.isOpen());
    EXPECT_FALSE(import::isImportRegistered(qryTemp, QStringLiteral("92eb5ffee6ae2fec3ad71c777531578f")));

    db::Query rows(&bench.dm().MSConnection);
    rows.setSql(QStringLiteral("select ID, username, FileName, md5 from xFile order by ID"));
    rows.open();
    // The registry holds two rows, read in ID order, and each keeps its own file name with the
    // shared user and digest.
    ASSERT_EQ(rows.recordCount(), 2);
    const struct {
        int id;
        const char* fileName;
    } expected[] = {{first, "kemer.txt"}, {second, "501"}};
    for (const auto& e : expected) {
        EXPECT_EQ(rows.asInt(QStringLiteral("ID")), e.id);
        EXPECT_EQ(rows.asString(QStringLiteral("username")), QStringLiteral("ADMIN"));
        EXPECT_EQ(rows.asString(QStringLiteral("FileName")), QString::fromLatin1(e.fileName));
        EXPECT_EQ(rows.asString(QStringLiteral("md5")), digest);
        // This advances to the second row for the next expected entry.
        rows.next();
    }
}

TEST(ImportRegistry, GridShowsTheUnsentRowsOfThePartInEachImportsOrder)
{
    ReportImportBench bench;
    // Five rows belong to part 7, and one of them is already sent (SendShop 'Y'). A sixth row
    // belongs to part 8. Only the four unsent rows of part 7 may reach the grid.
    const struct {
        int part;
        const char* tour;
        const char* region;
        int day;
        const char* sent;
    } written[] = {
        {7, "TUR-B", "ALN", 3, "N"}, {7, "TUR-A", "SID", 2, "N"}, {7, "TUR-A", "ALN", 5, "N"},
        {7, "TUR-A", "ALN", 1, "N"}, {7, "TUR-A", "ALN", 4, "Y"}, {8, "TUR-A", "ALN", 1, "N"},
    };
    for (const auto& w : written)
        bench.dm().MSConnection.execute(
            QStringLiteral("insert into xImport (PartNumber, TurAdi, Bolge, Tarih, SendShop) "
                           "values (:P, :T, :B, :D, :S)"),
            {{QStringLiteral("P"), w.part},
             {QStringLiteral("T"), QString::fromLatin1(w.tour)},
             {QStringLiteral("B"), QString::fromLatin1(w.region)},
             {QStringLiteral("D"), QDateTime(QDate(2026, 5, w.day), QTime(0, 0))},
             {QStringLiteral("S"), QString::fromLatin1(w.sent)}});

    // The helper reopens the form's grid on part 7 in the given order and renders each row as
    // "tour region day" for comparison.
    const auto shown = [&](import::PartRowOrder order) {
        db::QueryDataSet& grid = bench.form().qryImport();
        import::reopenGridOnPart(grid, 7, order);
        QStringList rows;
        for (grid.first(); !grid.eof(); grid.next())
            rows << grid.field(QStringLiteral("TurAdi")).asString() + QLatin1Char(' ')
                        + grid.field(QStringLiteral("Bolge")).asString() + QLatin1Char(' ')
                        + QString::number(grid.field(QStringLiteral("Tarih")).asDateTime().date().day());
        return rows;
    };

    // Sorted by tour, then region, then date: TUR-A ALN comes first with days 1 and 5, then TUR-A
    // SID, then TUR-B.
    const QStringList ordered = {QStringLiteral("TUR-A ALN 1"), QStringLiteral("TUR-A ALN 5"),
                                 QStringLiteral("TUR-A SID 2"), QStringLiteral("TUR-B ALN 3")};
    EXPECT_EQ(shown(import::PartRowOrder::ByTourRegionAndDates), ordered);

    // AsStored leaves the order to the database, so the rows are sorted before comparing and only
    // the set of rows is checked.
    QStringList asStored = shown(import::PartRowOrder::AsStored);
    asStored.sort();   // the database's own order, whatever it is
    EXPECT_EQ(asStored, ordered);
}

} // namespace
