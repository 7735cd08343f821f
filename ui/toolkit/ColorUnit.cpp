/*
 * Turns a stored theme colour id and alpha into a colour and paints it onto a graphic. The
 * GameObject form of Set picks the graphic and calls the Graphic form, which runs that graphic's
 * present colour through Get. The fields are also registered here for serialization.
 */
#include "ui/toolkit/ColorUnit.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ColorRegister.h"

namespace Vesk::UI {

Engine::Color ColorUnit::Get(Engine::Color current) const {
    // With an empty theme the caller's colour comes back, alpha included, so Set just writes the
    // graphic's own colour to it again.
    if (ColorRegister::colorSize() < 1) return current;
    Engine::Color c = ColorRegister::GetColor(mID);
    // Replaces whatever alpha the theme colour carried: an mAlpha of 51 gives 0.2.
    c.a = static_cast<float>(mAlpha) / 255.0f;
    return c;
}

void ColorUnit::Set(Engine::Graphic* graphic) const {
    if (graphic) graphic->SetColor(Get(graphic->color()));
}

void ColorUnit::Set(Engine::GameObject* go) const {
    if (!go) return;
    if (auto* image = go->GetComponent<Engine::Image>()) return Set(static_cast<Engine::Graphic*>(image));
    if (auto* text = go->GetComponent<Engine::Text>()) return Set(static_cast<Engine::Graphic*>(text));
    if (auto* raw = go->GetComponent<Engine::RawImage>()) Set(static_cast<Engine::Graphic*>(raw));
}

}  // namespace Vesk::UI

using Vesk::UI::ColorUnit;
using Vesk::UI::State;

VESK_REGISTER_ENUM(State, "Vesk.UI.State", {"Normal", State::Normal}, {"Pressed", State::Pressed},
                   {"Disabled", State::Disabled})

VESK_TYPE(ColorUnit, "Vesk.UI.ColorUnit", void) {
    f.Field("mState", &ColorUnit::mState);
    f.Field("mID", &ColorUnit::mID);
    f.Field("mAlpha", &ColorUnit::mAlpha);
    f.Field("mCustom", &ColorUnit::mCustom);
    f.Field("mCustomState", &ColorUnit::mCustomState);
    f.Field("mSprite", &ColorUnit::mSprite);
    f.Field("mUseAtlas", &ColorUnit::mUseAtlas);
    f.Field("mSpriteName", &ColorUnit::mSpriteName);
    f.Field("mGrayScale", &ColorUnit::mGrayScale);
}
