/*
 * Supplies the opening run of the match group: a compile-time array that ties each table's name to
 * the TableRegister::Of instantiation for its type, and one function that exposes it as a
 * read-only span. TableRegister::MatchSlots starts the joined list with this run, so an index here
 * is also the index in the whole group. The looks and fielding runs follow it, which makes their
 * positions depend on the length of this array. Nothing is loaded or registered here; the code
 * only describes which tables exist and in what order.
 */
#include "core/app/TableRegisterSlots.h"

#include "appearance/PartsItemTBL.h"
#include "appearance/TeamUniformTBL.h"
#include "match/sim/AISimulationDataTBL.h"
#include "tables/ai/AIChangeConstTBL.h"
#include "tables/ai/AIDefenseConstTBL.h"
#include "tables/ai/AIRunnerConditionTBL.h"
#include "tables/ai/AISituationTBL.h"
#include "tables/ai/AutoDefenseFormationTBL.h"
#include "tables/ball/BallDataTBL.h"
#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerBaseRecordTBL.h"
#include "tables/card/PlayerConditionTBL.h"
#include "tables/card/PlayerPositionTBL.h"
#include "tables/card/PlayerReportBatterTBL.h"
#include "tables/card/PlayerReportPitcherTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/PatchListTBL.h"
#include "tables/content/TeamColorTBL.h"
#include "tables/content/TeamDivisionTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/content/TeamResourceTBL.h"
#include "tables/define/PlayerDefineEmblemTBL.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"
#include "tables/define/PlayerDefineOverallValueTBL.h"
#include "tables/define/PlayerDefinePitchGradeTBL.h"
#include "tables/define/PlayerDefinePitchTBL.h"
#include "tables/define/PlayerDefinePositionGradeTBL.h"
#include "tables/motion/DefenseFormationTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "tables/rules/AddBatterTBL.h"
#include "tables/rules/AddDefenderTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/AddRunnerConstTBL.h"
#include "tables/rules/ConditionBuffTBL.h"
#include "tables/rules/CorrectionStatVSTBL.h"
#include "tables/rules/CorrectionStatValueTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultDefenderTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tables/rules/DefaultRunnerConstTBL.h"
#include "tables/rules/RunnerMotionConstTBL.h"

// The match group's first positions: clubs, players, rules and the computer's constants. A later table takes its position by replacing `{"NameTBL"}` with
// `{"NameTBL", &Of<NameTBL>}` and including its header above.

namespace {

using Slot = TableRegister::Slot;

// The 47 entries occupy indexes 0 to 46 of the match group: BallDataTBL is 0, PlayerTBL is 9 and
// AddRunnerConstTBL is 46. Inserting one entry after PlayerTBL would move PlayerBallStatTBL from
// 10 to 11 and push every entry of the two later runs up by one. Filling in the function pointer
// of a name that already has its place moves nothing, so a place can be held by name alone until
// its type exists.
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

// Returns a view, not a copy: the array has static storage, so callers may keep the span, but its
// elements are const and cannot be altered through it. The array itself is local to this
// translation unit, which leaves this function as the way to reach it. The length follows from the
// array, so adding an entry needs no change here.
std::span<const TableRegister::Slot> TableRegisterSlots::MatchRules() { return matchRulesSlots; }
