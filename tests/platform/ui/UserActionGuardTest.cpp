// The guard every user action runs through and the standard error handler.
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/SilentStop.h"
#include "platform/ui/UserActionGuard.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform::ui;

namespace {

// Stands for the database layer's error: a std::exception whose what() is the
// server's message.
class ServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One case: the test's name, an action that throws, and the texts of the error boxes expected.
struct GuardCase {
    const char* name;
    std::function<void()> fail;
    QStringList shown; // texts of the error boxes
};

// Prints only the name, so gtest reports each case by it instead of by the std::function's bytes.
void PrintTo(const GuardCase& c, std::ostream* os)
{
    *os << c.name;
}

class UserActionGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(UserActionGuard, EndsTheActionAndShowsWhatIsNotASilentStop)
{
    const GuardCase& c = GetParam();
    ScriptedMessageService messages;
    bool before = false;
    bool after = false;
    bool completed = true;
    // completed starts as true, so the false checked below can only come from runUserAction, which
    // must also let no exception out.
    EXPECT_NO_THROW(completed = runUserAction([&] {
                        before = true;
                        c.fail();
                        after = true;
                    }));
    EXPECT_FALSE(completed);
    EXPECT_TRUE(before);
    EXPECT_FALSE(after) << "the action stops where it failed";
    // A SilentStop shows no box; every other case shows one box with its text.
    EXPECT_EQ(messages.texts(), c.shown);
    // Every box shown is an error with the caption Hata.
    for (const ShownMessage& m : messages.shown()) {
        EXPECT_EQ(m.kind, MsgError);
        EXPECT_EQ(m.caption, "Hata");
    }
}

// The thrown 42 is no std::exception and has no what(), so the guard shows a fixed text instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserActionGuard,
    ::testing::Values(
        GuardCase{"SilentStopIsQuiet", [] { throw SilentStop(); }, {}},
        GuardCase{"StdExceptionShowsItsText", [] { throw std::runtime_error("Dosya açılamadı."); },
                  {"Dosya açılamadı."}},
        GuardCase{"DatabaseErrorShowsItsMessage",
                  [] { throw ServerError("Cannot insert duplicate key in object 'dbo.xFile'."); },
                  {"Cannot insert duplicate key in object 'dbo.xFile'."}},
        GuardCase{"TurkishTextSurvives", [] { throw std::invalid_argument("Geçersiz değer: İĞŞ"); },
                  {"Geçersiz değer: İĞŞ"}},
        GuardCase{"UnknownExceptionGetsAFixedText", [] { throw 42; }, {"Bilinmeyen bir hata oluştu."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserActionGuardRun, ActionThatEndsNormallyShowsNothing)
{
    ScriptedMessageService messages;
    int runs = 0;
    EXPECT_TRUE(runUserAction([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(messages.shown().empty());
}

TEST(UserActionGuardRun, NestedGuardKeepsItsFailureToItself)
{
    ScriptedMessageService messages;
    bool outerFinished = false;
    EXPECT_TRUE(runUserAction([&] {
        // Each inner guard catches and shows its own failure and returns false, so the outer
        // action goes on to its end. The outer guard therefore returns true and shows nothing
        // more.
        EXPECT_FALSE(runUserAction([] { throw std::runtime_error("iç hata"); }));
        EXPECT_FALSE(runUserAction([] { throw SilentStop(); }));
        outerFinished = true;
    }));
    EXPECT_TRUE(outerFinished);
    EXPECT_EQ(messages.texts(), QStringList{"iç hata"}) << "shown once, by the inner guard";
}

// A message service whose box fails: the guard must still keep the exception in.
class FailingMessageService : public MessageService {
public:
    // installMessageService returns the service it replaces; the destructor puts that one back, so
    // later tests reach the previous service.
    FailingMessageService() : previous_(installMessageService(this)) {}
    ~FailingMessageService() override { installMessageService(previous_); }
    int show(const MessageBoxContent&) override
    {
        ++calls;
        throw std::runtime_error("no screen");
    }
    int calls = 0;

private:
    MessageService* previous_;
};

TEST(UserActionGuardRun, AFailingErrorBoxDoesNotEscape)
{
    FailingMessageService failing;
    // The error box itself throws here; runUserAction must still return false and let nothing out,
    // after trying the box exactly once.
    EXPECT_NO_THROW(EXPECT_FALSE(runUserAction([] { throw std::runtime_error("x"); })));
    EXPECT_EQ(failing.calls, 1);
}

TEST(UserActionGuardRun, SlotFailureStaysOutOfTheSignal)
{
    ScriptedMessageService messages;
    QPushButton button;
    // runUserAction catches the slot's exception inside the slot, so nothing reaches the signal
    // emitted by click().
    QObject::connect(&button, &QPushButton::clicked, [] {
        runUserAction([] { throw std::runtime_error("Kayıt hatası"); });
    });
    EXPECT_NO_THROW(button.click());
    EXPECT_EQ(messages.texts(), QStringList{"Kayıt hatası"});
}

TEST(StandardErrorHandler, ShowsTheTextOfAnExceptionAndNothingForASilentStop)
{
    ScriptedMessageService messages;
    // A std::exception shows its text with a single Tamam button; a SilentStop and a null
    // exception_ptr show nothing.
    showStandardError(std::make_exception_ptr(std::runtime_error("Bağlantı kurulamadı.")));
    showStandardError(std::make_exception_ptr(SilentStop()));
    showStandardError(nullptr);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Bağlantı kurulamadı.");
    EXPECT_EQ(messages.shown()[0].buttons, QStringList{"&Tamam"});
}

} // namespace
