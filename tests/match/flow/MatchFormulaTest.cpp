/*
 * Checks the match's rule arithmetic against numbers worked out by hand: strike zone and courses,
 * ratios, statistic gaps, pitch spread, colours, motions, fence rays and screen factors. The
 * shared set-up loads small round rule tables and derives the zone from them, so the expected
 * values can be followed on paper. A test that needs further rules provides and loads its own
 * table before its first call. Many tests walk a list of cases and name the current one with
 * SCOPED_TRACE, so a failure tells which row broke. Changing a number in the set-up moves
 * expectations in several tests at once.
 */
#include "match/hub/MatchUtility.h"

#include "base/Format.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "match/flow/GameUtil.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "tables/card/PlayerPitchStat.h"
#include "tables/define/PlayerDefinePitchTBL.h"
#include "tables/rules/AddPitcherTBL.h"
#include "tables/rules/CorrectionStatVSTBL.h"
#include "tables/rules/CorrectionStatValueTBL.h"
#include "tables/rules/DefaultBatterTBL.h"
#include "tables/rules/DefaultCommonTBL.h"
#include "tables/rules/DefaultPitcherTBL.h"
#include "tests/match/state/MatchFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace MatchFormulaTestLocal {

namespace {

using Match::GameUtil;
using Match::PitchRelease;
using Match::INNING_END_EMOTION_TYPE;
using Match::MatchUtility;
using Vesk::Mechanism::E_PLAYER_POSITION;

// A zone 0.5 wide and 0.6 high from 0.5 up, statistics limited to 20..120, a gap correction
// of -10..10 whose entry i is 50 + i percent, and colour bands at 10, 20, 30, 40, 50.
class MatchFormulaTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // Rows 0 and 1 are the upper and lower statistic limits, so a statistic of 70 lies (70 -
        // 20) / (120 - 20) = 0.5 of the way. The ratio and control tests both build on that half.
        Provide("DefaultCommon", RuleText(DefaultCommonTBL::Count, {{0, 120}, {1, 20}, {3, 0.5f}, {4, 0.6f}, {5, 0.5f}}));
        Load(DefaultCommonTBL::Inst());
        Provide("CorrectionStatValue", RuleText(CorrectionStatValueTBL::Count, {{0, -10}, {1, 10}, {5, 50}, {8, 100}}));
        Load(CorrectionStatValueTBL::Inst());
        std::string steps;
        // 21 rows are needed, one for each whole gap from -10 to 10. A gap g reads entry g + 10,
        // so a gap of 0 reads i = 10, which is 60 percent.
        for (int i = 0; i <= 20; ++i) steps += std::to_string(50 + i) + "," + std::to_string(i - 10) + "\n";
        Provide("CorrectionStatVs", steps);
        Load(CorrectionStatVSTBL::Inst());
        // Rows 102 to 106 hold 1 to 5, the steps the pitch location values are tested around. Rows
        // 108 to 112 hold the hot and cold bands.
        Provide("DefaultBatter", RuleText(DefaultBatterTBL::Count, {{102, 1}, {103, 2}, {104, 3}, {105, 4}, {106, 5},
                                                                    {108, 10}, {109, 20}, {110, 30}, {111, 40},
                                                                    {112, 50}}));
        Load(DefaultBatterTBL::Inst());
        // The zone is computed from the common rules, so this must come after they are loaded; the
        // zone getters used below return its result.
        MatchUtility::CalcStrikeZone();
        // A fixed seed makes the random tests draw the same sequence on each run, so a failure can
        // be repeated.
        Engine::Random::InitState(44);
    }
};

