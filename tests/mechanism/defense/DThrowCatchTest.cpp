/*
 * Checks how the receiver's motion is picked from the condition table and how a reception is set
 * up around it. SelectMotion is tried on a hand-made reception, with the table reloaded from short
 * text rows before the choice; the later tests go through the catcher's three ways in: a planned
 * throw, a rounding throw and a received event. In the condition rows the second number is the
 * motion, the third its priority, and the fourth the count of name and value pairs that follow.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/EventDefenderThrow.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/throwing/DThrowCatchFunc.h"
#include "tests/mechanism/defense/ThrowFixture.h"

#include <limits>
#include <map>
#include <set>

namespace ThrowTest {

namespace DThrowCatchTestLocal {

namespace {

using D = DEFENSE_DIRECTION;

class DThrowCatchTest : public ThrowFixture {
protected:
    // A reception at first base from the shortstop.
    DThrowCatchInfo Reception() {
        // Only the fields a choice cannot do without are filled; each test changes what its case
        // is about and leaves the rest at the defaults.
        DThrowCatchInfo c;
        c.Player = &F(Role::ePP_1B);
        c.ThrowPlayer = &F(Role::ePP_SS);
        c.TargetBase = MBaseType::Base1;
        return c;
    }
    int MotionOf(const DThrowCatchInfo& c) {
        // Reads the fixture's thrown as well, so a test that alters it affects later choices until
        // it is reset. No row at all comes back as 0, which is none of the motions expected here.
        const DThrowCatchMotionInfo* m = DThrowCatchFunc::SelectMotion(&c, &thrown);
        return m ? m->ParameterValue : 0;
    }
    DThrowInfo thrown;
};

TEST_F(DThrowCatchTest, FixedRowsForRoundingAndMissedThrows) {
    LoadCatchConditions("1,12,10,0\n");
    struct Case {
        bool rounding, miss, hold;
        MBaseType base;
        int motion;
    };
    // Rounding and missed throws skip the table, whose one row would give 12. A miss gives 2002 at
    // first base and 2001 at second or home, but a reception that holds goes back to the table
    // even when the throw is missed.
    const Case cases[] = {{true, false, false, MBaseType::Base2, 1001}, {false, true, false, MBaseType::Base1, 2002},
                          {false, true, false, MBaseType::Base2, 2001}, {false, true, false, MBaseType::BaseH, 2001},
                          {false, true, true, MBaseType::Base1, 12},    {false, false, false, MBaseType::Base1, 12}};
    for (const Case& c : cases) {
        DThrowCatchInfo r = Reception();
        r.IsRounding = c.rounding;
        r.IsCatchMiss = c.miss;
        r.IsHold = c.hold;
        r.TargetBase = c.base;
        EXPECT_EQ(MotionOf(r), c.motion) << static_cast<int>(c.base) << c.miss << c.hold;
    }
    DThrowCatchInfo noReceiver = Reception();
    noReceiver.Player = nullptr;
    // Without a receiver there is no row, not even the fallback, whether or not the throw is
    // given.
    EXPECT_EQ(DThrowCatchFunc::SelectMotion(&noReceiver, &thrown), nullptr);
    EXPECT_EQ(DThrowCatchFunc::SelectMotion(&noReceiver, nullptr), nullptr);
}

TEST_F(DThrowCatchTest, LowestPriorityWinsAndTiesAtTheBoundAreBothCandidates) {
    // Rows 1 and 2 share priority 10000 and are drawn between, while 10001 on row 3 is already too
    // high. Of 400 draws each should get about 200, so the limit of 100 leaves wide room for
    // chance.
    LoadCatchConditions("1,11,10000,0\n2,12,10000,0\n3,17,10001,0\n");
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[MotionOf(Reception())];
    EXPECT_GT(seen[11], 100);
    EXPECT_GT(seen[12], 100);
    EXPECT_EQ(seen.count(17), 0u);
    // Only the upper end of the draw falls outside the list: the fallback row, rarely.
    EXPECT_LT(seen[2], 10);

    LoadCatchConditions("1,11,10000,0\n2,17,20,0\n3,12,30,0\n");
    // Priority 20 beats 30 and 10000 wherever the row stands in the list, leaving a single
    // candidate and so the same motion each time.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(MotionOf(Reception()), 17);
    // No row holds: row 2.
    LoadCatchConditions("1,11,10,1,Base,3\n");
    EXPECT_EQ(MotionOf(Reception()), 2);
}

TEST_F(DThrowCatchTest, RandomConditionPassesUpToItsParameter) {
    // The draw passes when it is not above the parameter, so 99 lets every value through.
    LoadCatchConditions("1,11,10,1,Random,99\n");
    for (int i = 0; i < 200; ++i) ASSERT_EQ(MotionOf(Reception()), 11);
    LoadCatchConditions("1,11,10,1,Random,0\n");
    int passed = 0;
    for (int i = 0; i < 2000; ++i) passed += MotionOf(Reception()) == 11 ? 1 : 0;
    EXPECT_GT(passed, 0);
    // With 0 only a draw of 0 passes, roughly one in a hundred: about 20 of 2000, with 60 as a
    // generous limit.
    EXPECT_LT(passed, 60);
}

TEST_F(DThrowCatchTest, TagReadyNeverOnTheRunAndHoldMoveOnlyOnTheRun) {
    struct Case {
        const char* row;
        bool run, tag, hold;
        bool chosen;
    };
    // The values 7 and 5 match neither state of the flag. Off the run TagReadyCatch lets 7 pass,
    // while HoldMoveCatch refuses 5 there; on the run TagReadyCatch refuses even when the flag
    // matches.
    const Case cases[] = {
        {"1,17,10,1,TagReadyCatch,1\n", true, true, false, false},
        {"1,17,10,1,TagReadyCatch,0\n", true, false, false, false},
        {"1,17,10,1,TagReadyCatch,7\n", true, false, false, false},
        {"1,17,10,1,TagReadyCatch,1\n", false, true, false, true},
        {"1,17,10,1,TagReadyCatch,7\n", false, false, false, true},
        {"1,17,10,1,HoldMoveCatch,1\n", false, false, true, false},
        {"1,17,10,1,HoldMoveCatch,1\n", true, false, true, true},
        {"1,17,10,1,HoldMoveCatch,0\n", true, false, false, true},
        {"1,17,10,1,HoldMoveCatch,5\n", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        LoadCatchConditions(c.row);
        DThrowCatchInfo r = Reception();
        r.IsRunCatch = c.run;
        r.IsTagNeed = c.tag;
        r.IsHold = c.hold;
        // 17 is the motion of the single row loaded, and a refused row falls back to row 2, so
        // comparing with 17 tells the two apart.
        EXPECT_EQ(MotionOf(r) == 17, c.chosen);
    }
}

TEST_F(DThrowCatchTest, ConditionsOnTheThrowAndTheReception) {
    struct Case {
        const char* row;
        // A plain function pointer, so the cases cannot capture; they work only on the reception
        // and throw passed in.
        void (*set)(DThrowCatchInfo&, DThrowInfo&);
        bool chosen;
    };
    const Case cases[] = {
        {"1,17,10,1,NotOutCatch,0\n",
         [](DThrowCatchInfo&, DThrowInfo& t) { t.IsCatcherNotoutBlockThrow_R = true; },
         true},
        {"1,17,10,1,NotOutCatch,1\n", [](DThrowCatchInfo&, DThrowInfo&) {}, false},
        {"1,17,10,1,DoublePlay2B,1\n", [](DThrowCatchInfo& c, DThrowInfo&) { c.TargetBase = MBaseType::Base2; }, true},
        {"1,17,10,1,DoublePlay2B,1\n",
         [](DThrowCatchInfo& c, DThrowInfo& t) {
             // A throw to second normally counts as a double play, but not when it is the
             // catcher's throw on a steal.
             c.TargetBase = MBaseType::Base2;
             t.IsCatcherStealThrow = true;
         },
         false},
        {"1,17,10,2,HeightMin,100,HeightMax,150\n", [](DThrowCatchInfo& c, DThrowInfo&) { c.Height = 120; }, true},
        {"1,17,10,1,HeightMin,100\n", [](DThrowCatchInfo& c, DThrowInfo&) { c.Height = 99; }, false},
        {"1,17,10,1,MinCatchTime,500\n",
         [](DThrowCatchInfo& c, DThrowInfo&) {
             // 2.0 - 1.5 leaves 0.5 s, exactly the 500 ms in the row: the minimum itself is
             // enough.
             c.ActionTime = 2.0f;
             c.CatchAnimationStartTime = 1.5f;
         },
         true},
        {"1,17,10,1,RunnerReachRemainTimeMax,200\n", [](DThrowCatchInfo&, DThrowInfo&) {}, false},
        {"1,17,10,1,BangBangPlayAtHome,0\n", [](DThrowCatchInfo&, DThrowInfo&) {}, true},
        {"1,17,10,1,BangBangPlayAtHome,4\n",
         [](DThrowCatchInfo& c, DThrowInfo&) { c.BangBangPlayAtHomeType = HOME_BASE_TAG_TYPE::Home_Base_Tag_Long_1; },
         true},
        {"1,17,10,1,Front,0\n", [](DThrowCatchInfo& c, DThrowInfo&) { c.Dir = D::Front; }, false},
        {"1,17,10,1,WideFront,1\n", [](DThrowCatchInfo& c, DThrowInfo&) { c.DetailDir = D::Front_BackHand; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        LoadCatchConditions(c.row);
        DThrowCatchInfo r = Reception();
        // The throw belongs to the fixture, so flags set by the case before must be wiped first.
        thrown = DThrowInfo();
        c.set(r, thrown);
        EXPECT_EQ(MotionOf(r) == 17, c.chosen);
    }
}

TEST_F(DThrowCatchTest, TagCatchWithoutRunnerTakesTheSideByHand) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left);
        // Actors stand in role order starting from 1, hence the index one below the role.
        actors[static_cast<size_t>(Role::ePP_2B) - 1]->isLeftHand = left;
        DBaseDefenseTimeInfo r = Record(Role::ePP_C, Role::ePP_2B, MBaseType::Base2, 1.8f);
        r.tagNeed = true;
        catcher->Setup(r, dm->CurTime(), true, false, true, false, HOME_BASE_TAG_TYPE::None, Role::ePP_NONE);
        ASSERT_TRUE(catcher->SetupDone);
        EXPECT_EQ(catcher->Info.Dir, left ? D::BackHand : D::ForeHand);
        // With no runner ahead the margin is the largest float, so any comparison sees ample time.
        EXPECT_EQ(catcher->Info.TimeDiffWithRunner, std::numeric_limits<float>::max());
        EXPECT_TRUE(F(Role::ePP_2B).GetParameterBool("ThrowCatchToEndMotion"));
    }
    // A runner heading there gives the time left over.
    DRunnerFact runner;
    runner.foot = Utility::GetBaseNearPos(MBaseType::Base2) + Vector3{0, 0, -10};
    runner.speed = 5.0f;
    runners.ahead[MBaseType::Base2] = runner;
    DBaseDefenseTimeInfo r = Record(Role::ePP_C, Role::ePP_2B, MBaseType::Base2, 1.8f);
    catcher->Setup(r, dm->CurTime(), true, false, false, false, HOME_BASE_TAG_TYPE::None, Role::ePP_NONE);
    // The runner needs 10 / 5 = 2.0 s and the ball 1.8 s, so 0.2 s remains; a positive margin
    // means the ball is there first.
    EXPECT_NEAR(catcher->Info.TimeDiffWithRunner, 10.0f / 5.0f - 1.8f, 1e-4f);
}

TEST_F(DThrowCatchTest, MotionRowSetsTheReceiversTimes) {
    LoadCatchConditions("1,12,10,0\n");
    DBaseDefenseTimeInfo r = Record(Role::ePP_SS, Role::ePP_1B, MBaseType::Base1, 1.2f);
    catcher->Setup(r, dm->CurTime(), true, false, false, false, HOME_BASE_TAG_TYPE::None, Role::ePP_NONE);
    const DPlayer& receiver = F(Role::ePP_1B);
    EXPECT_EQ(catcher->Info.MotionInfo->ParameterValue, 12);
    EXPECT_EQ(receiver.GetParameter("ThrowCatchType"), 12);
    EXPECT_TRUE(receiver.IsThrowCatchState);
    // The first two times add the delays of the motion's row to the reach time, giving 1.4 and
    // 1.55. The third adds a shared constant, whatever the motion.
    EXPECT_NEAR(receiver.CatchDelayEndTime, 1.2f + 0.2f, 1e-5f);
    EXPECT_NEAR(receiver.EndMotionTime, 1.2f + 0.35f, 1e-5f);
    EXPECT_NEAR(receiver.ThrowCatchToThrowMotionEndTime, 1.2f + DDefine::Throw_Catch_Delay, 1e-5f);
    EXPECT_EQ(catcher->AttachType(), BallAttachType::Glove);
    EXPECT_EQ(catcher->Receiver(), Role::ePP_1B);
}

TEST_F(DThrowCatchTest, RoundingReceptionIsPlayedAtOnceNoSoonerThanTheFloor) {
    catcher->Setup_Rounding(&F(Role::ePP_SS), &F(Role::ePP_2B), 3.0f);
    EXPECT_TRUE(catcher->SetupDone);
    // Already played when the set up returns, so no separate call to start it is needed.
    EXPECT_TRUE(catcher->PlayDone);
    EXPECT_EQ(catcher->Info.MotionInfo->ParameterValue, 1001);
    // For these two fielders the lower limit decides: the reach time is the 3.0 passed in plus
    // that minimum.
    EXPECT_FLOAT_EQ(catcher->Time(), 3.0f + DDefine::Rounding_Speed_Min_Time);
}

TEST_F(DThrowCatchTest, ReceivedReceptionReadsTheFlagWordAndFallsBackToRowOne) {
    EventDefenderThrow e;
    e.throwPlayerRole = Role::ePP_SS;
    e.throwTargetRole = Role::ePP_1B;
    e.targetBase = MBaseType::Base1;
    e.fBallStartTime = 0.5f;
    e.fBallReachTime = 0.7f;
    e.bTargetRunCatch = true;
    // Several facts about the reception travel as single bits of one int. The catch on the run has
    // a field of its own above.
    e.catchMotionParameter = 1 | 16 | 4096 | 131072;
    // Loaded before the set up and holding row 1 alone, so the usual fallback to row 2 finds
    // nothing and row 1 is taken.
    Load<DThrowCatchMotionInfoTBL>("DThrowCatchMotionInfo_NoTwo", "1,TC_Default,0.4,0.2,0.35,0,0,0,0,0,0,0\n");
    catcher->Setup_By_Network(e);
    ASSERT_TRUE(catcher->SetupDone);
    const DThrowCatchInfo& c = catcher->Info;
    // The event's reach time counts from the ball's start, so 0.5 + 0.7 gives 1.2.
    EXPECT_FLOAT_EQ(c.ReachTime, 1.2f);
    EXPECT_TRUE(c.IsTossCatch);
    EXPECT_FALSE(c.IsTagNeed);
    EXPECT_TRUE(c.IsRunCatch);
    EXPECT_EQ(c.Dir, D::ForeHand);
    EXPECT_EQ(c.DetailDir, D::BackHand);
    EXPECT_EQ(c.MotionInfo->ParameterValue, 1);
}

}  // namespace

}  // namespace DThrowCatchTestLocal

}  // namespace ThrowTest
