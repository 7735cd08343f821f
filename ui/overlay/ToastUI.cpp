#include "ui/overlay/ToastUI.h"

#include "tables/Utility.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/Text.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"

#include <utility>

VESK_COMPONENT(ToastUI, "ToastUI", UIBase) { f.Field("label_Message", &ToastUI::label_Message); }

namespace {
const MainUI::OverlayBinding boundToast = MainUI::BindOverlay(UI::ToastUI, MainUI::OverlayBindingOf<ToastUI>());
}  // namespace

ToastUI::ToastUI(const ToastUI& other) : UIBase(other), label_Message(other.label_Message) {}

void ToastUI::Active(int stringId, float seconds, bool, std::function<void()> onClosed) {
    ToastUI* toast = main.get();
    if (!toast) return;
    toast->SetActive(true);
    toast->SetMessage(stringId);
    toast->SetActiveTime(seconds > 0.0f ? seconds : defaultSeconds, false, std::move(onClosed));
}

void ToastUI::Active(std::string_view text, float seconds, bool, std::function<void()> onClosed) {
    ToastUI* toast = main.get();
    if (!toast) return;
    toast->SetActive(true);
    toast->SetMessage(text);
    toast->SetActiveTime(seconds > 0.0f ? seconds : defaultSeconds, false, std::move(onClosed));
}

void ToastUI::Break() {
    ToastUI* toast = main.get();
    if (!toast) return;
    // A break ends whatever the toast was saying: one shown a moment ago, before it may be
    // closed early, would otherwise stay over the break screen (for good while time is stopped).
    toast->isSkip = true;
    toast->Close();
}

void ToastUI::SetMessage(int stringId) {
    // Id 0 keeps the previous message.
    if (stringId > 0) SetMessage(std::string_view(Manage::Utility::GetString(stringId)));
}

void ToastUI::SetMessage(std::string_view text) {
    Engine::Debug::Log("[UI] toast : " + std::string(text));
    UIUtil::SetText(label_Message.get(), text);
}

void ToastUI::SetActiveTime(float seconds, bool, std::function<void()> onClosed) {
    onEvent = std::move(onClosed);
    // Earlier timers keep running: a later showing neither stops them nor withdraws the permission.
    StartCoroutine(doCloseTimer(seconds));
    StartCoroutine(doSkipTimer());
}

void ToastUI::Close() {
    if (!isSkip) return;
    UIBase::SetActive(false);
    if (onEvent) {
        std::function<void()> callback = std::move(onEvent);
        onEvent = nullptr;
        callback();
    }
}

Engine::Task ToastUI::doCloseTimer(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    Close();
}

Engine::Task ToastUI::doSkipTimer() {
    co_await Engine::WaitForSeconds(skipSeconds);
    isSkip = true;
}
