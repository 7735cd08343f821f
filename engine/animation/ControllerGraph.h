#pragma once

#include "engine/animation/AnimatorTypes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class AnimationClip;
class StateMachineBehaviour;
struct FieldInfo;
struct TypeInfo;

// The compiled form of a controller document: flat tables of parameters, layers, state
// machines, states, transitions and behaviours that refer to each other by index. Built once
// by ControllerGraph::Build and then shared read-only by every animator that plays it.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;
    float threshold = 0.0f;
    // The parameter's type, copied so a step need not read the parameter table.
    AnimatorControllerParameterType parameterType = AnimatorControllerParameterType::Float;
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
    // Some of its transitions wait for an exit time.
    bool timedTransitions = false;
    // Slots of its own behaviours, then those of its machines from the innermost out.
    AnimatorRange behaviours;
    // The StateMachineBehaviour hooks that some of those behaviours replace.
    std::uint32_t hooks = 0;
    // Some of them take the root motion over and are not called for it (their hooks have
    // StateMoveHook without StateMoveCallHook).
    bool holdsRootStill = false;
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
    std::uint32_t hooks = 0;
};

// Any-state transitions that share the parameter of their first If condition, their gate:
// none of them can hold while it is off.
struct AnimatorGatedTransitions {
    int gate = -1;
    std::vector<int> transitions;  // ascending
};

struct AnimatorLayerDef {
    std::string name;
    float defaultWeight = 1.0f;
    bool ikPass = false;
    int stateMachine = -1;
    AnimatorRange anyStateTransitions;
    // The any-state transitions again, each list in list order: those without an If
    // condition, and the others grouped by their gate.
    std::vector<int> anyStateUngated;
    std::vector<AnimatorGatedTransitions> anyStateGroups;
    // By parameter: the index of the group it is the gate of, or -1.
    std::vector<int> anyStateGroupByGate;
    // Those that wait for an exit time, in list order.
    std::vector<int> anyStateTimed;
};

struct AnimatorBehaviourDef {
    const TypeInfo* type = nullptr;
    std::string typeName;
    // The hooks its class replaces (all, when it does not say).
    std::uint32_t hooks = ~std::uint32_t{0};
    nlohmann::json fields;
    std::string where;
    // From a new object of the class up to its StateMachineBehaviour, one registered base at a time.
    std::vector<void* (*)(void*)> toBehaviour;
    // Filled when the fields name no object and no asset and each one is a field of the class,
    // so they read the same for every animator: each field set and how many of the steps in
    // toBehaviour lead to the class that declares it.
    std::vector<std::pair<const FieldInfo*, int>> plainFields;
    // A behaviour as the first animator made it, never played: with no fields, the class's
    // defaults; with plain fields, as they first read without a problem. The next animators copy
    // it (or, for a class that cannot be copied, its plain fields) instead of running the class's
    // constructor, which names and hashes its states, and reading the fields again.
    mutable std::shared_ptr<const StateMachineBehaviour> prototype;
};

// Name hashes to table indexes, for the graph's lookups by hash: an open-addressed table kept
// at most half full, so a lookup reads one or two neighbouring slots.
class AnimatorHashIndex {
public:
    // False, and nothing changed, when the hash is in already.
    bool Insert(int hash, int index);
    // -1 when the hash is not in.
    int Find(int hash) const;

private:
    struct Slot {
        int hash = 0;
        int index = -1;  // -1: empty
    };

    size_t Home(int hash) const;
    void Grow();

    std::vector<Slot> slots_;
    int bits_ = 0;
    size_t count_ = 0;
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
    // Some layer has an IK pass.
    bool ikPass = false;
    // By parameter: it is the gate of a group of any-state transitions in some layer.
    std::vector<bool> anyStateGateParameters;
    // The triggers' indexes, in the parameters' order.
    std::vector<int> triggerParameters;

    // From a controller document; each problem is logged with where it is ("controller
    // 'Fielder', state 'DEFENDER.IDLE', transition 1: ...") and that part skipped. Null when the
    // document is not an object.
    static std::shared_ptr<const ControllerGraph> Build(const nlohmann::json& document, std::string name);

    int FindParameter(int nameHash) const;
    // By the name itself, through a hash cheaper than the name hash; -1 when no parameter has
    // it or when the lookup by its name hash would give another (one that shares the hash).
    int FindParameter(std::string_view name) const;
    // By full path hash, then by own name hash (the first state of that name); -1 when none.
    int FindState(int layer, int hash) const;
    int FindStateMachine(int fullPathHash) const;
    int FindClip(std::string_view name) const;

private:
    // The indexes, made once the tables are complete.
    void Index();
    void GroupAnyState(AnimatorLayerDef& layer) const;

    AnimatorHashIndex parameterByHash_;
    AnimatorHashIndex parameterByName_;
    std::vector<AnimatorHashIndex> stateByPath_;
    std::vector<AnimatorHashIndex> stateByName_;
    AnimatorHashIndex machineByPath_;
};

}  // namespace Engine
