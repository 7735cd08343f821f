/*
 * Keeps a list of registered toggles and switches the others off when one comes on. The pointers
 * do not own the toggles, so a toggle has to unregister before it is destroyed.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/log/Exception.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        throw ArgumentException("Toggle " + toggle.name() + " is not part of ToggleGroup " + name());
    }
    // A snapshot: switching one off may change the list.
    const std::vector<Toggle*> members = toggles_;
    // Each call comes back into Toggle::Set, which asks AnyTogglesOn. The caller must already be
    // on by then, or the others would refuse to go off.
    for (Toggle* t : members) {
        if (t != &toggle) t->SetIsOn(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool old = allowSwitchOff_;
    // Without this the last toggle on would turn itself back on. Listeners called in the loop see
    // switching off as allowed.
    allowSwitchOff_ = true;
    const std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) t->SetIsOn(false);
    allowSwitchOff_ = old;
}

VESK_COMPONENT_FIELDS(Engine::ToggleGroup, "Engine.ToggleGroup", Engine::UIBehaviour) {
    f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

}  // namespace Engine
