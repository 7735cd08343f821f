/*
 * Applies to a label those units of its lists that match a requested state. Widget states and
 * custom state numbers share the lists and are told apart by each unit's mCustom flag. UpdateState
 * covers text looks and colours only; effects change through SetEffectOption or ActiveEffect.
 * SetColor, CheckColor and CheckEffect can extend the lists at run time.
 */
#include "ui/toolkit/UILabel.h"

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/KeyedGradient.h"
#include "engine/ui/Shadow.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/ExactComponent.h"

namespace Vesk::UI {

void UILabel::Awake() {
    Engine::Text::Awake();
    if (!Engine::Application::isPlaying()) return;
    SetTextUIEffect(State::Normal);
    SetColorOption(State::Normal);
}

// Text looks go first, so where a look and a colour unit touch the same property, the colour unit
// has the last word.
void UILabel::UpdateState(State state, bool applyChild) {
    SetTextUIEffect(state);
    SetColorOption(state);
    if (applyChild) UIUtil::UpdateChildState(transform(), state, true);
}

void UILabel::UpdateState(int state, bool applyChild) {
    SetTextUIEffect(state);
    SetColorOption(state);
    if (applyChild) UIUtil::UpdateChildState(transform(), state, true);
}

void UILabel::SetTextUIEffect(State state) {
    for (const TextSetUnit& set : mTextSets) {
        if (!set.mCustom && set.mState == state) set.Set(gameObject());
    }
}

// The flag test keeps the number ranges apart: custom state 1 does not pick a unit whose widget
// state happens to have the value 1.
void UILabel::SetTextUIEffect(int customState) {
    for (const TextSetUnit& set : mTextSets) {
        if (set.mCustom && set.mCustomState == customState) set.Set(gameObject());
    }
}

void UILabel::SetColorOption(State state) {
    for (const ColorUnit& unit : mColors) {
        if (!unit.mCustom && unit.mState == state) unit.Set(this);
    }
}

void UILabel::SetColorOption(int customState) {
    for (const ColorUnit& unit : mColors) {
        if (unit.mCustom && unit.mCustomState == customState) unit.Set(this);
    }
}

void UILabel::SetEffectOption(EffectUnit::State state) {
    for (const EffectUnit& unit : mEffects) unit.Set(gameObject(), unit.mState == state);
}

// The id is stored in the units, so later updates to that state use it too. With no unit for the
// state, a colorId of 5 adds one and applies it, while 0 changes nothing; with units present, 0 is
// written to them like any other id.
void UILabel::SetColor(int colorId, int state) {
    if (colorId > 0) CheckColor(state);
    for (ColorUnit& unit : mColors) {
        if (static_cast<int>(unit.mState) != state) continue;
        unit.mID = colorId;
        unit.Set(this);
    }
}

// Adding a unit can reallocate mColors, so pointers and references to its units must not be kept
// across this call.
void UILabel::CheckColor(int state) {
    for (const ColorUnit& unit : mColors) {
        if (static_cast<int>(unit.mState) == state) return;
    }
    mColors.emplace_back(static_cast<State>(state));
}

// Keeps one unit per pair of state and effect among those added here; an effectId below 1 adds
// none.
void UILabel::CheckEffect(EffectUnit::State state, int effectId, EffectUnit::TextEffect effect) {
    if (effectId < 1) return;
    for (const EffectUnit& unit : mEffects) {
        if (unit.mEffect == effect && unit.mState == state) return;
    }
    mEffects.emplace_back(state, effect);
}

// The units serve only as a gate: without one for the state nothing is switched, and with one or
// more the three arguments decide, whatever mEffect says. For example (1, 0, 0) turns the gradient
// on and the outline and shadow off.
void UILabel::ActiveEffect(int gradient, int outline, int shadow, EffectUnit::State state) {
    for (const EffectUnit& unit : mEffects) {
        if (unit.mState != state) continue;
        // Shadow and outline use the exact-type lookup so that neither is switched in place of the
        // other.
        if (auto* s = FindExactComponent<Engine::Shadow>(gameObject())) s->SetEnabled(shadow > 0);
        if (auto* o = FindExactComponent<Engine::Outline>(gameObject())) o->SetEnabled(outline > 0);
        if (auto* g = gameObject()->GetComponent<Engine::SimpleGradient>()) g->SetEnabled(gradient > 0);
    }
}

}  // namespace Vesk::UI

using Vesk::UI::UILabel;

VESK_COMPONENT_FIELDS(Vesk::UI::UILabel, "Vesk.UI.UILabel", Engine::Text) {
    f.Field("mColors", &UILabel::mColors);
    f.Field("mEffects", &UILabel::mEffects);
    f.Field("mTextSets", &UILabel::mTextSets);
}
