#pragma once

#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace Engine {

class Toggle;

// At most one of its active toggles is on; unless switching off is allowed, once one is on one
// stays on.
class ToggleGroup : public UIBehaviour {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}
    ToggleGroup& operator=(const ToggleGroup&) = delete;

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Turns every other toggle of the group off. Throws ArgumentException for a toggle that is
    // not in the group.
    void NotifyToggleOn(Toggle& toggle);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();
    const std::vector<Toggle*>& toggles() const { return toggles_; }

private:
    VESK_SERIALIZED(ToggleGroup);

    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace Engine
