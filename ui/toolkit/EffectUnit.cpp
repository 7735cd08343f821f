/*
 * Switches a label effect on or off by finding, adding and configuring the matching engine
 * component on an object. Set picks the Apply method from mEffect; shadow and outline share one
 * template, while the gradient has its own path. Colours are read from the theme at the moment of
 * applying, so a later change to the record shows only after another call with on set. The caller
 * decides on or off, as mState isn't consulted here.
 */
#include "ui/toolkit/EffectUnit.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Shadow.h"
#include "ui/toolkit/ColorRegister.h"
#include "ui/toolkit/ExactComponent.h"

namespace Vesk::UI {

namespace {

// The engine shadow or outline on the object, added when switched on.
template <class T>
void ApplyShadowLike(const EffectUnit& unit, Engine::GameObject* go, bool on) {
    // With T as Shadow, a plain lookup could return an outline, and switching the shadow off would
    // then disable that outline.
    T* effect = FindExactComponent<T>(go);
    if (!on) {
        // Switching off disables the component but leaves it on the object, so the next switch-on
        // finds it again. An object that never had the effect gains nothing.
        if (effect) effect->SetEnabled(false);
        return;
    }
    if (!effect) effect = go->AddComponent<T>();
    effect->SetEnabled(true);
    effect->SetEffectColor(EffectUnit::Get(unit.mColorID01, unit.mAlpha01));
    effect->SetEffectDistance(Engine::Vector2(static_cast<float>(unit.mDistance.x), static_cast<float>(unit.mDistance.y)));
    // The effect's alpha comes from mAlpha01 alone, not from the alpha of the graphic it
    // decorates.
    effect->SetUseGraphicAlpha(false);
}

}  // namespace

Engine::Color EffectUnit::Get(int colorId, int alpha) {
    if (ColorRegister::colorSize() < 1) return Engine::Color::magenta;
    Engine::Color c = ColorRegister::GetColor(colorId);
    c.a = static_cast<float>(alpha) / 255.0f;
    return c;
}

void EffectUnit::Set(Engine::GameObject* go, bool on) const {
    if (!go) return;
    switch (mEffect) {
        case TextEffect::Gradient: ApplyGradient(go, on); break;
        case TextEffect::Outline: ApplyOutline(go, on); break;
        case TextEffect::Shadow: ApplyShadow(go, on); break;
        case TextEffect::None: break;
    }
}

// Checks the object and the kind again because it can be called without going through Set; a unit
// of another kind returns without touching the object, even to switch a shadow off.
void EffectUnit::ApplyShadow(Engine::GameObject* go, bool on) const {
    if (!go || mEffect != TextEffect::Shadow) return;
    ApplyShadowLike<Engine::Shadow>(*this, go, on);
}

void EffectUnit::ApplyOutline(Engine::GameObject* go, bool on) const {
    if (!go || mEffect != TextEffect::Outline) return;
    ApplyShadowLike<Engine::Outline>(*this, go, on);
}

void EffectUnit::ApplyGradient(Engine::GameObject* go, bool on) const {
    if (!go || mEffect != TextEffect::Gradient) return;
    auto* gradient = go->GetComponent<Engine::UIGradient>();
    if (!on) {
        if (gradient) gradient->SetEnabled(false);
        return;
    }
    if (!gradient) gradient = go->AddComponent<Engine::UIGradient>();
    gradient->SetEnabled(true);
    // The second colour id and alpha matter only for gradients; shadows and outlines read just the
    // first pair and mDistance.
    gradient->SetColor1(Get(mColorID01, mAlpha01));
    gradient->SetColor2(Get(mColorID02, mAlpha02));
    gradient->SetDirection(mDirection);
}

// Each id is judged separately: SetColor(0, 7) keeps mColorID01 and sets mColorID02 to 7. Only the
// record changes, not a component already showing.
void EffectUnit::SetColor(int id1, int id2) {
    if (id1 > 0) mColorID01 = id1;
    if (id2 > 0) mColorID02 = id2;
}

}  // namespace Vesk::UI

using Vesk::UI::EffectUnit;
using Vesk::UI::Int2;

VESK_REGISTER_ENUM(EffectUnit::State, "Vesk.UI.EffectUnit.State", {"Normal", EffectUnit::State::Normal},
                   {"Custom0", EffectUnit::State::Custom0}, {"Custom1", EffectUnit::State::Custom1},
                   {"Custom2", EffectUnit::State::Custom2}, {"Custom3", EffectUnit::State::Custom3},
                   {"Custom4", EffectUnit::State::Custom4}, {"Custom5", EffectUnit::State::Custom5},
                   {"Custom6", EffectUnit::State::Custom6}, {"Custom7", EffectUnit::State::Custom7},
                   {"Custom8", EffectUnit::State::Custom8}, {"Custom9", EffectUnit::State::Custom9})
VESK_REGISTER_ENUM(EffectUnit::TextEffect, "Vesk.UI.EffectUnit.TextEffect", {"None", EffectUnit::TextEffect::None},
                   {"Shadow", EffectUnit::TextEffect::Shadow}, {"Outline", EffectUnit::TextEffect::Outline},
                   {"Gradient", EffectUnit::TextEffect::Gradient})

VESK_TYPE(Int2, "Vesk.UI.Int2", void) {
    f.Field("x", &Int2::x);
    f.Field("y", &Int2::y);
}

VESK_TYPE(EffectUnit, "Vesk.UI.EffectUnit", void) {
    f.Field("mState", &EffectUnit::mState);
    f.Field("mEffect", &EffectUnit::mEffect);
    f.Field("mColorID01", &EffectUnit::mColorID01);
    f.Field("mAlpha01", &EffectUnit::mAlpha01);
    f.Field("mColorID02", &EffectUnit::mColorID02);
    f.Field("mAlpha02", &EffectUnit::mAlpha02);
    f.Field("mDistance", &EffectUnit::mDistance);
    f.Field("mDirection", &EffectUnit::mDirection);
}
