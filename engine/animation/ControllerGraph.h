#pragma once

#include "engine/animation/AnimatorTypes.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class AnimationClip;
struct TypeInfo;

// The compiled form of a controller document: flat tables of parameters, layers, state
// machines, states, transitions and behaviours that refer to each other by index. Built once
// by ControllerGraph::Build and then shared read-only by every animator that plays it.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;
    float threshold = 0.0f;
};

enum class AnimatorTargetKind { None, State, StateMachine, Exit };

struct AnimatorTarget {
    AnimatorTargetKind kind = AnimatorTargetKind::None;
    int index = -1;
};

struct AnimatorTransitionDef {
    AnimatorTarget target;
    AnimatorRange conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;
    bool hasFixedDuration = true;
    float duration = 0.0f;
    float offset = 0.0f;
    bool canTransitionToSelf = true;
    // The machine whose exit an Exit target leaves.
    int exitMachine = -1;
};

struct AnimatorStateDef {
    std::string name;
    std::string fullPath;
    std::string tag;
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    int layer = 0;
    int machine = 0;
    int clip = -1;
    float speed = 1.0f;
    int speedParameter = -1;
    bool mirror = false;
    int mirrorParameter = -1;
    float cycleOffset = 0.0f;
    int cycleOffsetParameter = -1;
    AnimatorRange transitions;
    // Slots of its own behaviours, then those of its machines from the innermost out.
    AnimatorRange behaviours;
};

struct AnimatorStateMachineDef {
    std::string name;
    std::string fullPath;
    int fullPathHash = 0;
    int layer = 0;
    int parent = -1;
    AnimatorTarget defaultTarget;
    AnimatorRange entryTransitions;
    // Taken from the parent machine when this machine's exit is reached.
    AnimatorRange exitTransitions;
    AnimatorRange behaviours;
};

struct AnimatorLayerDef {
    std::string name;
    float defaultWeight = 1.0f;
    bool ikPass = false;
    int stateMachine = -1;
    AnimatorRange anyStateTransitions;
    // Set when every any-state transition has an If condition; then none of them can hold
    // while all of these parameters are off.
    bool anyStateGated = false;
    std::vector<int> anyStateGates;
};

struct AnimatorBehaviourDef {
    const TypeInfo* type = nullptr;
    std::string typeName;
    nlohmann::json fields;
    std::string where;
};

struct ControllerGraph {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorLayerDef> layers;
    std::vector<AnimatorStateMachineDef> machines;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
    std::vector<AnimatorCondition> conditions;
    std::vector<AnimatorBehaviourDef> behaviours;
    std::vector<int> behaviourSlots;
    std::vector<std::shared_ptr<AnimationClip>> clips;

    // From a controller document; each problem is logged with where it is ("controller
    // 'Fielder', state 'DEFENDER.IDLE', transition 1: ...") and that part skipped. Null when the
    // document is not an object.
    static std::shared_ptr<const ControllerGraph> Build(const nlohmann::json& document, std::string name);

    int FindParameter(int nameHash) const;
    // By full path hash, then by own name hash (the first state of that name); -1 when none.
    int FindState(int layer, int hash) const;
    int FindStateMachine(int fullPathHash) const;
    int FindClip(std::string_view name) const;

private:
    // The indexes, made once the tables are complete.
    void Index();
    void GateAnyState(AnimatorLayerDef& layer) const;

    std::unordered_map<int, int> parameterByHash_;
    std::vector<std::unordered_map<int, int>> stateByPath_;
    std::vector<std::unordered_map<int, int>> stateByName_;
    std::unordered_map<int, int> machineByPath_;
};

}  // namespace Engine
