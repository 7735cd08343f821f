/*
 * Holds the fielding constants as floats in slots addressed by enum member instead of by a key.
 * The enum is the file's layout as well as the index: Best_Reaction_Time_Infielder takes field 0
 * and Best_Run_100Meter_Time field 6. A member inserted, removed or moved therefore shifts the
 * meaning of the fields after it, and the data line must change along with it. Max must stay last,
 * because the slot count handed to the base comes from it.
 */
#pragma once

#include "base/EnumNames.h"
#include "base/SlotTable.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The members in field order; the closing member counts them.
VESK_ENUM(AIDefenseConstantsType, int,
          (Best_Reaction_Time_Infielder, 0), (Worst_Reaction_Time_Infielder), (Non_Reaction_Time_Infielder),
          (Best_Reaction_Time_Outfielder), (Worst_Reaction_Time_Outfielder), (Non_Reaction_Time_Outfielder),
          (Best_Run_100Meter_Time), (Worst_Run_100Meter_Time), (Best_Jump_Catch_Height), (Worst_Jump_Catch_Height),
          (Non_Jump_Catch_Height), (Throw_Best_Speed), (Throw_Worst_Speed), (Step_Throw_Speed), (Normal_Throw_Speed),
          (Side_Throw_Speed), (Turn_Throw_Speed), (BaseJump_Throw_Speed), (Knee_Throw_Speed), (Toss_Throw_Speed),
          (BaseJump_Throw_Distance), (Knee_Throw_Distance), (Toss_Throw_Distance), (Non_Catcher_Reaction_Time),
          (Infielder_Distance_Limit), (LineDrive_Arrival_Time_Min), (LineDrive_Arrival_Time_Max),
          (LineDrive_Possible_Distance), (LineDrive_Try_Distance), (Bound_Catch_Possible_Distance),
          (Bound_Catch_Try_Distance), (Diving_Catch_Possible_Distance), (Diving_Catch_Possible_Time),
          (Diving_Catch_Possible_Height), (Diving_Catch_Try_Distance), (Diving_Catch_Try_Time),
          (Diving_Catch_Try_Height), (Throw_Defense_Offset_Min), (Throw_Defense_Offset_Max),
          (Throw_FirstBase_Offset), (Throw_SecondBase_Offset), (Throw_ThirdBase_Offset), (Throw_HomeBase_Offset),
          (First_Defense_Time), (Third_Defense_Time), (Best_Direct_Throw_Limit), (Worst_Direct_Throw_Limit),
          (Non_Direct_Throw_Limit), (Best_Run_Offset), (Worst_Run_Offset), (Non_Run_Offset), (Default_Formation_ID),
          (HomeRun_Formation_ID), (BEST_JUMP_CATCH_TRY), (WORST_JUMP_CATCH_TRY), (BEST_DIVING_IN_CATCH_TRY),
          (WORST_DIVING_IN_CATCH_TRY), (BEST_DIVING_OUT_CATCH_TRY), (WORST_DIVING_OUT_CATCH_TRY),
          (JUG_ERR_PROTAGE_MIN), (JUG_ERR_PROTAGE_MAX), (FUM_ERR_PROTAGE_MIN), (FUM_ERR_PROTAGE_MAX),
          (TUN_ERR_PROTAGE_MIN), (TUN_ERR_PROTAGE_MAX), (INFIELD_MUF_ERR_PROTAGE_MIN), (INFIELD_MUF_ERR_PROTAGE_MAX),
          (OUTFIELD_MUF_ERR_PROTAGE_MIN), (OUTFIELD_MUF_ERR_PROTAGE_MAX), (INFIELD_THR_ERR_PROTAGE_MIN),
          (INFIELD_THR_ERR_PROTAGE_MAX), (OUTFIELD_THR_ERR_PROTAGE_MIN), (OUTFIELD_THR_ERR_PROTAGE_MAX),
          (ERR_BOUNCE_DIGREE_MIN), (ERR_BOUNCE_DIGREE_MAX), (ERR_BOUNCE_SPEED_MIN), (ERR_BOUNCE_SPEED_MAX),
          (ERR_BOUNCE_MINIMUM_SPEED_1), (ERR_BOUNCE_MINIMUM_SPEED_2), (FENCEPLAY_TOFENCE_TIME_RATE_MAX),
          (FENCEPLAY_TOFENCE_TIME_RATE_MIN), (FENCEPLAY_FENCEDISTANCE), (FENCEPLAY_DELAY_MAX), (FENCEPLAY_DELAY_MIN),
          (FENCEPLAY_SAFE_DISTANCE), (FENCEPLAY_DECREASE_SPEED_RATE), (FENCEPLAY_DECREASE_SPEED_VALUE),
          (FENCEPLAY_BACKUP_DISTANCE_MIN), (FENCEPLAY_BACKUP_DISTANCE_MAX), (FENCE_CATCH_HEIGHT_MIN),
          (FENCE_CATCH_HEIGHT_MAX), (FENCE_CATCH_TRY), (FENCE_CATCH_SUCCESS_MIN), (FENCE_CATCH_SUCCESS_MAX),
          (FENCE_CATCH_GIVEUP), (PITCHER_DEFENSE_STAT), (PITCHER_SPEED_STAT), (PITCHER_THROW_STAT),
          (ERR_TEAMOVERROLE_LIMIT_MAX), (ERR_TEAMOVERROLE_LIMIT_MIN), (JUG_ERR_TIME_LIMIT), (SPECIALMOTION_RATE),
          (FENCE_CATCH_DIRECTION_RATE), (FENCE_CATCH_DIRECTION_COUNT), (FENCE_CATCH_TRY_DIRECTION_RATE),
          (FENCE_CATCH_TRY_DIRECTION_COUNT), (FENCE_CATCH_GIVEUP_DIRECTION_RATE),
          (FENCE_CATCH_GIVEUP_DIRECTION_COUNT), (ONEBOUND_TOHOME_DISTANCE_MIN), (ONEBOUND_TOHOME_DISTANCE_MAX),
          (ONEBOUND_TOHOME_RATE_MIN), (ONEBOUND_TOHOME_RATE_MAX), (ONEBOUND_TO1B_DISTANCE_MIN),
          (ONEBOUND_TO1B_DISTANCE_MAX), (ONEBOUND_TO1B_RATE_MIN), (ONEBOUND_TO1B_RATE_MAX),
          (ONEBOUND_TO2B_DISTANCE_MIN), (ONEBOUND_TO2B_DISTANCE_MAX), (ONEBOUND_TO2B_RATE_MIN),
          (ONEBOUND_TO2B_RATE_MAX), (ONEBOUND_TO3B_DISTANCE_MIN), (ONEBOUND_TO3B_DISTANCE_MAX),
          (ONEBOUND_TO3B_RATE_MIN), (ONEBOUND_TO3B_RATE_MAX), (FENCEPLAY_MIN_IMPACT_FORCE), (INFIELDFLY_CALL_LENGTH),
          (INFIELDFLY_CALL_HEIGHT_MIN), (INFIELDFLY_CALL_TIME), (Max))

