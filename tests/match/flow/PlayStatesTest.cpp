/*
 * Enters single match states on a running play module and checks what each entry and timed step
 * does: which calls go out and in what order, how the match info changes and which state follows.
 * Enter sets a state and Step runs an update, while the fixture's recorders write calls to sound,
 * UI, acts, offense, defense and judge as text lines. Lines picks out those a test cares about,
 * and Take drops the ones left from its preparation. Tests skip long waits by writing the play
 * timer just before a Step.
 */
#include "match/flow/BasePlayModule.h"

#include "engine/loop/Time.h"
#include "match/acts/GameForceSystem.h"
#include "match/hub/GameManager.h"
#include "tests/match/flow/PlayFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PlayStatesTestLocal {

namespace {

using FlowTest::PlayFixture;
using FlowTest::RecDirection;
using Match::ControlType;
using Match::HitResult;
using Match::TurnResult;
using S = Match::GameStateType;
using Seq = std::vector<std::string>;

class PlayStates : public PlayFixture {
protected:
    // The side makes its own decisions on this client.
    void Computer(Match::Team* team) {
        info().SetMainClient(true);
        team->controlType = ControlType::AI;
    }
};

TEST_F(PlayStates, EntryClearsTheCutSceneButForControlAndScore) {
    struct Case {
        S state;
        bool clears;
    };
    for (const Case& c : {Case{S::Wait, true}, Case{S::TeamIntro, true}, Case{S::Hold, true}, Case{S::Control, false},
                          Case{S::Score, false}}) {
        SCOPED_TRACE(EnumName(c.state));
        // The counter is static and keeps growing, so the difference across one entry is compared,
        // not the total.
        const int before = RecDirection::clears;
        Enter(c.state);
        EXPECT_EQ(RecDirection::clears - before, c.clears ? 1 : 0);
    }
}

TEST_F(PlayStates, UpdateHandlersStopWithTheTimer) {
    Enter(S::Ready2Hit);
    EXPECT_FLOAT_EQ(info().pitchAndStealTime, 5.0f);
    // Entry sets the time to 5 seconds, and with the timer inactive a Step must leave it
    // untouched.
    module->playTimer().Active(false);
    Step();
    EXPECT_FLOAT_EQ(info().pitchAndStealTime, 5.0f);
}

TEST_F(PlayStates, PitchAndStealTimeRunsDownPastZero) {
    Enter(S::Ready2Hit);
    for (int i = 0; i < 300; ++i) Step();  // six seconds of fixed steps
    EXPECT_LT(info().pitchAndStealTime, 0.0f);
    // Five seconds less 300 steps ends about one second below zero, so the value is not held at 0.
    // The tolerance allows for the rounding of 300 small float subtractions.
    EXPECT_NEAR(info().pitchAndStealTime, 5.0f - 300 * Engine::Time::fixedDeltaTime(), 1e-3f);
}

TEST_F(PlayStates, CrowdSoundFollowsTheFullCount) {
    struct Case {
        int balls;
        int strikes;
        Seq crowd;
    };
    // Three balls and two strikes are the full count, which plays 30; one strike or one ball fewer
    // plays 29. Each entry first stops the other crowd sound, so the two do not overlap.
    const Case cases[] = {
        {3, 2, {"Sound.Stop:CrowdIdle", "Sound.Play:30"}},
        {3, 1, {"Sound.Stop:CrowdIdleFullcount", "Sound.Play:29"}},
        {2, 2, {"Sound.Stop:CrowdIdleFullcount", "Sound.Play:29"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balls) + "-" + std::to_string(c.strikes));
        info().ballCount(c.balls);
        info().strikeCount(c.strikes);
        sound->cheering = true;  // keeps the strike-out cheer out of the lines
        // The check expects exactly one stop and one play, so lines from the setup or the previous
        // case have to go first.
        FlowTest::Take();
        Enter(S::Ready2Hit);
        EXPECT_EQ(Lines({"Sound.Stop:Crowd", "Sound.Play:29", "Sound.Play:30"}), c.crowd);
    }
}

TEST_F(PlayStates, ForcedSequenceSkipsTheComputersDecisionsButNotTheLeads) {
    Computer(mgr->attackTeam());
    Computer(mgr->defenseTeam());
    Enter(S::Ready2Hit);
    EXPECT_EQ(Lines({"Acts.", "Defense.Ready2Hit"}),
              (Seq{"Acts.Lead", "Acts.StealAI", "Acts.HoldAI", "Defense.Ready2Hit(-1)"}));
    // With the forced sequence running, StealAI and HoldAI drop out of the entry, while Lead and
    // the defense's call remain.
    mgr->gameForce()->Start();
    Enter(S::Ready2Hit);
    EXPECT_EQ(Lines({"Acts.", "Defense.Ready2Hit"}), (Seq{"Acts.Lead", "Defense.Ready2Hit(-1)"}));
}

TEST_F(PlayStates, TieBreakRunnersArePlacedBeforeTheFirstBatter) {
    info().isTieBreaking = true;
    info().SetInning(10);
    info().SetInningType(Match::InningType::Bottom);
    Enter(S::PitcherAdmission);
    FlowTest::Take();
    Enter(S::BatterAdmission);
    // Old runners are cleared before new ones are created, since clearing later would remove those
    // just placed. The runner for second base comes before the one for first, and the batter is
    // last.
    EXPECT_EQ(Lines({"Offense.ClearRunner", "Players."}),
              (Seq{"Offense.ClearRunner(-1)", "Players.CreateRunner:ePP_RUNNER_2B,1100",
                     "Players.CreateRunner:ePP_RUNNER_1B,1101", "Players.CreateBatter"}));

    info().isTieBreaking = false;
    Enter(S::PitcherAdmission);
    FlowTest::Take();
    Enter(S::BatterAdmission);
    EXPECT_EQ(Lines({"Offense.ClearRunner", "Players."}), (Seq{"Players.CreateBatter"}));
}

TEST_F(PlayStates, OrderedWalkEndsThePitchWithoutThrowingIt) {
    Computer(mgr->attackTeam());
    // Having Balls as the result before the pitch starts is what orders the walk.
    info().SetHitResult(HitResult::Balls);
    Enter(S::ThrowStart);
    Step();
    ASSERT_NE(mgr->defenseTeam()->pitcher(), nullptr);
    // The filter names both throw-motion calls although neither is expected, so one made by
    // mistake would show up. A single Step leads from ThrowStart to ThrowEnd without a throw.
    EXPECT_EQ(Lines({"UI.Enter", "Acts.ResetRunner", "Offense.PitcherThrowMotionStart", "Defense.PitcherThrowMotionStart",
                     "Offense.BaseOnBalls"}),
              (Seq{"Acts.ResetRunner", "UI.Enter:ThrowStart", "Offense.BaseOnBalls(-1)", "Acts.ResetRunner",
                     "UI.Enter:ThrowEnd"}));
    EXPECT_EQ(mgr->defenseTeam()->pitcher()->pitchCount, 0);
    // The walk is kept, not recomputed from a pitch that never crossed the zone.
    EXPECT_EQ(info().hitResult(), HitResult::Balls);
    EXPECT_TRUE(info().isIBB());
    EXPECT_EQ(info().turnResult(), TurnResult::IntentionalWalk);
}

TEST_F(PlayStates, WildPitchEntersThrowEndAndThenTheWildPitchInOneStep) {
    info().SetAttackThrowEnd(true);
    Pitch(CarelessPitchType::WildPitch);
    info().SetHitResult(HitResult::Ball);
    Enter(S::Throw);
    FlowTest::Take();
    Step();
    // The order shows two entries in one Step. ThrowEnd is reported to the UI before the
    // wild-pitch calls, and ThrowWildPitch after them, because that state sends its events before
    // its UI notice.
    EXPECT_EQ(Lines({"UI.Enter", "Say:WildPitch", "Defense.WildPitch", "Judge.WildPitch", "Offense.WildPitch"}),
              (Seq{"Say:WildPitch", "UI.Enter:ThrowEnd", "Defense.WildPitch(-1)", "Judge.WildPitch(None,0)",
                     "Offense.WildPitch(-1)", "UI.Enter:ThrowWildPitch"}));
    // Control is requested but not entered yet, so the next state is read instead of the current
    // one.
    EXPECT_EQ(mgr->GetNextGameState(), S::Control);
    EXPECT_TRUE(module->enableStealCam());
}

TEST_F(PlayStates, WildPitchWithThreeOutsOnlyTellsTheRunners) {
    // With the side already out, the defense and the judge get no call, no next state is requested
    // and the steal camera stays off.
    info().SetOutCount(3);
    info().SetHitResult(HitResult::Ball);
    Enter(S::ThrowWildPitch);
    EXPECT_EQ(Lines({"Defense.WildPitch", "Judge.WildPitch", "Offense.WildPitch"}), (Seq{"Offense.WildPitch(-1)"}));
    EXPECT_EQ(mgr->GetNextGameState(), S::None);
    EXPECT_FALSE(module->enableStealCam());
}

TEST_F(PlayStates, FoulsWithTwoStrikes) {
    struct Case {
        const char* name;
        bool bunt;
        int strikes;
        TurnResult result;
        int strikesAfter;
    };
    // All four cases end at two strikes: a count of 1 rises to 2, and a count of 2 is kept. The
    // strike count therefore cannot tell the bunt out from the fouls; the turn result does.
    const Case cases[] = {
        {"bunt with two strikes is out", true, 2, TurnResult::Out, 2},
        {"bunt with one strike is a foul", true, 1, TurnResult::Foul, 2},
        {"swing with two strikes stays at two", false, 2, TurnResult::Foul, 2},
        {"swing with one strike adds one", false, 1, TurnResult::Foul, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(S::Wait);  // leaves the previous case's TurnEnd, which clears the play's result
        info().strikeCount(c.strikes);
        info().SetBuntReady(c.bunt);
        info().SetFoul(true);
        info().SetHitResult(c.bunt && c.strikes == 2 ? HitResult::BuntOut : HitResult::Foul);
        Enter(S::Hit);
        // The result is read before the Step, because that Step can move on to TurnEnd, where it
        // is cleared.
        EXPECT_EQ(info().turnResult(), c.result);
        module->playTimer().Time(1.0f);
        Step();
        EXPECT_EQ(info().strikeCount(), c.strikesAfter);
    }
}

TEST_F(PlayStates, CaughtFoulFlyGoesToControlAnyOtherFoulEndsTheTurn) {
    struct Case {
        HitResult result;
        bool foul;
        S next;
    };
    // The foul flag alone does not end the turn. A foul with FlyOut or BuntOut goes to Control
    // just like the fair ground ball, and HitResult::Foul is what leads to TurnEnd.
    const Case cases[] = {{HitResult::FlyOut, true, S::Control},
                          {HitResult::Foul, true, S::TurnEnd},
                          {HitResult::BuntOut, true, S::Control},
                          {HitResult::GroundBall, false, S::Control}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.result));
        info().SetFoul(c.foul);
        info().SetHitResult(c.result);
        Enter(S::Hit);
        module->playTimer().Time(1.0f);
        Step();
        EXPECT_EQ(mgr->GetGameState(), c.next);
    }
}

