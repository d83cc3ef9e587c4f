#pragma once
// The report file: the open-file dialog that picks it, and its registration in `xFile` under the MD5
// digest of its text, which tells a file imported before.
#include "platform/ui/FileDialogs.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace import {

struct ImportRun;

// The dialog of the file edit: text files, "Txt" added to a name typed without an extension.
platform::ui::FileDialogOptions reportFileDialogOptions();

// The digest that registers a report: MD5 of its lines joined with CR LF (every line followed by CR LF),
// so that the line-end style and a missing final line end do not change it. Throws when the file cannot
// be read.
QString reportFileDigest(const QString& path);

// The digest of the run's report file, nothing when its path is blank. A digest registered before asks whether
// to go on, and No stops silently. Writes nothing.
std::optional<QString> confirmImportFile(ImportRun& run);

// Registers the run's report file under its digest: appends the `xFile` row and gives its ID.
int RegisterImportFile(ImportRun& run, const QString& digest);

} // namespace import
