#pragma once
// A message service for tests: installed for its lifetime, it answers each
// message box with the next scripted result and records every message shown.
// When the script has run out, a message box is answered as Enter would answer
// it (the focused button's result), and unscriptedCount() tells how often.
//
//   ScriptedMessageService messages;
//   messages.answer(MrNo);
//   ... code that asks a question ...
//   EXPECT_EQ(messages.shown().at(0).text, "...");
#include "platform/ui/MessageService.h"

#include <QStringList>
#include <deque>
#include <initializer_list>
#include <vector>

namespace platform::ui {

struct ShownMessage {
    QString text;
    int kind;
    QString caption;
    QStringList buttons; // captions, left to right
    int defaultButton;   // 1-based position of the focused button
    int result;          // what the service answered
};

class ScriptedMessageService : public MessageService {
public:
    ScriptedMessageService();
    ~ScriptedMessageService() override;
    ScriptedMessageService(const ScriptedMessageService&) = delete;
    ScriptedMessageService& operator=(const ScriptedMessageService&) = delete;

    // Queues results (MrOk, MrYes, MrNo, MrCancel for the close box) for the
    // next message boxes, in order.
    void answer(int result);
    void answer(std::initializer_list<int> results);

    int show(const MessageBoxContent& content) override;

    const std::vector<ShownMessage>& shown() const { return shown_; }
    QStringList texts() const;
    int remainingAnswers() const { return static_cast<int>(script_.size()); }
    int unscriptedCount() const { return unscripted_; }
    // Forgets what was shown and what is left of the script.
    void clear();

private:
    MessageService* previous_;
    std::deque<int> script_;
    std::vector<ShownMessage> shown_;
    int unscripted_ = 0;
};

} // namespace platform::ui
