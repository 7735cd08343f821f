/*
 * Registers the CSV text of sixteen sample tables with the asset loader and then loads the tables
 * from it, so a benchmark can build a player card without a login. The work is done by
 * LoadSampleTables, which registers all the texts before it initializes the first table. It also
 * adds the tables to the shared list that UnloadSampleTables empties later.
 */
#pragma once

#include "bench/SampleTables.h"
#include "engine/log/Debug.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerBaseRecordTBL.h"
#include "tables/card/PlayerPositionTBL.h"
#include "tables/card/PlayerSkillTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/define/PlayerDefineOverallValueTBL.h"
#include "tables/define/PlayerDefineRatingTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "tables/progression/SkillListTBL.h"
#include "tables/progression/StuffListTBL.h"
#include "tables/progression/StuffSetItemTBL.h"
#include "tables/progression/TendencyListTBL.h"
#include "tables/rules/DefaultCommonTBL.h"

namespace Bench {

// The sample tables a player card reads: players, statistics, positions, ratings, growth,
// skills, equipment and tendency. Each call reloads them, whatever another benchmark of the run
// loaded before; the sample rows' warnings are not the benchmark's output.
inline void LoadSampleCardTables() {
    // Goes first, so the console is already off while the rows are parsed. Nothing here turns it
    // on again for the caller.
    Engine::Debug::SetConsoleEnabled(false);
    // The string in a pair is both the CSV's file name and the key after "TBL/", so "Player" is
    // read from Player.csv and registered as "TBL/Player". Tables initialize in the order written
    // here.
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