TEST_F(MatchFormulaTest, ZoneEdgesAreBallsButTheStrikeTestTakesLowerEdges) {
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    // The zone is centred on x = 0, so its left edge is -0.5 / 2 = -0.25, while y starts at the
    // lower edge. The vectors compare exactly, without a float tolerance.
    EXPECT_EQ((std::vector<float>{zone.x, zone.y, zone.width, zone.height}),
              (std::vector<float>{-0.25f, 0.5f, 0.5f, 0.6f}));
    EXPECT_FLOAT_EQ(MatchUtility::strikeZoneCenter().y, 0.8f);
    struct Case {
        float x, y;
        bool inside;  // strictly inside
        bool strike;  // lower edges in, upper edges out
    };
    // The edges are x = -0.25 and 0.25, y = 0.5 and 1.1. The two functions differ only on the left
    // and lower edges: (-0.25, 0.8) is a strike but is not inside, while (0.25, 0.8) is neither.
    const Case cases[] = {
        {0.0f, 0.8f, true, true},     {-0.25f, 0.8f, false, true}, {0.25f, 0.8f, false, false},
        {0.0f, 0.5f, false, true},    {0.0f, 1.1f, false, false},  {-0.25f, 0.5f, false, true},
        {0.2499f, 1.0999f, true, true}, {0.3f, 0.8f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(MatchUtility::CheckStrikeZone(c.x, c.y), c.inside);
        EXPECT_EQ(GameUtil::IsStrike({c.x, c.y}), c.strike);
    }
}

TEST_F(MatchFormulaTest, CourseBoundariesBelongToTheMiddle) {
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    // With this zone the dividing lines are x = -0.083 and 0.083, y = 0.9 and 0.7. They are
    // computed from the zone with the same thirds, so that the boundary cases land on the lines
    // themselves.
    const float left = zone.xMin() + zone.width / 3.0f;
    const float right = zone.xMax() - zone.width / 3.0f;
    const float top = zone.yMax() - zone.height / 3.0f;
    const float bottom = zone.yMin() + zone.height / 3.0f;
    struct Case {
        float x, y;
        int course;
    };
    // Courses count from the top left, row by row: row * 3 + column. A point on the left or top
    // line goes to the middle third, but one on the right or bottom line goes to the outer third,
    // hence 5 and 7. Points outside the zone still get a course: (-1, -1) is bottom left, 6.
    const Case cases[] = {
        {-0.2f, 1.0f, 0}, {0.0f, 1.0f, 1},  {0.2f, 1.0f, 2},  {-0.2f, 0.8f, 3}, {0.0f, 0.8f, 4},
        {0.2f, 0.6f, 8},  {left, top, 4},   {right, 0.8f, 5}, {0.0f, bottom, 7}, {-1.0f, -1.0f, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(MatchUtility::GetPitchCourse(c.x, c.y), c.course);
    }
}

TEST_F(MatchFormulaTest, RatiosClampUnlessAskedNot) {
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(10, 20, 25), 1.0f);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(10, 20, 5), 0.0f);
    // The fourth argument turns the clamp off: (25 - 10) / (20 - 10) = 1.5, where the clamped call
    // above stops at 1.
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(10, 20, 25, true), 1.5f);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(10, 20, 5, true), -0.5f);
    // An empty range must give 0 and not divide by zero.
    EXPECT_FLOAT_EQ(MatchUtility::Ratio(10, 10, 10), 0.0f);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio_Stat(10), 0.0f);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio_Stat(70), 0.5f);
    EXPECT_FLOAT_EQ(MatchUtility::Ratio_Stat(130), 1.0f);
    // The statistic 70 is half-way between its limits, so the result is 2 + (4 - 2) * 0.5 = 3.
    EXPECT_FLOAT_EQ(MatchUtility::LerpByStat(2, 4, 70), 3.0f);
}

TEST_F(MatchFormulaTest, RollOfZeroNeverAndOfHundredAlwaysSucceeds) {
    int zeroHits = 0;
    int fullHits = 0;
    // Both ends are rolled many times because a comparison that is off by one would only fail on a
    // rare draw.
    for (int i = 0; i < 500; ++i) {
        zeroHits += MatchUtility::CheckRandomPer100(0) ? 1 : 0;
        fullHits += MatchUtility::CheckRandomPer100(100) ? 1 : 0;
    }
    EXPECT_EQ(zeroHits, 0);
    EXPECT_EQ(fullHits, 500);
}

TEST_F(MatchFormulaTest, GapCorrectionClampsAndRoundsHalvesAwayFromZero) {
    struct Case {
        float p, b, percent;
    };
    // The gap p - b is clamped to -10..10, shifted by 10 and then rounded to an entry. For 50.5
    // against 50 that is 0.5 + 10 = 10.5, entry 11, 61 percent; rounding halves to even would give
    // 60. A gap of -50 is held at -10 and reads entry 0.
    const Case cases[] = {
        {50, 50, 60},     // gap 0: entry 0 - lo
        {50.5f, 50, 61},  // 10.5 rounds up
        {49.5f, 50, 60},  // 9.5 rounds to 10
        {0, 50, 50},      // below the low end
        {100, 0, 70},     // above the high end
        {53, 50, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p) + " vs " + std::to_string(c.b));
        EXPECT_FLOAT_EQ(MatchUtility::CorrectionStatVS(c.p, c.b), c.percent * 0.01f);
    }
}

