#pragma once
// The text of a Windows profile file (INI) as lines, with the lookups and edits
// the settings file needs. Section and key names compare without regard to case;
// every line the edits do not touch (comments, blank lines, other sections) stays
// as it was, in its place.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform::settings {

class IniDocument {
public:
    // The file is 8-bit text in the Turkish Windows code page (1254), as the
    // program has always written it: each byte is decoded as that code page's
    // character. The decoding is lossless, so that bytes of any other 8-bit text
    // survive a read and a write unchanged. LF and CR LF line ends are accepted.
    static IniDocument fromBytes(const QByteArray& bytes);
    // Lines ended by CR LF, encoded in code page 1254 (a character the code page
    // does not have is written as "?").
    QByteArray toBytes() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    QStringList sectionNames() const;
    QStringList keys(const QString& section) const;
    // "key=value" for every key of the section, values as read.
    QStringList keyValuePairs(const QString& section) const;

    void setValue(const QString& section, const QString& key, const QString& value);
    // Both return whether anything was removed.
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);

private:
    struct Range {
        int header; // index of the "[name]" line
        int end;    // one past the section's last line
    };
    std::optional<Range> findSection(const QString& section) const;
    std::optional<int> findKeyLine(const Range& range, const QString& key) const;

    std::vector<QString> lines_;
};

} // namespace platform::settings
