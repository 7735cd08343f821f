#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/toolkit/ColorUnit.h"
#include "ui/toolkit/IStateHandler.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Vesk::UI {

// The program's button: the engine button whose presses, releases and disabling put the state
// handlers it lists (labels and pictures inside it) into the matching state, and that can
// shrink a little while pressed.
class UIButton : public Engine::Button, public IStateHandler {
public:
    // An object inside the button that follows its state.
    struct ColorOptions {
        void UpdateState(State state) const;
        void UpdateState(int state) const;
        void SetNormal() const { Apply(mNormal); }
        void SetPressed() const { Apply(mPressed); }
        void SetDisabled() const { Apply(mDisable); }

        Engine::Ref<Engine::GameObject> mTarget;
        ColorUnit mNormal{State::Normal};
        ColorUnit mPressed{State::Pressed};
        ColorUnit mDisable{State::Disabled};

    private:
        void Apply(const ColorUnit& unit) const;
    };

    // Kept for the assets; nothing reads it.
    struct ButtonOptions {
        SelectionState mState = SelectionState::Normal;
        int mID = 0;
        int mAlpha = 255;
        std::string mAtlasSprite;
    };

    UIButton() = default;
    UIButton(const UIButton& other);
    UIButton& operator=(const UIButton&) = delete;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void UpdateState(State state, bool applyChild) override;
    void UpdateState(int state, bool applyChild) override;

    void OnEvent(SelectionState transition);
    void DoScale(float scale);

    std::vector<ColorOptions> mColorOptions;
    bool mUseTween = false;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    VESK_SERIALIZED(UIButton);

    Engine::Tween scaleTween_;
};

}  // namespace Vesk::UI
