/*
 * Describes three complete table groups, each as its own compile-time array of table names and
 * TableRegister::Of instantiations. Unlike the match group, they are not cut into runs: the
 * accessors at the end belong to TableRegister itself and each returns a whole group. Positions
 * count from zero in each array, so a change in one group leaves the other two as they were.
 */
#include "core/app/TableRegisterSlots.h"

#include "tables/ai/AiPlayerTBL.h"
#include "tables/ai/AiStuffSetTBL.h"
#include "tables/ai/AiTeamTBL.h"
#include "tables/card/PlayerSkillTBL.h"
#include "tables/content/TeamCreateLineupTBL.h"
#include "tables/define/PlayerDefineEnchantTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/define/PlayerDefineLevelTBL.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"
#include "tables/define/PlayerDefineRatingTBL.h"
#include "tables/progression/CampaignChapterTBL.h"
#include "tables/progression/CampaignStageRewardTBL.h"
#include "tables/progression/CampaignStageSettingTBL.h"
#include "tables/progression/CampaignStageTBL.h"
#include "tables/progression/CampaignStageTypeDefineTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "tables/progression/SkillConditionTBL.h"
#include "tables/progression/SkillEffectTBL.h"
#include "tables/progression/SkillListTBL.h"
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/StuffMakingTBL.h"
#include "tables/progression/StuffRemoveTBL.h"
#include "tables/progression/StuffSetItemTBL.h"
#include "tables/progression/TendencyDefineTBL.h"
#include "tables/progression/TendencyListTBL.h"
#include "tables/progression/TendencyResetTBL.h"

// The player, computer player and campaign groups, each in its load order. A later table takes its position by replacing `{"NameTBL"}` with
// `{"NameTBL", &Of<NameTBL>}` and including its header above.

namespace {

using Slot = TableRegister::Slot;

// Nineteen entries, from PlayerDefineKindTBL at index 0 to PlayerDefineRatingTBL at 18. The rating
// table stands last, apart from the other PlayerDefine tables, so sorting the list by name would
// change the order that the register receives.
constexpr Slot playerSlots[] = {
    {"PlayerDefineKindTBL", &TableRegister::Of<PlayerDefineKindTBL>},
    {"PlayerDefineLineupPositionTBL", &TableRegister::Of<PlayerDefineLineupPositionTBL>},
    {"TeamCreateLineupTBL", &TableRegister::Of<TeamCreateLineupTBL>},
    {"PlayerLevelupExpTBL", &TableRegister::Of<PlayerLevelupExpTBL>},
    {"PlayerDefineLevelTBL", &TableRegister::Of<PlayerDefineLevelTBL>},
    {"PlayerSkillTBL", &TableRegister::Of<PlayerSkillTBL>},
    {"PlayerEnchantTBL", &TableRegister::Of<PlayerEnchantTBL>},
    {"PlayerDefineEnchantTBL", &TableRegister::Of<PlayerDefineEnchantTBL>},
    {"TendencyDefineTBL", &TableRegister::Of<TendencyDefineTBL>},
    {"TendencyListTBL", &TableRegister::Of<TendencyListTBL>},
    {"TendencyResetTBL", &TableRegister::Of<TendencyResetTBL>},
    {"StuffListTBL", &TableRegister::Of<StuffListTBL>},
    {"StuffSetItemTBL", &TableRegister::Of<StuffSetItemTBL>},
    {"StuffMakingTBL", &TableRegister::Of<StuffMakingTBL>},
    {"StuffRemoveTBL", &TableRegister::Of<StuffRemoveTBL>},
    {"SkillListTBL", &TableRegister::Of<SkillListTBL>},
    {"SkillConditionTBL", &TableRegister::Of<SkillConditionTBL>},
    {"SkillEffectTBL", &TableRegister::Of<SkillEffectTBL>},
    {"PlayerDefineRatingTBL", &TableRegister::Of<PlayerDefineRatingTBL>},
};

// The smallest group, with indexes 0 to 2. The names are spelled "Ai" here and "AI" in the match
// group, so copy the exact case when adding or searching for one.
constexpr Slot aiPlayerSlots[] = {
    {"AiPlayerTBL", &TableRegister::Of<AiPlayerTBL>},
    {"AiTeamTBL", &TableRegister::Of<AiTeamTBL>},
    {"AiStuffSetTBL", &TableRegister::Of<AiStuffSetTBL>},
};

// The order runs from chapter through stage to stage type, setting and reward; keep it when adding
// a table, since the position is the index in the span.
constexpr Slot campaignSlots[] = {
    {"CampaignChapterTBL", &TableRegister::Of<CampaignChapterTBL>},
    {"CampaignStageTBL", &TableRegister::Of<CampaignStageTBL>},
    {"CampaignStageTypeDefineTBL", &TableRegister::Of<CampaignStageTypeDefineTBL>},
    {"CampaignStageSettingTBL", &TableRegister::Of<CampaignStageSettingTBL>},
    {"CampaignStageRewardTBL", &TableRegister::Of<CampaignStageRewardTBL>},
};

}  // namespace

// The three accessors return views of static arrays, so the spans never dangle and calling them
// repeatedly costs no allocation.
std::span<const TableRegister::Slot> TableRegister::PlayerSlots() { return playerSlots; }
std::span<const TableRegister::Slot> TableRegister::AiPlayerSlots() { return aiPlayerSlots; }
std::span<const TableRegister::Slot> TableRegister::CampaignSlots() { return campaignSlots; }
