/*
 * Picks one colour unit for a state and applies it to the image, then picks one unit whose
 * mGrayScale switches a grey-scale effect on or off. The two searches in PictureUnits follow
 * different rules, so colour and grey-scale may come from different units. The searches and the
 * static SetGrayScale also serve the atlas image and the raw image.
 */
#include "ui/toolkit/UISprite.h"

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UIEffect.h"
#include "ui/framework/UIUtil.h"

namespace Vesk::UI {

namespace PictureUnits {

// Returns a pointer into the caller's vector, valid only until that vector changes, or null when
// no unit matches.
const ColorUnit* FirstColorUnit(const std::vector<ColorUnit>& units, bool custom, int state) {
    for (const ColorUnit& unit : units) {
        if (unit.mCustom != custom) continue;
        const int unitState = custom ? unit.mCustomState : static_cast<int>(unit.mState);
        if (unitState == state) return &unit;
    }
    return nullptr;
}

// Suppose a custom unit with mState Normal stands before a plain one for Normal. Asked for Normal
// with custom false, this returns the custom unit, while FirstColorUnit skips it and returns the
// plain one.
const ColorUnit* FirstGrayUnit(const std::vector<ColorUnit>& units, bool custom, int state) {
    for (const ColorUnit& unit : units) {
        const int unitState = custom ? unit.mCustomState : static_cast<int>(unit.mState);
        if (unitState == state) return &unit;
    }
    return nullptr;
}

}  // namespace PictureUnits

// Only the colour is set here; grey-scale stays as it is until the first UpdateState.
void UISprite::Awake() {
    Engine::Image::Awake();
    if (Engine::Application::isPlaying()) SetColorOption(State::Normal);
}

void UISprite::UpdateState(State state, bool applyChild) {
    SetColorOption(state);
    SetGrayScale(state);
    if (applyChild) UIUtil::UpdateChildState(transform(), state, true);
}

void UISprite::UpdateState(int state, bool applyChild) {
    SetColorOption(state);
    SetGrayScale(state);
    if (applyChild) UIUtil::UpdateChildState(transform(), state, true);
}

void UISprite::SetColorOption(State state) {
    if (const ColorUnit* unit = PictureUnits::FirstColorUnit(mColors, false, static_cast<int>(state))) unit->Set(this);
}

void UISprite::SetColorOption(int customState) {
    if (const ColorUnit* unit = PictureUnits::FirstColorUnit(mColors, true, customState)) unit->Set(this);
}

// When no unit matches, the effect keeps its current setting and is not switched off.
void UISprite::SetGrayScale(State state) {
    if (const ColorUnit* unit = PictureUnits::FirstGrayUnit(mColors, false, static_cast<int>(state))) {
        SetGrayScale(gameObject(), unit->mGrayScale);
    }
}

void UISprite::SetGrayScale(int customState) {
    if (const ColorUnit* unit = PictureUnits::FirstGrayUnit(mColors, true, customState)) {
        SetGrayScale(gameObject(), unit->mGrayScale);
    }
}

// Switching off never adds a component, so objects that are never grey carry no effect because of
// this call.
void UISprite::SetGrayScale(Engine::GameObject* go, bool on) {
    if (!go) return;
    auto* effect = go->GetComponent<Engine::UIEffect>();
    if (!on) {
        if (effect) effect->SetEnabled(false);
        return;
    }
    if (!effect) effect = go->AddComponent<Engine::UIEffect>();
    // The modes and factors are written at each switch-on, so an effect already on the object with
    // other settings shows grey as well.
    effect->SetEnabled(true);
    effect->SetEffectMode(Engine::UIEffect::EffectMode::Grayscale);
    effect->SetColorMode(Engine::UIEffect::ColorMode::Multiply);
    effect->SetEffectFactor(1.0f);
    effect->SetColorFactor(1.0f);
}

}  // namespace Vesk::UI

using Vesk::UI::UISprite;

VESK_COMPONENT_FIELDS(Vesk::UI::UISprite, "Vesk.UI.UISprite", Engine::Image) { f.Field("mColors", &UISprite::mColors); }
