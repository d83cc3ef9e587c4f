#pragma once
// A text file read as a dataset: one record per line, in file order, with the one field "Line" holding
// the line's bytes as they are in the file (no line end; a line longer than the field's width is read as
// its first `width` bytes). Lines end at CR LF, LF or CR. Read-only.
#include "platform/db/dataset/DataSet.h"

#include <QByteArray>
#include <QVector>

namespace db {

class TextDataSet : public DataSet {
public:
    explicit TextDataSet(int lineWidth = 512);

    // Changing the file closes the dataset.
    void setFileName(const QString& fileName);
    const QString& fileName() const { return fileName_; }

    Field& line() const { return field(0); }
    QByteArray lineBytes() const { return line().asBytes(); }
    QString lineText() const { return line().asString(); }   // decoded in code page 1254

protected:
    void openStorage() override;
    void insertStored(Row&) override;
    void updateStored(const Row&, Row&) override;
    void deleteStored(const Row&) override;
    void checkCanModify() const override;

private:
    QString fileName_;
};

// The lines of a text; a final line end does not start another line.
QVector<QByteArray> splitTextLines(const QByteArray& text);

} // namespace db
