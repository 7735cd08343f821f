/*
 * Passes play events on to three separately set receivers: `action` for judge reports, cameras and
 * the bat, `soundPlayAction` for sound, and `sender` for match messages. Each call goes straight
 * through, or is dropped without notice when its receiver is not set; nothing is queued for one
 * set later. Only judge reports are filtered, by the replay state on the hub's board.
 */
#include "mechanism/hub/CallBackManager.h"

#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

namespace Vesk::Mechanism {

namespace {

// Both sides must be in Replay_Playing: with the defence replaying and the offence under any other
// control, this is false. Without a board it is also false, so reports go through.
bool BothSidesReplaying() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return info && info->DefenseControlType == MControlType::Replay_Playing &&
           info->OffenseControlType == MControlType::Replay_Playing;
}

}  // namespace

void CallBackManager::OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION position, MBaseType targetBase) const {
    // A fly catch is reported even during a full replay. With both sides replaying, eAR_FLY_CATCH
    // still reaches `action`, while every other report stops here.
    if (report != AI_REPORT::eAR_FLY_CATCH && BothSidesReplaying()) return;
    if (action) action->OnJudgeReport(report, position, targetBase);
}

void CallBackManager::OnSetCamTarget(Engine::GameObject* target) const {
    if (action) action->OnSetCamTarget(target);
}

void CallBackManager::OnActiveCamera(MCameraType type) const {
    if (action) action->OnActiveCamera(type);
}

void CallBackManager::SetupThrowToInfieldCam(float time) const {
    if (action) action->SetupThrowToInfieldCam(time);
}

// Which hand holds the bat is not remembered here, so matching this call with Bat_To_MainHand is
// up to the callers.
void CallBackManager::Bat_To_OtherHand() const {
    if (action) action->Bat_To_OtherHand();
}

void CallBackManager::Bat_To_MainHand() const {
    if (action) action->Bat_To_MainHand();
}

// The replay test of OnJudgeReport does not apply to sounds, so commentary is passed on during a
// replay too.
void CallBackManager::PlayCommentary(Mechanism_Commentary type) const {
    if (soundPlayAction) soundPlayAction->PlayCommentary(type);
}

void CallBackManager::PlayEffectSound(Mechanism_Effect_Sound type) const {
    if (soundPlayAction) soundPlayAction->PlayEffectSound(type);
}

// This and the sends below do not look at the replay state either; a caller that wants silence in
// a replay has to check before calling.
void CallBackManager::OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(const OChangeToBaseInfo& Info) const {
    if (sender) sender->OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Info);
}

void CallBackManager::OnSend_N_MATCH_ATTACKER_SET_STATE(const ORunnerStateInfo& Info) const {
    if (sender) sender->OnSend_N_MATCH_ATTACKER_SET_STATE(Info);
}

void CallBackManager::OnSend_N_MATCH_ATTACKER_MOVE(const ORunnerMoveInfo& Info) const {
    if (sender) sender->OnSend_N_MATCH_ATTACKER_MOVE(Info);
}

void CallBackManager::OnSend_N_MATCH_ATTACKER_MOTION(const ORunnerMotionInfo& Info) const {
    if (sender) sender->OnSend_N_MATCH_ATTACKER_MOTION(Info);
}

void CallBackManager::OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(const DRunToBaseInfo& Info) const {
    if (sender) sender->OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(Info);
}

// The throw and its reception travel in one call, so the sender gets both halves together.
void CallBackManager::OnSend_N_MATCH_DEFENDER_THROW(const DThrowInfo& Info, const DThrowCatchInfo& catchInfo) const {
    if (sender) sender->OnSend_N_MATCH_DEFENDER_THROW(Info, catchInfo);
}

void CallBackManager::OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo& Info) const {
    if (sender) sender->OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(Info);
}

void CallBackManager::OnSend_N_MATCH_TAG(const DTagInfo& Info, BASE_TAG_TYPE tagType) const {
    if (sender) sender->OnSend_N_MATCH_TAG(Info, tagType);
}

// Returns nothing, so a caller cannot tell a behaviour that was passed on from one dropped for
// lack of a sender.
void CallBackManager::OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour& behav) const {
    if (sender) sender->OnSend_N_MATCH_FORMATION_BEHAV(behav);
}

}  // namespace Vesk::Mechanism
