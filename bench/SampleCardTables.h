#pragma once

#include "bench/SampleTables.h"
#include "engine/log/Debug.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerDefineKindTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/PlayerDefineRatingTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/PlayerSkillTBL.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "tables/progression/SkillListTBL.h"
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/StuffSetItemTBL.h"
#include "tables/progression/TendencyListTBL.h"

namespace Bench {

// The sample tables a player card reads: players, statistics, positions, ratings, growth,
// skills, equipment and tendency. Each call reloads them, whatever another benchmark of the run
// loaded before; the sample rows' warnings are not the benchmark's output.
inline void LoadSampleCardTables() {
    Engine::Debug::SetConsoleEnabled(false);
    Bench::LoadSampleTables({{"Player", &PlayerTBL::Inst()},
                             {"PlayerStat", &PlayerStatTBL::Inst()},
                             {"PlayerBallStat", &PlayerBallStatTBL::Inst()},
                             {"PlayerBaseRecord", &PlayerBaseRecordTBL::Inst()},
                             {"PlayerPosition", &PlayerPositionTBL::Inst()},
                             {"PlayerSkill", &PlayerSkillTBL::Inst()},
                             {"PlayerDefineKind", &PlayerDefineKindTBL::Inst()},
                             {"PlayerDefineOverallValue", &PlayerDefineOverallValueTBL::Inst()},
                             {"PlayerDefineRating", &PlayerDefineRatingTBL::Inst()},
                             {"DefaultCommon", &DefaultCommonTBL::Inst()},
                             {"PlayerLevelupExp", &PlayerLevelupExpTBL::Inst()},
                             {"PlayerEnchant", &PlayerEnchantTBL::Inst()},
                             {"SkillList", &SkillListTBL::Inst()},
                             {"StuffList", &StuffListTBL::Inst()},
                             {"StuffSetItem", &StuffSetItemTBL::Inst()},
                             {"TendencyList", &TendencyListTBL::Inst()}});
}

}  // namespace Bench
