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
VESK_ENUM(GameConfigType, int,
          (ContactBoxMax, 0), (ContactBoxMin), (ContactBoxExtMax), (ContactBoxExtMin), (ThrowDistance),
          (StrikeZoneWidth), (StrikeZoneHeight), (StrikeZonePosY), (StrikeZoneBeginPerone),
          (StrikeZoneEndPerone), (StealStartTimeMax), (StealStartTimeMin), (StealStartTimeMaxAI),
          (StealStartTimeMinAI), (ConditionEffectBest), (ConditionEffectGood), (ConditionEffectNormal),
          (ConditionEffectBad), (ConditionEffectWorst), (StaminaEffect1st), (StaminaEffect2nd),
          (StaminaEffect3rd), (StaminaEffect4th), (StaminaEffect5th), (CatcherMotionZone_Width),
          (CatcherMotionZone_Height), (CatcherMotionZone_PosY), (LeftBuntLFoulDegree), (LeftBuntRFoulDegree),
          (LeftBuntLLineDegree), (LeftBuntRLineDegree), (LeftBuntLInfieldDegree), (LeftBuntRInfieldDegree),
          (RightBuntRFoulDegree), (RightBuntLFoulDegree), (RightBuntRLineDegree), (RightBuntLLineDegree),
          (RightBuntRInfieldDegree), (RightBuntLInfieldDegree), (BuntFoulDegreeRatioMax),
          (BuntFoulDegreeRatioMin), (BuntLineDegreeRatioMax), (BuntLineDegreeRatioMin),
          (BuntZone_Height_Degree_HI), (BuntZone_Height_Degree_LO), (BuntZone_Height_Degree_OFFSET),
          (Bunt_Power_Max), (Bunt_Power_Min), (StatCompareMin), (StatCompareMax), (StatCompareOffsetMin),
          (StatCompareOffsetMax), (StrikeZoneDistance1), (StrikeZoneDistance2), (StrikeZoneDistance3),
          (StrikeZoneDistance4), (PenaltyPower1), (PenaltyPower2), (PenaltyPower3), (PenaltyPower4),
          (PenaltyPower5), (Pitching_Control_Best), (Pitching_Control_Power), (Pitching_Control_Normal),
          (Pitching_Control_Fail), (PenaltyPowerConstMove), (Hit_Positon_LH_Degree_Max),
          (Hit_Positon_LH_Degree_Mid), (Hit_Positon_LH_Degree_Min), (Hit_Positon_LR_Degree_Min),
          (Hit_Positon_LR_Degree_Mid), (Hit_Positon_LR_Degree_Max), (Hit_Timing_Degree_Fast_Max),
          (Hit_Timing_Degree_Slow_Max), (Hit_Manual_Contect_Degree_LR_Max), (Hit_Manual_Contect_Degree_LR_Min),
          (Hit_Manual_Contect_Degree_LH_Max), (Hit_Manual_Contect_Degree_LH_Min),
          (Hit_Zone_Contect_Degree_LR_Max), (Hit_Zone_Contect_Degree_LR_Min), (Hit_Zone_Contect_Degree_H_Min),
          (Hit_Zone_Contect_Degree_H_Max), (Hit_Zone_Contect_Degree_L_Min), (Hit_Zone_Contect_Degree_L_Max),
          (Hit_Zone_Contect_Degree_Ran_H), (Hit_Zone_Contect_Degree_Ran_L),
          (Hit_Zone_BattingEye_Degree_LH_Max), (Hit_Zone_BattingEye_Degree_LH_Min),
          (Hit_Zone_BattingEye_Degree_LH_Correct), (Hit_Batter_Power_Outskirt), (Hit_Batter_Power_Center),
          (Hit_Batter_Power_Base), (Hit_Manual_Contect_Variable), (Hit_Manual_Power_Variable),
          (Hit_Zone_Contect_Variable), (Hit_Zone_Power_Variable), (Hit_Timing_Power_Variable),
          (Hit_Pitcher_Speed_Max), (Hit_Pitcher_Speed_Min), (Hit_Pitcher_Power_Variable1),
          (Hit_Pitcher_Power_Variable2), (Hit_Pitcher_Power_Variable3), (Ball_Penalty_Decreas_Eye_Max),
          (Ball_Penalty_Decreas_Eye_Min), (Hit_Zone_Minus_Power_LH_Degree_Max),
          (Hit_Zone_Minus_Power_LH_Degree_Min), (Hit_Zone_Minus_Power_LH_Modify_Max),
          (Hit_Zone_Minus_Power_LH_Modify_Min), (Hit_Zone_Minus_Power_LH_Per_Power_Max),
          (Hit_Zone_Minus_Power_LH_Per_Power_Min), (Hit_Manual_Power_LH_Degree_Max),
          (Hit_Manual_Power_LH_Degree_Min), (Hit_Manual_Power_LH_Modify_Max), (Hit_Manual_Power_LH_Modify_Min),
          (Hit_Zone_Plus_Power_LH_Degree_Max), (Hit_Zone_Plus_Power_LH_Degree_Min),
          (Hit_Zone_Plus_Power_LH_Modify_Max), (Hit_Zone_Plus_Power_LH_Modify_Min),
          (Hit_Zone_Plus_Power_LH_Per_Contact_Max), (Hit_Zone_Plus_Power_LH_Per_Contact_Min),
          (Hit_Manual_Plus_Power_LH_Degree_Max), (Hit_Manual_Plus_Power_LH_Degree_Min),
          (Hit_Manual_Plus_Power_LH_Modify_Max), (Hit_Manual_Plus_Power_LH_Modify_Min),
          (Hit_Foul_Backnet_Default_Angle), (Hit_Foul_Backnet_Protage_Contact_Max),
          (Hit_Foul_Backnet_Protage_Contact_Min), (Hit_Foul_Backnet_Plus_Angle_Max),
          (Hit_Foul_Backnet_Plus_Angle_Min), (HitBlendDeadZone_X), (HitBlendDeadZone_Y),
          (STEAL_STARTTIME_WORST_MAX), (STEAL_STARTTIME_WORST_MIN), (STEAL_STARTTIME_BEST_MAX),
          (STEAL_STARTTIME_BEST_MIN), (STEAL_STARTTIME_WORST_MAX_AI), (STEAL_STARTTIME_WORST_MIN_AI),
          (STEAL_STARTTIME_BEST_MAX_AI), (STEAL_STARTTIME_BEST_MIN_AI), (S_ZONE_BATTING_EYE_MIN),
          (S_ZONE_BATTING_EYE_MAX), (S_ZONE_BATTING_EYE_MIN_START), (S_ZONE_BATTING_EYE_MAX_START), (Max))

