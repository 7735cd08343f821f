/*
 * Builds a fixed list that pairs table names with the address of the matching TableRegister::Of
 * instantiation, and hands it out as a read-only view. Nothing here loads or reads a table: taking
 * the address does not call Of, so what happens with an entry is up to the code that walks the
 * span. The list is private to this file through the unnamed namespace, and MatchRules is the way
 * to reach it. The order of the rows is part of the result, because the span keeps it and a row's
 * place is its index.
 */
#include "core/TableRegisterSlots.h"

#include "appearance/PartsItemTBL.h"
#include "appearance/TeamUniformTBL.h"
#include "match/sim/AISimulationDataTBL.h"
#include "tables/AIChangeConstTBL.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AIRunnerConditionTBL.h"
#include "tables/AISituationTBL.h"
#include "tables/AddBatterTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddPitcherTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/AutoDefenseFormationTBL.h"
#include "tables/ConditionBuffTBL.h"
#include "tables/CorrectionStatVSTBL.h"
#include "tables/CorrectionStatValueTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerConditionTBL.h"
#include "tables/PlayerDefineEmblemTBL.h"
#include "tables/PlayerDefineMainPositionTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/PlayerDefinePitchGradeTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionGradeTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/PlayerReportBatterTBL.h"
#include "tables/PlayerReportPitcherTBL.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "tables/ball/BallDataTBL.h"
#include "tables/content/PatchListTBL.h"
#include "tables/content/TeamColorTBL.h"
#include "tables/content/TeamDivisionTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/content/TeamResourceTBL.h"
#include "tables/progression/UniformListTBL.h"

// The match group's first positions: clubs, players, rules and the computer's constants. A later table takes its position by replacing `{"NameTBL"}` with
// `{"NameTBL", &Of<NameTBL>}` and including its header above.

namespace {

using Slot = TableRegister::Slot;

// Each row gives its type twice, once as text and once as the template argument, and the compiler
// checks only the second: a misspelt string still builds, so keep the two in step. The string is
// the bare name without a namespace, as in the row for Vesk::Zorb3::AISimulationDataTBL. A row
// inserted in the middle shifts the index of every row after it: PlayerTBL stands at index 9, and
// a row put before it would move it to 10. Being constexpr, the array is ready before any run-time
// initialiser runs.
constexpr Slot matchRulesSlots[] = {
    {"BallDataTBL", &TableRegister::Of<BallDataTBL>},
    {"TeamGroupTBL", &TableRegister::Of<TeamGroupTBL>},
    {"TeamResourceTBL", &TableRegister::Of<TeamResourceTBL>},
    {"TeamColorTBL", &TableRegister::Of<TeamColorTBL>},
    {"TeamUniformTBL", &TableRegister::Of<TeamUniformTBL>},
    {"UniformListTBL", &TableRegister::Of<UniformListTBL>},
    {"TeamDivisionTBL", &TableRegister::Of<TeamDivisionTBL>},
    {"TeamListTBL", &TableRegister::Of<TeamListTBL>},
    {"PatchListTBL", &TableRegister::Of<PatchListTBL>},
    {"PlayerTBL", &TableRegister::Of<PlayerTBL>},
    {"PlayerBallStatTBL", &TableRegister::Of<PlayerBallStatTBL>},
    {"PlayerBaseRecordTBL", &TableRegister::Of<PlayerBaseRecordTBL>},
    {"PlayerStatTBL", &TableRegister::Of<PlayerStatTBL>},
    {"PlayerPositionTBL", &TableRegister::Of<PlayerPositionTBL>},
    {"PlayerReportBatterTBL", &TableRegister::Of<PlayerReportBatterTBL>},
    {"PlayerReportPitcherTBL", &TableRegister::Of<PlayerReportPitcherTBL>},
    {"PlayerConditionTBL", &TableRegister::Of<PlayerConditionTBL>},
    {"PlayerDefinePitchTBL", &TableRegister::Of<PlayerDefinePitchTBL>},
    {"PlayerDefinePitchGradeTBL", &TableRegister::Of<PlayerDefinePitchGradeTBL>},
    {"PlayerDefineOverallValueTBL", &TableRegister::Of<PlayerDefineOverallValueTBL>},
    {"PlayerDefineMainPositionTBL", &TableRegister::Of<PlayerDefineMainPositionTBL>},
    {"PlayerDefinePositionGradeTBL", &TableRegister::Of<PlayerDefinePositionGradeTBL>},
    {"PlayerDefineEmblemTBL", &TableRegister::Of<PlayerDefineEmblemTBL>},
    {"PartsItemTBL", &TableRegister::Of<PartsItemTBL>},
    {"DefaultCommonTBL", &TableRegister::Of<DefaultCommonTBL>},
    {"ConditionBuffTBL", &TableRegister::Of<ConditionBuffTBL>},
    {"CorrectionStatValueTBL", &TableRegister::Of<CorrectionStatValueTBL>},
    {"CorrectionStatVSTBL", &TableRegister::Of<CorrectionStatVSTBL>},
    {"DefaultPitcherTBL", &TableRegister::Of<DefaultPitcherTBL>},
    {"AddPitcherTBL", &TableRegister::Of<AddPitcherTBL>},
    {"DefaultBatterTBL", &TableRegister::Of<DefaultBatterTBL>},
    {"AddBatterTBL", &TableRegister::Of<AddBatterTBL>},
    {"DefaultDefenderTBL", &TableRegister::Of<DefaultDefenderTBL>},
    {"AddDefenderTBL", &TableRegister::Of<AddDefenderTBL>},
    {"AISimulationDataTBL", &TableRegister::Of<Vesk::Zorb3::AISimulationDataTBL>},
    {"AIDefenseConstTBL", &TableRegister::Of<AIDefenseConstTBL>},
    {"AIPlayerChangeConstTBL", &TableRegister::Of<AIPlayerChangeConstTBL>},
    {"AIBatterChangeConstTBL", &TableRegister::Of<AIBatterChangeConstTBL>},
    {"AIRunnerChangeConstTBL", &TableRegister::Of<AIRunnerChangeConstTBL>},
    {"AIDefenseChangeConstTBL", &TableRegister::Of<AIDefenseChangeConstTBL>},
    {"DefenseFormationTBL", &TableRegister::Of<DefenseFormationTBL>},
    {"AutoDefenseFormationTBL", &TableRegister::Of<AutoDefenseFormationTBL>},
    {"AIRunnerConditionTBL", &TableRegister::Of<AIRunnerConditionTBL>},
    {"AISituationTBL", &TableRegister::Of<AISituationTBL>},
    {"RunnerMotionConstTBL", &TableRegister::Of<RunnerMotionConstTBL>},
    {"DefaultRunnerConstTBL", &TableRegister::Of<DefaultRunnerConstTBL>},
    {"AddRunnerConstTBL", &TableRegister::Of<AddRunnerConstTBL>},
};

}  // namespace

// The span points straight at the array and copies nothing. Callers may keep it, because a
// namespace-scope array lives as long as the program; a span over a local array would dangle on
// return. Its length comes from the array type, so adding a row needs no count to be changed here.
// The elements are const, so a caller cannot fill in or reorder positions through it.
std::span<const TableRegister::Slot> TableRegisterSlots::MatchRules() { return matchRulesSlots; }
