#include "base/EnumNames.h"
#include "tables/motion/DHitCatchCondition.h"
#include "tables/motion/DTagCastMotionConditionTBL.h"
#include "tables/motion/DThrowCatchMotionConditionTBL.h"
#include "tables/motion/DThrowMotionConditionTBL.h"
#include "tools/gentables/Csv.h"
#include "tools/gentables/Tables.h"

#include <string>
#include <utility>
#include <vector>

// The fielders' motions and the conditions that choose them. Numbers group by kind: ground
// catches 1000s, waist 2000s, height 3000s, flies 4000s, line drives 5000s, fence plays 6000s;
// the fixed numbers the fielding asks for by themselves (1, 101, 4001, 10110, 20000, 20010 to
// 20013, 90011 to 90013; throws 1 and the rounding throws; catches of throws 1, 2, 1001, 2001 and
// 2002; tags 1) are all present.
namespace GenTables {

namespace {

using Vesk::Mechanism::HIT_CATCH_CONDITION_TYPE;
using Vesk::Mechanism::TAG_CAST_CONDITION_TYPE;
using Vesk::Mechanism::THROW_CATCH_CONDITION_TYPE;
using Vesk::Mechanism::THROW_CONDITION_TYPE;

template <class E>
using Conditions = std::vector<std::pair<E, int>>;

// The fixed cells, then Count and its pairs by member name.
template <class E>
std::vector<std::string> ConditionRow(std::vector<std::string> fixed, const Conditions<E>& conditions) {
    fixed.push_back(Num(static_cast<int>(conditions.size())));
    for (const auto& [type, param] : conditions) {
        fixed.push_back(EnumName(type));
        fixed.push_back(Num(param));
    }
    return fixed;
}

// One catch motion; the times follow from the motion's kind.
struct HitMotion {
    int number;
    std::string name;
    float time;    // to the catch
    int moveType;  // HIT_CATCH_MOVE_TYPE
    int runMotion = 0;
    bool diving = false;
};

std::vector<std::string> HitMotionRow(const HitMotion& m) {
    const float delay = m.diving ? 0.6f : 0.25f;
    const float end = m.diving ? 1.1f : 0.45f;
    const int rotate = m.diving ? 2 : 1;
    const float startX = m.diving ? 0.4f : 0.0f;
    return {Num(m.number), m.name, Num(m.time), Num(delay), Num(end), "1", Num(m.moveType), Num(m.runMotion),
            Num(rotate), Num(m.number % 10), Num(startX), "0", "0", "0.2", m.runMotion ? "0.5" : "0", "1",
            m.diving ? "0.4" : "0", "1", m.diving ? "1" : "0"};
}

bool HitCatchMotions(const std::filesystem::path& folder) {
    const std::vector<HitMotion> motions = {
        {1, "Catch_Default", 0.5f, 1}, {101, "Catch_Basic", 0.45f, 1},
        {1001, "Ground_Front", 0.55f, 1}, {1002, "Ground_ForeHand", 0.6f, 1}, {1003, "Ground_BackHand", 0.6f, 1},
        {1004, "Ground_Outfield", 0.5f, 2}, {1005, "Ground_Pitcher", 0.4f, 1}, {1006, "Ground_Catcher", 0.45f, 1},
        {1101, "Ground_Run_Front", 0.5f, 6, 1}, {1102, "Ground_Run_ForeHand", 0.55f, 6, 1},
        {1103, "Ground_Run_BackHand", 0.55f, 6, 1}, {1201, "Ground_Dive_ForeHand", 0.7f, 1, 2, true},
        {1202, "Ground_Dive_BackHand", 0.7f, 1, 2, true}, {1203, "Ground_Reach", 0.6f, 1},
        {1301, "Ground_Jump_Throw", 0.65f, 1, 1}, {1302, "Ground_Slide_BackHand", 0.75f, 1, 2, true},
        {2001, "Waist_Front", 0.4f, 1}, {2002, "Waist_ForeHand", 0.45f, 1}, {2003, "Waist_BackHand", 0.45f, 1},
        {2101, "Waist_Run_ForeHand", 0.45f, 6, 1}, {2102, "Waist_Run_BackHand", 0.45f, 6, 1},
        {2201, "Waist_Dive_ForeHand", 0.65f, 1, 2, true}, {2202, "Waist_Dive_BackHand", 0.65f, 1, 2, true},
        {3001, "Height_Front", 0.4f, 1}, {3002, "Height_ForeHand", 0.45f, 1}, {3003, "Height_BackHand", 0.45f, 1},
        {3101, "Height_Run_ForeHand", 0.45f, 6, 1}, {3102, "Height_Run_BackHand", 0.45f, 6, 1},
        {3201, "Height_Jump", 0.55f, 1}, {3202, "Height_Dive_ForeHand", 0.65f, 1, 2, true},
        {3203, "Height_Dive_BackHand", 0.65f, 1, 2, true},
        {4001, "Fly_Basic", 0.6f, 4}, {4002, "Fly_Front", 0.6f, 4}, {4003, "Fly_Back", 0.7f, 5},
        {4004, "Fly_Shade", 0.65f, 4}, {4005, "Fly_Catcher_Foul", 0.7f, 103}, {4006, "Fly_Pitcher", 0.6f, 4},
        {5001, "Line_ForeHand", 0.25f, 8}, {5002, "Line_Center", 0.2f, 9}, {5003, "Line_BackHand", 0.25f, 8},
        {5004, "Line_Dive", 0.45f, 8, 2, true},
        {6001, "Fence_Wall_Catch", 0.6f, 7}, {6002, "Fence_Jump_Catch", 0.7f, 102},
        {6003, "Fence_Rebound", 0.8f, 7}, {6004, "Fence_Linear", 0.7f, 7},
        {10110, "Chase_LoseBall", 0.5f, 101}, {20000, "Chase_LoseBall_Catcher", 0.45f, 101},
        {20010, "Fumble", 0.6f, 1}, {20011, "Fumble_Front", 0.6f, 1}, {20012, "Fumble_ForeHand", 0.6f, 1},
        {20013, "Fumble_BackHand", 0.6f, 1}, {90011, "Dive_Fail", 0.8f, 1, 2, true},
        {90012, "Dive_Fail_ForeHand", 0.8f, 1, 2, true}, {90013, "Dive_Fail_BackHand", 0.8f, 1, 2, true},
    };
    Csv csv;
    for (const HitMotion& m : motions) csv.Row(HitMotionRow(m));
    return csv.Save(folder, "DHitCatchMotionInfo");
}

bool HitCatchConditions(const std::filesystem::path& folder) {
    using T = HIT_CATCH_CONDITION_TYPE;
    using Rows = std::vector<std::pair<int, Conditions<T>>>;
    const std::vector<std::pair<std::string_view, Rows>> tables = {
        {"DHitCatchMotion_Easy_Ground",
         {{1005, {{T::IsPitcher, 1}}}, {1006, {{T::IsCatcher, 1}}}, {1004, {{T::InFielder, 0}}},
          {1001, {{T::Front, 1}}}, {1002, {{T::ForeHand, 1}}}, {1003, {{T::BackHand, 1}}}}},
        {"DHitCatchMotion_Easy_High_Fly",
         {{4005, {{T::IsCatcherFoulFly, 1}}}, {4006, {{T::IsPitcher, 1}, {T::IsFly, 1}}},
          {4002, {{T::Front, 1}, {T::IsFly, 1}}}, {4003, {{T::Back, 1}, {T::IsFly, 1}}}, {4001, {{T::IsFly, 1}}},
          {4004, {{T::IsFly, 1}, {T::Random, 30}}}}},
        {"DHitCatchMotion_Easy_Waist",
         {{2001, {{T::Front, 1}}}, {2002, {{T::ForeHand, 1}}}, {2003, {{T::BackHand, 1}}}}},
        {"DHitCatchMotion_Easy_Height",
         {{3001, {{T::Front, 1}}}, {3002, {{T::ForeHand, 1}}}, {3003, {{T::BackHand, 1}}}}},
        {"DHitCatchMotion_SafeFast_Ground",
         {{1101, {{T::Front, 1}, {T::BallSpeedMin, 20}}}, {1102, {{T::ForeHand, 1}}}, {1103, {{T::BackHand, 1}}}}},
        {"DHitCatchMotion_SafeFast_Waist", {{2101, {{T::ForeHand, 1}}}, {2102, {{T::BackHand, 1}}}}},
        {"DHitCatchMotion_SafeFast_Height", {{3101, {{T::ForeHand, 1}}}, {3102, {{T::BackHand, 1}}}}},
        {"DHitCatchMotion_Tough_Ground",
         {{1201, {{T::ForeHand, 1}, {T::InFielder, 1}}}, {1202, {{T::BackHand, 1}, {T::InFielder, 1}}}, {1203, {}}}},
        {"DHitCatchMotion_Tough_Waist", {{2201, {{T::ForeHand, 1}}}, {2202, {{T::BackHand, 1}}}}},
        {"DHitCatchMotion_Tough_Height",
         {{3201, {{T::BallHeightMin, 2}}}, {3202, {{T::ForeHand, 1}}}, {3203, {{T::BackHand, 1}}}}},
        {"DHitCatchMotion_Dynamic_Ground",
         {{1301, {{T::BackHand, 1}, {T::InFielder, 1}, {T::MinRemainTime, 300}}},
          {1302, {{T::BackHand, 1}, {T::Random, 50}}}}},
        {"DHitCatchMotion_Fence_Play",
         {{6001, {{T::BallHeightMax, 3}}}, {6002, {{T::BallHeightMin, 3}, {T::Jump, 1}}}, {6004, {{T::DistMin, 5}}},
          {6003, {}}}},
        {"DHitCatchMotion_Line_Drive",
         {{5001, {{T::LineDriveForeHand, 1}}}, {5002, {{T::LineDriveCenter, 1}}}, {5003, {{T::LineDriveBackHand, 1}}},
          {5004, {{T::IsOneBoundStopCatch, 0}, {T::Random, 20}}}}},
    };
    for (const auto& [file, rows] : tables) {
        Csv csv;
        int index = 1;
        for (const auto& [result, conditions] : rows) csv.Row(ConditionRow({Num(index++), Num(result)}, conditions));
        if (!csv.Save(folder, file)) return false;
    }
    return true;
}

bool ThrowTables(const std::filesystem::path& folder) {
    struct Throw {
        int number;
        std::string name;
        float time;    // to the release
        int rotate;    // THROW_ROTATE_TYPE
        bool glove = false;
    };
    std::vector<Throw> throws = {
        {1, "Throw_Default", 0.45f, 1},   {11, "Throw_Over", 0.5f, 1},      {12, "Throw_Side", 0.4f, 1},
        {13, "Throw_Under", 0.35f, 1},    {14, "Throw_Jump", 0.55f, 4},     {15, "Throw_Toss", 0.3f, 1},
        {16, "Throw_Glove_Toss", 0.25f, 1, true}, {17, "Throw_Turn", 0.6f, 4}, {18, "Throw_Knee", 0.45f, 1},
        {21, "Throw_Over_2Step", 0.75f, 1}, {22, "Throw_Side_2Step", 0.65f, 1}, {27, "Throw_Turn_2Step", 0.85f, 4},
    };
    // The rounding throws: to first base by direction, then to second.
    for (int k = 3; k <= 9; ++k) throws.push_back({50000 + k, "Rounding_Throw_1B_0" + std::to_string(k), 0.5f, 1});
    for (int k = 1; k <= 7; ++k) throws.push_back({50100 + k, "Rounding_Throw_2B_0" + std::to_string(k), 0.55f, 1});
    Csv info;
    for (const Throw& t : throws) {
        info.Row(
            {Num(t.number), t.name, Num(t.time), "0.3", "0.05", Num(t.rotate), "0", "-1", "1", t.glove ? "1" : "0"});
    }
    if (!info.Save(folder, "DThrowMotionInfo")) return false;

    using T = THROW_CONDITION_TYPE;
    const std::vector<std::pair<std::pair<int, int>, Conditions<T>>> rows = {
        {{15, 15}, {{T::DistMax, 8}, {T::InFielder, 1}}},
        {{16, 16}, {{T::DistMax, 5}, {T::CatchRun, 0}, {T::Random, 30}}},
        {{14, 14}, {{T::CatchRun, 1}, {T::BackHand, 1}}},
        {{17, 27}, {{T::Back, 1}, {T::InFielder, 0}}},
        {{12, 22}, {{T::ForeHand, 1}, {T::InFielder, 1}}},
        {{18, 18}, {{T::HitCatchType, 3}, {T::DistMax, 30}}},
        // The special throws, by throw type; they must come before the row without conditions.
        {{13, 13}, {{T::ThrowType, 1}, {T::DistMax, 35}}},
        {{18, 18}, {{T::ThrowType, 6}, {T::DistMax, 30}}},
        {{16, 16}, {{T::ThrowType, 7}, {T::DistMax, 12}}},
        {{11, 21}, {{T::ThrowType, 11}, {T::DistMin, 20}}},
        // Always holds: the last row, or it would hide every row after it.
        {{11, 21}, {}},
    };
    Csv conditions;
    int index = 1;
    for (const auto& [motion, list] : rows) {
        conditions.Row(ConditionRow({Num(index++), Num(motion.first), Num(motion.second)}, list));
    }
    return conditions.Save(folder, "DThrowMotionCondition");
}

bool ThrowCatchTables(const std::filesystem::path& folder) {
    struct Catch {
        int number;
        std::string name;
        float time;
        bool toMound = false;
    };
    const std::vector<Catch> catches = {
        {1, "ThrowCatch_Default", 0.4f},   {2, "ThrowCatch_Basic", 0.4f},      {11, "ThrowCatch_Front", 0.35f},
        {12, "ThrowCatch_ForeHand", 0.4f}, {13, "ThrowCatch_BackHand", 0.4f},  {14, "ThrowCatch_High", 0.45f},
        {15, "ThrowCatch_Low", 0.45f},     {16, "ThrowCatch_1B_Stretch", 0.5f}, {17, "ThrowCatch_Tag_Ready", 0.35f},
        {18, "ThrowCatch_Relay", 0.3f},    {19, "ThrowCatch_DoublePlay_2B", 0.3f},
        {20, "ThrowCatch_Pitcher", 0.4f, true},
        {1001, "ThrowCatch_Rounding", 0.35f}, {2001, "ThrowCatch_Miss", 0.6f}, {2002, "ThrowCatch_Miss_1B", 0.6f},
        // Catches on the run to the base, each with its own approach.
        {101, "ThrowCatch_Run_Front", 0.4f}, {102, "ThrowCatch_Run_ForeHand", 0.4f},
        {103, "ThrowCatch_Run_BackHand", 0.4f}, {104, "ThrowCatch_Run_Back", 0.45f},
        {105, "ThrowCatch_Run_Hold", 0.35f},
    };
    Csv info;
    for (const Catch& c : catches) {
        const bool shifted = c.number == 16;
        info.Row({Num(c.number), c.name, Num(c.time), "0.2", "0.35", c.number == 18 ? "1" : "0", shifted ? "1" : "0",
                  shifted ? "0.3" : "0", "0", shifted ? "0.5" : "0", "0", c.toMound ? "1" : "0"});
    }
    if (!info.Save(folder, "DThrowCatchMotionInfo")) return false;

    using T = THROW_CATCH_CONDITION_TYPE;
    // Rows at 10000 win only when nothing ranks lower; 10001 never wins.
    const std::vector<std::pair<std::pair<int, int>, Conditions<T>>> rows = {
        {{16, 10}, {{T::Base, 1}, {T::OnBaseCatch, 1}}},
        {{19, 10}, {{T::DoublePlay2B, 1}}},
        {{17, 20}, {{T::TagReadyCatch, 1}}},
        {{18, 20}, {{T::Relay, 1}}},
        {{14, 30}, {{T::HeightMin, 180}}},
        {{15, 30}, {{T::HeightMax, 50}}},
        {{12, 40}, {{T::ForeHand, 1}}},
        {{13, 40}, {{T::BackHand, 1}}},
        {{11, 40}, {{T::Front, 1}}},
        {{11, 10000}, {}},
        {{20, 10001}, {}},
        {{105, 5}, {{T::HoldMoveCatch, 1}}},
        {{101, 6}, {{T::RunCatch, 1}, {T::HoldMoveCatch, 0}, {T::Front, 1}}},
        {{102, 6}, {{T::RunCatch, 1}, {T::HoldMoveCatch, 0}, {T::ForeHand, 1}}},
        {{103, 6}, {{T::RunCatch, 1}, {T::HoldMoveCatch, 0}, {T::BackHand, 1}}},
        {{104, 6}, {{T::RunCatch, 1}, {T::HoldMoveCatch, 0}, {T::Back, 1}}},
    };
    Csv conditions;
    int index = 1;
    for (const auto& [motion, list] : rows) {
        conditions.Row(ConditionRow({Num(index++), Num(motion.first), Num(motion.second)}, list));
    }
    return conditions.Save(folder, "DThrowCatchMotionCondition");
}

bool TagTables(const std::filesystem::path& folder) {
    struct Tag {
        int number;
        std::string name;
        float ready;
        bool withCatch = false;
    };
    // 300s tag at the base (x01 waits there), 1000 to 2999 catch and tag in one, 3000 on at home.
    const std::vector<Tag> tags = {
        {1, "Tag_Default", 0.2f},         {301, "Tag_Base_Wait", 0.15f},        {302, "Tag_Base_Sweep", 0.2f},
        {311, "Tag_Base_ForeHand", 0.2f}, {1001, "Tag_Catch_ForeHand", 0.3f, true},
        {1002, "Tag_Catch_BackHand", 0.3f, true},
        {2001, "Tag_Catch_Front", 0.25f, true}, {3001, "Tag_Home_Block", 0.25f}, {3002, "Tag_Home_Dive", 0.4f},
    };
    Csv info;
    for (const Tag& t : tags) {
        info.Row({Num(t.number), t.name, Num(t.ready), Num(t.ready + 0.1f), t.withCatch ? "0.8" : "0",
                  t.withCatch ? "1" : "0"});
    }
    if (!info.Save(folder, "DTagCastMotionInfo")) return false;

    using T = TAG_CAST_CONDITION_TYPE;
    const std::vector<std::pair<int, Conditions<T>>> rows = {
        {3001, {{T::HomeBase, 1}, {T::HeightMax, 100}}},
        {3002, {{T::HomeBase, 1}}},
        {1001, {{T::ForeHand, 1}, {T::ThrowCatchMotion, 1}}},
        {1002, {{T::BackHand, 1}, {T::ThrowCatchMotion, 1}}},
        {2001, {{T::Front, 1}, {T::ThrowCatchMotion, 1}}},
        {311, {{T::ForeHand, 1}}},
        {302, {{T::Hold2B, 1}}},
        {301, {}},
    };
    Csv conditions;
    int index = 1;
    for (const auto& [motion, list] : rows) conditions.Row(ConditionRow({Num(index++), Num(motion)}, list));
    return conditions.Save(folder, "DTagCastMotionCondition");
}

}  // namespace

bool WriteMotionTables(const std::filesystem::path& folder) {
    return HitCatchMotions(folder) && HitCatchConditions(folder) && ThrowTables(folder) && ThrowCatchTables(folder) &&
           TagTables(folder);
}

}  // namespace GenTables
