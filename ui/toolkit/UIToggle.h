#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/ColorUnit.h"
#include "ui/toolkit/IStateHandler.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Vesk::UI {

// The program's toggle: the engine toggle whose presses and value put the state handlers it
// lists into the matching state; a toggle that is on shows Pressed (and rests shrunk with the
// tween). It is no state handler itself.
class UIToggle : public Engine::Toggle {
public:
    struct ColorOptions {
        void UpdateState(State state) const;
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

    UIToggle() = default;
    UIToggle(const UIToggle& other);
    UIToggle& operator=(const UIToggle&) = delete;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void OnToggle(bool on);
    void OnEvent(SelectionState transition);
    void DoScale(float scale);

    std::vector<ColorOptions> mColorOptions;
    bool mUseTween = false;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    VESK_SERIALIZED(UIToggle);

    Engine::EventToken onToggleToken_;
    Engine::Tween scaleTween_;
};

}  // namespace Vesk::UI
