/*
 * Checks how the slice table turns a hit's angles and speed into a bend angle and a start rate,
 * and how a bounce's steepness scales the material's damping. The slice functions read a shared
 * table, which the fixture fills before each test and zeroes afterwards. They also report each
 * step to the info log, so the Korean texts are compared too. The damping test stands apart and
 * needs only a BallPhysics component.
 */
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/ball/BallPhysicsUtil.h"
#include "tables/ball/SliceBattedBallTBL.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BallSliceTestLocal {

namespace {

// Ratios chosen so every branch gives its own value; band 3 starts above band 2's end.
constexpr float SliceValues[28] = {10,  60,  25,  -10, 0.4f, 1,   0.3f, -45, 0,   45,   1.5f, 0.5f, 1,   450,
                                   330, 150, 1.2f, 1,  0.5f, 250, 0,    0.3f, 380, 250, 0.5f, 1000, 400, 0.7f};

class BallSlice : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        // The table is a singleton, so TearDown writes zeros over these rows to keep them out of
        // other tests.
        for (int i = 0; i < 28; ++i) SliceBattedBallTBL::Inst().AddData(i, SliceValues[i]);
    }
    void TearDown() override {
        for (int i = 0; i < 28; ++i) SliceBattedBallTBL::Inst().AddData(i, 0);
        Engine::Debug::SetConsoleEnabled(true);
    }
};

TEST_F(BallSlice, SliceAngleMultipliesTheThreeRatios) {
    struct Case {
        float lh, lr, force;
        bool left;
        float slice;
    };
    // Each ratio is interpolated between table points and held at the ends. In the first row 42.5
    // lies halfway from 25 to 60, giving 0.7; 390 halfway from 330 to 450, giving 1.1; and -22.5
    // halfway from 0 to -45, giving 1.0; the slice is 7.7. A left-handed batter swaps the sides,
    // and the last row lies past all three ends.
    for (const Case c : {Case{42.5f, -22.5f, 390, false, 10 * 0.7f * 1.1f * 1.0f},
                         Case{7.5f, 22.5f, 240, true, 10 * 0.65f * 0.75f * 1.0f},
                         Case{25, 0, 330, false, 10 * 1.0f * 1.0f * 0.5f},
                         Case{25, 45, 330, false, 10 * 1.0f * 1.0f * 1.0f},
                         Case{25, -45, 330, true, 10 * 1.0f * 1.0f * 1.0f},
                         Case{90, -90, 1000, false, 10 * 0.4f * 1.2f * 1.5f}}) {
        EXPECT_NEAR(BallPhysicsUtil::CalculateHitBallSliceValue(c.lh, c.lr, c.force, c.left), c.slice, 1e-4f)
            << c.lh << " " << c.lr << " " << c.force << " " << c.left;
    }
}

TEST_F(BallSlice, StepsGoToTheDebugLogOnly) {
    Engine::LogCapture log;
    // All inputs sit on their reference points, where the texts show that an equal value takes the
    // smaller or slower branch.
    EXPECT_FLOAT_EQ(BallPhysicsUtil::CalculateHitBallSliceValue(25, 0, 330, false), 5.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Warning), 0u);
    EXPECT_EQ(log.Messages(Engine::LogType::Info),
              (std::vector<std::string>{
                  "슬라이스 계산 1 / 상하 각도가 기준각보다 작다.",
                  "상하 각에 의한 비율값은 1이다. (각도25 (각도 비율은 1), 기준각 : 25 (1) 최소각 : -10 (0.3)",
                  "슬라이스 계산 2 / 타구 속도가 기준 속도보다 느리다.",
                  "타구 속도에 의한 비율값은 1이다. (속도330 (속도 비율은 1), 기준 속도 : 330 (1) 최소 속도 : 150 (0.5)",
                  "슬라이스 계산 3 / 우타 밀어치기 각도다.",
                  "밀어치기 각도 의한 비율값은 0.5이다. (타구 각도0 (각도 비율은 0), 기준 각도 : 0 (0.5) 최대 각도 : 45 (1)",
                  "최종 타구 슬라스 각도값은 5이다. 기준 각도 : 10 * 상하각에 의한 비율 : 1 * 타구 속도에 의한 비율 : 1*  "
                  "좌우각에 의한 비율 : 0.5"}));
    // Without clearing, the count of seven below would include the lines of the first call.
    log.Clear();
    BallPhysicsUtil::CalculateHitBallSliceValue(30, 10, 400, true);
    const auto lines = log.Messages(Engine::LogType::Info);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "슬라이스 계산 1 / 상하 각도가 기준각보다 크다.");
    EXPECT_EQ(lines[2], "슬라이스 계산 2 / 타구 속도가 기준 속도보다 빠르다.");
    EXPECT_EQ(lines[4], "슬라이스 계산 3 / 좌타 당겨치기 각도다.");
}

TEST_F(BallSlice, StartRateBandsIncludeTheirLowerBoundOnly) {
    struct Case {
        float force, rate;
    };
    // Band 1 moves from its own 0.3 to band 2's 0.5, so 125 gives 0.4. Band 2 stays at 0.5, and
    // band 3 moves from 0.5 to 0.7, so 700 gives 0.6. 380 falls between band 2's open end and band
    // 3's start at 400 and gives 0, as do values outside the table.
    for (const Case c : {Case{125, 0.4f}, Case{250, 0.5f}, Case{379.9f, 0.5f}, Case{380, 0}, Case{700, 0.6f},
                         Case{1000, 0}, Case{-1, 0}}) {
        EXPECT_NEAR(BallPhysicsUtil::CalculateHitBallSliceTimeRate(c.force), c.rate, 1e-5f) << c.force;
    }
    Engine::LogCapture log;
    BallPhysicsUtil::CalculateHitBallSliceTimeRate(300);
    EXPECT_EQ(log.Messages(Engine::LogType::Info),
              (std::vector<std::string>{"타구 속도가 300이기 때문에 변곡점 2구간에 속한다. 기준 변곡점값은 0.5 이다."}));
}

TEST(BallAtten, SteepnessBandsScaleTheMaterial) {
    Engine::Application::Reset();
    BallPhysics& physics = *Engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
    struct Case {
        float lh;
        bool fence;
        float factor;
    };
    // The sign of the angle does not count: 7.5 degrees is half of a 15 degree band that drops by
    // 0.14, so 0.98 becomes 0.91. For a fence the angle is measured from 90, so 80 counts as 10.
    for (const Case c : {Case{0, false, 0.98f}, Case{-7.5f, false, 0.91f}, Case{22.5f, false, 0.70f},
                         Case{60, false, 0.42f}, Case{90, false, 1.0f}, Case{80, true, 0.98f - 0.14f * 10 / 15}}) {
        EXPECT_NEAR(physics.CalcAttenValue(c.lh, 0.5f, c.fence), c.factor * 0.5f, 1e-4f) << c.lh << " " << c.fence;
    }
    physics.IsAIRResist = true;
    // With air resistance on, the material's value comes back unscaled.
    EXPECT_EQ(physics.CalcAttenValue(40, 0.5f, false), 0.5f);
    Engine::Application::Reset();
}

}  // namespace

}  // namespace BallSliceTestLocal
