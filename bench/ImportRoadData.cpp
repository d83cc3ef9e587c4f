#include "ImportRoadData.h"

#include "core/MainDM.h"

#include <QDate>

namespace importbench {

namespace {
const QDate kDay(2026, 5, 10);
}

QStringList batchArguments()
{
    return {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("1"), QStringLiteral("(embedded)"),
            QStringLiteral("TAVLON"), QStringLiteral("0"), QString(), QString(), QStringLiteral("(embedded)"),
            QStringLiteral("ZEVA_SHOP"), QStringLiteral("1001")};
}

// An excursion report in the layout the report import reads: region in the page line, date, guide, the
// tour two lines below the column headings, passenger lines with the operator at 54 and the counts at 93,
// 98 and 103, and the stores on the line after "Observations:".
QByteArray excursionReport(const Sizes& sizes)
{
    QList<QByteArray> lines = {
        "SUNWAVE DMC ANTALYA - DAILY EXCURSION REPORT                       page 1 of 1 (KEM)",
        "Printed: 09/05/2026 18:40",
        "Exc Date:  10-MAY-26                   Vehicle: 07 ABC 123",
        "Guide: RH1",
        "Driver: DRIVER",
        "",
        " No Client                        Room  Hotel         Operator   Voucher         Pick-up     Adl  Chd  Inf",
        QByteArray(108, '-'),
        "PAMUKKALE / PICK UP POINT: HOTEL LOBBY 07:15",
        QByteArray(108, '-'),
    };
    for (int i = 0; i < sizes.reportLines; ++i) {
        QByteArray line = QByteArray::number(i % 90 + 10) + "A MR CLIENT " + QByteArray::number(i);
        line = line.leftJustified(53, ' ') + ("OP" + QByteArray::number(i % sizes.operators)).leftJustified(11, ' ');
        line = line.leftJustified(92, ' ') + QByteArray::number(i % 3 + 1).rightJustified(3, ' ') + "  "
               + QByteArray::number(i % 2).rightJustified(3, ' ');
        lines << line;
    }
    QByteArray shops = "Shops visited:";
    for (int s = 0; s < sizes.stores; ++s)
        shops += " + STORE " + QByteArray::number(s);
    lines << QByteArray(108, '-') << "Observations:" << shops + ".";
    return lines.join("\r\n") + "\r\n";
}

namespace {

void addCrossReference(core::TmDM& dm, const QString& type, const QString& fileValue, const QString& code)
{
    dm.MSConnection.execute(QStringLiteral("insert into xMatch (Type, FileValue, SHPValue) values (:T, :F, :C)"),
                            {{QStringLiteral("T"), type}, {QStringLiteral("F"), fileValue}, {QStringLiteral("C"), code}});
}

} // namespace

// The back-office batch: G headers of one group each, V tour lines per group.
void writeBatch(core::TmDM& dm, const Sizes& sizes)
{
    int recId = 1;
    for (int g = 1; g <= sizes.groups; ++g) {
        dm.TavlonDB.execute(QStringLiteral("insert into ShopEnt (SectionId, UrunTurEntBaslikId, AnaUrun, TurKisiSira) "
                                           "values (1001, :H, 'ANA1', :H)"),
                            {{QStringLiteral("H"), g}});
        for (int v = 1; v <= sizes.visits; ++v)
            dm.TavlonDB.execute(QStringLiteral("insert into UrunTurEntg (RecID, Grup5, Tur, Bolge, TurCikisTarih, Gun, "
                                               "Pax, Magaza, EntBaslikId, KatilanPax) "
                                               "values (:R, 'RA', :T, 'ANT', :D, 1, 10, :M, :H, 9)"),
                                {{QStringLiteral("R"), recId++},
                                 {QStringLiteral("T"), QStringLiteral("T%1").arg(g)},
                                 {QStringLiteral("D"), kDay},
                                 {QStringLiteral("M"), QStringLiteral("M%1").arg(v)},
                                 {QStringLiteral("H"), g}});
    }
}

// The cross-references of every file value of the batch: each code stands for itself.
void mapBatchValues(core::TmDM& dm, const Sizes& sizes)
{
    addCrossReference(dm, QStringLiteral("Bolge"), QStringLiteral("ANT"), QStringLiteral("ANT"));
    addCrossReference(dm, QStringLiteral("Rehber"), QStringLiteral("RA"), QStringLiteral("RA"));
    for (int g = 1; g <= sizes.groups; ++g) {
        addCrossReference(dm, QStringLiteral("TurAdi"), QStringLiteral("T%1").arg(g), QStringLiteral("T%1").arg(g));
        addCrossReference(dm, QStringLiteral("TurOp"), QStringLiteral("T%1").arg(g), QStringLiteral("T%1").arg(g));
    }
    for (int v = 1; v <= sizes.visits; ++v)
        addCrossReference(dm, QStringLiteral("Magaza"), QStringLiteral("M%1").arg(v), QStringLiteral("M%1").arg(v));
}

void mapReportValues(core::TmDM& dm, const Sizes& sizes)
{
    addCrossReference(dm, QStringLiteral("Bolge"), QStringLiteral("KEM"), QStringLiteral("KEM"));
    addCrossReference(dm, QStringLiteral("Rehber"), QStringLiteral("RH1"), QStringLiteral("RH1"));
    addCrossReference(dm, QStringLiteral("TurAdi"), QStringLiteral("PAMUKKALE"), QStringLiteral("PAM"));
    for (int o = 0; o < sizes.operators; ++o)
        addCrossReference(dm, QStringLiteral("TurOp"), QStringLiteral("OP%1").arg(o), QStringLiteral("OP%1").arg(o));
    for (int s = 0; s < sizes.stores; ++s)
        addCrossReference(dm, QStringLiteral("Magaza"), QStringLiteral("STORE %1").arg(s), QStringLiteral("S%1").arg(s));
}

} // namespace importbench
