/*
 * Supplies the closing run of the match group as a constant array of slots.
 * TableRegister::MatchSlots appends it after the rules and looks runs, and OnMatchTBLs registers
 * the joined list. AppTables calls that routine first, so these tables load ahead of the common,
 * account, team, item and player groups, and a load here cannot count on rows from tables
 * registered only in those groups. Including each table's header is needed because Of<T> calls
 * T::Inst() and converts the result to ITable*.
 */
#include "core/app/TableRegisterSlots.h"

#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsRanderTextureTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "match/camera/HitCameraMovementTBL.h"
#include "tables/ball/BallPhysicsConstantsTBL.h"
#include "tables/ball/SliceBattedBallTBL.h"
#include "tables/motion/DHitCatchMotionInfoTBL.h"
#include "tables/motion/DHitCatchMotion_Dynamic_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_Easy_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_Easy_HeightTBL.h"
#include "tables/motion/DHitCatchMotion_Easy_High_FlyTBL.h"
#include "tables/motion/DHitCatchMotion_Easy_WaistTBL.h"
#include "tables/motion/DHitCatchMotion_Fence_PlayTBL.h"
#include "tables/motion/DHitCatchMotion_Line_DriveTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_HeightTBL.h"
#include "tables/motion/DHitCatchMotion_SafeFast_WaistTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_GroundTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_HeightTBL.h"
#include "tables/motion/DHitCatchMotion_Tough_WaistTBL.h"
#include "tables/motion/DTagCastMotionConditionTBL.h"
#include "tables/motion/DTagCastMotionInfoTBL.h"
#include "tables/motion/DThrowCatchMotionConditionTBL.h"
#include "tables/motion/DThrowCatchMotionInfoTBL.h"
#include "tables/motion/DThrowMotionConditionTBL.h"
#include "tables/motion/DThrowMotionInfoTBL.h"
#include "tables/motion/Default_Motion_ReplaceTBL.h"
#include "tables/motion/RunPathTBL.h"
#include "tables/motion/RunnerEventMotionTBL.h"
#include "tables/motion/RunnerReachMotionTBL.h"
#include "tables/rules/BatterConstTBL.h"
#include "tables/rules/OffenseConstTBL.h"

// The match group's last positions: batted balls, fielding, throwing and running motions. A later table takes its position by replacing `{"NameTBL"}` with
// `{"NameTBL", &Of<NameTBL>}` and including its header above.

namespace {

using Slot = TableRegister::Slot;

// Thirty-two slots, each with its function, so none is skipped. The line order is the load order
// within this run: the thirteen DHitCatchMotion_ tables stand ahead of DHitCatchMotionInfoTBL, and
// each throw, throw-catch and tag condition table directly ahead of its info table. If the rules
// and looks runs hold r and l slots, DHitCatchMotionInfoTBL, at index 14 here, lands at index r +
// l + 14 of the joined list. The name is not read when registering; only the function decides
// which table is added.
constexpr Slot matchFieldingSlots[] = {
    {"SliceBattedBallTBL", &TableRegister::Of<SliceBattedBallTBL>},
    {"DHitCatchMotion_Easy_GroundTBL", &TableRegister::Of<DHitCatchMotion_Easy_GroundTBL>},
    {"DHitCatchMotion_Easy_High_FlyTBL", &TableRegister::Of<DHitCatchMotion_Easy_High_FlyTBL>},
    {"DHitCatchMotion_Easy_WaistTBL", &TableRegister::Of<DHitCatchMotion_Easy_WaistTBL>},
    {"DHitCatchMotion_Easy_HeightTBL", &TableRegister::Of<DHitCatchMotion_Easy_HeightTBL>},
    {"DHitCatchMotion_SafeFast_GroundTBL", &TableRegister::Of<DHitCatchMotion_SafeFast_GroundTBL>},
    {"DHitCatchMotion_SafeFast_WaistTBL", &TableRegister::Of<DHitCatchMotion_SafeFast_WaistTBL>},
    {"DHitCatchMotion_SafeFast_HeightTBL", &TableRegister::Of<DHitCatchMotion_SafeFast_HeightTBL>},
    {"DHitCatchMotion_Tough_GroundTBL", &TableRegister::Of<DHitCatchMotion_Tough_GroundTBL>},
    {"DHitCatchMotion_Tough_WaistTBL", &TableRegister::Of<DHitCatchMotion_Tough_WaistTBL>},
    {"DHitCatchMotion_Tough_HeightTBL", &TableRegister::Of<DHitCatchMotion_Tough_HeightTBL>},
    {"DHitCatchMotion_Dynamic_GroundTBL", &TableRegister::Of<DHitCatchMotion_Dynamic_GroundTBL>},
    {"DHitCatchMotion_Fence_PlayTBL", &TableRegister::Of<DHitCatchMotion_Fence_PlayTBL>},
    {"DHitCatchMotion_Line_DriveTBL", &TableRegister::Of<DHitCatchMotion_Line_DriveTBL>},
    {"DHitCatchMotionInfoTBL", &TableRegister::Of<DHitCatchMotionInfoTBL>},
    {"DThrowMotionConditionTBL", &TableRegister::Of<DThrowMotionConditionTBL>},
    {"DThrowMotionInfoTBL", &TableRegister::Of<DThrowMotionInfoTBL>},
    {"DThrowCatchMotionConditionTBL", &TableRegister::Of<DThrowCatchMotionConditionTBL>},
    {"DThrowCatchMotionInfoTBL", &TableRegister::Of<DThrowCatchMotionInfoTBL>},
    {"DTagCastMotionConditionTBL", &TableRegister::Of<DTagCastMotionConditionTBL>},
    {"DTagCastMotionInfoTBL", &TableRegister::Of<DTagCastMotionInfoTBL>},
    {"RunPathTBL", &TableRegister::Of<RunPathTBL>},
    {"BallPhysicsConstantsTBL", &TableRegister::Of<BallPhysicsConstantsTBL>},
    {"HitCameraMovementTBL", &TableRegister::Of<HitCameraMovementTBL>},
    {"PartsPrefebTBL", &TableRegister::Of<PartsPrefebTBL>},
    {"PartsRanderTextureTBL", &TableRegister::Of<PartsRanderTextureTBL>},
    {"PartsSettingTBL", &TableRegister::Of<PartsSettingTBL>},
    {"BatterConstTBL", &TableRegister::Of<BatterConstTBL>},
    {"OffenseConstTBL", &TableRegister::Of<OffenseConstTBL>},
    {"RunnerReachMotionTBL", &TableRegister::Of<RunnerReachMotionTBL>},
    {"RunnerEventMotionTBL", &TableRegister::Of<RunnerEventMotionTBL>},
    {"Default_Motion_ReplaceTBL", &TableRegister::Of<Default_Motion_ReplaceTBL>},
};

}  // namespace

// The span points at the static array. MatchSlots copies the slots from it once, and the copies
// stay good because they hold only views of literals and function addresses.
std::span<const TableRegister::Slot> TableRegisterSlots::MatchFielding() { return matchFieldingSlots; }
