/*
 * Loads a graph's defaults and takes int writes, keeping gatesOn_ equal to the gate parameters
 * whose int is not zero. Reset comes first, as it sizes the lists that SetInt indexes without a
 * check.
 */
#include "engine/animation/AnimatorParameters.h"

#include "engine/animation/ControllerGraph.h"

#include <algorithm>

namespace Engine {

void AnimatorParameters::Reset(const ControllerGraph& graph) {
    ++version_;
    values_.clear();
    gates_ = graph.anyStateGateParameters;
    gatesOn_.clear();
    // Room for every gate, so that steps do not allocate.
    gatesOn_.reserve(static_cast<size_t>(std::count(gates_.begin(), gates_.end(), true)));
    for (size_t p = 0; p < graph.parameters.size(); ++p) {
        const AnimatorControllerParameter& def = graph.parameters[p];
        AnimatorParamValue v;
        v.f = def.defaultFloat;
        v.i = def.type == AnimatorControllerParameterType::Int ? def.defaultInt : (def.defaultBool ? 1 : 0);
        values_.push_back(v);
        if (v.i != 0 && gates_[p]) gatesOn_.push_back(static_cast<int>(p));
    }
}

void AnimatorParameters::SetInt(size_t index, int value) {
    int& i = values_[index].i;
    // Only a crossing of zero touches the list: 0 to 5 adds the index, 5 to 7 leaves it.
    if (gates_[index] && (i != 0) != (value != 0)) {
        if (value != 0) {
            gatesOn_.push_back(static_cast<int>(index));
        } else {
            // A gate that was on is in the list, so the search finds it.
            const auto at = std::find(gatesOn_.begin(), gatesOn_.end(), static_cast<int>(index));
            *at = gatesOn_.back();
            gatesOn_.pop_back();
        }
    }
    if (i != value) ++version_;
    i = value;
}

}  // namespace Engine
