/*
 * Writes the 150-row error list as PDF and checks the file starts with the PDF header. When
 * pdftoppm is on PATH, it rasterises the file at 30 dpi and checks one A4-sized image per laid-out
 * page, each with visible ink. A second test checks that a path in missing folders throws
 * ReportError. The file name contains a space, so the path goes to writePdf and to pdftoppm with
 * the space kept.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "SampleReports.h"
#include "platform/report/PdfOutput.h"
#include "platform/report/ReportError.h"
#include "support/TempDir.h"

using namespace report;
using namespace reporttest;

TEST(PdfOutput, WritesAPdfThatPdftoppmTurnsIntoOneA4ImagePerPage)
{
    testsupport::TempDir dir;
    ReportRows rows = errorRows(150);
    const LaidOutReport laid = HataListesiReport::build(rows, printedAt());
    const QString pdf = dir.file(QStringLiteral("hata listesi.pdf"));
    writePdf(laid, pdf);

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    file.close();

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The skip comes after the header check, so that check runs even without pdftoppm.
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not on PATH";
    QProcess process;
    // Renders at 30 dpi as PNGs whose names start with "page", in the same temporary directory.
    process.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"), pdf, dir.file(QStringLiteral("page"))});
    // Waits up to 60 seconds for pdftoppm.
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    // Only the rendered pages match the pattern, so their count must equal the page count.
    const QStringList pngs = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(pngs.size(), laid.pages.size());
    for (const QString& name : pngs) {
        const QImage image(dir.file(name));
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        // A4 at 30 dpi: 248 x 351 pixels.
        EXPECT_NEAR(image.width(), 248, 1);
        EXPECT_NEAR(image.height(), 351, 1);
        // Something is printed: the title and the column lines are dark.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        // Below 128 counts as dark here; more than 200 such pixels shows the page is not blank.
        EXPECT_GT(dark, 200) << name.toStdString();
    }
}

TEST(PdfOutput, AnUnwritablePathFails)
{
    testsupport::TempDir dir;
    ReportRows rows = errorRows(1);
    EXPECT_THROW(writePdf(HataListesiReport::build(rows, printedAt()), dir.file(QStringLiteral("no/such/x.pdf"))),
                 ReportError);
}