TEST_F(MatchFormulaTest, InningEndEmotionBySideAndScore) {
    using T = INNING_END_EMOTION_TYPE;
    // The scores are always given as home then away, and isHome chooses whose view decides between
    // winning and losing: 1 to 4 as home and 4 to 1 as away give the same result.
    struct Case {
        int home, away, inningScore;
        bool isHome;
        int inning;
        T expected;
    };
    // A level score counts with the winning group, yet 2 to 2 in inning 9 is not a final win.
    // Among the winning rows an inning score of 1 or 2 is small and 3 is big. With no runs in the
    // inning, trailing by 3 is a big lead and trailing by 1 a small one.
    const Case cases[] = {
        {3, 2, 1, true, 9, T::ON_FINAL_WIN_LOSE_POINT},
        {3, 2, 0, true, 9, T::ON_FINAL_WIN_LOSE_POINT_ZERO},
        {1, 4, 0, true, 5, T::ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO},
        {4, 1, 0, false, 5, T::ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO},
        {1, 2, 0, true, 3, T::ON_LOSE_SMALL_LEAD_LOSE_POINT_ZERO},
        {1, 5, 2, true, 3, T::ON_LOSE_LOSE_POINT},
        {4, 4, 1, true, 5, T::ON_WIN_LOSE_POINT_SMALL_LEAD_CHANGE},
        {5, 1, 1, true, 5, T::ON_WIN_LOSE_POINT_SMALL_BIG_LEAD},
        {3, 1, 2, true, 5, T::ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD},
        {3, 0, 3, true, 5, T::ON_WIN_LOSE_POINT_BIG},
        {2, 2, 0, true, 9, T::ON_WIN_LOSE_POINT_ZERO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.expected));
        EXPECT_EQ(MatchUtility::GetInningEndEmotionType(c.home, c.away, c.inningScore, c.isHome, c.inning), c.expected);
    }
}

TEST_F(MatchFormulaTest, PostInningMotionPicksOnlyItsCandidates) {
    using T = INNING_END_EMOTION_TYPE;
    using Motion = MatchUtility::PSOMotion;
    std::vector<int> leadingDetails;
    // The detail for a leading side is drawn at random, so it takes many draws to see both
    // candidates and to show that no third one turns up.
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(MatchUtility::GetPSOMotionType(T::ON_WIN_LOSE_POINT_BIG, 1, 3, true), (Motion{3, 1}));
        const Motion m = MatchUtility::GetPSOMotionType(T::ON_WIN_LOSE_POINT_ZERO, 3, 1, true);
        EXPECT_EQ(m.commonType, 3);
        leadingDetails.push_back(m.detailType);
    }
    EXPECT_NE(std::find(leadingDetails.begin(), leadingDetails.end(), 1), leadingDetails.end());
    EXPECT_NE(std::find(leadingDetails.begin(), leadingDetails.end(), 2), leadingDetails.end());
    for (int d : leadingDetails) EXPECT_TRUE(d == 1 || d == 2);
    // A losing emotion combined with a leading score has no candidates here and yields the zero
    // motion.
    EXPECT_EQ(MatchUtility::GetPSOMotionType(T::ON_LOSE_LOSE_POINT, 3, 1, true), (Motion{0, 0}));
}

