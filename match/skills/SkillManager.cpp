/*
 * Runs the life of a skill from condition to removal. ApplySkill walks the players on the field
 * and hands newly satisfied skills to effectListInfo; Refresh counts units there, and the records
 * that end come back through onClear to Clear. The isActive flag ties the two together: while set
 * it blocks a second application, and clearing a record resets it.
 */
#include "match/skills/SkillManager.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "match/hub/GameManager.h"
#include "match/skills/ISkillEffect.h"
#include "match/skills/ISkillMatchLink.h"
#include "match/skills/PlayerSkill.h"
#include "match/skills/SkillInfo.h"
#include "match/state/Player.h"
#include "match/state/Team.h"

namespace Match {

SkillManager::SkillManager(GameManager* gameMgr, ISkillMatchLink* link)
    : gameMgr(gameMgr), condition(gameMgr, link), effectListInfo(gameMgr, link), link_(link) {
    // The callback captures this, so the manager must stay at one address; its copy operations are
    // deleted.
    effectListInfo.onClear = [this](const SkillEffectListInfo::EffectList& list) { Clear(list); };
}

void SkillManager::ApplySkill() {
    if (gameMgr == nullptr) return;
    if (const Team* attack = gameMgr->attackTeam()) ApplySkill(attack->curBatter());
    using Role = Vesk::Mechanism::E_PLAYER_POSITION;
    for (Role base : {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}) {
        // A null player, as without a link, is skipped by the overload.
        ApplySkill(link_ ? link_->GetPlayer(base) : nullptr);
    }
    if (const Team* defense = gameMgr->defenseTeam()) {
        for (const auto& [position, player] : defense->defender()) ApplySkill(player.get());
    }
}

void SkillManager::ApplySkill(Player* player) {
    if (player == nullptr || link_ == nullptr) return;
    PlayerSkill* skills = link_->GetPlayerSkill(*player);
    if (skills == nullptr) return;
    for (SkillInfo& info : skills->lstInfo) {
        const bool satisfied = condition.IsSatisfySituation(player, &info);
        if (satisfied) ApplySkill(player, &info);
        // Set only after the call above, which returns early for an active skill. A condition that
        // holds on three calls in a row applies the skill on the first only, unless a clear in
        // between resets the flag.
        info.isActive = satisfied;
    }
}

void SkillManager::ApplySkill(Player* player, SkillInfo* info) {
    if (player == nullptr || info == nullptr || info->isActive) return;
    effectListInfo.Apply(player, info);
}

void SkillManager::AddSkill(int playerTID, bool isHome, int skillTID) {
    if (gameMgr == nullptr || link_ == nullptr) return;
    const Team* team = isHome ? gameMgr->homeTeam() : gameMgr->awayTeam();
    Player* player = team ? team->FindPlayer(playerTID) : nullptr;
    if (player == nullptr) return;
    PlayerSkill* skills = link_->GetPlayerSkill(*player);
    SkillInfo* info = skills ? skills->GetInfo(skillTID) : nullptr;
    // The active check still applies, so a skill already active is not added again.
    if (info) ApplySkill(player, info);
}

void SkillManager::Refresh(int state) { effectListInfo.Refresh(state); }

void SkillManager::Clear(const SkillEffectListInfo::EffectList& list) {
    for (const auto& effect : list) Clear(effect);
}

void SkillManager::Clear(const std::shared_ptr<ISkillEffect>& effect) {
    if (!effect) return;
    effect->Clear();
    Player* player = effect->player();
    PlayerSkill* skills = player && link_ ? link_->GetPlayerSkill(*player) : nullptr;
    if (SkillInfo* info = skills ? skills->GetInfo(effect->skillTID()) : nullptr) {
        info->isActive = false;
        // Every expiry of a skill passes here: a trace, not a fault.
        Engine::Debug::Log(Text::Format("[Skill] Remove : ({0}) - {1}", player->cardTID(), effect->skillTID()));
    }
    // Comes last because it drops the list's share of the record; the caller's shared pointer
    // keeps the effect alive until the return.
    effectListInfo.Clear(effect.get());
}

void SkillManager::Clear(int playerTID, bool isHome, int skillTID) {
    if (auto record = effectListInfo.GetEffectInfo(playerTID, isHome, skillTID)) Clear(record);
}

}  // namespace Match
