/*
 * Turns the name of a rule member into a sample number, or into the text of a cell for one
 * difficulty level. A name is first looked up in a fixed table of exact values; failing that, a
 * base value is picked from words found in the name and then adjusted for a _max or _min part and
 * a closing digit. The level functions build on that: a small table of fixed rows wins, otherwise
 * the rule's value is scaled by level and rounded again. The results depend only on the name and
 * the level, so repeated runs give the same numbers.
 */
#include "tools/gentables/RuleValues.h"

#include "tools/gentables/Csv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>

namespace GenTables {

namespace {

// Built on the first call and shared from then on. The keys are views of string literals, which
// live as long as the program, so a key added here must not view a temporary string. Lookup is by
// exact spelling and case, so an entry has to match the enum member letter for letter, odd
// spellings included; otherwise the member silently falls back to the guess from its name.
const std::unordered_map<std::string_view, float>& KnownValues() {
    static const std::unordered_map<std::string_view, float> values = {
        // The statistic limits and the field.
        {"Stat_Max", 120.0f}, {"Stat_Min", 1.0f}, {"Pitching_Distance", 18.44f},
        {"Szone_Width", 0.432f}, {"Szone_Height", 0.6f}, {"Szone_YPos", 0.45f},
        {"SwingZone_Width", 0.9f}, {"SwingZone_Height", 1.0f}, {"PitchingZone_Width", 1.2f},
        {"PitchingZone_Height", 1.4f}, {"Ball_Distance_Area1", 0.05f}, {"Ball_Distance_Area2", 0.1f},
        {"Ball_Distance_Area3", 0.15f}, {"Ball_Distance_Area4", 0.2f}, {"Ball_Area1_Decrease", 0.9f},
        {"Ball_Area2_Decrease", 0.8f}, {"Ball_Area3_Decrease", 0.7f}, {"Ball_Area4_Decrease", 0.6f},
        {"Ball_Area5_Decrease", 0.5f}, {"Throw_Deceleration", 0.98f}, {"Batting_Deceleration", 0.99f},
        {"DefaultShowRatio", 1.0f}, {"BallTracking_UI", 1.0f}, {"BallTracking_Timing_UI", 0.5f},
        {"Joystick_CenterRange", 0.2f}, {"CONDITION_EFFECT_WORST", 0.9f}, {"CONDITION_EFFECT_BAD", 0.95f},
        {"CONDITION_EFFECT_NORMAL", 1.0f}, {"CONDITION_EFFECT_GOOD", 1.05f}, {"CONDITION_EFFECT_BEST", 1.1f},
        // Match-wide play values.
        {"VsUser_ActionLimitTime", 15.0f}, {"VsUser_SubstituteCount", 5.0f}, {"VsUser_SubstituteTime", 30.0f},
        {"Team_LimitScore", 99.0f}, {"VsUser_WatchGame_ConversionTime", 10.0f},
        {"NetworkLaytencyTime_WarningPing", 300.0f}, {"NetworkLaytencyTime_ForceMovePing", 1000.0f},
        {"NetworkLaytency_CheckTime", 5.0f}, {"Longhit_Checker", 90.0f}, {"Inn3_SaveCondition", 3.0f},
        {"AIPiching_DelayTime", 1.5f}, {"AIPiching_DelayTime_Runner", 2.0f}, {"Limint_MaxInning", 12.0f},
        {"PlayTimeOver", 3600.0f}, {"PitchInfoTime", 2.0f}, {"ReadayTime", 3.0f}, {"VsUser_PlayerInfoTime", 5.0f},
        {"Stamina_MAX_Value", 100.0f},
        // Base running.
        {"HitExpectDistance", 50.0f}, {"HomeRunExpectDistance", 110.0f}, {"GroundBallEnableTime", 0.3f},
        {"FlyBallEnableTime", 1.5f}, {"AccelRunRotateValue", 0.5f}, {"NetworkTimeCalibValue", 0.1f},
        {"AIOverrunCheckFadeTime", 0.5f}, {"Base1OutForceMotionDist", 2.5f}, {"DefaultBazierSectionCount", 10.0f},
        {"DefaultLinearPathBlend", 0.5f}, {"ReturnRunPreventPercent", 30.0f}, {"FastReturnFlyCatchTime", 0.5f},
        {"BaseSpeedMPS_MAX", 9.0f}, {"BaseSpeedMPS_MIN", 6.5f}, {"AccelRunDefaultDistance", 4.0f},
        {"AccelRunDefaultSpeed", 3.0f},
        // The batter's timings.
        {"BatterAdditionalTime", 0.1f}, {"HitEventDelayTime", 0.05f}, {"HitReadyTime", 0.4f},
        {"HitMotionTime", 0.5f}, {"BuntHitMotionTime", 0.4f}, {"PowerSwingTime", 0.3f}, {"BuntSwingTime", 0.25f},
        {"SafeSignTime", 0.8f},
        // The runners' motions.
        {"RunnerTurningTime", 0.4f}, {"CeremonyExtraTime", 1.0f}, {"HoldStandingDistance", 1.0f},
        {"HoldSlidingCalibDist", 2.2f}, {"HoldTurnCalibDist", 1.5f}, {"HoldStandCalibDist", 0.8f},
        {"SecondLeadNormalDist", 1.5f}, {"SecondLeadNormalTime", 0.6f}, {"SecondLeadFakeDist", 0.8f},
        {"SecondLeadFakeTime", 0.4f}, {"SecondLeadSlowDist", 1.0f}, {"SecondLeadSlowTime", 0.8f},
        {"HomeInPointingTime", 1.2f}, {"RunnerTagUpDist", 0.5f},
        // The batter's bunt, chase, hit power and cut zone additions.
        {"Add_NormalBuntedSpeedMin_Max", -20.0f}, {"Add_NormalBuntedSpeedMin_Min", -40.0f},
        {"Add_NormalBuntedAngleLMin_Max", -15.0f}, {"Add_NormalBuntedAngleLMin_Min", -5.0f},
        {"Add_NormalBuntedAngleRMin_Max", 15.0f}, {"Add_NormalBuntedAngleRMin_Min", 5.0f},
        {"Add_NormalBuntedAngleVMax_Max", 0.0f}, {"Add_NormalBuntedAngleVMax_Min", 0.0f},
        {"Add_NormalBuntedAngleVCenter_Max", 0.0f}, {"Add_NormalBuntedAngleVCenter_Min", 0.0f},
        {"Add_NormalBuntedAngleVMin_Max", 0.0f}, {"Add_NormalBuntedAngleVMin_Min", 0.0f},
        {"Add_NormalBuntedFoulPorb_Max", -10.0f}, {"Add_NormalBuntedFoulPorb_Min", 10.0f},
        {"Add_ChaseAccuracy_Max", -0.5f}, {"Add_ChaseAccuracy_Min", 0.5f}, {"Add_HitPowerMin_StatMin", -30.0f},
        {"Add_HitPowerMin_StatMax", 0.0f}, {"Add_HitPowerMax_StatMin", 0.0f}, {"Add_HitPowerMax_StatMax", 60.0f},
        {"Add_CutZone_HitRate_Min", -0.1f}, {"Add_CutZone_HitRate_Max", 0.2f}, {"Add_CutZone_FoulRate_Min", 0.1f},
        {"Add_CutZone_FoulRate_Max", -0.1f},
        // The pitcher's power, careless pitch, wild pitch and control additions.
        {"Add_PitchingBallPowerRand_Max", 0.0f}, {"Add_PitchingBallPowerRand_Min", 0.1f},
        {"Add_CarelessPitch_Max", -0.015f}, {"Add_CarelessPitch_Min", 0.02f}, {"Add_HitByPitch_Max", -0.008f},
        {"Add_HitByPitch_Min", 0.01f}, {"Add_Pastball_Max", -0.008f}, {"Add_Pastball_Min", 0.01f},
        {"Add_FastBallPower_Max", 0.1f}, {"Add_FastBallPower_Min", 0.0f}, {"Add_BreakingBallPower_Max", 0.08f},
        {"Add_BreakingBallPower_Min", 0.0f}, {"Add_Control_Min_Pitchig_Best_Ratio", 0.0f},
        {"Add_Control_Max_Pitchig_Best_Ratio", 30.0f}, {"Add_Control_Min_Pitchig_Good_Ratio", 20.0f},
        {"Add_Control_Max_Pitchig_Good_Ratio", 30.0f}, {"Add_Control_Min_Pitchig_Normal_Ratio", 30.0f},
        {"Add_Control_Max_Pitchig_Normal_Ratio", 25.0f},
        // The batter's zones, hit powers, bunts, fouls and timing.
        {"HitZoneWidth", 0.1f}, {"HitZoneHeight", 0.1f}, {"CutZoneWidth", 0.8f}, {"CutZoneHeight", 0.9f},
        {"PowerZoneWidth", 0.15f}, {"PowerZoneHeight", 0.15f}, {"CutZoneHitRate", 0.5f}, {"CutZoneFoulRate", 0.4f},
        {"CutZoneHitPower", -0.2f}, {"CutZoneSpotHeightUp_V_MIN", 40.0f}, {"CutZoneSpotHeightUp_V_MAX", 70.0f},
        {"CutZoneSpotHeightUp_H_MIN", -30.0f}, {"CutZoneSpotHeightUp_H_MAX", 30.0f},
        {"CutZoneSpotWidth_L_V_MIN", 0.0f}, {"CutZoneSpotWidth_L_V_MAX", 30.0f},
        {"CutZoneSpotWidth_L_H_MIN", -40.0f}, {"CutZoneSpotWidth_L_H_MAX", -15.0f},
        {"CutZoneSpotWidth_R_V_MIN", 0.0f}, {"CutZoneSpotWidth_R_V_MAX", 30.0f}, {"CutZoneSpotWidth_R_H_MIN", 40.0f},
        {"CutZoneSpotWidth_R_H_MAX", 15.0f}, {"CutZoneSpotHeightDown_V_MIN", 0.0f},
        {"CutZoneSpotHeightDown_V_MAX", -20.0f}, {"CutZoneSpotHeightDown_H_MIN", -35.0f},
        {"CutZoneSpotHeightDown_H_MAX", 35.0f}, {"HitzoneHitPower", 0.2f}, {"HitzoneSpot_H_MIN", -20.0f},
        {"HitzoneSpot_H_MAX", 20.0f}, {"PowerZoneHitPower", 0.4f}, {"Normal_HitPower", 250.0f},
        {"NormalBuntedSpeed", 70.0f}, {"NormalBuntedAngleL", -35.0f}, {"NormalBuntedAngleR", 35.0f},
        {"NormalBuntedAngleVMax", 15.0f}, {"NormalBuntedAngleVCenter", 0.0f}, {"NormalBuntedAngleVMin", -15.0f},
        {"NormalBuntedFoulPorb", 20.0f}, {"NormalZoneFoulProbBackNet", 0.3f},
        {"FoulBackNetPlusAngleDefaultV", 100.0f}, {"FoulBackNetPlusAngleVMax", 150.0f},
        {"FoulPullPlusAngleDefaultH", -60.0f}, {"FoulPullPlusAngleHMax", -90.0f},
        {"FoulPushPlusAngleDefaultH", 50.0f}, {"FoulPushPlusAngleHMax", 80.0f}, {"HitTimingPull", -25.0f},
        {"HitTimingPush", 20.0f}, {"HitTimingPull_HitPower", -0.15f}, {"HitTimingPush_HitPower", -0.25f},
        {"HitzoneSpot_Random_Min", 5.0f}, {"HitzoneSpot_Random_Max", 35.0f},
        // Where a pulled or pushed ball lands, and the ball's distance areas.
        {"Distance_Pull_Foul_Max", 1.4f}, {"Distance_Pull_Foul_Min", 0.9f}, {"Distance_Pull_Hit", 0.9f},
        {"Distance_Push_Hit", -0.3f}, {"Distance_Push_Foul_Min", -0.3f}, {"Distance_Push_Foul_Max", -0.6f},
        // The pitcher's careless pitches, hit by pitches, passed balls and targets.
        {"PitchingCarelessPitchDefault", 0.02f}, {"PitchingHitByPitchDefault", 0.01f},
        {"PitchingPastballDefault", 0.01f}, {"PitchingCarelessPitchBallPower", 0.8f},
        {"PitchingCarelessPitchBallSpeed", 0.92f}, {"PitchingCarelessPitchBallBreaking", 0.5f},
        {"PitchingFastBallPowerDefault", 0.1f}, {"PitchingBreakingBallPowerDefault", 0.05f},
        {"PitchingBallPowerRand", 0.1f}, {"PitchingBallSpeedRand", 0.06f},
        {"PitchingHitByPitchLocationIncourse", 0.3f}, {"PitchingPastballLAngle", -30.0f},
        {"PitchingPastballRAngle", 30.0f}, {"PitchingPastballPower_Max", 100.0f},
        {"PitchingPastballPower_Min", 60.0f}, {"Pitchig_Extend_Center_Good_Range", 0.04f},
        {"Pitchig_Extend_Side_Good_Range", 0.08f}, {"Pitchig_Extend_Center_Normal_Range", 0.08f},
        {"Pitchig_Extend_Side_Normal_Range", 0.15f}, {"Pitchig_Target_Ratio", 20.0f},
    };
    return values;
}

// Rows that hold their own value at each level instead of scaling, kept as written in the files.
const std::unordered_map<std::string_view, std::array<std::string_view, 5>>& LevelOverrides() {
    // The five strings of a row are indexed directly by level, 0 to 4. They are text rather than
    // floats because they go into the file without passing through Num, which keeps "1.0" and "1"
    // as two different spellings. As in the table above, the keys are matched by exact case.
    static const std::unordered_map<std::string_view, std::array<std::string_view, 5>> rows = {
        {"Swing_CASE1", {"0.9", "0.9", "0.9", "0.9", "0.9"}},
        {"Swing_CASE2", {"0.35", "0.35", "0.35", "0.35", "0.35"}},
        {"Swing_CASE3", {"0.6", "0.6", "0.6", "0.6", "0.6"}},
        {"Swing_CASE4", {"0.15", "0.15", "0.15", "0.15", "0.15"}},
        {"Swing_0B0S", {"0.6", "0.6", "0.6", "0.6", "0.6"}}, {"Swing_0B2S", {"1.2", "1.2", "1.2", "1.2", "1.2"}},
        {"Swing_3B1S", {"1.0", "1.0", "1.0", "1.0", "1.0"}}, {"Swing_3B2S", {"1.3", "1.3", "1.3", "1.3", "1.3"}},
        {"Swing_2B0S", {"0.8", "0.8", "0.8", "0.8", "0.8"}}, {"Swing_3B0S", {"0.3", "0.3", "0.3", "0.3", "0.3"}},
        {"Swing_PITCHING_NORMAL", {"1", "1", "1", "1", "1"}},
        {"Swing_PITCHING_FAIL", {"1.2", "1.2", "1.2", "1.2", "1.2"}},
        {"Swing_PITCHING_NORMAL_BALL", {"1", "1", "1", "1", "1"}},
        {"Swing_PITCHING_FAIL_BALL", {"1.1", "1.1", "1.1", "1.1", "1.1"}},
        {"Swing_LOCATION_CENTER_C", {"1.1", "1.1", "1.1", "1.1", "1.1"}},
        {"Swing_LOCATION_CENTER_H", {"1", "1", "1", "1", "1"}},
        {"Swing_LOCATION_CENTER_L", {"1", "1", "1", "1", "1"}}, {"Swing_LOCATION_IN_C", {"1", "1", "1", "1", "1"}},
        {"Swing_LOCATION_IN_H", {"0.9", "0.9", "0.9", "0.9", "0.9"}},
        {"Swing_LOCATION_IN_L", {"0.9", "0.9", "0.9", "0.9", "0.9"}},
        {"Swing_LOCATION_OUT_C", {"1", "1", "1", "1", "1"}},
        {"Swing_LOCATION_OUT_H", {"0.9", "0.9", "0.9", "0.9", "0.9"}},
        {"Swing_LOCATION_OUT_L", {"0.9", "0.9", "0.9", "0.9", "0.9"}},
        {"Swing_STRIKE_SWING_EYE_MAX", {"1", "1", "1", "1", "1"}},
        {"Swing_BALL_SWING_EYE_MAX", {"1", "1", "1", "1", "1"}},
        {"Swing_BALL_DISTANCE_AREA1", {"0.8", "0.8", "0.8", "0.8", "0.8"}},
        {"Swing_BALL_DISTANCE_AREA2", {"0.5", "0.5", "0.5", "0.5", "0.5"}},
        {"Swing_BALL_DISTANCE_AREA3", {"0.3", "0.3", "0.3", "0.3", "0.3"}},
        {"Swing_BALL_DISTANCE_AREA4", {"0.15", "0.15", "0.15", "0.15", "0.15"}},
        {"Swing_BALL_DISTANCE_AREA5", {"0.05", "0.05", "0.05", "0.05", "0.05"}},
        {"Hit_Focus_NORMAL", {"0.15", "0.15", "0.15", "0.15", "0.15"}},
        {"Hit_Focus_POWER", {"0.08", "0.08", "0.08", "0.08", "0.08"}},
        {"AIPitcherControl_MAX_BEST", {"15", "15", "15", "15", "15"}},
        {"AIPitcherControl_MIN_BEST", {"5", "5", "5", "5", "5"}},
        {"AIPitcherControl_MAX_POWER", {"30", "30", "30", "30", "30"}},
        {"AIPitcherControl_MIN_POWER", {"15", "15", "15", "15", "15"}},
        {"AIPitcherControl_MAX_NORMAL", {"45", "45", "45", "45", "45"}},
        {"AIPitcherControl_MIN_NORMAL", {"50", "50", "50", "50", "50"}},
        {"CenterPitchingRatio", {"3", "3", "3", "3", "3"}},
        {"StrikeZoneDistance1", {"0.05", "0.05", "0.05", "0.05", "0.05"}},
        {"StrikeZoneDistance2", {"0.1", "0.1", "0.1", "0.1", "0.1"}},
        {"StrikeZoneDistance3", {"0.15", "0.15", "0.15", "0.15", "0.15"}},
        {"StrikeZoneDistance4", {"0.2", "0.2", "0.2", "0.2", "0.2"}},
    };
    return rows;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character is taken as unsigned char because std::tolower is undefined for negative
    // values other than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// A plain substring test with no regard for word boundaries: "per" is found in "super" as well.
// The word must be given in lower case, since the text already is.
bool Has(const std::string& lower, std::string_view word) { return lower.find(word) != std::string::npos; }

bool EndsWith(const std::string& lower, std::string_view end) {
    // The size test has to come first: sizes are unsigned, so for a name shorter than the ending
    // the subtraction would wrap around to a huge position and compare would throw.
    return lower.size() >= end.size() && lower.compare(lower.size() - end.size(), end.size(), end) == 0;
}

// What the name measures, in the units the match uses (percent, seconds, metres, degrees).
float BaseByName(const std::string& lower) {
    // The first matching line wins, so the order of these tests is part of the result. "percent"
    // must be caught here, because it also contains "per", which would give 1 further down.
    // Likewise a name with both "prob" and "time" in it counts as a probability and gets 30.
    if (Has(lower, "prob") || Has(lower, "porb") || Has(lower, "protage") || Has(lower, "percent")) return 30.0f;
    // Tested ahead of the plain "time" below, which is part of this word and would give 0.3
    // instead of 0.25.
    if (Has(lower, "swingtime")) return 0.25f;
    // Being above the speed, angle and distance tests, this one decides mixed names:
    // "RunSpeedTime" gets 0.3, not 7.
    if (Has(lower, "time") || Has(lower, "delay")) return 0.3f;
    if (Has(lower, "mps") || Has(lower, "speed")) return 7.0f;
    if (Has(lower, "angle") || Has(lower, "degree")) return 20.0f;
    // "dist" covers "distance" too. A name such as "AngleRange" never gets this far, because the
    // angle test above has already returned 20.
    if (Has(lower, "dist") || Has(lower, "length") || Has(lower, "range")) return 3.0f;
    if (Has(lower, "width") || Has(lower, "height")) return 0.3f;
    if (Has(lower, "stamina") || Has(lower, "fatigue")) return 10.0f;
    if (Has(lower, "ratio") || Has(lower, "rate") || Has(lower, "power") || Has(lower, "per")) return 1.0f;
    return 1.0f;
}

// Rounds to three decimals so the files stay readable.
float Tidy(float value) { return std::round(value * 1000.0f) / 1000.0f; }

}  // namespace

// Takes the exact value when there is one, otherwise multiplies the base value by up to three
// factors and rounds. A member "Foo_Time_Max" that is not in the table starts at 0.3 for "time",
// becomes 0.375 through the _max factor, has no closing digit, and is returned as 0.375. An empty
// name matches no word and comes out as 1.
float RuleValue(std::string_view member) {
    // Table values are returned as they stand, with neither factors nor rounding: Stat_Max is 120,
    // although its ending would otherwise raise it by a quarter.
    if (const auto it = KnownValues().find(member); it != KnownValues().end()) return it->second;
    const std::string lower = Lower(member);
    float value = BaseByName(lower);
    // The underscore is required, so the "Max" in "SpeedMax" changes nothing, while "_Max" counts
    // at the end of a name and, when another underscore follows, in the middle too. The factor is
    // applied once even if both tests hold.
    if (EndsWith(lower, "_max") || Has(lower, "_max_")) value *= 1.25f;
    // Independent of the line above: a name with both parts gets both factors, 1.25 * 0.75 =
    // 0.9375 of its base. For a lone _min, a base of 0.3 becomes 0.225.
    if (EndsWith(lower, "_min") || Has(lower, "_min_")) value *= 0.75f;
    // Numbered members (areas, boundaries, penalties) step upward.
    if (!lower.empty() && std::isdigit(static_cast<unsigned char>(lower.back()))) {
        // Only the last character is read, so the factor runs from 1.0 for a closing 0 to 1.9 for
        // a closing 9. "Area3" gives 1 * 1.3 = 1.3, and "Area12" counts as 2 and gives 1.2.
        value *= 1.0f + 0.1f * static_cast<float>(lower.back() - '0');
    }
    // Halves round away from zero: a swing time with _max is 0.25 * 1.25 = 0.3125 and is returned
    // as 0.313.
    return Tidy(value);
}

// Scales the value that RuleValue has already rounded, then rounds once more: 0.313 at level 0 is
// 0.2504 and becomes 0.25. Stat_Max runs from 96 at level 0 to 144 at level 4. A negative value
// moves further from zero as the level rises, so -0.5 becomes -0.6 at level 4.
float LevelValue(std::string_view member, int level) {
    // One factor per level, indexed without a check, so the level must be 0 to 4. Level 2 has
    // factor 1 and therefore gives the plain rule value.
    static constexpr float scale[] = {0.8f, 0.9f, 1.0f, 1.1f, 1.2f};
    return Tidy(RuleValue(member) * scale[level]);
}

std::string LevelCell(std::string_view member, int level) {
    // The fixed rows are asked first, because the name alone would give another number:
    // "Swing_CASE2" has a base of 1, its closing 2 makes that 1.2, and level 0 would scale it to
    // 0.96, where the row says 0.35. The level is used as an index here too and is not checked.
    if (const auto it = LevelOverrides().find(member); it != LevelOverrides().end()) {
        return std::string(it->second[level]);
    }
    return Num(LevelValue(member, level));
}

}  // namespace GenTables