TEST_F(MatchFormulaTest, ZoneColoursByBand) {
    // Adding 0.5 before the cast rounds to the nearest whole number, so float error cannot drop a
    // channel by one. Alpha is scaled by 10, so 4 stands for 0.4 and 8 for 0.8.
    auto rgba = [](const Engine::Color& c) {
        return std::vector<int>{static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                                static_cast<int>(c.b * 255 + 0.5f), static_cast<int>(c.a * 10 + 0.5f)};
    };
    struct Case {
        float v;
        int unit;
        std::vector<int> colour;
    };
    // A value equal to a band limit already belongs to the next unit: 10 gives 2, while 39.9 is
    // still 4. At the last limit, 50, the unit is 6.
    const Case hotCold[] = {
        {5, 1, {60, 60, 255, 4}},    {10, 2, {100, 100, 255, 4}}, {25, 3, {208, 208, 255, 4}},
        {39.9f, 4, {255, 220, 220, 4}}, {45, 5, {255, 142, 142, 4}}, {50, 6, {255, 92, 92, 4}},
    };
    for (const Case& c : hotCold) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(MatchUtility::ConvertUnit_HotCold(c.v), c.unit);
        EXPECT_EQ(rgba(MatchUtility::GetColor_HotCold(c.v)), c.colour);
    }
    const std::vector<float> pitchValues = {0.5f, 1, 2.5f, 3, 4.9f, 5, 9};
    std::vector<int> units;
    for (float v : pitchValues) units.push_back(MatchUtility::ConvertUnit_PitchLocation(v));
    EXPECT_EQ(units, (std::vector<int>{1, 2, 3, 4, 5, 6, 6}));
    // The unit column stays 0 because the loop below compares the colour alone.
    const Case response[] = {
        {0.5f, 0, {255, 255, 255, 8}}, {1, 0, {255, 242, 204, 8}}, {4.9f, 0, {255, 230, 153, 8}},
        {5, 0, {255, 217, 102, 8}},    {7.5f, 0, {255, 255, 0, 8}},
    };
    for (const Case& c : response) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(rgba(MatchUtility::GetColor_PitchResponse(c.v)), c.colour);
    }
}

TEST_F(MatchFormulaTest, HandsAndPositions) {
    // The flag picks which half of the hand value is read, so LTBH is left for true and not for
    // false, and RTLH is the other way round.
    EXPECT_TRUE(MatchUtility::IsLeftHand(true, PlayerHand::LTBH));
    EXPECT_FALSE(MatchUtility::IsLeftHand(false, PlayerHand::LTBH));  // switch hitters bat right
    EXPECT_TRUE(MatchUtility::IsLeftHand(false, PlayerHand::RTLH));
    EXPECT_FALSE(MatchUtility::IsLeftHand(true, PlayerHand::RTLH));
    EXPECT_TRUE(MatchUtility::IsLeftPitch(PlayerPitcherHand::L_Side));
    EXPECT_FALSE(MatchUtility::IsLeftPitch(PlayerPitcherHand::R_Under));
    struct Case {
        PlayerPosition in;
        E_PLAYER_POSITION out;
    };
    // Only the specific pitching roles become the pitcher on the field; the plain P maps to none,
    // as do the designated hitter and the bench.
    const Case cases[] = {
        {PlayerPosition::P, E_PLAYER_POSITION::ePP_NONE},  {PlayerPosition::SP, E_PLAYER_POSITION::ePP_P},
        {PlayerPosition::CP, E_PLAYER_POSITION::ePP_P},    {PlayerPosition::C, E_PLAYER_POSITION::ePP_C},
        {PlayerPosition::RF, E_PLAYER_POSITION::ePP_RF},   {PlayerPosition::DH, E_PLAYER_POSITION::ePP_NONE},
        {PlayerPosition::BENCH, E_PLAYER_POSITION::ePP_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.in));
        EXPECT_EQ(MatchUtility::ConvertPositionType(c.in), c.out);
    }
}

TEST_F(MatchFormulaTest, PitchControlRangeGrowsFromTheCentreAndFoldsBackBeyondTheZone) {
    // Centre 2, border 4, outmost 8; the control addition spans 0..1 (crisis 1..3); a control of
    // 70 is half-way and its gap to 100 reads the 50 % entry.
    Provide("DefaultPitcher", RuleText(DefaultPitcherTBL::Count, {{9, 2}, {10, 4}, {11, 8}}));
    Load(DefaultPitcherTBL::Inst());
    Provide("AddPitcher", RuleText(AddPitcherTBL::Count, {{4, 1}, {5, 0}, {6, 3}, {7, 1}}));
    Load(AddPitcherTBL::Inst());
    struct Case {
        float x, y;
        bool crisis;
        float range;
    };
    // The first factor is the range for the place plus the control addition. At the centre that is
    // 2 + 0.5 = 2.5, times 1.25 and 0.072 = 0.225. In a crisis the addition is half-way between 1
    // and 3, so (2 + 2) * 1.5 * 0.072 = 0.432. The last place is 0.125 past the edge, half of the
    // half-width 0.25, and 6 is half-way between 8 and 4.
    const Case cases[] = {
        {0.0f, 0.8f, false, (2 + 0.5f) * 1.25f * 0.072f},
        {0.0f, 0.8f, true, (2 + 2) * 1.5f * 0.072f},
        {0.25f, 0.8f, false, (4 + 0.5f) * 1.25f * 0.072f},     // on the edge: the border value
        {0.0f, 0.5f, false, (4 + 0.5f) * 1.25f * 0.072f},
        {0.375f, 0.8f, false, (6 + 0.5f) * 1.25f * 0.072f},    // half a zone out: outmost toward border
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + (c.crisis ? " crisis" : ""));
        EXPECT_NEAR(MatchUtility::GetPitchControlRange(c.x, c.y, 70, c.crisis), c.range, 1e-5f);
    }
}

