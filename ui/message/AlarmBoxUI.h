/*
 * Declares the alarm box, its button and text kinds, and the state its tween, countdown and clicks
 * share. Callers reach the box through the static instance, set it up with the Apply methods and
 * receive the clicks in onAction.
 */
#pragma once

#include "base/EnumNames.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Coroutine.h"
#include "engine/task/Task.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class Text;
}
namespace Unit {
class UnitTweener;
}

namespace AlarmBox {
// ButtonType chooses which buttons are shown, while ButtonID tells onAction which one was pressed;
// their numbers differ, Ok being 1 in the first and 0 in the second.
VESK_ENUM(ButtonType, int, (None, 0), (Ok, 1), (OkCancel, 2))
VESK_ENUM(TextType, int, (OnlyText, 0), (IconText, 1))
VESK_ENUM(ButtonID, int, (Ok, 0), (Cancel, 1))
}  // namespace AlarmBox

// A tweened box with an optional countdown (an invitation). It opens by its tween, stays for
// its delay and closes by the tween played backward.
class AlarmBoxUI : public UIBase {
public:
    AlarmBoxUI() = default;
    AlarmBoxUI(const AlarmBoxUI& other);

    static void Close(bool isTween = true);
    // False without an instance, and true only while a countdown runs.
    static bool isInviting() { return instance && instance->isInviting_; }

    void ApplyFrame(AlarmBox::ButtonType buttonType, AlarmBox::TextType textType);
    void ApplyButtonName(std::string_view ok, std::string_view cancel);
    void SetDesc(std::string_view desc);
    void OnOpenTween();
    void OnCloseTween();
    void OnTweenComplete(bool bForward);
    void Reset();
    void ApplyTimer(int maximumSec);
    void StopTimer();
    void OnClickClose();
    void OnClickAction();

    void Init() override;

    static inline Engine::Ref<AlarmBoxUI> instance;

    Engine::Ref<Unit::UnitTweener> unit_Tweener;
    // Seconds between the end of the opening tween and the closing one; ApplyTimer overwrites it.
    float delayTime = 0.0f;
    Engine::Ref<Engine::GameObject> onlyTextGroup;
    Engine::Ref<Engine::GameObject> buttonOnlytext;
    Engine::Ref<Engine::Button> button_Ok;
    Engine::Ref<Engine::Button> button_Cancel;
    Engine::Ref<Engine::Text> text_OkButton;
    Engine::Ref<Engine::Text> text_CancelButton;
    std::vector<Engine::Ref<Engine::Text>> text_Descs;
    // May be empty; both click handlers test it before calling.
    std::function<void(AlarmBox::ButtonID)> onAction;
    Engine::Ref<Engine::GameObject> group_Timer;
    Engine::Ref<Engine::Text> text_RemainSec;

private:
    Engine::Task RunTimer(int seconds);

    // Handle of the running countdown, kept so that StopTimer can end it.
    Engine::Coroutine timer_;
    bool isInviting_ = false;
};
