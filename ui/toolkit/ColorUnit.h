#pragma once

#include "engine/math/Color.h"
#include "ui/toolkit/IStateHandler.h"

#include <string>

namespace Engine {
class GameObject;
class Graphic;
}  // namespace Engine

namespace Vesk::UI {

// One appearance of a widget in one state (or custom state): a theme colour id with an alpha,
// and for the picture widgets an optional sprite name and grey-scale. Screen assets hold most
// of them; the fields are the serialized record.
struct ColorUnit {
    ColorUnit() = default;
    explicit ColorUnit(State state) : mState(state) {}

    State state() const { return mState; }
    int colorID() const { return mID; }
    int alpha() const { return mAlpha; }
    bool custom() const { return mCustom; }
    int customState() const { return mCustomState; }
    bool useAtlas() const { return mUseAtlas; }
    const std::string& spriteName() const { return mSpriteName; }
    bool grayScale() const { return mGrayScale; }
    void SetColorTID(int id) { mID = id; }

    // The theme colour of mID at mAlpha; the colour given comes back unchanged while the theme
    // holds no colour at all.
    Engine::Color Get(Engine::Color current) const;
    void Set(Engine::Graphic* graphic) const;
    // The first image, text or raw image on the object, in that order.
    void Set(Engine::GameObject* go) const;

    State mState = State::Normal;
    int mID = 0;
    int mAlpha = 255;
    bool mCustom = false;
    int mCustomState = 0;
    bool mSprite = false;
    bool mUseAtlas = false;
    std::string mSpriteName;
    bool mGrayScale = false;
};

}  // namespace Vesk::UI
