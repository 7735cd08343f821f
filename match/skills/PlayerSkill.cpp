/*
 * Turns the skill slots of a card into table rows that a match player carries, and finds or resets
 * them by walking that list. The Add overloads chain from player to card to row and append, so
 * adding the same card twice doubles its entries.
 */
#include "match/skills/PlayerSkill.h"

#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "match/state/Player.h"
#include "tables/progression/SkillListTBL.h"

namespace Match {

PlayerSkill::PlayerSkill(const Player* player) { Add(player); }

void PlayerSkill::Add(const Player* player) {
    if (player == nullptr) return;
    Add(player->playerBase().get());
}

void PlayerSkill::Add(const PlayerBase* card) {
    if (card == nullptr || card->playerSkill() == nullptr || !card->playerSkill()->lstPlayerSkill) return;
    for (const PlayerBase::SkillInfo& skill : *card->playerSkill()->lstPlayerSkill) {
        if (!skill.isValid()) continue;
        if (const SkillData* row = SkillListTBL::GetData(skill.skillID, skill.skillLevel)) Add(row);
    }
}

void PlayerSkill::Add(const SkillData* data) { lstInfo.emplace_back(data); }

void PlayerSkill::Reset() {
    for (SkillInfo& info : lstInfo) info.isActive = false;
}

// Points into lstInfo, so a later Add may leave the pointer dangling.
SkillInfo* PlayerSkill::GetInfo(int skillTID) {
    for (SkillInfo& info : lstInfo) {
        if (info.skillTID() == skillTID) return &info;
    }
    return nullptr;
}

}  // namespace Match
