/*
 * Plays prepared throws through release, catch and miss. Throw_Action schedules the motion, sound
 * and release on the defence clock; OnThrowBallStart launches the ball and schedules either
 * OnThrowCatch or OnThrowCatchMiss, which ends the play or leads to the next one. Tests either
 * step the clock or call a stage directly to look at it alone. Effects on the formation, umpires,
 * sound and commentary are recorded as strings, and TakeCalls hands them over and empties the
 * record, so where it is called decides which stage a check covers.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/EventDefenderThrow.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/plays/DNextPlayActions.h"
#include "tests/mechanism/defense/ThrowFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ThrowTest {

namespace DThrowPlayTestLocal {

namespace {

class DThrowPlayTest : public ThrowFixture {
protected:
    // A chosen throw with its reception, from `from` to `to` at `base`, arriving `reach` s after now.
    void Decide(Role from, Role to, MBaseType base, float reach, bool wide = false, bool runCatch = false,
                bool hold = false) {
        DBaseDefenseTimeInfo r = Record(from, to, base, reach);
        r.ThrowError = wide;
        r.ThrowTargetRunCatch = runCatch;
        r.Hold = hold;
        const bool onBase = static_cast<int>(base) < 5;
        thrower->Setup(r, onBase);
        // A fatal assertion returns from this helper only, not from the test that called it, and
        // it needs the helper to return void.
        ASSERT_TRUE(thrower->SetupDone);
        // The thrower has to be set up first. His flight can be longer than the requested reach
        // when the distance demands it, so the catcher is given the resulting times and not the
        // requested ones.
        r.SetReachTime(thrower->Info.RealReachTime);
        r.SetActionStartTime(thrower->Info.BallStartTime);
        catcher->Setup(r, dm->CurTime(), onBase, wide, false, false, HOME_BASE_TAG_TYPE::None, Role::ePP_NONE);
        // Drops what the two setups recorded, so that a test sees only the calls of its own steps.
        TakeCalls();
    }
    static bool Has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

// A motion whose start has passed runs inside Throw_Action, which is why its commentary is
// recorded at once. The sound and the release are still scheduled as usual.
TEST_F(DThrowPlayTest, OverdueMotionStartsInTheSameCallAndADueOneIsScheduled) {
    dm->SetCurTime(2.0f);
    Decide(Role::ePP_SS, Role::ePP_1B, MBaseType::Base1, 1.0f);
    thrower->Info.Time = 1.9f;
    thrower->Throw_Action();
    EXPECT_FALSE(Pending("OnThrowMotionStart"));
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"formation.RemoveReserve(6,0)", "commentary(3)"}));
    EXPECT_TRUE(Pending("ThrowSound"));
    EXPECT_TRUE(Pending("OnThrowBallStart"));
    EXPECT_FLOAT_EQ(dm->InvokedThrowStartTIme, thrower->Info.BallStartTime);

    // A start equal to the current time counts as due and not as overdue: it goes through the
    // schedule, and no commentary is recorded yet.
    thrower->Info.Time = 2.0f;
    thrower->Throw_Action();
    EXPECT_TRUE(Pending("OnThrowMotionStart"));
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"formation.RemoveReserve(6,0)"});
}

TEST_F(DThrowPlayTest, DefenceClockPlaysTheThrowFromMotionToCatch) {
    Decide(Role::ePP_SS, Role::ePP_1B, MBaseType::Base1, 1.2f);
    dm->SetBallHavePlayer(Role::ePP_SS);
    thrower->Throw_Action();
    std::vector<Role> holders;
    // The limit of 200 steps ends the loop if the catch never comes; the checks below then fail
    // instead of the test hanging.
    for (int step = 0; step < 200 && !catcher->PlayDone; ++step) {
        dm->DUpdate(true);
        // Notes a holder only when he differs from the last one, so the list reads as the ball's
        // path: shortstop, nobody during the flight, first baseman.
        if (holders.empty() || holders.back() != dm->BallHavePlayer()) holders.push_back(dm->BallHavePlayer());
    }
    EXPECT_EQ(holders, (std::vector<Role>{Role::ePP_SS, Role::ePP_NONE, Role::ePP_1B}));
    EXPECT_TRUE(thrower->PlayDone);
    const auto calls = TakeCalls();
    const std::vector<std::string> sounds = [&] {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            if (c.rfind("sound", 0) == 0 || c.rfind("commentary", 0) == 0) out.push_back(c);
        }
        return out;
    }();
    // Throw commentary at the motion start, the throw sound before the release, the catch sound.
    EXPECT_EQ(sounds, (std::vector<std::string>{"commentary(3)", "sound(3)", "sound(1)"}));
}

// Calls the release directly, without Throw_Action, so what is pending afterwards was scheduled by
// the release itself.
TEST_F(DThrowPlayTest, ReleaseLaunchesTheBallAndHandsItToNobody) {
    Decide(Role::ePP_SS, Role::ePP_1B, MBaseType::Base1, 1.2f);
    dm->SetBallHavePlayer(Role::ePP_SS);
    thrower->OnThrowBallStart();
    EXPECT_TRUE(thrower->PlayDone);
    EXPECT_EQ(dm->BallHavePlayer(), Role::ePP_NONE);
    EXPECT_TRUE(Pending("OnThrowCatch"));
    EXPECT_NEAR(DueIn("OnAfterThrow"), 1.0f, 1e-5f);
    const auto calls = TakeCalls();
    EXPECT_TRUE(Has(calls, "formation.OnEvent(14)"));
    EXPECT_TRUE(Has(calls, "judge.Rotate(1)"));
    // ActionTime is a point on the defence clock, while DueIn gives the time left, so the current
    // time is added before comparing.
    EXPECT_NEAR(catcher->Info.ActionTime, DueIn("OnThrowCatch") + dm->CurTime(), 1e-5f);
}

// The throw reads the fielders' behaviours through the formation's interface: at first base a
// catcher or right fielder backing up the base may take over the chase of a missed throw.
TEST_F(DThrowPlayTest, MissedThrowAtFirstIsChasedByTheFielderBackingUpTheBase) {
    using Behav = FIELD_FORMATION_BEHAVIOUR;
    // Only the two backup behaviours hand over the chase, and such a fielder starts with no delay.
    // A catcher who covers a near base leaves it to the first baseman, who needs one second.
    const struct {
        Role fielder;
        std::optional<Behav> kind;
        Role chaser;
        float delay;
    } cases[] = {
        {Role::ePP_C, std::nullopt, Role::ePP_1B, 1.0f},
        {Role::ePP_C, Behav::Cover_Near_Base, Role::ePP_1B, 1.0f},
        {Role::ePP_C, Behav::Base_BackUp_1B, Role::ePP_C, 0.0f},
        {Role::ePP_RF, Behav::Base_BackUp_1B_Ready, Role::ePP_RF, 0.0f},
    };
    auto& formation = static_cast<Formation&>(*dm->FIELD_FORMATION_MANAGER());
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.fielder) + (c.kind ? " " + EnumName(*c.kind) : std::string(" no behaviour")));
        // Behaviours stay in the formation until they are removed; without this, one case's
        // fielder would still be backing up the base in the next.
        formation.steps.clear();
        if (c.kind) formation.steps[c.fielder] = {*c.kind, Vector3::zero};
        DInvokeManager::Reset();
        Decide(Role::ePP_SS, Role::ePP_1B, MBaseType::Base1, 1.2f);
        // The ball has to be launched before a chaser can be chosen, because the choice takes the
        // physics of the ball in flight.
        thrower->OnThrowBallStart();
        const BallPhysics* ball = dm->BALL_MANAGER()->ballPhysics();
        ASSERT_NE(ball, nullptr);
        const DThrowPlay::Chaser chosen = thrower->Play().ChooseMissChaser(&F(Role::ePP_1B), MBaseType::Base1, *ball);
        ASSERT_NE(chosen.player, nullptr);
        EXPECT_EQ(chosen.player->DefenseRole(), c.chaser);
        EXPECT_FLOAT_EQ(chosen.delay, c.delay);
    }
}

// At normal speed the catch is timed by the launched ball. At a time scale of 3 it is timed by the
// reach time already stored in the catcher.
TEST_F(DThrowPlayTest, AboveTimeScaleTwoTheCatchKeepsThePlannedReachTime) {
    Decide(Role::ePP_CF, Role::ePP_2B, MBaseType::Base2, 3.0f);
    thrower->OnThrowBallStart();
    const float byBall = DueIn("OnThrowCatch");
    // Removes the catch scheduled by the first throw, so the second reading cannot pick it up.
    DInvokeManager::Reset();
    Decide(Role::ePP_CF, Role::ePP_2B, MBaseType::Base2, 3.0f);
    Engine::Time::SetTimeScale(3.0f);
    thrower->OnThrowBallStart();
    EXPECT_NEAR(DueIn("OnThrowCatch"), catcher->Info.ReachTime - dm->CurTime(), 1e-5f);
    // Shows that the two ways of timing really differ for this throw; if they agreed, the check
    // above would pass whichever one was used.
    EXPECT_GT(std::abs(byBall - DueIn("OnThrowCatch")), 1e-3f);
}

// From the shortstop the wide flag is exchanged for a bounce and the receiver misses. From centre
// field the throw stays wide, aims at the wide spot and is still caught. In both cases the catch
// no longer counts as made on the base.
TEST_F(DThrowPlayTest, WideThrowBouncesAndIsMissedOnlyFromAnInfielder) {
    Decide(Role::ePP_SS, Role::ePP_1B, MBaseType::Base1, 1.5f, true);
    thrower->OnThrowBallStart();
    EXPECT_FALSE(thrower->Info.IsThrowWide);
    EXPECT_TRUE(thrower->Info.IsThrowBound);
    EXPECT_TRUE(catcher->Info.IsCatchMiss);
    EXPECT_FALSE(catcher->Info.IsThrowWide);
    EXPECT_FALSE(catcher->Info.IsOnBaseCatch);
    EXPECT_TRUE(Pending("OnThrowCatchMiss"));
    EXPECT_FALSE(Pending("OnThrowCatch"));
    EXPECT_EQ(catcher->Info.MotionInfo->ParameterValue, 2002);

    // Clears the miss left over from the infielder's throw, which would otherwise make the last
    // Pending check fail.
    DInvokeManager::Reset();
    Decide(Role::ePP_CF, Role::ePP_2B, MBaseType::Base2, 3.0f, true);
    thrower->OnThrowBallStart();
    EXPECT_TRUE(thrower->Info.IsThrowWide);
    EXPECT_EQ(thrower->TargetPos(), Utility::GetBaseThrowWidePos(MBaseType::Base2));
    EXPECT_FALSE(thrower->Info.IsThrowBound);
    EXPECT_FALSE(catcher->Info.IsCatchMiss);
    EXPECT_TRUE(catcher->Info.IsThrowWide);
    EXPECT_FALSE(catcher->Info.IsOnBaseCatch);
    EXPECT_TRUE(Pending("OnThrowCatch"));
    EXPECT_FALSE(Pending("OnThrowCatchMiss"));
    // The receiver leaves his reserved formation to meet the ball.
    EXPECT_TRUE(Has(TakeCalls(), "formation.RemoveReserve(4,1)"));
}

TEST_F(DThrowPlayTest, AimCorrectionOfTheCatchMotionMirrorsForALeftHander) {
    Load<DThrowCatchMotionInfoTBL>("DThrowCatchMotionInfo_Adjust",
                                   "2,TC_Basic,0.4,0.2,0.35,0,0,0,0,0,0,0\n"
                                   "16,TC_Stretch,0.5,0.2,0.35,0,1,0.5,0,0.5,1,0\n");
    // Leaves motion 16 as the only choice, the row that carries the aim correction.
    LoadCatchConditions("1,16,10,0\n");
    std::vector<float> sideways;
    for (bool left : {false, true}) {
        // Roles count from 1 and the array from 0, hence the subtraction.
        actors[static_cast<size_t>(Role::ePP_1B) - 1]->isLeftHand = left;
        DInvokeManager::Reset();
        Decide(Role::ePP_3B, Role::ePP_1B, MBaseType::Base1, 1.5f);
        thrower->OnThrowBallStart();
        const Vector3 plain = (thrower->TargetPos() - F(Role::ePP_3B).ThrowHandPos());
        const Vector3 dir = catcher->BallDir.normalized();
        // The side of the plain line the corrected ball passes on.
        sideways.push_back(plain.x * dir.z - plain.z * dir.x);
        EXPECT_TRUE(Pending("OnThrowCatch"));
    }
    ASSERT_EQ(sideways.size(), 2u);
    EXPECT_GT(std::abs(sideways[0]), 1e-3f);
    // A negative product means opposite signs, so the correction has changed sides with the
    // throwing hand. The check before it rules out a correction close to zero.
    EXPECT_LT(sideways[0] * sideways[1], 0.0f);
}

TEST_F(DThrowPlayTest, RunCatchKeepsItsMotionUnlessItTakesAPickOff) {
    LoadCatchConditions("1,12,10,0\n");
    for (bool hold : {false, true}) {
        SCOPED_TRACE(hold);
        Decide(Role::ePP_P, Role::ePP_1B, MBaseType::Base1, 1.0f, false, true, hold);
        // Set after Decide, so it replaces whatever the setup chose. The release leaves 101 alone
        // for an ordinary throw, but picks again from the table for a pick-off and arrives at 12.
        catcher->Info.MotionInfo = DThrowCatchMotionInfoTBL::GetData(101);
        thrower->OnThrowBallStart();
        EXPECT_EQ(catcher->Info.MotionInfo->ParameterValue, hold ? 12 : 101);
    }
}

TEST_F(DThrowPlayTest, ThirdOutCatchGoesToTheEndMotionWithoutARoundingThrow) {
    Decide(Role::ePP_SS, Role::ePP_1B, MBaseType::Base1, 1.0f);
    // Set after the preparation, so the third out is already on the board when the catch is
    // handled, as if it had been made during the play.
    info->SetOutCount(3);
    thrower->OnThrowBallStart();
    TakeCalls();
    thrower->Play().OnThrowCatch();
    const auto calls = TakeCalls();
    EXPECT_EQ(calls.front(), "sound(1)");
    EXPECT_TRUE(Has(calls, "formation.OnEvent(25)"));
    EXPECT_TRUE(F(Role::ePP_1B).GetParameterBool("ThrowCatchToEndMotion"));
    EXPECT_EQ(dm->BallHavePlayer(), Role::ePP_1B);
    EXPECT_TRUE(catcher->PlayDone);
    EXPECT_TRUE(dm->FirstDefenseAfterCatchDone);
    EXPECT_FALSE(thrower->IsRounding());
}

TEST_F(DThrowPlayTest, CleanEndingCatchPassesTheBallAroundOneSecondLater) {
    info->DefenseControlType = MControlType::AI;
    Decide(Role::ePP_SS, Role::ePP_1B, MBaseType::Base1, 1.0f);
    DRunnerFact batter;
    // An out batter together with a finished runner turn is what makes this a clean ending; the
    // same pair is set up in the next test.
    batter.isOut = true;
    runners.batter = batter;
    play.runnerTurnEnd = true;
    thrower->OnThrowBallStart();
    dm->SetCurTime(1.5f);
    // The release records an umpire turn of its own. It has to be dropped here, or the final check
    // would find that one.
    TakeCalls();
    thrower->Play().OnThrowCatch();
    EXPECT_TRUE(thrower->IsRounding());
    EXPECT_EQ(thrower->ThrowPlayer(), Role::ePP_1B);
    // The rounding throw starts from the time of the catch, 1.5, plus the default delay, and not
    // from the planned reach time.
    EXPECT_FLOAT_EQ(thrower->Time(), 1.5f + DDefine::Default_Rounding_Start_Delay);
    EXPECT_TRUE(catcher->IsRounding());
    EXPECT_EQ(catcher->Receiver(), Role::ePP_2B);
    EXPECT_FALSE(dm->EndSituationOneMoreThrow);
    // No next play is decided: the umpires keep still.
    EXPECT_FALSE(Has(TakeCalls(), "judge.Rotate(1)"));
}

TEST_F(DThrowPlayTest, CleanEndingCatchGrantsOneExtraThrowToAReservedBase) {
    Decide(Role::ePP_SS, Role::ePP_1B, MBaseType::Base1, 1.0f);
    DRunnerFact batter;
    batter.isOut = true;
    runners.batter = batter;
    play.runnerTurnEnd = true;
    // The reserved base is the difference from the test before: with second base waiting for a
    // throw, the ending grants one more play.
    dm->USER_CONTROL_MANAGER()->SetReserveBase(MBaseType::Base2);
    thrower->OnThrowBallStart();
    TakeCalls();
    thrower->Play().OnThrowCatch();
    EXPECT_TRUE(dm->EndSituationOneMoreThrow);
    // The next play was decided: the umpires turn after it.
    EXPECT_TRUE(Has(TakeCalls(), "judge.Rotate(1)"));
}

TEST_F(DThrowPlayTest, MissedThrowAtThirdIsChasedByTheReceiverAfterOneSecond) {
    info->DefenseControlType = MControlType::AI;
    Decide(Role::ePP_C, Role::ePP_3B, MBaseType::Base3, 1.5f);
    thrower->OnThrowBallStart();
    TakeCalls();
    thrower->Play().OnThrowCatchMiss();
    const auto calls = TakeCalls();
    EXPECT_TRUE(Has(calls, "commentary(1)"));
    // The error names the catcher, role 2, as the thrower. The chase goes to role 5, the third
    // baseman who missed the ball, with a delay of one second.
    EXPECT_TRUE(Has(calls, "error.Throw(2,3)"));
    EXPECT_TRUE(Has(calls, "formation.OnEventPlayer(18,5,0,1.000000)"));
    // This event closes the sequence, after the chaser has already been named to the formation.
    EXPECT_EQ(calls.back(), "formation.OnEvent(17)");
    EXPECT_EQ(dm->BallHavePlayer(), Role::ePP_NONE);
    EXPECT_TRUE(catcher->PlayDone);
    EXPECT_EQ(dm->LOSE_BALL_CATCH_MANAGER()->CatchPlayer(), Role::ePP_3B);
}

TEST_F(DThrowPlayTest, ReceivedThrowWaitsForItsThrowerThenPlays) {
    EventDefenderThrow e;
    e.throwPlayerRole = Role::ePP_SS;
    e.throwTargetRole = Role::ePP_1B;
    e.targetBase = MBaseType::Base1;
    e.targetPosition = Utility::GetBasePos(MBaseType::Base1);
    e.fThrowStartTime = 0.1f;
    e.fBallStartTime = 0.6f;
    e.fBallReachTime = 0.9f;
    e.bOnBaseCatch = true;
    e.motionParameter = 11;
    DNextPlayActions actions(*dm);
    {
        Engine::LogCapture log;
        // The shortstop does not hold the ball yet, so the event is put in reservePlay under his
        // role and logged as an error, and neither the throw nor its times are set up.
        actions.OnDefenderThrow(e);
        EXPECT_FALSE(thrower->SetupDone);
        ASSERT_EQ(dm->reservePlay.size(), 1u);
        EXPECT_EQ(dm->reservePlay[0].role, Role::ePP_SS);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    }
    dm->SetBallHavePlayer(Role::ePP_SS);
    actions.OnDefenderThrow(e);
    EXPECT_TRUE(thrower->SetupDone);
    EXPECT_TRUE(catcher->SetupDone);
    EXPECT_EQ(catcher->Receiver(), Role::ePP_1B);
    // The catch time is the release plus the flight: 0.6 + 0.9 = 1.5 s.
    EXPECT_FLOAT_EQ(catcher->Time(), 1.5f);
    EXPECT_NEAR(DueIn("OnThrowBallStart"), 0.6f, 1e-5f);

    // The same event marked as rounding replaces the prepared throw, and the catcher's play counts
    // as done at once, as nothing in the game depends on this catch.
    e.isRounding = true;
    e.motionParameter = 50003;
    actions.OnDefenderThrow(e);
    EXPECT_TRUE(thrower->IsRounding());
    EXPECT_TRUE(catcher->IsRounding());
    EXPECT_TRUE(catcher->PlayDone);
}

}  // namespace

}  // namespace DThrowPlayTestLocal

}  // namespace ThrowTest
