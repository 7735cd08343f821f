#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIGradient.h"

namespace Engine {
class GameObject;
}

namespace Vesk::UI {

// A pair of whole numbers as the effect records store them (pixel offsets, colour ids).
struct Int2 {
    int x = 0;
    int y = 0;
    bool operator==(const Int2&) const = default;
};

// A freely set label effect: a shadow, an outline or a two-colour gradient with its own colour
// ids, alphas, offset and direction, switched on in one effect state and off in the others.
struct EffectUnit {
    enum class State {
        Normal = 0, Custom0 = 1, Custom1 = 2, Custom2 = 3, Custom3 = 4, Custom4 = 5,
        Custom5 = 6, Custom6 = 7, Custom7 = 8, Custom8 = 9, Custom9 = 10
    };
    enum class TextEffect { None = 0, Shadow = 1, Outline = 2, Gradient = 3 };
    using Direction = Engine::UIGradient::Direction;

    EffectUnit() = default;
    explicit EffectUnit(State state) : mState(state) {}
    EffectUnit(State state, TextEffect effect) : mState(state), mEffect(effect) {}

    State state() const { return mState; }
    TextEffect effect() const { return mEffect; }
    Engine::Color color01() const { return Get(mColorID01, mAlpha01); }
    Engine::Color color02() const { return Get(mColorID02, mAlpha02); }
    Int2 distance() const { return mDistance; }
    Direction direction() const { return mDirection; }

    // Magenta while the theme holds no colour, else the theme colour of the id at alpha / 255.
    static Engine::Color Get(int colorId, int alpha);

    void Set(Engine::GameObject* go, bool on) const;
    void ApplyShadow(Engine::GameObject* go, bool on) const;
    void ApplyOutline(Engine::GameObject* go, bool on) const;
    void ApplyGradient(Engine::GameObject* go, bool on) const;
    // An id of 0 or less keeps its field.
    void SetColor(int id1, int id2);
    void SetDistance(int x, int y) { mDistance = {x, y}; }

    State mState = State::Normal;
    TextEffect mEffect = TextEffect::None;
    int mColorID01 = 0;
    int mAlpha01 = 255;
    int mColorID02 = 1;
    int mAlpha02 = 255;
    Int2 mDistance{1, -1};
    Direction mDirection = Direction::Vertical;
};

}  // namespace Vesk::UI
