#pragma once
// The program's settings file, with the semantics of a Windows profile file:
// section and key names are case-insensitive, every read looks at the file as it is
// on disk, and every write goes to disk at once (the whole file is rewritten, the
// other sections, their order and their comments kept). Reads never fail: a missing
// or unreadable file reads as empty. A write is all or nothing: one that cannot be
// done (a full disk) leaves the file as it was and throws IniWriteError, whose text
// names the file. The file is 8-bit text in the Turkish
// Windows code page (1254): values with Turkish letters are written and read back
// as they are, and the bytes of lines the program does not change stay as they were.
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace platform::settings {

class IniDocument;

class IniWriteError : public std::runtime_error {
public:
    // `reason`: the system's text of the failure, shown after the file's name.
    IniWriteError(const QString& fileName, const QString& reason);
    const QString& fileName() const { return fileName_; }

private:
    QString fileName_;
};

class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString& fileName() const { return fileName_; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // Decimal, or hexadecimal with "$" or "0x"; anything else (also an empty value)
    // gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // An integer value: 0 is false, any other is true; a value that is no integer
    // gives the default.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    // "." or "," as the decimal separator; a value that is no number gives the default.
    double readFloat(const QString& section, const QString& key, double defaultValue) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value); // "1" or "0"
    void writeFloat(const QString& section, const QString& key, double value);

    QStringList readSections() const;
    QStringList readSection(const QString& section) const;       // its key names
    QStringList readSectionValues(const QString& section) const; // its "key=value" lines
    // A section exists when it holds at least one key.
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;

    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

private:
    IniDocument load() const;
    // Applies change to the file's current text and writes it back when the change
    // says it altered something.
    void update(const std::function<bool(IniDocument&)>& change);

    QString fileName_;
};

} // namespace platform::settings
