/*
 * Switches a target on or off, at once or through a timed transition that Update advances.
 */
#include "match/presentation/environment/SwitchLerp.h"

namespace Vesk::Models::Graphics {

void SwitchLerp::SetActive(bool value, float chgTime) {
    if (!HasTarget() || State() == value) return;
    if (chgTime <= 0.0f) {
        SetState(value);
        return;
    }
    Active(State(), value, chgTime);
}

void SwitchLerp::Update(float deltaTime) {
    if (!isActive() || !HasTarget()) return;
    DataLerp<bool>::Update(deltaTime, value_);
    // The target is written only when the interpolated state differs from its current one.
    if (State() != value_) SetState(value_);
}

}  // namespace Vesk::Models::Graphics
