#pragma once
// The report import's test bench: a shop database in a temporary folder with one tour type, the main
// form over it, scripted message boxes, and the sample report's lines to vary.
#include "core/MainDM.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace reportimporttest {

inline QString fixturePath(const QString& name)
{
    return QStringLiteral(TEZMAR_FIXTURES "/reports/") + name;
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The sample report: code page 1254, CR LF, two tour operators, three stores, one UTF-8 passenger line.
inline QString sampleReportPath() { return fixturePath(QStringLiteral("excursion_kemer_cp1254.txt")); }

// The sample report's lines (without line ends), to change one and write a variant.
inline QList<QByteArray> sampleLines()
{
    QList<QByteArray> lines = readBytes(sampleReportPath()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

inline qsizetype indexOfLine(const QList<QByteArray>& lines, const QByteArray& marker)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(marker))
            return i;
    }
    ADD_FAILURE() << "no line contains " << marker.toStdString();
    return 0;
}

// A passenger line with the operator at 54 and the counts at 93, 98 and 103 (right-aligned in three).
inline QByteArray passengerLine(const QByteArray& start, const QByteArray& tourOperator, const QByteArray& adults,
                                const QByteArray& children = {}, const QByteArray& babies = {})
{
    QByteArray line = start.leftJustified(53, ' ') + tourOperator.leftJustified(11, ' ');
    line = line.leftJustified(92, ' ') + adults.rightJustified(3, ' ') + "  " + children.rightJustified(3, ' ') + "  "
           + babies.rightJustified(3, ' ');
    return line;
}

// One imported row as read back from xImport.
struct ImportedRow {
    int partNumber = 0;
    int fileId = 0;
    QString region, guide, tourName, tourOperator, shop, sendShop;
    QDateTime date;
    QVariant adults, children, babies;   // null when not written
};

class ReportImportBench {
public:
    ReportImportBench()
        : dm_(std::make_unique<core::TmDM>(QStringList(), dir.path()))
    {
        dm_->MSConnection.execute(QStringLiteral("insert into ShopMusTip (Kodu, Tanimi) values ('YAB', 'Yabancı')"));
        form_ = std::make_unique<import::TfrmTezmar>(*dm_, QStringList());
        form_->cbMusTip->setCurrentIndex(0);
    }

    ~ReportImportBench()
    {
        form_.reset();   // the form before the data module, as at the end of a run
    }

    import::TfrmTezmar& form() { return *form_; }
    core::TmDM& dm() { return *dm_; }

    // Writes `bytes` into a file of the test's folder and gives its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(dir.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QString writeReport(const QString& name, const QList<QByteArray>& lines, const QByteArray& lineEnd = "\r\n") const
    {
        return writeFile(name, lines.join(lineEnd) + lineEnd);
    }

    // Presses "Dosya Yükle" for the file, as the user does.
    void importFile(const QString& path)
    {
        form_->edtResFile->setText(path);
        form_->btnImportFile->click();
    }

    QList<ImportedRow> importedRows() const { return rowsWhere(QString()); }
    QList<ImportedRow> rowsOfPart(int part) const
    {
        return rowsWhere(QStringLiteral(" where PartNumber = %1").arg(part));
    }

    int count(const QString& table) const
    {
        db::Query q(&dm_->MSConnection);
        q.setSql(QStringLiteral("select count(*) as N from ") + table);
        q.open();
        return q.asInt(QStringLiteral("N"));
    }

    QStringList fileDigests() const
    {
        db::Query q(&dm_->MSConnection);
        q.setSql(QStringLiteral("select md5 from xFile order by ID"));
        q.open();
        QStringList digests;
        for (q.first(); !q.eof(); q.next())
            digests << q.asString(QStringLiteral("md5"));
        return digests;
    }

    testsupport::TempDir dir;
    platform::ui::ScriptedMessageService messages;

private:
    QList<ImportedRow> rowsWhere(const QString& where) const
    {
        db::Query q(&dm_->MSConnection);
        q.setSql(QStringLiteral("select * from xImport") + where + QStringLiteral(" order by ID"));
        q.open();
        QList<ImportedRow> rows;
        for (q.first(); !q.eof(); q.next()) {
            ImportedRow r;
            r.partNumber = q.asInt(QStringLiteral("PartNumber"));
            r.fileId = q.asInt(QStringLiteral("FileId"));
            r.region = q.asString(QStringLiteral("Bolge"));
            r.guide = q.asString(QStringLiteral("Rehber"));
            r.tourName = q.asString(QStringLiteral("TurAdi"));
            r.tourOperator = q.asString(QStringLiteral("TurOp"));
            r.shop = q.asString(QStringLiteral("Magaza"));
            r.sendShop = q.asString(QStringLiteral("SendShop"));
            r.date = q.isNull(QStringLiteral("Tarih")) ? QDateTime() : q.asDateTime(QStringLiteral("Tarih"));
            r.adults = q.value(QStringLiteral("Yet"));
            r.children = q.value(QStringLiteral("Coc"));
            r.babies = q.value(QStringLiteral("Beb"));
            rows << r;
        }
        return rows;
    }

    std::unique_ptr<core::TmDM> dm_;
    std::unique_ptr<import::TfrmTezmar> form_;
};

} // namespace reportimporttest
