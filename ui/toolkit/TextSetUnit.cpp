/*
 * Gives an object one of a fixed set of text looks, with theme colours taken from the unit's ids.
 * Set maps mEffect to the offsets and alpha of the look and calls one of three static Apply
 * methods, which fetch or add the component and overwrite its settings. Set doesn't look at
 * mState, mCustom or mCustomState, so choosing the unit that fits the current state is up to the
 * caller.
 */
#include "ui/toolkit/TextSetUnit.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UIShadow.h"
#include "ui/toolkit/ColorRegister.h"

namespace Vesk::UI {

namespace {

// The theme colour's own alpha is dropped for the one given, here a fraction from 0 to 1 rather
// than the 0 to 255 of the other unit records.
Engine::Color ThemeColor(int colorId, float alpha) {
    Engine::Color c = ColorRegister::GetColor(colorId);
    c.a = alpha;
    return c;
}

// Looking before adding keeps repeated calls from stacking components: Shadow_002 applied after
// Shadow_001 reconfigures the shadow already there, moving its x offset from 2 to 1.
template <class T>
T* GetOrAdd(Engine::GameObject* go) {
    T* c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}

}  // namespace

void TextSetUnit::Set(Engine::GameObject* go) const {
    using Blend = Engine::KeyedGradient::Blend;
    using Type = Engine::KeyedGradient::Type;
    switch (mEffect) {
        // A unit with mColor 5 gets theme colour 5 at alpha 0.6, offset by (2, -2).
        case TextEffect::Shadow_001: ApplyShadow(go, mColor, 2.0f, -2.0f, 0.6f); break;
        case TextEffect::Shadow_002: ApplyShadow(go, mColor, 1.0f, -2.0f, 0.6f); break;
        case TextEffect::OutLine_001: ApplyOutLine(go, mColor, 2.0f, -2.0f, 0.9f); break;
        case TextEffect::OutLine_002: ApplyOutLine(go, mColor, 2.0f, -2.0f, 0.5f); break;
        // The two gradations differ only in their offset. The x and y of mGradientColor are theme
        // colour ids, not coordinates.
        case TextEffect::Gradation_001:
            ApplyGradient(go, mGradientColor.x, mGradientColor.y, -0.5f, Blend::Multiply, Type::Vertical);
            break;
        case TextEffect::Gradation_002:
            ApplyGradient(go, mGradientColor.x, mGradientColor.y, 0.2f, Blend::Multiply, Type::Vertical);
            break;
        case TextEffect::None: break;
    }
}

void TextSetUnit::ApplyShadow(Engine::GameObject* go, int colorId, float x, float y, float alpha) {
    if (!go) return;
    auto* shadow = GetOrAdd<Engine::UIShadow>(go);
    shadow->SetStyle(Engine::UIShadow::ShadowStyle::Shadow3);
    shadow->SetEffectDistance(Engine::Vector2(x, y));
    shadow->SetEffectColor(ThemeColor(colorId, alpha));
}

void TextSetUnit::ApplyOutLine(Engine::GameObject* go, int colorId, float x, float y, float alpha) {
    if (!go) return;
    auto* outline = GetOrAdd<Engine::SmoothOutline>(go);
    outline->SetEffectDistance(Engine::Vector2(x, y));
    outline->SetEffectColor(ThemeColor(colorId, alpha));
}

void TextSetUnit::ApplyGradient(Engine::GameObject* go, int colorX, int colorY, float offset,
                                Engine::KeyedGradient::Blend blend, Engine::KeyedGradient::Type type) {
    if (!go) return;
    auto* gradient = GetOrAdd<Engine::KeyedGradient>(go);
    // Colour x sits at the start of the ramp (0) and colour y at its end (1).
    Engine::ColorGradient ramp;
    // The alpha keys stay at the default (opaque at both ends).
    ramp.SetKeys({{ColorRegister::GetColor(colorX), 0.0f}, {ColorRegister::GetColor(colorY), 1.0f}},
                 ramp.alphaKeys());
    gradient->SetEffectGradient(ramp);
    gradient->SetBlendMode(blend);
    gradient->SetOffset(offset);
    gradient->SetGradientType(type);
}

}  // namespace Vesk::UI

using Vesk::UI::TextSetUnit;

// The strings are separate from the C++ names, so renaming an enumerator in code leaves its
// registered name as it was.
VESK_REGISTER_ENUM(TextSetUnit::TextEffect, "Vesk.UI.TextSetUnit.TextEffect", {"None", TextSetUnit::TextEffect::None},
                   {"Shadow_001", TextSetUnit::TextEffect::Shadow_001}, {"Shadow_002", TextSetUnit::TextEffect::Shadow_002},
                   {"OutLine_001", TextSetUnit::TextEffect::OutLine_001},
                   {"OutLine_002", TextSetUnit::TextEffect::OutLine_002},
                   {"Gradation_001", TextSetUnit::TextEffect::Gradation_001},
                   {"Gradation_002", TextSetUnit::TextEffect::Gradation_002})

VESK_TYPE(TextSetUnit, "Vesk.UI.TextSetUnit", void) {
    f.Field("mState", &TextSetUnit::mState);
    f.Field("mID", &TextSetUnit::mID);
    f.Field("mEffect", &TextSetUnit::mEffect);
    f.Field("mColor", &TextSetUnit::mColor);
    f.Field("mGradientColor", &TextSetUnit::mGradientColor);
    f.Field("mCustom", &TextSetUnit::mCustom);
    f.Field("mCustomState", &TextSetUnit::mCustomState);
}