// The defence constants: one line of 128 numbers, field i the constant of member i. Loaded with
// the other tables; each load starts from zeros, so a constant the line lacks reads 0. A field
// past the last constant is logged and dropped; one that is no number is logged and stays 0.
class AIDefenseConstTBL : public SlotTable<AIDefenseConstTBL, AIDefenseConstantsType, float,
                                           static_cast<std::size_t>(AIDefenseConstantsType::Max)> {
public:
    // The same number as the base's size argument, as an int for comparison with enum values cast
    // to int. Both derive from Max, so adding a constant before Max grows the two together; a
    // literal here could drift from the storage size. Valid slots run from 0 to Count - 1, and Max
    // itself is not one.
    static constexpr int Count = static_cast<int>(AIDefenseConstantsType::Max);
    static constexpr std::string_view fileName = "AIDefenseConst";
    static constexpr std::string_view description = "AIDefenseConstTBL({0})";
    // The text for a lookup that finds no constant, with {1} standing where the type goes. Keep
    // both placeholders when rewording it, or the line no longer tells which table and which type
    // missed.
    static constexpr std::string_view missFormat = "[TBL] {0} : type({1}) find failed!";
    // Matters when the table is loaded more than once: if a full line were followed by one of 100
    // numbers, slots 100 and up would otherwise keep the numbers of the earlier load.
    static constexpr bool zeroOnLoad = true;

    // The optional keeps a cell without a usable number apart from a cell that really holds 0.
    // Whole-number constants such as Default_Formation_ID pass through here as floats too, so code
    // that needs an integer id has to convert the value it gets.
    static std::optional<float> ReadCell(const TableRow& row, std::size_t col);

protected:
    // Protected, so ordinary code cannot build a second table with its own constants and goes
    // through the shared instance, as ReadCell does with Inst().
    AIDefenseConstTBL() = default;
};
