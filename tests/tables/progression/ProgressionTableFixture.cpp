/*
 * Empties the table singletons that the progression tests fill, so rows loaded by one test cannot
 * reach the next. The fixture calls this after the base set-up and again before the base teardown,
 * which means Destroy also runs on tables that the test at hand never loaded.
 */
#include "tests/tables/progression/ProgressionTableFixture.h"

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
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/TeamBuffCardKindTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamDeckTBL.h"
#include "tables/progression/TeamLevelTBL.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tables/progression/TendencyDefineTBL.h"
#include "tables/progression/TendencyListTBL.h"
#include "tables/progression/UniformListTBL.h"

// A table that is loaded through this fixture but absent from the list keeps its rows for later
// tests, unless a derived fixture destroys it, as the sample content test does for ItemTBL. A
// newly added table therefore needs an entry here.
void ProgressionTableFixture::DestroyProgressionTables() {
    // The tendency reset row outlives Destroy by design, so it is not listed.
    ITable* tables[] = {
        &PlayerLevelupExpTBL::Inst(),
        &PlayerEnchantTBL::Inst(),
        &TendencyDefineTBL::Inst(),
        &TendencyListTBL::Inst(),
        &SkillListTBL::Inst(),
        &SkillConditionTBL::Inst(),
        &SkillEffectTBL::Inst(),
        &TeamLevelTBL::Inst(),
        &TeamBadgeTBL::Inst(),
        &TeamUpgradeTBL::Inst(),
        &UniformListTBL::Inst(),
        &TeamDeckTBL::Inst(),
        &TeamBuffCardKindTBL::Inst(),
        &TeamBuffTBL::Inst(),
        &StuffListTBL::Inst(),
        &StuffSetItemTBL::Inst(),
        &StuffMakingTBL::Inst(),
        &StuffRemoveTBL::Inst(),
        &CampaignChapterTBL::Inst(),
        &CampaignStageTBL::Inst(),
        &CampaignStageTypeDefineTBL::Inst(),
        &CampaignStageSettingTBL::Inst(),
        &CampaignStageRewardTBL::Inst(),
    };
    // Going through the ITable base lets one loop serve tables with unrelated row types.
    for (ITable* table : tables) table->Destroy();
}
