#include "mechanism/catching/DLoseBallCatchFunc.h"
#include "mechanism/catching/DLoseBallCatchManager.h"
#include "tests/mechanism/defense/HitCatchFixture.h"

namespace HitCatchTest {

namespace DLoseBallCatchTestLocal {

namespace {

// A ball rolling from the mound toward second along +z at 10 m/s, slowing by 2 m/s².
class LoseBallFixture : public HitCatchFixture {
protected:
    void SetUp() override {
        HitCatchFixture::SetUp();
        LoadMotions("10110,Chase,0.5,0.25,0.45,1,101,0,1,7,0,0,0,0,0,0,0,0,0\n"
                    "20000,ChaseC,0.45,0.25,0.45,1,101,0,1,8,0,0,0,0,0,0,0,0,0\n"
                    "20010,FumbleFront,0.3,0.25,0.45,1,1,0,1,1,0,0,0,0,0,0,0,0,0\n"
                    "20011,FumbleBack,0.4,0.25,0.45,1,1,0,1,1,0,0,0,0,0,0,0,0,0\n"
                    "20012,FumbleFore,0.5,0.25,0.45,1,1,0,1,2,0,0,0,0,0,0,0,0,0\n"
                    "20013,FumbleBack,0.6,0.25,0.45,1,1,0,1,3,0,0,0,0,0,0,0,0,0\n");
        Roll(0, Vector3(0.0f, 0.0f, 18.0f), 0.0f, 0.0f, 10.0f, 2.0f);
        lb = static_cast<DLoseBallCatchManager*>(dm->LOSE_BALL_CATCH_MANAGER());
        ASSERT_NE(lb, nullptr);
    }
    DLoseBallCatchManager* lb = nullptr;
};

TEST_F(LoseBallFixture, MeetingTimeStartsAtTheFirstCandidateAfterTheDelay) {
    struct Case { float delay; bool onPath; float expected; };
    const Case cases[] = {
        {0.0f, true, 1.0f},    // standing where the ball is: never earlier than 1 s
        {2.2f, true, 3.2f},    // the diver's penalty
        {0.0f, false, 10.0f},  // out of reach: 10 s after the delay
        {2.2f, false, 12.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        ClearFielders();
        const Vector3 foot = c.onPath ? Ground(ball->GetPosition(1.0f + c.delay)) : Vector3(-400.0f, 0.0f, -400.0f);
        DPlayer& p = Fielder(Role::ePP_2B, foot);
        EXPECT_FLOAT_EQ(DLoseBallCatchFunc::CalcLoseBallCatchTime(p, *ball, c.delay), c.expected);
    }
}

TEST_F(LoseBallFixture, MeetingTimeWaitsUntilTheRunFitsInTheCandidate) {
    // 12 m to the side of where the ball stops: the first candidate whose run at safe speed fits.
    const Vector3 rest = Ground(ball->GetPosition(20.0f));
    DPlayer& p = Fielder(Role::ePP_SS, rest + Vector3(12.0f, 0.0f, 0.0f));
    const float t = DLoseBallCatchFunc::CalcLoseBallCatchTime(p, *ball, 0.0f);
    const float d = Engine::Vector3::Distance(p.FootStepPos(), ball->GetPosition(t));
    EXPECT_LT(d / p.Safe_Speed_By_Dist(d), t);
    const float earlier = t - 0.5f;
    ASSERT_GE(earlier, 1.0f);
    const float d0 = Engine::Vector3::Distance(p.FootStepPos(), ball->GetPosition(earlier));
    EXPECT_GE(d0 / p.Safe_Speed_By_Dist(d0), earlier);
}

TEST_F(LoseBallFixture, CatchMissChaseUsesTheCatcherRowOrTheCommonRow) {
    struct Case { Role role; int row; };
    const Case cases[] = {{Role::ePP_C, 20000}, {Role::ePP_SS, 10110}, {Role::ePP_CF, 10110}, {Role::ePP_P, 10110}};
    dm->SetCurTime(3.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.role));
        ClearFielders();
        DPlayer& p = Fielder(c.role, Ground(ball->GetPosition(1.0f)));
        lb->SetJuggled(true);
        lb->Setup_CatchMiss(&p, *ball, 0.0f);
        ASSERT_NE(lb->MotionData(), nullptr);
        EXPECT_EQ(lb->MotionData()->ParameterValue, c.row);
        EXPECT_TRUE(lb->SetupDone);
        EXPECT_FALSE(lb->PlayDone);
        EXPECT_TRUE(lb->OnJuggle());  // a catch-miss chase keeps the juggle mark
        EXPECT_EQ(lb->CatchPlayer(), c.role);
        EXPECT_FLOAT_EQ(lb->Time(), 1.0f + 3.0f);  // ball time moved onto the defence clock
        const Vector3 at = ball->GetPosition(1.0f);
        EXPECT_EQ(lb->CatchPos(), Vector3(at.x, 0.0f, at.z));
        EXPECT_EQ(lb->MoveType(), HIT_CATCH_MOVE_TYPE::LOSE_BALL_CHASE);
        EXPECT_EQ(lb->Info().CatchSpeedType, HIT_CATCH_SPEED_TYPE::SafeSpeed);
        EXPECT_FALSE(lb->Info().IsFly);
    }
}

TEST_F(LoseBallFixture, FumbleRowFollowsWhereTheBallPopsOut) {
    // The fielder faces home (-z); the ball rolls toward +z, so it goes behind him, and so on.
    struct Case { Vector3 offset; int row; };
    const Case cases[] = {
        {Vector3(0.0f, 0.0f, -8.0f), 20011},  // ball rolls past him to his back
        {Vector3(0.0f, 0.0f, 30.0f), 20010},  // ball stops in front of him
    };
    dm->SetCurTime(2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ClearFielders();
        DPlayer& p = Fielder(Role::ePP_SS, Ground(ball->GetPosition(1.0f)) + c.offset);
        p.SetRotation(Engine::Quaternion::LookRotation(Vector3(0.0f, 0.0f, -1.0f)));
        lb->SetJuggled(true);
        lb->Setup_Fumble(&p, *ball);
        ASSERT_NE(lb->MotionData(), nullptr);
        EXPECT_EQ(lb->MotionData()->ParameterValue, c.row);
        EXPECT_FALSE(lb->OnJuggle());
        const float t = 0.6f + lb->MotionData()->MotionTime;
        EXPECT_FLOAT_EQ(lb->Time(), t + 2.0f);
        EXPECT_EQ(lb->MoveType(), HIT_CATCH_MOVE_TYPE::NO_MOTION_MOVE);
        const Vector3 at = ball->GetPosition(t);
        EXPECT_EQ(lb->CatchPos(), Vector3(at.x, 0.0f, at.z));
    }
}

TEST_F(LoseBallFixture, ResetEmptiesTheChaseAndAnEmptyRecordReadsAsReachTime) {
    DPlayer& p = Fielder(Role::ePP_C, Vector3(0.0f, 0.0f, 0.0f));
    lb->Setup_CatchMiss_Action(&p, 4.5f, Vector3(2.0f, 1.0f, 3.0f));
    EXPECT_FLOAT_EQ(lb->Time(), 4.5f);
    EXPECT_EQ(lb->CatchPos(), Vector3(2.0f, 0.0f, 3.0f));
    EXPECT_EQ(lb->MotionData()->ParameterValue, 20000);
    lb->SetJuggled(true);
    lb->SetPlayDone(true);
    lb->Reset();
    EXPECT_FALSE(lb->SetupDone || lb->PlayDone || lb->OnJuggle() || lb->HasRecord());
    EXPECT_EQ(lb->MoveType(), HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME);
    lb->Setup_CatchMiss(nullptr, *ball, 0.0f);  // no chaser: nothing set up
    EXPECT_FALSE(lb->SetupDone);
}

}  // namespace

}  // namespace DLoseBallCatchTestLocal

}  // namespace HitCatchTest
