/*
 * Runs the skill step before the base module handles a state entry or a throw wait, and leaves
 * that step out when there is no manager or skill manager.
 */
#include "match/flow/CampaignSingleViewModule.h"

#include "match/hub/GameManager.h"
#include "match/skills/SkillManager.h"

namespace Match {

void CampaignSingleViewModule::OnEnter(GameStateType state) {
    if (SkillManager* skills = gameMgr ? gameMgr->skillMgr() : nullptr) skills->Refresh(static_cast<int>(state));
    SingleViewModule::OnEnter(state);
}

void CampaignSingleViewModule::OnEnterThrowWait() {
    if (SkillManager* skills = gameMgr ? gameMgr->skillMgr() : nullptr) skills->ApplySkill();
    SingleViewModule::OnEnterThrowWait();
}

}  // namespace Match