// Swing, steal and hit constants with one value per difficulty level. A line holds only three
// cells, VeryEasy, Easy and Normal; Hard and VeryHard take the Normal value. Lookups read the
// column of `level`, which the match sets when it starts (Normal before the first). Written by
// hand: its rows hold a column per level, which none of the generic tables has.
class GameConfigTBL : public Singleton<GameConfigTBL>, public ITable {
public:
    static constexpr int LevelCount = 5;
    static constexpr int Count = static_cast<int>(GameConfigType::Max);

    static constexpr std::string_view description = "GameConfigTBL({0})";  // {0} the level columns

    std::string ToString() const override { return Text::Format(description, data.size()); }
    bool Initialize() override;
    // Keeps the values: a reload overwrites them row by row, and a row the new file lacks stays.
    void Destroy() override {}

    // True whenever the file opened; surplus lines are logged and skipped.
    bool LoadData(std::string_view path, std::string_view file);
    // False, storing nothing, when type lies outside the matrix.
    bool AddData(int type, float veValue, float eValue, float nValue);

    static void SetLevel(Match::GameLevel configLevel) { level = configLevel; }
    // 0, with the miss logged, for a member outside the matrix or a level without a column.
    static float GetData(GameConfigType configType);

    static inline Match::GameLevel level = Match::GameLevel::Normal;

protected:
    GameConfigTBL() = default;

private:
    std::array<std::array<float, Count>, LevelCount> data{};
};
