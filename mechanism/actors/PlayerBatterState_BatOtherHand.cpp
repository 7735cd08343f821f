/*
 * Moves the bat to the batter's other hand while a clear-the-box motion plays and brings it back
 * afterwards. OnStateEnter lowers both animator flags and raises the one of its own kind;
 * OnStateExit reads the flags to tell whether another such motion takes over. If both kinds are
 * configured, bSafeMotion wins in both methods.
 */
#include "mechanism/actors/PlayerBatterState_BatOtherHand.h"

#include "engine/animation/Animator.h"
#include "engine/serialize/ComponentRegistry.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/Instance.h"

namespace Vesk::Mechanism {

void PlayerBatterState_BatOtherHand::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetBool(SafeParameter, false);
    animator.SetBool(WaitParameter, false);
    if (const CallBackManager* callbacks = Instance::CALLBACK_MANAGER()) callbacks->Bat_To_OtherHand();
    if (bSafeMotion) {
        animator.SetBool(SafeParameter, true);
    } else if (bWaitMotion) {
        animator.SetBool(WaitParameter, true);
    }
}

void PlayerBatterState_BatOtherHand::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // A safe motion tests only the wait flag, as its own may still be up from entry: safe up and
    // wait down returns the bat.
    const bool otherKindFlagged = bSafeMotion   ? animator.GetBool(WaitParameter)
                                  : bWaitMotion ? animator.GetBool(SafeParameter)
                                                : animator.GetBool(SafeParameter) || animator.GetBool(WaitParameter);
    // The next clear-box motion keeps the bat where it is.
    if (otherKindFlagged) return;
    if (const CallBackManager* callbacks = Instance::CALLBACK_MANAGER()) callbacks->Bat_To_MainHand();
    const IRunnerAI* runner = aiRunner();
    // aiRunner() reads through _actor, so a non-null runner proves that _actor is set.
    if (runner && runner->currState() == RunnerState::MoveDugOut) _actor->SwitchBatter2RunnerParts();
}

}  // namespace Vesk::Mechanism

using Vesk::Mechanism::PlayerBatterState_BatOtherHand;

VESK_TYPE(PlayerBatterState_BatOtherHand, "Vesk.Mechanism.PlayerBatterState_BatOtherHand",
          Vesk::Mechanism::PlayerStateMachineBase) {
    f.Field("bSafeMotion", &PlayerBatterState_BatOtherHand::bSafeMotion);
    f.Field("bWaitMotion", &PlayerBatterState_BatOtherHand::bWaitMotion);
}
