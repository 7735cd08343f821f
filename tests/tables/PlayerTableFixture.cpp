#include "tests/tables/PlayerTableFixture.h"

#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerBaseRecordTBL.h"
#include "tables/card/PlayerCardConditionResourceTBL.h"
#include "tables/card/PlayerConditionTBL.h"
#include "tables/card/PlayerPositionTBL.h"
#include "tables/card/PlayerReportBatterTBL.h"
#include "tables/card/PlayerReportPitcherTBL.h"
#include "tables/card/PlayerSkillTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/card/StringPlayerTBL.h"
#include "tables/define/PlayerDefineClassTBL.h"
#include "tables/define/PlayerDefineEmblemTBL.h"
#include "tables/define/PlayerDefineEnchantTBL.h"
#include "tables/define/PlayerDefineGroupTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/define/PlayerDefineLevelTBL.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"
#include "tables/define/PlayerDefineOverallValueTBL.h"
#include "tables/define/PlayerDefinePitchGradeTBL.h"
#include "tables/define/PlayerDefinePitchTBL.h"
#include "tables/define/PlayerDefinePositionGradeTBL.h"
#include "tables/define/PlayerDefineRatingTBL.h"
#include "tables/rules/ConditionBuffTBL.h"
#include "tables/rules/CorrectionStatVSTBL.h"
#include "tables/rules/CorrectionStatValueTBL.h"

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