TEST_F(PlayStates, HomeRunsWaitForTheirCutSceneOrTheirDelay) {
    struct Case {
        float distance;
        float cutScene;
        float early;
        float late;
        Seq directions;
    };
    // A cut-scene length of 3 seconds is set in both cases. At 140 the cut-scene plays and holds
    // Hit for those 3 seconds; at 120 none plays, and the state ends after 1 second.
    const Case cases[] = {
        {140.0f, 3.0f, 2.9f, 3.0f, {"Direction:Homerun_R"}},  // beyond the big-home-run distance
        {120.0f, 3.0f, 0.9f, 1.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        RecDirection::length = c.cutScene;
        info().SetFoul(false);
        info().SetHitResult(HitResult::Homerun);
        info().SetHitDistance(c.distance);
        FlowTest::Take();
        Enter(S::Hit);
        EXPECT_EQ(Lines({"Direction:Homerun"}), c.directions);
        // One frame is taken off because the Step adds it back, which brings the timer to c.early
        // when the wait is checked.
        module->playTimer().Time(c.early - Engine::Time::deltaTime());
        Step();
        EXPECT_EQ(mgr->GetGameState(), S::Hit);
        module->playTimer().Time(c.late);
        Step();
        EXPECT_EQ(mgr->GetGameState(), S::Control);
    }
}

TEST(PlayModuleIndicator, StartFollowsTheTurnOfThePitch) {
    struct Case {
        int turn;
        int count;
        Engine::Vector2 start;
    };
    // Offset 1: length (count + 1) * 0.2 from the zero position (0.1, 0.5).
    const Case cases[] = {
        {3, 0, {0.3f, 0.5f}},   // a quarter turn: along x only
        {7, 1, {-0.3f, 0.5f}},  // the other quarter turn
        {5, 0, {0.1f, 0.7f}},   // straight up
        {1, 4, {0.1f, -0.5f}},  // straight down
        {0, 0, {0.1f - 0.1414214f, 0.5f - 0.1414214f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        // Each turn is an eighth of a circle, counted counterclockwise from down-left, so 1 is
        // down, 3 right, 5 up and 7 left. Turn 7 with count 1 has length 0.4 and x = 0.1 - 0.4 =
        // -0.3. Turn 0 with length 0.2 moves 0.2 / sqrt(2), about 0.1414, down each axis.
        const Engine::Vector2 start = Match::BasePlayModule::IndicatorStart({0.1f, 0.5f}, c.turn, c.count, 1.0f);
        EXPECT_NEAR(start.x, c.start.x, 1e-5f);
        EXPECT_NEAR(start.y, c.start.y, 1e-5f);
        if (c.turn == 3 || c.turn == 7) {
            // A sideways start must keep y exactly; the tolerance above would hide the small
            // remainder of a sine that is not quite zero.
            EXPECT_EQ(start.y, 0.5f);
        }
    }
}

TEST_F(PlayStates, PickOffEndsAfterItsTimeUnlessTheThrowWasMissed) {
    struct Case {
        bool missed;
        S next;
    };
    for (const Case& c : {Case{true, S::Control}, Case{false, S::TurnEnd}}) {
        SCOPED_TRACE(c.missed);
        // Decides where the hold leads once its time is up, between 2.9 and 3.1 seconds: a missed
        // throw keeps the play going in Control, and otherwise the turn ends.
        links.holdMiss = c.missed;
        info().SetHoldBase(Match::BaseType::Base_2);
        Enter(S::Hold);
        // The base set above shows in both lines, as 2B in the cut-scene's name and as the judge's
        // argument, and the cut-scene comes first.
        EXPECT_EQ(Lines({"Judge.HoldBase", "Direction:Hold"}), (Seq{"Direction:Hold_2B_Def", "Judge.HoldBase(Base2,0)"}));
        module->playTimer().Time(2.9f);
        Step();
        EXPECT_EQ(mgr->GetGameState(), S::Hold);
        module->playTimer().Time(3.1f);
        Step();
        EXPECT_EQ(mgr->GetGameState(), c.next);
    }
}

}  // namespace

}  // namespace PlayStatesTestLocal
