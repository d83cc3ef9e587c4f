#include "import/ReportImportFile.h"

#include "core/MainDM.h"
#include "import/Md5.h"
#include "import/ReportImportFormat.h"
#include "import/TfrmTezmar.h"
#include "platform/db/Query.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/db/dataset/TextDataSet.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <stdexcept>

namespace import {

platform::ui::OpenFileOptions reportFileDialogOptions()
{
    platform::ui::OpenFileOptions options;
    options.filter = QStringLiteral("Txt Files (*.txt)|*.txt");
    options.defaultExtension = QStringLiteral("Txt");
    return options;
}

QString reportFileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(path, file.errorString()).toStdString());
    return MD5Hex(joinLinesCrLf(db::splitTextLines(bytes)));
}

void RegisterImportFile(TfrmTezmar& form)
{
    const QString path = form.edtResFile->text();
    if (path.trimmed().isEmpty())
        return;
    const QString digest = reportFileDigest(path);

    db::Query& registered = form.dm().qryTemp;
    registered.close();
    registered.setSql(QStringLiteral("Select ID from xFile f with(nolock) where f.md5 = :md5"));
    registered.setParam(QStringLiteral("md5"), digest);
    registered.open();
    const bool seenBefore = !registered.isEmpty();
    registered.close();
    if (seenBefore
        && platform::ui::ShowMsg(QStringLiteral("Dosya daha önce kaydedilmiş. Devam etmek istiyor musunuz?"),
                                 platform::ui::MsgQuestion) == platform::ui::MrNo)
        throw platform::ui::SilentStop();

    db::QueryDataSet& files = form.qryFile();
    files.close();
    files.open();
    files.append();
    files.field(QStringLiteral("username")).setAsString(form.dm().UserCode);
    files.field(QStringLiteral("FileName")).setAsString(QFileInfo(path).fileName());
    files.field(QStringLiteral("md5")).setAsString(digest);
    files.post();
    CurrentFileId = files.field(QStringLiteral("ID")).asInteger();
    files.close();
}

} // namespace import
