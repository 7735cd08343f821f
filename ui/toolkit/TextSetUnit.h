#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/KeyedGradient.h"
#include "ui/toolkit/EffectUnit.h"
#include "ui/toolkit/IStateHandler.h"

namespace Engine {
class GameObject;
}

namespace Vesk::UI {

// One of the six house text looks (two shadows, two outlines, two gradations) in theme colours,
// for one widget state or custom state. A text set only adds and configures effects; it never
// switches one off, so looks of earlier states stay until something else changes them.
struct TextSetUnit {
    enum class TextEffect {
        None = 0, Shadow_001 = 1, Shadow_002 = 2, OutLine_001 = 3, OutLine_002 = 4, Gradation_001 = 5,
        Gradation_002 = 6
    };

    int registID() const { return mID; }
    Vesk::UI::State state() const { return mState; }
    TextEffect effect() const { return mEffect; }
    int color() const { return mColor; }
    Engine::Vector2 gradiantColor() const {
        return Engine::Vector2(static_cast<float>(mGradientColor.x), static_cast<float>(mGradientColor.y));
    }
    bool custom() const { return mCustom; }
    int customState() const { return mCustomState; }
    void SetTID(int id) { mID = id; }

    void Set(Engine::GameObject* go) const;

    static void ApplyShadow(Engine::GameObject* go, int colorId, float x, float y, float alpha);
    static void ApplyOutLine(Engine::GameObject* go, int colorId, float x, float y, float alpha);
    static void ApplyGradient(Engine::GameObject* go, int colorX, int colorY, float offset,
                              Engine::KeyedGradient::Blend blend, Engine::KeyedGradient::Type type);

    Vesk::UI::State mState = Vesk::UI::State::Normal;
    int mID = 0;
    TextEffect mEffect = TextEffect::None;
    int mColor = 0;
    Int2 mGradientColor;
    bool mCustom = false;
    int mCustomState = 0;
};

}  // namespace Vesk::UI
