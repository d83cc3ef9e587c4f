#include "platform/settings/IniFile.h"

#include "platform/settings/IniDocument.h"

#include <QFile>
#include <QSaveFile>

namespace platform::settings {

IniWriteError::IniWriteError(const QString& fileName)
    : std::runtime_error(QStringLiteral("Ayar dosyasına yazılamadı: %1").arg(fileName).toStdString())
    , fileName_(fileName)
{
}

IniFile::IniFile(QString fileName)
    : fileName_(std::move(fileName))
{
}

IniDocument IniFile::load() const
{
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return IniDocument::fromBytes(file.readAll());
}

void IniFile::update(const std::function<bool(IniDocument&)>& change)
{
    IniDocument doc = load();
    if (!change(doc))
        return;
    QSaveFile file(fileName_);
    // Where the folder forbids a temporary file but the file itself is writable,
    // the file is written in place, as a profile file would be.
    file.setDirectWriteFallback(true);
    const QByteArray bytes = doc.toBytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IniWriteError(fileName_);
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
