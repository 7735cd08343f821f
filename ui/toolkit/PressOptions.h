#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "ui/toolkit/IStateHandler.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Vesk::UI::PressOptions {

using SelectionState = Engine::Selectable::SelectionState;

// The engine's visual transition as the options see it: normal and disabled only, since
// presses arrive through the pointer handlers.
template <class Option>
void ShowTransition(const std::vector<Option>& options, SelectionState transition) {
    for (const Option& option : options) {
        if (transition == SelectionState::Normal) option.UpdateState(State::Normal);
        else if (transition == SelectionState::Disabled) option.UpdateState(State::Disabled);
    }
}

// A press or release: pressed and normal only.
template <class Option>
void ShowPress(const std::vector<Option>& options, SelectionState transition) {
    for (const Option& option : options) {
        if (transition == SelectionState::Normal) option.UpdateState(State::Normal);
        else if (transition == SelectionState::Pressed) option.UpdateState(State::Pressed);
    }
}

// Tweens the transform's scale to (scale, scale, 1) in 0.1 s with the out-back ease. A new
// press or release takes over from the running tween instead of racing it.
void ScaleTo(Engine::Tween& tween, Engine::Transform& transform, float scale);

}  // namespace Vesk::UI::PressOptions
