/*
 * Checks a report file against the import registry before it is imported, and registers it while
 * the import writes its rows. The digest is taken over the file's bytes as returned by
 * withCrLfLineEnds. A file already registered is imported again only if the user confirms. A blank
 * path yields no digest, and then no registration is made.
 */
#include "import/ReportImportFile.h"

#include "core/MainDM.h"
#include "import/ImportRegistry.h"
#include "import/ImportRun.h"
#include "import/Md5.h"
#include "import/ReportImportFormat.h"
#include "platform/db/OpenDatabaseFiles.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/db/dataset/TextDataSet.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace import {

// An open dialog limited to .txt files.
platform::ui::FileDialogOptions reportFileDialogOptions()
{
    platform::ui::FileDialogOptions options;
    options.mode = platform::ui::FileDialogOptions::Mode::Open;
    options.filter = QStringLiteral("Txt Files (*.txt)|*.txt");
    options.defaultExtension = QStringLiteral("Txt");
    return options;
}

// Refuses an open database file, reads the whole file, and throws the path with Qt's error text if
// opening or reading fails.
QString reportFileDigest(const QString& path)
{
    db::refuseOpenDatabaseFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(path, file.errorString()).toStdString());
    return MD5Hex(withCrLfLineEnds(bytes));
}

// A registered digest leads to a question: "No" stops silently, "Yes" goes on and registers the
// file again.
std::optional<QString> confirmImportFile(ImportRun& run)
{
    const QString& path = run.reportFile;
    if (path.trimmed().isEmpty())
        return std::nullopt;
    const QString digest = reportFileDigest(path);
    if (isImportRegistered(run.dm.qryTemp, digest)
        && platform::ui::ShowMsg(QStringLiteral("Dosya daha önce kaydedilmiş. Devam etmek istiyor musunuz?"),
                                 platform::ui::MsgQuestion) == platform::ui::MrNo)
        throw platform::ui::SilentStop();
    return digest;
}

// The registry data set is closed before and after the insert, so no rows stay open between
// imports.
int RegisterImportFile(ImportRun& run, const QString& digest)
{
    // The registry is read afresh for every file and not kept open between imports.
    db::QueryDataSet& files = run.files;
    files.close();
    const int id = registerImport(files, run.dm.UserCode, QFileInfo(run.reportFile).fileName(), digest);
    files.close();
    return id;
}

} // namespace import
