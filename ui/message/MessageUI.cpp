/*
 * Shows a short notice that closes itself and then calls an optional callback. Active sets text
 * and decoration and starts two timers: one closes the notice, the other sets isSkip, without
 * which Close does nothing. The timer, Break and the registered "Close" method share that one
 * Close, so none can remove a notice before skipSeconds have passed. A new message takes over the
 * overlay and its timers.
 */
#include "ui/message/MessageUI.h"

#include "tables/Utility.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"

#include <algorithm>
#include <utility>

VESK_COMPONENT(MessageUI, "MessageUI", UIBase) {
    f.Field("label_Message", &MessageUI::label_Message);
    f.Field("go_Warning", &MessageUI::go_Warning);
    f.Field("go_Check", &MessageUI::go_Check);
    f.Field("go_Finish", &MessageUI::go_Finish);
}

namespace {
// Ties the class to its overlay slot during static initialization.
const MainUI::OverlayBinding boundMessage = MainUI::BindOverlay(UI::MessageUI, MainUI::OverlayBindingOf<MessageUI>());
[[maybe_unused]] const bool messageMethods = (Engine::Methods<MessageUI>::Register("Close", &MessageUI::Close), true);
}  // namespace

// The callback, the timers and isSkip are not taken over: a copy has no notice running.
MessageUI::MessageUI(const MessageUI& other)
    : UIBase(other),
      label_Message(other.label_Message),
      go_Warning(other.go_Warning),
      go_Check(other.go_Check),
      go_Finish(other.go_Finish) {}

// Does nothing without an overlay, and the callback is then never called.
void MessageUI::Active(int message, Type eType, float activeTime, std::function<void()> onEnven) {
    MessageUI* overlay = main.get();
    if (!overlay) return;
    overlay->SetActive(true);
    overlay->SetMessage(message);
    overlay->SetDecoration(eType);
    overlay->StartTimers(activeTime, std::move(onEnven));
}

void MessageUI::Active(std::string_view message, Type eType, float activeTime, std::function<void()> onEnven) {
    MessageUI* overlay = main.get();
    if (!overlay) return;
    overlay->SetActive(true);
    overlay->SetMessage(message);
    overlay->SetDecoration(eType);
    overlay->StartTimers(activeTime, std::move(onEnven));
}

// Goes through Close, so within the first skipSeconds it has no effect.
void MessageUI::Break() {
    if (MessageUI* overlay = main.get()) overlay->Close();
}

void MessageUI::SetMessage(int message) { UIUtil::SetText(label_Message.get(), message); }

void MessageUI::SetMessage(std::string_view message) { UIUtil::SetText(label_Message.get(), message); }

void MessageUI::SetDecoration(Type eType) {
    auto show = [this](bool warning, bool check, bool finish) {
        UIUtil::SetActive(go_Warning.get(), warning);
        UIUtil::SetActive(go_Check.get(), check);
        UIUtil::SetActive(go_Finish.get(), finish);
    };
    switch (eType) {
        case Type::Warning:
            show(true, false, false);
            break;
        case Type::Check:
            show(false, true, false);
            break;
        // Finish keeps the check mark and adds its own object to it.
        case Type::Finish:
            show(false, true, true);
            break;
        // Another type changes nothing, so the decoration of the previous message remains.
        default:
            break;
    }
}

void MessageUI::StartTimers(float activeTime, std::function<void()> onEnven) {
    // Replaces the callback of a message still showing, which is then not called.
    onEvent = std::move(onEnven);
    // The previous message may have left it true, which would let the new one be closed at once.
    isSkip = false;
    // A new message owns the timers: the previous message's can no longer close it early.
    StopCoroutine(closeTimer_);
    StopCoroutine(skipTimer_);
    // Zero or a negative time selects the default duration.
    const float seconds = activeTime > 0.0f ? activeTime : defaultSeconds;
    // The skip timer first: a close at exactly 0.7 s must find the permission granted.
    skipTimer_ = StartCoroutine(SkipTimer());
    // Never shorter than the skip time, since a close before it would be refused and not tried
    // again: 0.3 is raised to 0.7, while 2 stays 2.
    closeTimer_ = StartCoroutine(CloseTimer(std::max(seconds, skipSeconds)));
}

void MessageUI::Close() {
    if (!isSkip) return;
    UIBase::SetActive(false);
    if (!onEvent) return;
    // Moved out and emptied before the call, so the callback may show the next message with a
    // callback of its own. The close timer may still fire after an earlier close; it then finds no
    // callback, so the event is raised once.
    std::function<void()> callback = std::move(onEvent);
    onEvent = nullptr;
    callback();
}

Engine::Task MessageUI::CloseTimer(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    Close();
}

// Opens the way for Close; until then the notice stays readable whatever asks it to close.
Engine::Task MessageUI::SkipTimer() {
    co_await Engine::WaitForSeconds(skipSeconds);
    isSkip = true;
}
