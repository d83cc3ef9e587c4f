#include "import/BatchImport.h"

#include "core/MainDM.h"
#include "import/BatchImportLines.h"
#include "import/ImportRegistry.h"
#include "import/ImportTables.h"
#include "import/Md5.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"

#include <QPushButton>
#include <QRegularExpression>
#include <optional>

namespace import {
namespace {

using platform::ui::MrNo;
using platform::ui::MsgError;
using platform::ui::MsgQuestion;

// A header registered and its tour lines read, whose rows are not written yet.
struct ImportedHeader {
    BatchHeader header;
    int fileId = 0;
    db::Query lines;
};

void appendImportedRows(db::DataSet& qryImport, ImportedHeader& imported, int partNumber)
{
    for (imported.lines.first(); !imported.lines.eof(); imported.lines.next())
        appendImportedRow(qryImport, imported.lines, imported.header, partNumber, imported.fileId);
}

} // namespace

std::optional<int> parseBatchIdentifier(const QString& sectionId)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (!integer.match(sectionId).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = sectionId.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString invalidBatchIdentifierMessage(const QString& sectionId)
{
    return QStringLiteral("Aktarım numarası geçersiz: \"%1\". Aktarım numarası bir tam sayı olmalıdır; "
                          "hiçbir kayıt aktarılmadı.").arg(sectionId);
}

void ImportBackOfficeBatch(TfrmTezmar& form)
{
    // The identifier comes from the command line and is bound as an integer: any other text imports nothing.
    const std::optional<int> sectionId = parseBatchIdentifier(form.SectionId);
    if (!sectionId) {
        platform::ui::ShowMsg(invalidBatchIdentifierMessage(form.SectionId), MsgError);
        throw platform::ui::SilentStop();
    }
    core::TmDM& dm = form.dm();
    form.beginNewPart();

    db::Query TavShpEnt(&dm.TavlonDB);
    TavShpEnt.setSql(batchHeadersSql());
    TavShpEnt.setParam(QStringLiteral("SectionId"), *sectionId);
    TavShpEnt.open();
    if (TavShpEnt.isEmpty())
        throw platform::ui::SilentStop();

    db::QueryDataSet& qryImport = form.qryImport();
    // The grid is not re-read for every header: the rows of a header are appended through it when the next
    // header has been read, and the grid is filled at the end (and before a question) by showPart. It then
    // shows what re-reading the part before each header showed: the rows of the earlier headers in the
    // grid's order, the last header's rows after them in the order of its lines.
    std::optional<ImportedHeader> last;
    bool gridOnPart = false;   // the grid has been opened on this part
    auto showPart = [&] {
        reopenGridOnPart(qryImport, form.CurrentPartNumber, PartRowOrder::ByTourRegionAndDates);
        if (last)
            appendImportedRows(qryImport, *last, form.CurrentPartNumber);
        last.reset();
    };
    try {
        for (TavShpEnt.first(); !TavShpEnt.eof(); TavShpEnt.next()) {
            const BatchHeader header = readBatchHeader(TavShpEnt);
            const QString digest = MD5Hex(QByteArray::number(header.id));
            // Only No skips a header imported before; Yes and the close box import it again.
            if (isImportRegistered(dm.qryTemp, digest)) {
                if (gridOnPart)
                    showPart();   // the question stands over the rows imported so far
                if (platform::ui::ShowMsg(AlreadyImportedQuestion(dm.TavlonDB, header.id), MsgQuestion) == MrNo)
                    continue;
            }
            form.CurrentFileId = registerImport(form.qryFile(), dm.UserCode, QString::number(header.id), digest);

            ImportedHeader imported{header, form.CurrentFileId, db::Query(&dm.TavlonDB)};
            imported.lines.setSql(batchTourLinesSql());
            imported.lines.setParam(QStringLiteral("EntBaslikId"), header.id);
            imported.lines.open();
            requireColumns(imported.lines, batchTourLineColumns());

            if (!gridOnPart)   // a new part: nothing to read yet
                reopenGridOnPart(qryImport, form.CurrentPartNumber, PartRowOrder::ByTourRegionAndDates);
            gridOnPart = true;
            if (last)
                appendImportedRows(qryImport, *last, form.CurrentPartNumber);
            last = std::move(imported);
        }
    } catch (...) {
        // A failure shows the part as far as it came, as the loop would have shown it.
        if (gridOnPart) {
            try {
                showPart();
            } catch (...) {
            }
        }
        throw;
    }
    if (gridOnPart)
        showPart();
    // As after a report: the save waits for code control, which needs rows of this part (when every header
    // was skipped, the grid still shows an earlier part's rows).
    form.ShopKaydetBTN->setEnabled(false);
    if (gridOnPart && qryImport.isActive() && !qryImport.isEmpty())
        form.btnCodeControl->setEnabled(true);
}

} // namespace import
