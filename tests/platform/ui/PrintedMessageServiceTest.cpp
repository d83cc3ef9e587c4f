// The message service of a run no one watches: a message that only tells something is printed on one line and
// closed with its button; a question is never answered there but goes on to the service that shows it.
#include "platform/ui/MessageBoxContent.h"
#include "platform/ui/PrintedMessageService.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// Stands for the dialog that a user answers: records what reached it and answers `result`.
class UserAtTheScreen : public MessageService {
public:
    explicit UserAtTheScreen(int result) : result_(result) {}
    int show(const MessageBoxContent& content) override
    {
        seen << content.text;
        return result_;
    }
    QStringList seen;

private:
    int result_;
};

TEST(PrintedMessageService, PrintsWhatOnlyTellsAndLeavesEveryQuestionToTheUser)
{
    const struct {
        const char* name;
        MessageBoxContent content;
        int answer;            // what the service gives back
        const char* printed;   // the line printed, or nullptr when the user is asked
    } cases[] = {
        {"information", messageBoxContent(QStringLiteral("Kod kontrolü tamamlandı."), MsgInformation, 0), MrOk,
         "message: Kod kontrolü tamamlandı."},
        {"warning", messageBoxContent(QStringLiteral("Dikkat"), MsgWarning, 0), MrOk, "message: Dikkat"},
        {"error on two lines", messageBoxContent(QStringLiteral("Disk dolu:\n/tmp/a.db"), MsgError, 0), MrOk,
         "message: Disk dolu: /tmp/a.db"},
        // The question's focused button is Yes; the user's No is what counts.
        {"question, Yes focused", messageBoxContent(QStringLiteral("Devam edilsin mi?"), MsgQuestion, 1), MrNo,
         nullptr},
        {"question, No focused", messageBoxContent(QStringLiteral("Silinsin mi?"), MsgQuestion, 2), MrNo, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines;
        UserAtTheScreen user(MrNo);
        PrintedMessageService service([&lines](const QString& line) { lines << line; }, user);

        EXPECT_EQ(service.show(c.content), c.answer);
        if (c.printed) {
            EXPECT_EQ(lines, QStringList{QString::fromUtf8(c.printed)});
            EXPECT_TRUE(user.seen.isEmpty());
        } else {
            EXPECT_TRUE(lines.isEmpty()) << lines.join('|').toStdString();
            EXPECT_EQ(user.seen, QStringList{c.content.text});
        }
    }
}

} // namespace
