#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Serialized.h"
#include "ui/toolkit/ColorRegister.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
class Graphic;
class Selectable;
class Toggle;
}  // namespace Engine

// Colours a set of target objects (texts, images, raw images, buttons, toggles, canvas groups)
// per setter state. With mIsInteractable it follows the button or toggle on its own object:
// its interactable flag (checked each frame), selection and presses. Pointer and selection
// events repaint only the graphics; enabling and explicit SetColor calls repaint everything.
// On an object without a control of its own it passes presses and clicks on to the one above.
class ColorSetter : public Engine::MonoBehaviour,
                    public Engine::ISelectHandler,
                    public Engine::IDeselectHandler,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IPointerClickHandler {
public:
    enum class State {
        Normal = 0, Highlight = 1, Press = 2, Disable = 3, Custom0 = 4, Custom1 = 5, Custom2 = 6, Custom3 = 7,
        Custom4 = 8, Custom5 = 9, Custom6 = 10, Custom7 = 11, Custom8 = 12, Custom9 = 13
    };
    enum class Effect { None = 0, Outline = 1, Shadow = 2 };
    using FontStyle = ColorRegister::FontStyle;

    // One target's look in one setter state: its own colour or a theme colour, a theme font and
    // size for texts, and its own or a theme outline or shadow.
    struct ColorUnit {
        Engine::GameObject* target() const { return mTarget.get(); }
        State state() const { return mState; }
        Effect effect() const { return mEffect; }
        bool isRegisterColor() const { return mIsRegColor; }
        void SetRegisterColor(bool value) { mIsRegColor = value; }
        bool isRegisterEffect() const { return mIsRegEffect; }
        void SetRegisterEffect(bool value) { mIsRegEffect = value; }

        // The theme colour of mID at mAlpha / 255 when asked for and the theme holds colours;
        // else mColor.
        Engine::Color GetColor() const;
        Engine::Color SetColor(Engine::Color color);
        Engine::Color SetColor(int id);
        void SetState(State state) { mState = state; }

        // Nothing while the theme is empty; else the first of toggle, button, image, text, raw
        // image and canvas group on the target takes the colour.
        void Apply() const;
        void ApplyGraphic() const;
        void ApplySelectable() const;
        void ApplyCanvasGroup() const;
        bool ApplyToggle() const;
        bool ApplyButton() const;
        bool ApplyImage() const;
        bool ApplyText() const;
        bool ApplyRawImage() const;
        bool ApplyCanvasAlpha() const;
        void ApplyEffect(Engine::Graphic* graphic) const;

        Engine::Ref<Engine::GameObject> mTarget;
        State mState = State::Normal;
        Engine::Color mColor = Engine::Color::white;
        int mID = 0;
        float mAlpha = 255.0f;
        FontStyle mFont = FontStyle::None;
        int mFontSize = 0;
        Effect mEffect = Effect::None;
        Engine::Color mEffectColor = Engine::Color::black;
        Engine::Vector2 mEffectDistance;
        bool mGraphicAlpha = false;
        int mEffectID = 0;
        int mEffectAlpha = 0;
        bool mIsRegColor = false;
        bool mIsRegEffect = false;

    private:
        bool ApplyColorBlock(Engine::Selectable* selectable) const;
        bool ApplyColor(Engine::Graphic* graphic) const;
    };

    // Kept for the assets; nothing reads it.
    struct ColorData {
        bool mUseID = false;
        Engine::Color mColor = Engine::Color::white;
        int mID = 0;
        int mAlpha = 0;
    };

    bool isInteractable() const { return mIsInteractable; }
    std::vector<ColorUnit>& colors() { return mList; }

    // The units of the state in list order; empty when none matches.
    std::vector<ColorUnit*> FindUnits(State state);
    ColorUnit* FindUnit(State state);

    void SetColor(State state) { SetColor(FindUnits(state)); }
    // A unit that needs the theme but has no target is logged and skipped.
    void SetColor(const std::vector<ColorUnit*>& units);
    void SetColorGraphics(State state) { SetColorGraphics(FindUnits(state)); }
    void SetColorGraphics(const std::vector<ColorUnit*>& units);
    void SetColorSelectable(State state) { SetColorSelectable(FindUnits(state)); }
    void SetColorSelectable(const std::vector<ColorUnit*>& units);
    void SetColorCanvasGroup(State state) { SetColorCanvasGroup(FindUnits(state)); }
    void SetColorCanvasGroup(const std::vector<ColorUnit*>& units);

    static void SetColor(Engine::GameObject* go, State state);
    static void SetColorGraphics(Engine::GameObject* go, State state);
    static void SetColorSelectable(Engine::GameObject* go, State state);
    static void SetColorCanvasGroup(Engine::GameObject* go, State state);

    void StartColor();
    void Init();
    void OnDisableSelectable(bool enabled);
    void SetRegistedColorAll(bool use);
    void SetRegistedEffectAll(bool use);

    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    bool mIsInteractable = false;
    std::vector<ColorUnit> mList;

private:
    VESK_SERIALIZED(ColorSetter);

    // Selection and presses repaint only while the setter follows an interactable button (or
    // has none).
    bool FollowsPresses() const;
    // A setter on an object without a control of its own hands presses on to the control above.
    template <class Handler>
    void PassOn(Engine::PointerEventData& eventData) const;

    bool mInit = false;
    bool mParentEnable = true;
    Engine::Ref<Engine::Button> mButton;
    Engine::Ref<Engine::Toggle> mToggle;
};
