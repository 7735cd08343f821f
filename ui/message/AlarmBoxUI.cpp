/*
 * Drives a box by its tween: the forward play opens it, its completion starts the stay of
 * delayTime, and the end of the reverse play hides it. ApplyFrame picks the visible parts, SetDesc
 * and ApplyButtonName fill them, and ApplyTimer sets the stay and starts the countdown. ApplyFrame
 * hides the timer group, so ApplyTimer has to come after it. Clicks leave through onAction.
 */
#include "ui/message/AlarmBoxUI.h"

#include "base/Format.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/anim/UnitTweener.h"
#include "ui/framework/UIUtil.h"

#include <string>

VESK_COMPONENT(AlarmBoxUI, "AlarmBoxUI", UIBase) {
    f.Field("unit_Tweener", &AlarmBoxUI::unit_Tweener);
    f.Field("delayTime", &AlarmBoxUI::delayTime);
    f.Field("onlyTextGroup", &AlarmBoxUI::onlyTextGroup);
    f.Field("buttonOnlytext", &AlarmBoxUI::buttonOnlytext);
    f.Field("button_Ok", &AlarmBoxUI::button_Ok);
    f.Field("button_Cancel", &AlarmBoxUI::button_Cancel);
    f.Field("text_OkButton", &AlarmBoxUI::text_OkButton);
    f.Field("text_CancelButton", &AlarmBoxUI::text_CancelButton);
    f.Field("text_Descs", &AlarmBoxUI::text_Descs);
    f.Field("group_Timer", &AlarmBoxUI::group_Timer);
    f.Field("text_RemainSec", &AlarmBoxUI::text_RemainSec);
}

namespace {
// Registered during static initialization; the name "OnCloseTween" is also the one OnTweenComplete
// hands to Invoke, so the two strings must stay equal.
[[maybe_unused]] const bool alarmMethods = [] {
    Engine::Methods<AlarmBoxUI>::Register("OnCloseTween", &AlarmBoxUI::OnCloseTween);
    Engine::Methods<AlarmBoxUI>::Register("OnClickClose", &AlarmBoxUI::OnClickClose);
    Engine::Methods<AlarmBoxUI>::Register("OnClickAction", &AlarmBoxUI::OnClickAction);
    return true;
}();
}  // namespace

// onAction, timer_ and isInviting_ are left at their defaults: a copy has no listener and no
// running countdown.
AlarmBoxUI::AlarmBoxUI(const AlarmBoxUI& other)
    : UIBase(other),
      unit_Tweener(other.unit_Tweener),
      delayTime(other.delayTime),
      onlyTextGroup(other.onlyTextGroup),
      buttonOnlytext(other.buttonOnlytext),
      button_Ok(other.button_Ok),
      button_Cancel(other.button_Cancel),
      text_OkButton(other.text_OkButton),
      text_CancelButton(other.text_CancelButton),
      text_Descs(other.text_Descs),
      group_Timer(other.group_Timer),
      text_RemainSec(other.text_RemainSec) {}

void AlarmBoxUI::Close(bool isTween) {
    AlarmBoxUI* box = instance.get();
    if (!box) return;
    if (isTween) {
        // The box stays active here; OnTweenComplete(false) hides it when the reverse play ends.
        box->OnCloseTween();
    } else {
        box->SetActive(false);
    }
    box->StopTimer();
}

void AlarmBoxUI::Init() {
    UIBase::Init();
    if (unit_Tweener) {
        // Cleared first, so that a repeated Init leaves one listener and a completion is handled
        // once.
        unit_Tweener->onTweenComplete().Clear();
        unit_Tweener->onTweenComplete().Add(this, &AlarmBoxUI::OnTweenComplete);
    }
}

