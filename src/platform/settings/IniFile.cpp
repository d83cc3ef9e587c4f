#include "platform/settings/IniFile.h"

#include "platform/files/WholeFileWrite.h"
#include "platform/settings/IniDocument.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace platform::settings {

namespace {

// The file's bytes, or nothing when there is no file to read.
std::optional<QByteArray> bytesOf(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Whether `file`, open, writes the file itself rather than a temporary file beside it (the folder refuses new
// files, and the file is written in place).
bool writesInPlace(const QSaveFile& file)
{
#ifdef Q_OS_UNIX
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(file.handle(), &opened) == 0 && ::stat(QFile::encodeName(file.fileName()).constData(), &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
#else
    Q_UNUSED(file);
    return false;
#endif
}

// A write in place that failed may have cut the file: it gets back the bytes it held, which fit where they were.
void restore(const QString& fileName, const QByteArray& before)
{
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(before);
}

} // namespace

IniWriteError::IniWriteError(const QString& fileName, const QString& reason)
    : std::runtime_error((reason.isEmpty() ? QStringLiteral("Ayar dosyasına yazılamadı: %1").arg(fileName)
                                           : QStringLiteral("Ayar dosyasına yazılamadı: %1 (%2)").arg(fileName, reason))
                             .toStdString())
    , fileName_(fileName)
{
}

IniFile::IniFile(QString fileName)
    : fileName_(std::move(fileName))
{
}

IniDocument IniFile::load() const
{
    return IniDocument::fromBytes(bytesOf(fileName_).value_or(QByteArray()));
}

void IniFile::update(const std::function<bool(IniDocument&)>& change)
{
    const std::optional<QByteArray> before = bytesOf(fileName_);
    IniDocument doc = IniDocument::fromBytes(before.value_or(QByteArray()));
    if (!change(doc))
        return;
    QSaveFile file(fileName_);
    // Where the folder forbids a temporary file but the file itself is writable,
    // the file is written in place, as a profile file would be.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw IniWriteError(fileName_, file.errorString());
    const bool inPlace = writesInPlace(file);
    // The file is written whole or stays as it was (a full disk).
    QString reason;
    if (!platform::files::writeWhole(file, doc.toBytes(), reason)) {
        if (inPlace && before)
            restore(fileName_, *before);
        throw IniWriteError(fileName_, reason);
    }
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return load().value(section, key).value_or(defaultValue);
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const QString text = readString(section, key);
    bool ok = false;
    int value = 0;
    if (text.startsWith(u'$'))
        value = text.mid(1).toInt(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString& section, const QString& key, double defaultValue) const
{
    QString text = readString(section, key);
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : defaultValue;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    update([&](IniDocument& doc) {
        doc.setValue(section, key, value);
        return true;
    });
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeFloat(const QString& section, const QString& key, double value)
{
    writeString(section, key, QString::number(value, 'g', 15));
}

QStringList IniFile::readSections() const
{
    return load().sectionNames();
}

QStringList IniFile::readSection(const QString& section) const
{
    return load().keys(section);
}

QStringList IniFile::readSectionValues(const QString& section) const
{
    return load().keyValuePairs(section);
}

bool IniFile::sectionExists(const QString& section) const
{
    return !readSection(section).isEmpty();
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return load().value(section, key).has_value();
}

void IniFile::eraseSection(const QString& section)
{
    update([&](IniDocument& doc) { return doc.removeSection(section); });
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    update([&](IniDocument& doc) { return doc.removeKey(section, key); });
}

} // namespace platform::settings
