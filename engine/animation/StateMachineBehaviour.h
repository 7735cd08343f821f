#pragma once

#include "engine/animation/AnimatorTypes.h"
#include "engine/object/Object.h"
#include "engine/object/ReplacesHook.h"

#include <cstddef>
#include <cstdint>

namespace Engine {

class Animator;

// Base of the behaviours that controllers attach to states and state machines. A behaviour
// on a state machine is called for every state inside it too. Each animator makes its own
// instance of every attached behaviour (and owns it), by the registered type name, with the
// field values of the controller document; register subclasses with
//   VESK_TYPE(PlayerDefenderSetIdle, "Vesk.Mechanism.PlayerDefenderSetIdle", Engine::StateMachineBehaviour) { ... }
// A behaviour that overrides OnStateMove takes over the root motion: while one of its states
// plays, the animator leaves the transform to it. The animator skips the calls of a hook that
// a registered class does not replace.
class StateMachineBehaviour : public Object {
public:
    // The hooks, one bit each.
    enum Hook : std::uint32_t {
        StateEnterHook = 1u << 0,
        StateUpdateHook = 1u << 1,
        StateExitHook = 1u << 2,
        StateMoveHook = 1u << 3,
        StateIKHook = 1u << 4,
        StateMachineEnterHook = 1u << 5,
        StateMachineExitHook = 1u << 6,
        // With StateMoveHook, for a class whose OnStateMove does something. A class that declares
        // `static constexpr bool HoldsRootStill = true` only takes the motion over, leaving the
        // object where it stands: the animator counts its move without calling it.
        StateMoveCallHook = 1u << 7,
    };

    StateMachineBehaviour() = default;
    ~StateMachineBehaviour() override = default;

    // Every bind of an animator makes its controller's behaviours anew (hundreds for a
    // fielder's) and frees the ones before: their memory is kept for the next.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    template <class C>
    static constexpr bool HoldsStill() {
        if constexpr (requires { C::HoldsRootStill; }) {
            return C::HoldsRootStill;
        } else {
            return false;
        }
    }

    template <class C>
    static std::uint32_t ReplacedHooks() {
        using B = StateMachineBehaviour;
        return (VESK_REPLACES(C, B, OnStateEnter) ? StateEnterHook : 0u) |
               (VESK_REPLACES(C, B, OnStateUpdate) ? StateUpdateHook : 0u) |
               (VESK_REPLACES(C, B, OnStateExit) ? StateExitHook : 0u) |
               (VESK_REPLACES(C, B, OnStateMove) ? (StateMoveHook | (HoldsStill<C>() ? 0u : StateMoveCallHook)) : 0u) |
               (VESK_REPLACES(C, B, OnStateIK) ? StateIKHook : 0u) |
               (VESK_REPLACES(C, B, OnStateMachineEnter) ? StateMachineEnterHook : 0u) |
               (VESK_REPLACES(C, B, OnStateMachineExit) ? StateMachineExitHook : 0u);
    }

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateMove(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateIK(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateMachineEnter(Animator& animator, int stateMachinePathHash);
    virtual void OnStateMachineExit(Animator& animator, int stateMachinePathHash);

private:
    friend class Animator;

    // Set by the base OnStateMove, so the animator can tell a behaviour that handles moves.
    bool baseMoveCalled_ = false;
};

}  // namespace Engine
