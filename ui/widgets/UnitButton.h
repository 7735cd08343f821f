/*
 * Declares a reusable button whose caption, price, action and sound are set together by one Apply
 * call. Init connects the clicks, and Apply may be called again at any time afterwards to give the
 * button a new role. The widget references and the sound are serialized fields, while the action
 * is set only from code.
 */
#pragma once

#include "base/MoneyType.h"
#include "base/sound/SoundTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string_view>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Unit {

// A button with a caption and an optional price; a click runs its action, then its sound.
class UnitButton : public UIBase {
public:
    void Init() override;
    void Apply(std::string_view caption, std::function<void()> action, UIEffectSound sound);
    void Apply(std::string_view caption, MoneyType type, int amount, std::function<void()> action, UIEffectSound sound);
    // Apply leaves this state alone, so a reused button keeps it until the next call here.
    void SetEnable(bool value);
    void OnClickButton();
    void OnClickSound();

    Engine::Ref<Engine::Button> button_Object;
    Engine::Ref<Engine::RectTransform> rt_Layout;
    Engine::Ref<Engine::Text> text_Name;
    Engine::Ref<Engine::GameObject> go_MoneyGroup;
    Engine::Ref<Engine::Image> image_MoneyIcon;
    Engine::Ref<Engine::Text> text_MoneyText;
    UIEffectSound uiSound = UIEffectSound::Ok;
    // When empty, a click only plays the sound.
    std::function<void()> onAction;

private:
    void ShowPrice(bool value);
};

}  // namespace Unit