// None with OnlyText shows onlyTextGroup alone; OkCancel with OnlyText shows buttonOnlytext and
// both buttons; IconText hides both text groups.
void AlarmBoxUI::ApplyFrame(AlarmBox::ButtonType buttonType, AlarmBox::TextType textType) {
    const bool onlyText = textType == AlarmBox::TextType::OnlyText;
    UIUtil::SetActive(onlyTextGroup.get(), buttonType == AlarmBox::ButtonType::None && onlyText);
    UIUtil::SetActive(buttonOnlytext.get(), onlyText && buttonType != AlarmBox::ButtonType::None);
    UIUtil::SetActive(button_Ok.get(), buttonType != AlarmBox::ButtonType::None);
    UIUtil::SetActive(button_Cancel.get(), buttonType == AlarmBox::ButtonType::OkCancel);
    UIUtil::SetActive(group_Timer.get(), false);
}

void AlarmBoxUI::ApplyButtonName(std::string_view ok, std::string_view cancel) {
    UIUtil::SetText(text_OkButton.get(), ok);
    UIUtil::SetText(text_CancelButton.get(), cancel);
}

void AlarmBoxUI::SetDesc(std::string_view desc) {
    // Fills every variant of the text, so the description is right whichever group ApplyFrame
    // shows.
    for (const Engine::Ref<Engine::Text>& text : text_Descs) UIUtil::SetText(text.get(), desc);
}

void AlarmBoxUI::OnOpenTween() {
    if (!unit_Tweener) return;
    unit_Tweener->SetBeginState();
    unit_Tweener->PlayForward();
}

void AlarmBoxUI::OnCloseTween() {
    if (unit_Tweener) unit_Tweener->PlayReverse();
}

void AlarmBoxUI::OnTweenComplete(bool bForward) {
    // The reverse play has ended, so the box can go without cutting its motion short.
    if (!bForward) {
        SetActive(false);
        return;
    }
    // The box is now fully open. A delayTime of 0 turns it round at once; 3 keeps it for three
    // seconds first.
    if (delayTime <= 0.0f) {
        OnCloseTween();
    } else {
        Invoke("OnCloseTween", delayTime);
    }
}

void AlarmBoxUI::Reset() {
    if (unit_Tweener) unit_Tweener->SetBeginState();
    SetActive(false);
}

void AlarmBoxUI::ApplyTimer(int maximumSec) {
    // Must precede the start below: it ends the previous countdown, and called later it would stop
    // the new one.
    StopTimer();
    delayTime = static_cast<float>(maximumSec);
    // With 0 or less there is no countdown: the group is hidden and isInviting_ stays false.
    if (maximumSec < 1) {
        UIUtil::SetActive(group_Timer.get(), false);
        return;
    }
    UIUtil::SetActive(group_Timer.get(), true);
    timer_ = StartCoroutine(RunTimer(maximumSec));
}

// Shows the number, then waits: 3 gives "3", "2", "1" for a second each, then closes; "0" is never
// shown.
Engine::Task AlarmBoxUI::RunTimer(int seconds) {
    isInviting_ = true;
    while (seconds > 0) {
        UIUtil::SetText(text_RemainSec.get(), "{0}", seconds);
        --seconds;
        co_await Engine::WaitForSeconds(1.0f);
    }
    isInviting_ = false;
    OnCloseTween();
}

void AlarmBoxUI::StopTimer() {
    StopCoroutine(timer_);
    // A stopped coroutine does not reach its own reset of the flag, so it is cleared here.
    isInviting_ = false;
}

// Only reports Ok; closing the box is left to the listener.
void AlarmBoxUI::OnClickAction() {
    if (onAction) onAction(AlarmBox::ButtonID::Ok);
}

void AlarmBoxUI::OnClickClose() {
    if (onAction) onAction(AlarmBox::ButtonID::Cancel);
    // Cancel is reported on every click, but a click during a tween neither restarts the motion
    // nor stops the countdown.
    if (unit_Tweener && !unit_Tweener->isPlaying()) {
        OnCloseTween();
        StopTimer();
    }
}
