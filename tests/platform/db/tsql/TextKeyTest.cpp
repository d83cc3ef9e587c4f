// The key by which translations and prepared statements are kept: made once per text, equal only for the
// same characters, whether or not the two texts share their room.
#include "platform/db/tsql/TextKey.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

TEST(TextKey, KeysAreEqualExactlyWhenTheCharactersAre)
{
    const QString text = QStringLiteral("select :A as X");
    QString copy = text;                       // shares the characters' room
    QString built = QStringLiteral("select :A") + QStringLiteral(" as X");   // the same characters elsewhere
    QString changed = text;
    changed[8] = QLatin1Char('B');             // changed in place: a room of its own
    const struct {
        const QString& other;
        bool equal;
    } cases[] = {{copy, true}, {built, true}, {changed, false}, {text.toUpper(), false}, {text.left(10), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(tsql::TextKey(text) == tsql::TextKey(c.other), c.equal) << c.other.toStdString();
        EXPECT_EQ(tsql::sameCharacters(text, c.other), c.equal) << c.other.toStdString();
    }
    EXPECT_EQ(text, QStringLiteral("select :A as X"));
}

TEST(TextKey, AHashKeyedByTextFindsEachTextByItsCharacters)
{
    QHash<tsql::TextKey, int> kept;
    for (int i = 0; i < 200; ++i)
        kept.insert(tsql::TextKey(QStringLiteral("select %1").arg(i)), i);
    for (int i = 0; i < 200; ++i) {
        const auto it = kept.constFind(tsql::TextKey(QStringLiteral("select %1").arg(i)));
        ASSERT_NE(it, kept.constEnd()) << i;
        EXPECT_EQ(it.value(), i);
    }
    EXPECT_EQ(kept.constFind(tsql::TextKey(QStringLiteral("select 200"))), kept.constEnd());
    EXPECT_TRUE(tsql::TextKey() == tsql::TextKey(QString()));
}

} // namespace
