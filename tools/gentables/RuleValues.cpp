#include "tools/gentables/RuleValues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>

namespace GenTables {

namespace {

const std::unordered_map<std::string_view, float>& KnownValues() {
    static const std::unordered_map<std::string_view, float> values = {
        // The statistic limits and the field.
        {"Stat_Max", 120.0f}, {"Stat_Min", 1.0f}, {"Pitching_Distance", 18.44f},
        {"Szone_Width", 0.432f}, {"Szone_Height", 0.6f}, {"Szone_YPos", 0.45f},
        {"SwingZone_Width", 0.9f}, {"SwingZone_Height", 1.0f}, {"PitchingZone_Width", 1.2f},
        {"PitchingZone_Height", 1.4f}, {"Ball_Distance_Area1", 20.0f}, {"Ball_Distance_Area2", 40.0f},
        {"Ball_Distance_Area3", 60.0f}, {"Ball_Distance_Area4", 80.0f}, {"Ball_Area1_Decrease", 0.9f},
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
    };
    return values;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool Has(const std::string& lower, std::string_view word) { return lower.find(word) != std::string::npos; }

bool EndsWith(const std::string& lower, std::string_view end) {
    return lower.size() >= end.size() && lower.compare(lower.size() - end.size(), end.size(), end) == 0;
}

// What the name measures, in the units the match uses (percent, seconds, metres, degrees).
float BaseByName(const std::string& lower) {
    if (Has(lower, "prob") || Has(lower, "porb") || Has(lower, "protage") || Has(lower, "percent")) return 30.0f;
    if (Has(lower, "swingtime")) return 0.25f;
    if (Has(lower, "time") || Has(lower, "delay")) return 0.3f;
    if (Has(lower, "mps") || Has(lower, "speed")) return 7.0f;
    if (Has(lower, "angle") || Has(lower, "degree")) return 20.0f;
    if (Has(lower, "dist") || Has(lower, "length") || Has(lower, "range")) return 3.0f;
    if (Has(lower, "width") || Has(lower, "height")) return 0.3f;
    if (Has(lower, "stamina") || Has(lower, "fatigue")) return 10.0f;
    if (Has(lower, "ratio") || Has(lower, "rate") || Has(lower, "power") || Has(lower, "per")) return 1.0f;
    return 1.0f;
}

// Rounds to three decimals so the files stay readable.
float Tidy(float value) { return std::round(value * 1000.0f) / 1000.0f; }

}  // namespace

float RuleValue(std::string_view member) {
    if (const auto it = KnownValues().find(member); it != KnownValues().end()) return it->second;
    const std::string lower = Lower(member);
    float value = BaseByName(lower);
    if (EndsWith(lower, "_max") || Has(lower, "_max_")) value *= 1.25f;
    if (EndsWith(lower, "_min") || Has(lower, "_min_")) value *= 0.75f;
    // Numbered members (areas, boundaries, penalties) step upward.
    if (!lower.empty() && std::isdigit(static_cast<unsigned char>(lower.back()))) {
        value *= 1.0f + 0.1f * static_cast<float>(lower.back() - '0');
    }
    return Tidy(value);
}

float LevelValue(std::string_view member, int level) {
    static constexpr float scale[] = {0.8f, 0.9f, 1.0f, 1.1f, 1.2f};
    return Tidy(RuleValue(member) * scale[level]);
}

}  // namespace GenTables
