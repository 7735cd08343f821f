#pragma once

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/GameLevel.h"

#include <array>
#include <string>
#include <string_view>

// The members in line order; the closing member counts them and has no line.
VESK_ENUM(GlobalConstType, int,
          (Hit_Timming_FAIL, 0), (Hit_Timming_NORMAL), (Hit_Timming_POWER), (Hit_Timming_BEST), (Swing_CASE1),
          (Swing_CASE2), (Swing_CASE3), (Swing_CASE4), (Swing_0B0S), (Swing_0B2S), (Swing_3B1S), (Swing_3B2S),
          (Swing_2B0S), (Swing_3B0S), (Swing_PITCHING_BEST), (Swing_PITCHING_POWER), (Swing_PITCHING_NORMAL),
          (Swing_PITCHING_FAIL), (Swing_PITCHING_BEST_BALL), (Swing_PITCHING_POWER_BALL),
          (Swing_PITCHING_NORMAL_BALL), (Swing_PITCHING_FAIL_BALL), (Swing_LOCATION_CENTER_C),
          (Swing_LOCATION_CENTER_H), (Swing_LOCATION_CENTER_L), (Swing_LOCATION_IN_C), (Swing_LOCATION_IN_H),
          (Swing_LOCATION_IN_L), (Swing_LOCATION_OUT_C), (Swing_LOCATION_OUT_H), (Swing_LOCATION_OUT_L),
          (Swing_STRIKE_SWING_EYE_MAX), (Swing_STRIKE_SWING_EYE_MIN), (Swing_BALL_SWING_EYE_MAX),
          (Swing_BALL_SWING_EYE_MIN), (Swing_BALL_DISTANCE_AREA1), (Swing_BALL_DISTANCE_AREA2),
          (Swing_BALL_DISTANCE_AREA3), (Swing_BALL_DISTANCE_AREA4), (Swing_BALL_DISTANCE_AREA5),
          (Hit_Focus_FAIL), (Hit_Focus_NORMAL), (Hit_Focus_POWER), (Hit_Focus_BEST), (Hit_Focus_MAX),
          (AI_1BRunner_Hold_PROTAGE_MIN), (AI_1BRunner_Hold_PROTAGE_MAX), (AI_2BRunner_Hold_PROTAGE_MIN),
          (AI_2BRunner_Hold_PROTAGE_MAX), (AI_3BRunner_Hold_PROTAGE_MIN), (AI_3BRunner_Hold_PROTAGE_MAX),
          (AIPitcherControl_MAX_BEST), (AIPitcherControl_MIN_BEST), (AIPitcherControl_MAX_POWER),
          (AIPitcherControl_MIN_POWER), (AIPitcherControl_MAX_NORMAL), (AIPitcherControl_MIN_NORMAL),
          (AIPitchingInside_0S2B), (AIPitchingInside_0S3B), (AIPitchingInside_1S3B), (AIPitchingInside_2S3B),
          (AIPitchingInside_2S0B), (AIPitchingInside_def), (AIPitchingInside_First),
          (Best_Reaction_Time_Infielder), (Worst_Reaction_Time_Infielder), (Best_Reaction_Time_Outfielder),
          (Worst_Reaction_Time_Outfielder), (CenterPitchingRatio), (ContactBallTrackingMax),
          (ContactBallTrackingMin), (PitchingGage_Charging_Time), (BattingZone_Size), (MissSwing_Default_Stat),
          (MissSwing_SPD_MAX), (MissSwing_SPD_MIN), (MissSwing_POW_MAX), (MissSwing_POW_MIN),
          (MissSwing_CON_MAX), (MissSwing_CON_MIN), (MissSwing_MOV_MAX), (MissSwing_MOV_MIN),
          (AIPitchControl_FAIL), (AIPitchControl_Normal), (AIPitchControl_Power), (AIPitchControl_Best),
          (AIPitchingInside_STRIKE_MAX), (AIPitchingInside_STRIKE_MIN), (AIPitchingInside_BALL_MAX),
          (AIPitchingInside_BALL_MIN), (Max))

// Constants of the computer's batting, running and pitching with one value per difficulty
// level (cells 0 to 4 of a line). Lookups read the column of `level`, which the match sets when
// it starts and which stays between matches (Normal before the first). Written by hand: its rows
// hold a column per level, which none of the generic tables has.
class GlobalConstTBL : public Singleton<GlobalConstTBL>, public ITable {
public:
    static constexpr int LevelCount = 5;
    static constexpr int Count = static_cast<int>(GlobalConstType::Max);

    static constexpr std::string_view description = "GlobalConstTBL({0})";  // {0} the level columns

    std::string ToString() const override { return Text::Format(description, data.size()); }
    bool Initialize() override;
    // Keeps the values: a reload overwrites them row by row, and a row the new file lacks stays.
    void Destroy() override {}

    // True whenever the file opened; surplus lines are logged and skipped.
    bool LoadData(std::string_view path, std::string_view file);
    // False, storing nothing, when type or level lies outside the matrix.
    bool AddData(int type, int level, float value);

    static void SetLevel(Match::GameLevel lv) { level = lv; }
    // 0, with the miss logged, for a member outside the matrix or a level without a column.
    static float GetValue(GlobalConstType type);

    static inline Match::GameLevel level = Match::GameLevel::Normal;

protected:
    GlobalConstTBL() = default;

private:
    std::array<std::array<float, Count>, LevelCount> data{};
};
