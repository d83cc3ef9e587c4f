#include "import/BatchImport.h"

#include "core/MainDM.h"
#include "import/BatchImportLines.h"
#include "import/ImportRegistry.h"
#include "import/ImportRun.h"
#include "import/ImportTables.h"
#include "import/Md5.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"

#include <QRegularExpression>
#include <QSet>
#include <QVector>
#include <optional>

namespace import {
namespace {

using platform::ui::MrNo;
using platform::ui::MsgError;
using platform::ui::MsgQuestion;

// A header of the batch to be imported, with the digest it is registered under.
struct ChosenHeader {
    BatchHeader header;
    QString digest;
};

// Asks for every header registered before, in the batch's order, before anything is written (no write lock
// is held while a question waits): only No skips a header; Yes and the close box import it again. A header
// that comes twice in the batch counts as registered by its first import.
QVector<ChosenHeader> chooseHeaders(core::TmDM& dm, db::Query& TavShpEnt)
{
    QVector<ChosenHeader> chosen;
    QSet<QString> registeredByThisRun;
    for (TavShpEnt.first(); !TavShpEnt.eof(); TavShpEnt.next()) {
        const BatchHeader header = readBatchHeader(TavShpEnt);
        const QString digest = MD5Hex(QByteArray::number(header.id));
        if ((registeredByThisRun.contains(digest) || isImportRegistered(dm.qryTemp, digest))
            && platform::ui::ShowMsg(AlreadyImportedQuestion(dm.TavlonDB, header.id), MsgQuestion) == MrNo)
            continue;
        registeredByThisRun.insert(digest);
        chosen.push_back({header, digest});
    }
    return chosen;
}

// Registers a header and appends the rows of its tour lines to `qryImport`; gives its xFile ID.
int importHeader(ImportRun& run, const ChosenHeader& chosen, int partNumber, bool showOtherRowsFirst)
{
    core::TmDM& dm = run.dm;
    const int fileId = registerImport(run.files, dm.UserCode, QString::number(chosen.header.id), chosen.digest);
    db::Query lines(&dm.TavlonDB);
    lines.setSql(batchTourLinesSql());
    lines.setParam(QStringLiteral("EntBaslikId"), chosen.header.id);
    lines.open();
    requireColumns(lines, batchTourLineColumns());

    db::QueryDataSet& qryImport = run.importRows;
    // The grid shows the rows of the earlier headers in its order, the last header's rows after them in the
    // order of its lines.
    if (showOtherRowsFirst)
        reopenGridOnPart(qryImport, partNumber, PartRowOrder::ByTourRegionAndDates);
    for (lines.first(); !lines.eof(); lines.next())
        appendImportedRow(qryImport, lines, chosen.header, partNumber, fileId);
    return fileId;
}

// The run is one unit: its part number, the registration of every chosen header and all their rows, or
// nothing. A failure midway (a full disk) leaves no part of it, and the part number drawn goes back to the
// counter: the draw's update holds the counter until the commit, so another program drawing at the same time
// waits for it and never gets the same number. The run takes the new part only once committed.
void writeBatchUnit(ImportRun& run, const QVector<ChosenHeader>& chosen)
{
    db::Transaction unit(run.dm.MSConnection);
    const int partNumber = drawPartNumber(run.partCounter);
    int fileId = run.fileId;
    if (!chosen.isEmpty())   // a new part: nothing to read yet
        reopenGridOnPart(run.importRows, partNumber, PartRowOrder::ByTourRegionAndDates);
    for (qsizetype i = 0; i < chosen.size(); ++i)
        fileId = importHeader(run, chosen[i], partNumber, i > 0 && i == chosen.size() - 1);
    unit.commit();
    run.partNumber = partNumber;
    run.fileId = fileId;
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

void ImportBackOfficeBatch(ImportRun& run)
{
    // The identifier comes from the command line and is bound as an integer: any other text imports nothing.
    const std::optional<int> sectionId = parseBatchIdentifier(run.sectionId);
    if (!sectionId) {
        platform::ui::ShowMsg(invalidBatchIdentifierMessage(run.sectionId), MsgError);
        throw platform::ui::SilentStop();
    }
    core::TmDM& dm = run.dm;
    leaveShownPart(run.host);

    db::Query TavShpEnt(&dm.TavlonDB);
    TavShpEnt.setSql(batchHeadersSql());
    TavShpEnt.setParam(QStringLiteral("SectionId"), *sectionId);
    TavShpEnt.open();
    if (TavShpEnt.isEmpty()) {
        run.partNumber = drawPartNumber(run.partCounter);   // a batch without headers still uses up a part number
        throw platform::ui::SilentStop();
    }

    const QVector<ChosenHeader> chosen = chooseHeaders(dm, TavShpEnt);
    db::QueryDataSet& qryImport = run.importRows;
    const int shownPart = run.partNumber;
    try {
        writeBatchUnit(run, chosen);
    } catch (...) {
        if (!chosen.isEmpty())   // the grid may hold rows that were rolled back
            showPartAsStored(qryImport, shownPart, PartRowOrder::ByTourRegionAndDates);
        throw;
    }
    // As after a report: the save waits for code control, which needs rows of this part (when every header
    // was skipped, the grid still shows an earlier part's rows).
    run.host.setSaveEnabled(false);
    if (!chosen.isEmpty() && qryImport.isActive() && !qryImport.isEmpty())
        run.host.setCodeControlEnabled(true);
}

} // namespace import
