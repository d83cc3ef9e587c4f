#pragma once
// A statement's text with its hash, computed once when the key is made: the key by which translations and
// prepared statements are kept. A text run again and again (a query's own text, a translated statement)
// keeps its key, so that finding what was made of it hashes none of its characters; two keys are equal
// only when their characters are.
#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <cstring>

namespace tsql {

// The same characters. A text compared with the text it was copied from shares their room: found equal
// without reading them.
inline bool sameCharacters(QStringView a, QStringView b)
{
    return a.size() == b.size()
           && (a.data() == b.data() || std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0);
}

class TextKey {
public:
    TextKey() = default;
    explicit TextKey(const QString& text) : text_(text), hash_(qHash(text)) {}

    const QString& text() const { return text_; }

    friend bool operator==(const TextKey& a, const TextKey& b)
    {
        return a.hash_ == b.hash_ && sameCharacters(a.text_, b.text_);
    }
    friend size_t qHash(const TextKey& key, size_t seed) { return key.hash_ ^ seed; }

private:
    QString text_;
    size_t hash_ = qHash(QString());
};

} // namespace tsql
