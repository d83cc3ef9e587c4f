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

namespace import {
namespace {

using platform::ui::MrNo;
using platform::ui::MsgError;
using platform::ui::MsgQuestion;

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
    CurrentPartNumber = drawPartNumber(form.qryGen());

    db::Query TavShpEnt(&dm.TavlonDB);
    TavShpEnt.setSql(batchHeadersSql());
    TavShpEnt.setParam(QStringLiteral("SectionId"), *sectionId);
    TavShpEnt.open();
    if (TavShpEnt.isEmpty())
        throw platform::ui::SilentStop();

    db::Query UrunTurEnteg(&dm.TavlonDB);
    db::QueryDataSet& qryImport = form.qryImport();
    for (TavShpEnt.first(); !TavShpEnt.eof(); TavShpEnt.next()) {
        const BatchHeader header = readBatchHeader(TavShpEnt);
        const QString digest = MD5Hex(QByteArray::number(header.id));
        // Only No skips a header imported before; Yes and the close box import it again.
        if (isImportRegistered(dm.qryTemp, digest)
            && platform::ui::ShowMsg(AlreadyImportedQuestion(dm.TavlonDB, header.id), MsgQuestion) == MrNo)
            continue;
        CurrentFileId = registerImport(form.qryFile(), dm.UserCode, QString::number(header.id), digest);

        UrunTurEnteg.close();
        UrunTurEnteg.setSql(batchTourLinesSql());
        UrunTurEnteg.setParam(QStringLiteral("EntBaslikId"), header.id);
        UrunTurEnteg.open();
        requireColumns(UrunTurEnteg, batchTourLineColumns());

        reopenGridOnPart(qryImport, CurrentPartNumber, PartRowOrder::ByTourRegionAndDates);
        for (UrunTurEnteg.first(); !UrunTurEnteg.eof(); UrunTurEnteg.next())
            appendImportedRow(qryImport, UrunTurEnteg, header, CurrentPartNumber, CurrentFileId);
    }
    // As after a report: the save waits for code control; "Kod Kontrol" is only ever enabled here.
    form.ShopKaydetBTN->setEnabled(false);
    if (qryImport.isActive() && !qryImport.isEmpty())
        form.btnCodeControl->setEnabled(true);
}

} // namespace import