TEST_F(MatchFormulaTest, PitchScatterStaysInTheBandOfItsRelease) {
    Provide("DefaultPitcher", RuleText(DefaultPitcherTBL::Count, {{4, 0.1f}, {5, 0.2f}, {6, 0.3f}, {7, 0.4f}}));
    Load(DefaultPitcherTBL::Inst());
    struct Case {
        PitchRelease release;
        float a, b;
    };
    const Case cases[] = {{PitchRelease::Bad, 0.3f, 0.4f}, {PitchRelease::Normal, 0.2f, 0.3f},
                          {PitchRelease::Good, 0.1f, 0.2f}, {PitchRelease::Perfect, 0.0f, 0.1f},
                          {PitchRelease::Max, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.release));
        // A new capture for each release makes the first warning in it belong to this release.
        Engine::LogCapture log;
        for (int i = 0; i < 100; ++i) {
            // The band is scaled by the range passed in: Bad with 2.0 must land between 0.6 and
            // 0.8 on each axis. The sign is free, which is why absolute values are compared.
            const Engine::Vector2 offset = MatchUtility::CorrectionPitchPos(2.0f, c.release);
            for (float v : {offset.x, offset.y}) {
                EXPECT_GE(std::fabs(v), 2.0f * c.a - 1e-5f);
                EXPECT_LE(std::fabs(v), 2.0f * c.b + 1e-5f);
            }
        }
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).front(),
                  Text::Format("[_PITCHER_] 투구 분포 : {0} ~ {1}", c.a, c.b));
    }
}

TEST_F(MatchFormulaTest, RayTestsAgainstAFenceWall) {
    // A wall 20 m wide and 10 m high whose near face stands at z 99.5, on the visible-collision layer.
    Vesk::Mechanism::RegisterGameObjectLayers();
    Engine::GameObject* wall = Engine::GameObject::Create("Fence");
    wall->SetLayer(13);
    wall->transform()->SetPosition({0, 0, 100});
    // The box is centred on the object, so it spans x -10..10, y -5..5 and z 99.5..100.5.
    wall->AddComponent<Engine::BoxCollider>()->size = {20, 10, 1};
    Engine::Vector3 point;
    // A place in front of the fence is floor, and the point comes back as zero because nothing was
    // hit.
    EXPECT_TRUE(MatchUtility::IsFloor_NotCheckFromSky({3, 0, 90}, point));
    EXPECT_EQ(point, Engine::Vector3::zero);
    EXPECT_FALSE(MatchUtility::IsFloor_NotCheckFromSky({0, 0, 120}, point));
    EXPECT_NEAR(point.z, 99.5f, 1e-4f);
    EXPECT_EQ(point.y, 0.0f);
    // With an explicit start beyond the fence the back face at z 100.5 is met first.
    EXPECT_FALSE(MatchUtility::IsFloor_NotCheckFromSky({0, 0.2f, 110}, {0, 0, 95}, point));  // from behind the fence
    EXPECT_NEAR(point.z, 100.5f, 1e-4f);
    // At z 100 a height of 6 clears the top; at z 80 the same height is not out, as the fence is
    // not yet reached.
    EXPECT_TRUE(MatchUtility::BallOutSide({0, 6, 100}));  // above the wall's top at 5 m
    EXPECT_FALSE(MatchUtility::BallOutSide({0, 6, 80}));
    // The hit lies 1 m up on the near face, so the distance from (0, 0, 80) has a height part of 1
    // and a depth part of 99.5 - 80 = 19.5, about 19.53 in all.
    EXPECT_NEAR(MatchUtility::DistanceFromFenseToPosition({0, 0, 80}), std::sqrt(1.0f + 19.5f * 19.5f), 1e-3f);
    // Nothing in that direction: measured from the ray's start.
    EXPECT_NEAR(MatchUtility::DistanceFromFenseToPosition({-40, 0, 30}), std::sqrt(1.0f + 40 * 40 + 30 * 30), 1e-3f);
}

