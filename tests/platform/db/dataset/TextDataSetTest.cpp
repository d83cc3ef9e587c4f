// A text file read as one record per line.
#include "DataSetTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/dataset/TextDataSet.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace db;

namespace {

// Every call writes to the same name, report.txt, so a second call in one directory replaces the
// first file; QFile closes and flushes when it goes out of scope, before the path is used.
QString writeFile(const testsupport::TempDir& dir, const QByteArray& bytes)
{
    const QString path = dir.file("report.txt");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// eof() turns true only after next() on the last line, or after last(), so the loop reads the last
// line before it stops; an empty file gives an empty list.
QList<QByteArray> readLines(TextDataSet& t)
{
    QList<QByteArray> out;
    for (t.first(); !t.eof(); t.next())
        out << t.lineBytes();
    return out;
}

struct LineCase {
    const char* name;
    QByteArray text;
    QList<QByteArray> lines;
};

// Lets gtest show a failing case by its name instead of dumping its byte arrays.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineEnds : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineEnds, SplitIntoRecordsInFileOrder)
{
    testsupport::TempDir dir;
    TextDataSet t;
    t.setFileName(writeFile(dir, GetParam().text));
    t.open();
    EXPECT_EQ(t.recordCount(), GetParam().lines.size());
    EXPECT_EQ(readLines(t), GetParam().lines);
}

// "\r\n" counts as one line end, but "\n\r" counts as two, which makes an empty line. A trailing
// end adds no empty record, so "\r\n" alone gives one empty line and an empty file gives none.
INSTANTIATE_TEST_SUITE_P(
    Files, LineEnds,
    ::testing::Values(LineCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      LineCase{"Lf", "a\nb", {"a", "b"}},
                      LineCase{"Cr", "a\rb\r", {"a", "b"}},
                      LineCase{"Mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                      LineCase{"EmptyLinesKept", "a\r\n\r\n\nb", {"a", "", "", "b"}},
                      LineCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                      LineCase{"OnlyALineEnd", "\r\n", {""}},
                      LineCase{"EmptyFile", "", {}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The text is scanned several bytes at a time: a line end is found at every place, of every kind.
TEST(TextDataSet, SplitFindsALineEndAtEveryPlace)
{
    // Each kind of end is put at each of the 25 places in 24 bytes. At 5 the result is 5 and 19
    // x's, at 0 it is an empty line and 24 x's, and at 24 the end is trailing and gives only the
    // one line.
    const QByteArray plain(24, 'x');
    for (const QByteArray& end : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
        for (qsizetype at = 0; at <= plain.size(); ++at) {
            const QByteArray text = plain.left(at) + end + plain.mid(at);
            const QVector<QByteArray> expected =
                at < plain.size() ? QVector<QByteArray>{plain.left(at), plain.mid(at)} : QVector<QByteArray>{plain};
            EXPECT_EQ(splitTextLines(text), expected) << end.toHex().toStdString() << " at " << at;
        }
    }
}

TEST(TextDataSet, KeepsTheBytesAndCutsToTheDeclaredWidth)
{
    testsupport::TempDir dir;
    const QByteArray utf8 = QString::fromUtf8("Müşteri Çağ").toUtf8();
    const QByteArray longLine(600, 'x');
    // The width counts bytes, so the 601-byte third line keeps its first 512 bytes and loses the
    // trailing "y".
    TextDataSet t;   // the report's "Line" field: 512 characters
    t.setFileName(writeFile(dir, utf8 + "\r\n" + QByteArray("\xfe\xdd\xf0") + "\r\n" + longLine + "y\r\n"));
    t.open();
    EXPECT_EQ(t.lineBytes(), utf8);                        // two-byte characters stay two bytes
    t.next();
    EXPECT_EQ(t.lineText(), QString::fromUtf8("şİğ"));      // read as code page 1254 text
    t.next();
    EXPECT_EQ(t.lineBytes(), longLine.left(512));
    EXPECT_EQ(t.line().size(), 512);

    // With a width of 4 bytes the UTF-8 name is cut after "M", "ü" and the first byte of "ş".
    TextDataSet narrow(4);
    narrow.setFileName(t.fileName());
    narrow.open();
    EXPECT_EQ(narrow.lineBytes(), utf8.left(4));
}

// next() on the last line and prior() on the first leave the position unchanged and set eof or
// bof. Moving onto the first line with prior() from the second still leaves bof false.
TEST(TextDataSet, FlagsAsTheImportReadsThem)
{
    testsupport::TempDir dir;
    TextDataSet t;
    t.setFileName(writeFile(dir, "1\r\n2\r\n3\r\n"));
    t.open();
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    t.last();
    EXPECT_TRUE(t.eof());
    EXPECT_FALSE(t.bof());
    t.next();   // stays on the last line
    EXPECT_EQ(t.lineBytes(), "3");
    EXPECT_TRUE(t.eof());
    t.prior();
    EXPECT_EQ(t.lineBytes(), "2");
    EXPECT_FALSE(t.eof());
    EXPECT_FALSE(t.bof());
    t.prior();
    EXPECT_EQ(t.lineBytes(), "1");
    EXPECT_FALSE(t.bof());
    t.prior();   // stays on the first line
    EXPECT_EQ(t.lineBytes(), "1");
    EXPECT_TRUE(t.bof());
    t.first();
    EXPECT_TRUE(t.bof());
    t.next();
    EXPECT_FALSE(t.bof());
}

TEST(TextDataSet, EmptyFileHasBothFlagsSet)
{
    testsupport::TempDir dir;
    TextDataSet t;
    t.setFileName(writeFile(dir, ""));
    t.open();
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.bof());
    // On an empty file next() does not throw and lineBytes() gives an empty array.
    t.next();
    EXPECT_TRUE(t.lineBytes().isEmpty());
}

TEST(TextDataSet, MissingFileFailsTheOpenAndTheDataSetStaysClosed)
{
    testsupport::TempDir dir;
    TextDataSet t;
    t.setFileName(dir.file("yok.txt"));
    EXPECT_THROW(t.open(), DbError);
    EXPECT_FALSE(t.isActive());
}

TEST(TextDataSet, IsReadOnly)
{
    testsupport::TempDir dir;
    TextDataSet t;
    t.setFileName(writeFile(dir, "a\n"));
    t.open();
    EXPECT_THROW(t.edit(), DbError);
    EXPECT_THROW(t.append(), DbError);
    EXPECT_THROW(t.remove(), DbError);
    // The refused edits leave the state in Browse and the single record in place.
    EXPECT_EQ(t.state(), DataSetState::Browse);
    EXPECT_EQ(t.recordCount(), 1);
}

} // namespace
