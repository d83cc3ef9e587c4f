/*
 * Installs itself on construction and restores the previous service on destruction, so nested
 * scripted services unwind in reverse order; show() takes answers from the front of the script and
 * records each box.
 */
#include "platform/ui/ScriptedMessageService.h"

namespace platform::ui {

ScriptedMessageService::ScriptedMessageService()
    : previous_(installMessageService(this))
{
}

ScriptedMessageService::~ScriptedMessageService()
{
    installMessageService(previous_);
}

void ScriptedMessageService::answer(int result)
{
    script_.push_back(result);
}

void ScriptedMessageService::answer(std::initializer_list<int> results)
{
    script_.insert(script_.end(), results.begin(), results.end());
}

int ScriptedMessageService::show(const MessageBoxContent& content)
{
    int result;
    if (!script_.empty()) {
        result = script_.front();
        script_.pop_front();
    } else {
        ++unscripted_;
        // With no script left the focused button answers; for a question focused on No that is
        // MrNo, and with no buttons it is MrCancel.
        result = content.buttons.empty() ? MrCancel
                                         : content.buttons.at(static_cast<size_t>(content.focusedButton)).result;
    }
    shown_.push_back(ShownMessage{content.text, content.kind, content.caption, content.buttonCaptions(),
                                  content.focusedButton + 1, result});
    return result;
}

QStringList ScriptedMessageService::texts() const
{
    QStringList result;
    for (const ShownMessage& m : shown_)
        result << m.text;
    return result;
}

void ScriptedMessageService::clear()
{
    // The service stays installed; only the script, the record and the count are reset.
    script_.clear();
    shown_.clear();
    unscripted_ = 0;
}

} // namespace platform::ui
