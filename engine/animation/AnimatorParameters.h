#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

struct ControllerGraph;

// The value of one parameter: floats in f, ints, bools and triggers in i.
struct AnimatorParamValue {
    float f = 0.0f;
    int i = 0;
};

// The parameter values of one animator. It keeps a list of the gate parameters that are on
// (those that open a group of any-state transitions, see AnimatorGatedTransitions), so a step
// looks only at the groups that are open. Every write of an int, bool or trigger goes through
// SetInt for that list.
class AnimatorParameters {
public:
    // The graph's defaults.
    void Reset(const ControllerGraph& graph);

    size_t size() const { return values_.size(); }
    const AnimatorParamValue& operator[](size_t index) const { return values_[index]; }
    void SetFloat(size_t index, float value) {
        float& f = values_[index].f;
        if (f != value) ++version_;  // a zero of the other sign compares the same everywhere
        f = value;
    }
    void SetInt(size_t index, int value);
    // In no particular order.
    const std::vector<int>& gatesOn() const { return gatesOn_; }
    // Changes whenever a value compares differently, so a reader can tell that what it worked
    // out from the values still holds.
    unsigned version() const { return version_; }

private:
    // What every step reads first.
    unsigned version_ = 0;
    std::vector<AnimatorParamValue> values_;
    std::vector<bool> gates_;
    std::vector<int> gatesOn_;
};

}  // namespace Engine
