/*
 * Gives the batter's event sub-state machines their paths and state names, and adds the movement
 * that some of them need. Each constructor passes its path to the base first, because AddHash then
 * hashes every state name under that path. The walk carries the model with the root motion while
 * one of its own two states runs, and the per-base home-run machines place the batter and cut the
 * camera when they are entered.
 */
#include "mechanism/actors/PlayerBatterEventStates.h"

#include "engine/animation/Animator.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/Instance.h"

namespace Vesk::Mechanism {

PlayerBatterStateAdmission::PlayerBatterStateAdmission() : PlayerStateMachineBase("ATTACKER.EVENT.ADMISSION") {
    for (int i = 0; i < 15; ++i) {
        // State numbers start at 1 and indices at 0: i = 0 keeps "RIGHT.STRETCH_1" and i = 14
        // keeps "RIGHT.STRETCH_15".
        const std::string n = std::to_string(i + 1);
        stretch_right[static_cast<std::size_t>(i)] = AddHash("RIGHT.STRETCH_" + n, true);
        stretch_left[static_cast<std::size_t>(i)] = AddHash("LEFT.STRETCH_" + n, true);
    }
}

PlayerBatterStateBB::PlayerBatterStateBB() : PlayerStateMachineBase("ATTACKER.EVENT.BB") {
    bb_right = AddHash("right", true);
    bb_left = AddHash("left", true);
}

// The stored hashes cover the full path, such as "ATTACKER.EVENT.BB.right", so they can be
// compared with fullPathHash directly.
bool PlayerBatterStateBB::IsWalk(const Engine::AnimatorStateInfo& stateInfo) const {
    return stateInfo.fullPathHash == bb_right || stateInfo.fullPathHash == bb_left;
}

void PlayerBatterStateBB::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (!IsWalk(stateInfo)) return;
    if (ActorObject* m = model(); m && m->isValid()) {
        m->SetPosition(animator.rootPosition());
    } else {
        // Without a valid model the animator's own transform follows the root instead, so the
        // motion is not lost.
        animator.transform()->SetPosition(animator.rootPosition());
    }
}

// Settles the model on the last root position as the walk ends. There is no fallback to the
// animator's transform here.
void PlayerBatterStateBB::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (!IsWalk(stateInfo)) return;
    if (ActorObject* m = model(); m && m->isValid()) m->SetPosition(animator.rootPosition());
}

PlayerBatterStateHBP::PlayerBatterStateHBP() : PlayerStateMachineBase("ATTACKER.EVENT.HBP") {
    // Registered so that FindHash can name them; no callback of this class compares them, so the
    // results are dropped.
    AddHash("right", true);
    AddHash("left", true);
}

PlayerBatterStateSO::PlayerBatterStateSO() : PlayerStateMachineBase("ATTACKER.EVENT.SO") {
    AddHash("right", true);
    AddHash("left", true);
}

// Leaves placesOnEnter_ false, so entering this plain machine moves nobody and cuts no camera.
PlayerBatterStateHR::PlayerBatterStateHR() : PlayerStateMachineBase("ATTACKER.EVENT.HR") {}

// For the per-base subclasses: base and camera are kept until OnStateMachineEnter, and the placing
// is switched on.
PlayerBatterStateHR::PlayerBatterStateHR(std::string path, MBaseType base, MCameraType camera,
                                         std::initializer_list<const char*> states)
    : PlayerStateMachineBase(std::move(path)), base_(base), camera_(camera), placesOnEnter_(true) {
    for (const char* s : states) AddHash(s, true);
}

void PlayerBatterStateHR::SetPosition(MBaseType nBase) {
    ActorObject* m = model();
    if (!m || !m->isValid()) return;
    m->SetRotation(Engine::Quaternion::identity);
    m->SetPosition(Utility::GetBasePos(nBase));
}

void PlayerBatterStateHR::OnStateMachineEnter(Engine::Animator&, int) {
    if (!placesOnEnter_ || !model()) return;
    // The batter is placed before the camera callback runs, so the callback finds him on the base.
    // An invalid model skips the placing inside SetPosition, but the camera still cuts.
    SetPosition(base_);
    if (const CallBackManager* callbacks = Instance::CALLBACK_MANAGER()) callbacks->OnActiveCamera(camera_);
}

PlayerBatterStateHR1B::PlayerBatterStateHR1B()
    : PlayerBatterStateHR("ATTACKER.EVENT.HR.1B", MBaseType::Base1, MCameraType::HomeRun_Base1,
                          {"HR_1B_NORMAL_1", "HR_1B_NORMAL_2", "HR_1B_WITH_COACH"}) {}

PlayerBatterStateHR2B::PlayerBatterStateHR2B()
    : PlayerBatterStateHR("ATTACKER.EVENT.HR.2B", MBaseType::Base2, MCameraType::HomeRun_Base2,
                          {"HR_2B_NORMAL_1", "HR_2B_NORMAL_2"}) {}

PlayerBatterStateHR3B::PlayerBatterStateHR3B()
    : PlayerBatterStateHR("ATTACKER.EVENT.HR.3B", MBaseType::Base3, MCameraType::HomeRun_Base3,
                          {"HR_3B_NORMAL", "HR_3B_WITH_COACH_1", "HR_3B_WITH_COACH_2", "HR_3B_TURN_AROUND"}) {}

PlayerBatterStateHRHB::PlayerBatterStateHRHB()
    : PlayerBatterStateHR("ATTACKER.EVENT.HR.HB", MBaseType::BaseH, MCameraType::HomeRun_Score1,
                          {"HR_HB_SOLO_NORMAL_1", "HR_HB_SOLO_NORMAL_2", "HR_HB_SOLO_NORMAL_3",
                           "HR_HB_SOLO_TURN_AROUND_1", "HR_HB_SOLO_TURN_AROUND_2", "HR_HB_MULTI_WITH_NEXT",
                           "HR_HB_MULTI_WITH_PREV_1", "HR_HB_MULTI_WITH_PREV_2"}) {}

}  // namespace Vesk::Mechanism

using namespace Vesk::Mechanism;

VESK_TYPE(PlayerBatterStateAdmission, "Vesk.Mechanism.PlayerBatterStateAdmission", PlayerStateMachineBase) {}
VESK_TYPE(PlayerBatterStateBB, "Vesk.Mechanism.PlayerBatterStateBB", PlayerStateMachineBase) {}
VESK_TYPE(PlayerBatterStateHBP, "Vesk.Mechanism.PlayerBatterStateHBP", PlayerStateMachineBase) {}
VESK_TYPE(PlayerBatterStateSO, "Vesk.Mechanism.PlayerBatterStateSO", PlayerStateMachineBase) {}
VESK_TYPE(PlayerBatterStateHR, "Vesk.Mechanism.PlayerBatterStateHR", PlayerStateMachineBase) {}
// The per-base machines name PlayerBatterStateHR as parent, in line with their C++ base. They list
// no fields, since base, camera and states come from the constructors.
VESK_TYPE(PlayerBatterStateHR1B, "Vesk.Mechanism.PlayerBatterStateHR1B", PlayerBatterStateHR) {}
VESK_TYPE(PlayerBatterStateHR2B, "Vesk.Mechanism.PlayerBatterStateHR2B", PlayerBatterStateHR) {}
VESK_TYPE(PlayerBatterStateHR3B, "Vesk.Mechanism.PlayerBatterStateHR3B", PlayerBatterStateHR) {}
VESK_TYPE(PlayerBatterStateHRHB, "Vesk.Mechanism.PlayerBatterStateHRHB", PlayerBatterStateHR) {}