TEST_F(MatchFormulaTest, GradeSpritesFallBackToF) {
    std::vector<std::string> names;
    // The whole text has to match: "SS" is not taken as "S", and E has no sprite of its own.
    for (const char* grade : {"S", "A", "B", "C", "D", "E", "", "SS"})
        names.push_back(MatchUtility::GetPitchGradeSpriteName(grade));
    EXPECT_EQ(names, (std::vector<std::string>{"ID_B_S", "ID_B_A", "ID_B_B", "ID_B_C", "ID_B_D", "ID_B_F", "ID_B_F",
                                               "ID_B_F"}));
}

TEST_F(MatchFormulaTest, SwingTimingClasses) {
    // Each lower limit belongs to its own class: 0.049 is class 0 and 0.05 is class 1. Values
    // above 1 stay in the last class.
    const std::vector<float> timings = {0.0f, 0.049f, 0.05f, 0.39f, 0.4f, 0.5f, 0.6f, 0.94f, 0.95f, 1.2f};
    std::vector<int> classes;
    for (float t : timings) classes.push_back(GameUtil::ConvertTiming(t));
    EXPECT_EQ(classes, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4}));
}

TEST_F(MatchFormulaTest, IndicatorCountIsTheThresholdsReachedUpToTheLast) {
    Provide("PlayerDefinePitch",
            "1,1,4FB,0,0,anim,3,10,20,30,40,50,0,0,0,0,0,0.5\n"
            "2,5,CRV,0,0,anim,2,10,20,30,0,0,0,0,0,0,0,0.5\n");
    Load(PlayerDefinePitchTBL::Inst());
    using Ind = GameUtil::PitchIndicators;
    // The first three values are equal, so their average is the given number whichever way it is
    // formed.
    auto with = [](int tid, int average) {
        const PlayerPitchStat pitch(tid, {average, average, average, 0, 0, 0});
        return GameUtil::GetPitchDirIndicatorsData(&pitch);
    };
    EXPECT_EQ(with(1, 35), (Ind{3, 3}));
    // 60 reaches all five thresholds but counts 4, because the last one adds nothing. Pitch 2 has
    // three thresholds and so stops at 2.
    EXPECT_EQ(with(1, 60), (Ind{3, 4}));
    EXPECT_EQ(with(1, 5), (Ind{3, 0}));
    EXPECT_EQ(with(1, 10), (Ind{3, 1}));
    EXPECT_EQ(with(2, 99), (Ind{2, 2}));
    EXPECT_EQ(with(9, 35), (Ind{0, 0}));  // no definition row
    EXPECT_EQ(GameUtil::GetPitchDirIndicatorsData(nullptr), (Ind{0, 0}));
}

TEST_F(MatchFormulaTest, ResolutionFactorsAgainstTheReferenceScreen) {
    struct Case {
        int w, h;
        float max, min, toWorld;
    };
    // 1920x720 tells the factors apart: the width gives 1.5, the height 1, and the world factor
    // follows the smaller one.
    const Case cases[] = {{1280, 720, 1, 1, 1}, {2560, 1440, 2, 2, 0.5f}, {1920, 720, 1.5f, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Engine::Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(GameUtil::resolutionMax(), c.max);
        EXPECT_FLOAT_EQ(GameUtil::resolutionMin(), c.min);
        EXPECT_FLOAT_EQ(GameUtil::resolutionToWorld(), c.toWorld);
    }
}

TEST_F(MatchFormulaTest, PitchSpeedForUIRefusesSpeedsAndMissingRows) {
    // No match: nothing to read the pitch from.
    EXPECT_EQ(GameUtil::CalcPitchSpeedForUI(140), 0);
    EXPECT_EQ(GameUtil::CalcPitchSpeedForUI(0), 0);
    EXPECT_EQ(GameUtil::CalcPitchSpeedForUI(-3), 0);
    // The conversion runs from kilometres to miles: 150 * 0.621 is about 93.2 and gives 93.
    EXPECT_EQ(GameUtil::ConvertMileToKM(150), 93);
    EXPECT_EQ(GameUtil::ConvertMileToKM(100), 62);
}

}  // namespace

}  // namespace MatchFormulaTestLocal
