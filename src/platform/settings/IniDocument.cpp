/*
 * Keeps an INI file as its list of text lines, so edits leave comments, blank lines and spelling
 * as they were. fromBytes splits on LF, drops a trailing CR from each line and decodes it with
 * text::decodeCp1254; toBytes encodes each line back and ends it with CRLF. A section runs from
 * its header line up to the next header. Section and key names compare without case, and setValue,
 * removeKey and removeSection edit the lines in place.
 */
#include "platform/settings/IniDocument.h"

#include "platform/text/Cp1254.h"

namespace platform::settings {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<QString> sectionHeaderName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    // An unclosed header still names a section: "[ Main" gives "Main".
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

struct KeyLine {
    QString key;
    QString value;
};

// A "key=value" line; comments (";...") and lines without "=" are not keys.
std::optional<KeyLine> keyLine(const QString& line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    // eq <= 0 rejects lines with no '=' as well as lines that start with it.
    if (eq <= 0)
        return std::nullopt;
    const QString key = t.left(eq).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    // Only matching outer quotes are removed: 'abc' gives abc, while "abc' stays as it is.
    QString value = t.mid(eq + 1).trimmed();
    // A value between a matching pair of quotes is read without them.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return KeyLine{key, value};
}

QString keyValueLine(const QString& key, const QString& value)
{
    return key + u'=' + value;
}

} // namespace

IniDocument IniDocument::fromBytes(const QByteArray& bytes)
{
    IniDocument doc;
    if (bytes.isEmpty())
        return doc;
    QByteArrayList raw = bytes.split('\n');
    // "a\nb\n" splits into a, b and an empty piece that is dropped; "a\n\n" keeps one blank line.
    if (raw.size() > 1 && raw.back().isEmpty())
        raw.removeLast(); // the line end of the last line
    doc.lines_.reserve(raw.size());
    for (QByteArray& line : raw) {
        if (line.endsWith('\r'))
            line.chop(1);
        doc.lines_.push_back(text::decodeCp1254(line));
    }
    return doc;
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    for (const QString& line : lines_) {
        out += text::encodeCp1254(line);
        out += "\r\n";
    }
    return out;
}

std::optional<IniDocument::Range> IniDocument::findSection(const QString& section) const
{
    const int count = static_cast<int>(lines_.size());
    for (int i = 0; i < count; ++i) {
        const auto name = sectionHeaderName(lines_[i]);
        if (!name || !sameName(*name, section))
            continue;
        int end = i + 1;
        // The range also takes in the section's trailing blank lines and comments up to the next
        // header.
        while (end < count && !sectionHeaderName(lines_[end]))
            ++end;
        // Only the first header with the name is used for lookups and edits.
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<int> IniDocument::findKeyLine(const Range& range, const QString& key) const
{
    for (int i = range.header + 1; i < range.end; ++i) {
        const auto kl = keyLine(lines_[i]);
        if (kl && sameName(kl->key, key))
            return i;
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const auto line = findKeyLine(*range, key);
    if (!line)
        return std::nullopt;
    // keyLine cannot fail here, because findKeyLine matched this line.
    return keyLine(lines_[*line])->value;
}

QStringList IniDocument::sectionNames() const
{
    QStringList names;
    for (const QString& line : lines_) {
        const auto name = sectionHeaderName(line);
        // Duplicates are dropped without regard to case, and the first spelling is kept.
        if (name && !names.contains(*name, Qt::CaseInsensitive))
            names << *name;
    }
    return names;
}

QStringList IniDocument::keys(const QString& section) const
{
    QStringList result;
    const auto range = findSection(section);
    if (!range)
        return result;
    for (int i = range->header + 1; i < range->end; ++i) {
        const auto kl = keyLine(lines_[i]);
        if (kl && !result.contains(kl->key, Qt::CaseInsensitive))
            result << kl->key;
    }
    return result;
}

QStringList IniDocument::keyValuePairs(const QString& section) const
{
    QStringList result;
    for (const QString& key : keys(section))
        result << keyValueLine(key, *value(section, key));
    return result;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const auto range = findSection(section);
    if (!range) {
        // A missing section is appended at the end of the file together with its key, with no
        // blank line before it.
        lines_.push_back(u'[' + section + u']');
        lines_.push_back(keyValueLine(key, value));
        return;
    }
    if (const auto line = findKeyLine(*range, key)) {
        // The key keeps the spelling it has in the file.
        lines_[*line] = keyValueLine(keyLine(lines_[*line])->key, value);
        return;
    }
    // A new key goes after the section's last non-blank line, so that the blank
    // line separating it from the next section stays where it is.
    int at = range->end;
    // With the lines [A], x=1, blank, [B], the range is {0,3}; at steps back to 2, and y=2 lands
    // between x=1 and the blank line.
    while (at > range->header + 1 && lines_[at - 1].trimmed().isEmpty())
        --at;
    lines_.insert(lines_.begin() + at, keyValueLine(key, value));
}

bool IniDocument::removeKey(const QString& section, const QString& key)
{
    const auto range = findSection(section);
    if (!range)
        return false;
    const auto line = findKeyLine(*range, key);
    if (!line)
        return false;
    // Only the first matching key line in the section is removed.
    lines_.erase(lines_.begin() + *line);
    return true;
}

bool IniDocument::removeSection(const QString& section)
{
    bool removed = false;
    // A name may head more than one section in a hand-edited file: all of them go.
    while (const auto range = findSection(section)) {
        // Each erase shifts the later lines, so the section is searched for again on every pass.
        lines_.erase(lines_.begin() + range->header, lines_.begin() + range->end);
        removed = true;
    }
    return removed;
}

} // namespace platform::settings
