#include "tests/tables/PlayerTableFixture.h"

#include "tables/ConditionBuffTBL.h"
#include "tables/CorrectionStatVSTBL.h"
#include "tables/CorrectionStatValueTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerCardConditionResourceTBL.h"
#include "tables/PlayerConditionTBL.h"
#include "tables/PlayerDefineClassTBL.h"
#include "tables/PlayerDefineEmblemTBL.h"
#include "tables/PlayerDefineEnchantTBL.h"
#include "tables/PlayerDefineGroupTBL.h"
#include "tables/PlayerDefineKindTBL.h"
#include "tables/PlayerDefineLevelTBL.h"
#include "tables/PlayerDefineLineupPositionTBL.h"
#include "tables/PlayerDefineMainPositionTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/PlayerDefinePitchGradeTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionGradeTBL.h"
#include "tables/PlayerDefineRatingTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/PlayerReportBatterTBL.h"
#include "tables/PlayerReportPitcherTBL.h"
#include "tables/PlayerSkillTBL.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/StringPlayerTBL.h"

void PlayerTableFixture::DestroyTables() {
    ITable* tables[] = {
        &PlayerTBL::Inst(), &PlayerStatTBL::Inst(), &PlayerBallStatTBL::Inst(), &PlayerBaseRecordTBL::Inst(),
        &PlayerPositionTBL::Inst(), &PlayerSkillTBL::Inst(), &PlayerDefineKindTBL::Inst(),
        &PlayerDefineEmblemTBL::Inst(), &PlayerDefineEnchantTBL::Inst(), &PlayerDefineLevelTBL::Inst(),
        &PlayerDefineRatingTBL::Inst(), &PlayerDefineClassTBL::Inst(), &PlayerDefineGroupTBL::Inst(),
        &PlayerConditionTBL::Inst(), &PlayerReportBatterTBL::Inst(), &PlayerReportPitcherTBL::Inst(),
        &PlayerCardConditionResourceTBL::Inst(), &PlayerDefineMainPositionTBL::Inst(),
        &PlayerDefineLineupPositionTBL::Inst(), &PlayerDefineOverallValueTBL::Inst(),
        &PlayerDefinePositionGradeTBL::Inst(), &PlayerDefinePitchTBL::Inst(), &PlayerDefinePitchGradeTBL::Inst(),
        &ConditionBuffTBL::Inst(), &CorrectionStatValueTBL::Inst(), &CorrectionStatVSTBL::Inst(),
        &StringPlayerTBL::Inst(),
    };
    for (ITable* table : tables) table->Destroy();
}
