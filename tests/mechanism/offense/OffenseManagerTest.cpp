/*
 * Checks how the offence manager keeps its runner slots, answers questions about who is on or
 * heading for a base, and passes orders to the runners. The first suite covers the clock with its
 * deferred decision, slot ownership, base queries, outs, rewind and reset; the second covers
 * return and run orders and the event route into the manager. Tests mostly place runners by hand,
 * make one call and compare states or journal text. Where cases share a loop, the manager, slots
 * or flags are set again for each case, because the hub lives for the whole test.
 */
#include "mechanism/hub/EventManager.h"
#include "tests/mechanism/offense/OffenseFixture.h"

#include <algorithm>
#include <functional>
#include <string>

namespace OffenseManagerTestLocal {

namespace {

using namespace OffenseTest;
using S = RunnerState;
using Role = E_PLAYER_POSITION;
using B = MBaseType;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class OffenseManagerTest : public OffenseFixture {};

// The comparison is strict and the clock moves by 0.02 a step. A time of 0.04 is therefore not yet
// passed when step 2 reaches 0.04, and the decision fires on step 3 at 0.06; a time of 0 fires on
// step 1.
TEST_F(OffenseManagerTest, DeferredDecisionFiresOnALaterStepStrictlyAfterItsTime) {
    struct Case {
        RunnerDecisionType type;
        float fTime;
        int firedOnStep;  // 0: never
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {RunnerDecisionType::BallDistTime, 0.0f, 1, {"funcs.OnExpectRunnerState"}},
        {RunnerDecisionType::BallDistTime, 0.04f, 3, {"funcs.OnExpectRunnerState"}},
        {RunnerDecisionType::CatchTime, 0.02f, 2, {"funcs.OnCatchRunnerState(true)"}},
        {RunnerDecisionType::HitTime, 0.0f, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " " + F(c.fTime));
        // Puts the clock back to zero, without which the step numbers of later cases would be off.
        offense().Reset(true);
        offense().SetHitRunningDecisionType(c.type, c.fTime);
        // Arming a decision must not run it, not even one whose time is zero.
        EXPECT_TRUE(TakeJournal().empty());
        int fired = 0;
        std::vector<std::string> journal;
        for (int step = 1; step <= 4 && !fired; ++step) {
            Step();
            // The pending flag drops when the decision fires. This is the only sign for HitTime,
            // which fires without calling any journaled decision function.
            if (!offense().decisionSetup()) fired = step;
            journal = TakeJournal();
        }
        EXPECT_EQ(fired, c.firedOnStep);
        EXPECT_EQ(journal, c.journal);
    }
}

// Only one decision can be pending. Had the first survived, it would fire at 0.02, the first step
// past 0.01; instead the sole line appears at 0.04, the first step past 0.03.
TEST_F(OffenseManagerTest, LaterDecisionReplacesThePendingOne) {
    offense().SetHitRunningDecisionType(RunnerDecisionType::BallDistTime, 0.01f);
    offense().SetHitRunningDecisionType(RunnerDecisionType::CatchTime, 0.03f);
    std::vector<std::string> journal;
    for (int i = 0; i < 4; ++i) {
        Step();
        // The clock is written in front of each line so that a single comparison covers both what
        // fired and when.
        for (auto& line : TakeJournal()) journal.push_back(F(offense().curTime()) + " " + line);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"0.04 funcs.OnCatchRunnerState(true)"}));
}

// Slot 0 belongs to the batter and slots 1 to 3 to the runners from first to third. Other numbers
// and roles read as empty.
TEST_F(OffenseManagerTest, SlotsFollowRolesOnlyForTheBatterAndRunners) {
    RunnerAI* batter = Runner(Role::ePP_BATTER);
    RunnerAI* first = Runner(Role::ePP_RUNNER_1B);
    RunnerAI* third = Runner(Role::ePP_RUNNER_3B);
    EXPECT_EQ(offense().GetRunnerAI(Role::ePP_BATTER), batter);
    EXPECT_EQ(offense().GetRunner(1), first);
    EXPECT_EQ(offense().GetRunner(4), nullptr);
    EXPECT_EQ(offense().GetRunner(Role::ePP_P), nullptr);
    EXPECT_EQ(offense().GetRunner(Role::ePP_JUDGE_H), nullptr);

    // A fielder's role has no slot, even though its name also mentions first base, so this call
    // has no runner to remove.
    offense().DestroyRunner(Role::ePP_1B);
    offense().DestroyRunner(Role::ePP_RUNNER_3B);
    EXPECT_EQ(offense().GetRunner(3), nullptr);
    // The runner object outlives the removal, because his actor still holds him; only his role and
    // visibility change.
    EXPECT_EQ(third->GetActor()->playerRole, Role::ePP_NONE);
    EXPECT_FALSE(third->GetActor()->model->gameObject()->activeSelf());

    // With false the batter stays and the base runners go; with true the batter's slot is emptied
    // as well.
    offense().ClearRunner(false);
    EXPECT_EQ(offense().GetRunner(0), batter);
    EXPECT_EQ(offense().GetRunner(1), nullptr);
    offense().ClearRunner(true);
    EXPECT_EQ(offense().GetRunner(0), nullptr);
}

// A move needs a slot at both ends. The order of the calls counts too: the runner on second goes
// to third first, which frees slot 2 for the runner from first.
TEST_F(OffenseManagerTest, RefreshRunnerRoleMovesOnlyBetweenSlots) {
    RunnerAI* first = Runner(Role::ePP_RUNNER_1B);
    RunnerAI* second = Runner(Role::ePP_RUNNER_2B);
    offense().RefreshRunnerRole(Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B, false);
    offense().RefreshRunnerRole(Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, false);
    // A fielding role is no destination, so this call changes nothing and slot 2 still holds the
    // same runner below.
    offense().RefreshRunnerRole(Role::ePP_RUNNER_2B, Role::ePP_SS, false);
    EXPECT_EQ(offense().GetRunner(1), nullptr);
    EXPECT_EQ(offense().GetRunner(2), first);
    EXPECT_EQ(offense().GetRunner(3), second);
    EXPECT_EQ(first->GetActor()->playerRole, Role::ePP_RUNNER_2B);
    // Role, object name and start base have to change together with the slot, otherwise later
    // lookups by role or name would disagree with it.
    EXPECT_EQ(first->GetActor()->model->gameObject()->name(), "ePP_RUNNER_2B");
    EXPECT_EQ(first->startBase(), 2);
    // Moving to no role empties the slot but leaves the role on the actor, unlike DestroyRunner,
    // which takes the role off as well.
    offense().RefreshRunnerRole(Role::ePP_RUNNER_3B, Role::ePP_NONE, true);
    EXPECT_EQ(offense().GetRunner(3), nullptr);
    EXPECT_EQ(second->GetActor()->playerRole, Role::ePP_RUNNER_3B);  // the caller hides him
}

// A slot keeps its runner's plain pointers beside the weak handle; each way of letting the
// runner go must empty every read of the slot, the per-step update included.
TEST_F(OffenseManagerTest, ASlotReadsEmptyOnceItsRunnerIsGone) {
    struct Case {
        const char* name;
        // Receives the runner so that a case can act on his actor directly; the cases that go
        // through the manager ignore it.
        std::function<void(RunnerAI&)> letGo;
        bool stillAlive;  // else only the reads can be checked
    };
    const Case cases[] = {
        {"his actor dropped him", [](RunnerAI& r) { r.GetActor()->aiRunner.reset(); }, false},
        {"he was destroyed", [](RunnerAI&) { offense().DestroyRunner(Role::ePP_RUNNER_2B); }, true},
        {"the turn ended", [](RunnerAI&) { offense().Reset(false); }, true},
        {"his role was taken off",
         [](RunnerAI&) { offense().RefreshRunnerRole(Role::ePP_RUNNER_2B, Role::ePP_NONE, false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerAI* second = Placed(Role::ePP_RUNNER_2B, B::Base2, B::Base2);
        // Needed for the update check below: a step skips an empty timeline, so without an entry
        // the count would stay 0 even if the slot still pointed at him.
        MoveOf(second).runnerList().Add(
            std::make_shared<RMoveInfo>(RMoveType::Linear, B::Base2, Vector3::zero, Vector3::one, 0.0f, 1.0f, false));
        ASSERT_EQ(offense().GetRunner(2), second);
        c.letGo(*second);
        EXPECT_EQ(offense().GetRunner(2), nullptr);
        EXPECT_EQ(offense().GetRunner(Role::ePP_RUNNER_2B), nullptr);
        EXPECT_EQ(offense().GetRunnerAI(Role::ePP_RUNNER_2B), nullptr);
        // In the first case the runner is already freed, so this step must run without touching
        // the slot's old pointers.
        Step();
        // After the actor dropped him the pointer dangles, and reading his counter would itself be
        // invalid.
        if (c.stillAlive) {
            EXPECT_EQ(MoveOf(second).updates, 0);
        }
    }
}

// Distinct ids give two actors for one role. The first runner stays alive through his actor, so
// his zero count shows that he lost the slot and not that he was destroyed.
TEST_F(OffenseManagerTest, ASlotTakenByAnotherRunnerStepsOnlyTheNewOne) {
    auto withMove = [](RunnerAI* r) {
        MoveOf(r).runnerList().Add(
            std::make_shared<RMoveInfo>(RMoveType::Linear, B::Base1, Vector3::zero, Vector3::one, 0.0f, 1.0f, false));
        return r;
    };
    RunnerAI* before = withMove(Runner(Role::ePP_RUNNER_1B, 101));
    RunnerAI* after = withMove(Runner(Role::ePP_RUNNER_1B, 102));
    ASSERT_NE(before, after);
    EXPECT_EQ(offense().GetRunner(1), after);
    EXPECT_EQ(offense().GetRunner(Role::ePP_RUNNER_1B), after);
    Step();
    EXPECT_EQ(MoveOf(before).updates, 0);
    EXPECT_EQ(MoveOf(after).updates, 1);
    // Moved to another slot, he is stepped from there and the old slot is empty.
    offense().RefreshRunnerRole(Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B, false);
    EXPECT_EQ(offense().GetRunner(1), nullptr);
    EXPECT_EQ(offense().GetRunner(3), after);
    Step();
    // The count carries on from the step in the old slot: one update there and one here. A 3 would
    // mean that both slots stepped him.
    EXPECT_EQ(MoveOf(after).updates, 2);
}

// The step plays a timeline only while it holds entries; a check of the wrong list would leave
// a moving runner standing or his motions unplayed.
TEST_F(OffenseManagerTest, AStepPlaysEachTimelineThatHoldsEntries) {
    struct Case {
        bool moveEntry, motionEntry;
        int moveUpdates, motionUpdates;
    };
    const Case cases[] = {{false, false, 0, 0}, {true, false, 1, 0}, {false, true, 0, 1}, {true, true, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.moveEntry) + std::to_string(c.motionEntry));
        // Ids 200 to 203 give each case a new runner, whose lists are empty and whose counters
        // start at 0; move without motion, for example, is 202.
        RunnerAI* r = Runner(Role::ePP_BATTER, 200 + c.moveEntry * 2 + c.motionEntry);
        if (c.moveEntry) {
            MoveOf(r).runnerList().Add(
                std::make_shared<RMoveInfo>(RMoveType::Linear, B::Base1, Vector3::zero, Vector3::one, 0.0f, 1.0f, false));
        }
        if (c.motionEntry) MotionOf(r).runnerList().Add(std::make_shared<RMotionInfo>(RMotionType::EventMotion, 0.0f, 1, 0));
        Step();
        EXPECT_EQ(MoveOf(r).updates, c.moveUpdates);
        EXPECT_EQ(MotionOf(r).updates, c.motionUpdates);
    }
}

// The answer is the first match going from third back to the batter, so the runner furthest ahead
// wins.
TEST_F(OffenseManagerTest, RunnerHeadingForABaseScansFromThirdDown) {
    // A runner on home plate stops the scan, though the runner behind him heads home.
    Placed(Role::ePP_RUNNER_3B, B::BaseH, B::BaseH, S::Reach);
    Placed(Role::ePP_RUNNER_2B, B::Base2, B::BaseH, S::Run);
    RunnerAI* first = Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base2, S::Run);
    Placed(Role::ePP_BATTER, B::None, B::None, S::Wait);
    EXPECT_EQ(offense().GetRunnerAheadToBase(B::BaseH), Role::ePP_NONE);
    EXPECT_EQ(offense().GetRunnerAheadToBase(B::Base2), Role::ePP_RUNNER_1B);
    EXPECT_EQ(offense().GetRunnerAheadToBase(B::Base1), Role::ePP_NONE);
    // The batter has no target base here, yet once the ball is hit he counts as heading for first.
    info().SetHit(true);
    EXPECT_EQ(offense().GetRunnerAheadToBase(B::Base1), Role::ePP_BATTER);
    // An out runner is passed over, and no one else heads for second.
    first->SetOut(true);
    EXPECT_EQ(offense().GetRunnerAheadToBase(B::Base2), Role::ePP_NONE);
    EXPECT_EQ(offense().GetRunnerAheadToBase(static_cast<B>(5)), Role::ePP_NONE);
    // With the plate free again the scan gets past third and finds the runner from second.
    offense().DestroyRunner(Role::ePP_RUNNER_3B);
    EXPECT_EQ(offense().GetRunnerAheadToBase(B::BaseH), Role::ePP_RUNNER_2B);
}

// Slots are searched from the batter upwards and the first live runner whose current base matches
// ends the search. With the flag set he must also be staying there, so the batter on his way to
// second yields none instead of letting the search go on.
TEST_F(OffenseManagerTest, RunnerOnABaseTakesTheFirstLiveOneFromTheBatter) {
    Placed(Role::ePP_BATTER, B::Base1, B::Base2, S::Run);
    Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base1, S::Wait);
    // The batter who passed first base decides, though the runner behind stands on it.
    EXPECT_EQ(offense().GetOnBaseRunner(B::Base1, true), Role::ePP_NONE);
    EXPECT_EQ(offense().GetOnBaseRunner(B::Base1, false), Role::ePP_BATTER);
    // Once out, the batter no longer hides the runner who stands on first.
    offense().GetRunner(0)->SetOut(true);
    EXPECT_EQ(offense().GetOnBaseRunner(B::Base1, true), Role::ePP_RUNNER_1B);
}

// The lookup works by target base, so the runner returning to second is found there just as the
// batter running to first is.
TEST_F(OffenseManagerTest, RunnerAtABaseByRunDirection) {
    RunnerAI* batter = Placed(Role::ePP_BATTER, B::None, B::Base1, S::Run);
    RunnerAI* second = Placed(Role::ePP_RUNNER_2B, B::Base2, B::Base2, S::Run);  // returning to second
    RunnerAI* third = Placed(Role::ePP_RUNNER_3B, B::Base3, B::BaseH, S::Run);
    EXPECT_EQ(offense().GetRunnerByCurrentTargetBase(B::Base1, false), batter);
    EXPECT_EQ(offense().GetRunnerByCurrentTargetBase(B::Base2, false), second);
    EXPECT_EQ(offense().GetRunnerByCurrentTargetBase(B::BaseH, false), third);
    // A runner who has scored is finished and drops out of the normal lookup.
    third->SetScore(true);
    EXPECT_EQ(offense().GetRunnerByCurrentTargetBase(B::BaseH, false), nullptr);
    // The umpire still judges the last runner home when every one of them has scored.
    EXPECT_EQ(offense().GetRunnerByCurrentTargetBase(B::BaseH, true), third);
    // The flag brings back scored runners only; one who is out stays excluded.
    third->SetOut(true);
    EXPECT_EQ(offense().GetRunnerByCurrentTargetBase(B::BaseH, true), nullptr);
    EXPECT_EQ(offense().GetNextBasePlayer(B::Base1), batter);
    // Third is the current base of one runner but the target of none.
    EXPECT_EQ(offense().GetNextBasePlayer(B::Base3), nullptr);
}

// Scoring removes him from the normal search for home. The steal mark in the shared match info is
// what brings him back, which the two calls around setting it show.
TEST_F(OffenseManagerTest, StealingRunnerOnThirdIsTheHomeFallback) {
    RunnerAI* third = Placed(Role::ePP_RUNNER_3B, B::Base3, B::BaseH, S::Steal);
    EXPECT_EQ(offense().GetRunnerByCurrentTargetBase(B::BaseH, false), third);  // heading home
    third->SetScore(true);
    EXPECT_EQ(offense().GetRunnerByCurrentTargetBase(B::BaseH, false), nullptr);
    info().SetIsSteal(Role::ePP_RUNNER_3B, true);
    EXPECT_EQ(offense().GetRunnerByCurrentTargetBase(B::BaseH, false), third);
}

// An order to the base he already heads for is dropped unless it is forced or he waits halfway.
// Without control of the offence even a forced order is dropped.
TEST_F(OffenseManagerTest, SetBaseRunToTheSameBaseNeedsForceOrAHalfWay) {
    struct Case {
        S state;
        bool force;
        bool control;
        int entries;  // after the call
    };
    const Case cases[] = {
        {S::Run, false, true, 1},
        {S::Run, true, true, 3},  // a new run and its arrival
        {S::HalfWay, false, true, 3},
        {S::Run, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state) + (c.force ? " forced" : ""));
        info().SetOffenseControlType(c.control ? MControlType::AI : MControlType::Server);
        // Starts again with a single entry, so a count of 3 means a run and its arrival were added
        // and 1 means nothing happened.
        RunnerAI* r = Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base2, c.state);
        offense().SetBaseRun(r, B::Base2, c.force, false);
        EXPECT_EQ(r->stateList()->Count(), c.entries);
    }
}

// He has arrived at second and is sent to first, so he must turn round first; the run is already
// queued behind the turn.
TEST_F(OffenseManagerTest, SetBaseRunToAReachedBaseTurns) {
    RunnerAI* r = Placed(Role::ePP_RUNNER_1B, B::Base2, B::Base2, S::Reach);
    offense().SetBaseRun(r, B::Base1, false, false);
    EXPECT_EQ(r->currState(), S::Turn);
    EXPECT_EQ(r->stateList()->NextItem()->state, S::Run);
}

// What an out does to runners waiting to have their score judged depends on whether he was forced,
// whether it was a fly, and the outs. A forced out with two already out at the hit clears the
// list, as does a fly out that completes a double play with the count at 2. A forced out with none
// out at the hit leaves both list and journal alone.
TEST_F(OffenseManagerTest, OutSettlesTheJudgeWaitList) {
    struct Case {
        const char* name;
        int outsAtHit;
        int outs;
        bool batterPresent;
        bool doublePlay;
        bool flyOut;
        std::vector<std::string> journal;
        bool listCleared;
    };
    const Case cases[] = {
        {"forced, runner behind him", 0, 1, true, false, false, {}, false},
        {"fly, third out of a double play", 0, 2, false, true, true,
         {"funcs.Verify_NotScore_OnRunnerOut(ePP_RUNNER_1B)"}, true},
        {"fly, nobody behind", 0, 1, false, false, true, {"funcs.Verify_CompleteRunner"}, false},
        {"forced with two out at the hit", 2, 2, true, false, false,
         {"funcs.Verify_NotScore_OnRunnerOut(ePP_RUNNER_1B)"}, true},
        {"neither forced nor a fly", 0, 1, false, false, false, {"funcs.Verify_CompleteRunner"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offense().ClearRunner(true);
        // The batter running to first is what makes the runner on first a forced one.
        if (c.batterPresent) Placed(Role::ePP_BATTER, B::None, B::Base1, S::Run);
        RunnerAI* r = Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base1, S::Wait);
        funcs.doublePlay = c.doublePlay;
        // Two counts are in play: the manager takes the first one over at the hit, and the second
        // is the current count when the out is made. Setting both before the hit call would blur
        // the two.
        info().SetOutCount(c.outsAtHit);
        offense().OnHitRunnerState(false);
        info().SetOutCount(c.outs);
        offense().ResetJudgewaitScoreRunner(-1);
        // Puts one waiting runner on the list for each case, so a cleared list can be told from an
        // untouched one.
        offense().SetJudgewaitScoreRunner(Role::ePP_RUNNER_3B);
        // Discards what the hit produced; the comparison below is exact and may hold only what
        // OnOut caused.
        TakeJournal();
        offense().OnOut(*r, c.flyOut);
        EXPECT_TRUE(r->isOut());
        EXPECT_EQ(TakeJournal(), c.journal);
        EXPECT_EQ(offense().GetJudgewaitScoreRunner(3), c.listCleared ? Role::ePP_NONE : Role::ePP_RUNNER_3B);
    }
}

// After a strikeout or a bunt out no stop is played. A ground ball has him running, so he gets
// both the out motion and a stop record.
TEST_F(OffenseManagerTest, OutBatterStopsAtFirstUnlessStillInTheBox) {
    struct Case {
        HitResult result;
        bool stops;
    };
    const Case cases[] = {{HitResult::StrikeOut, false}, {HitResult::BuntOut, false}, {HitResult::GroundBall, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.result));
        offense().ClearRunner(true);
        RunnerAI* batter = Placed(Role::ePP_BATTER, B::None, B::Base1, S::Wait);
        info().SetHitResult(c.result);
        TakeJournal();
        offense().OnOut(*batter, false);
        const auto journal = TakeJournal();
        // Searched rather than compared whole, since OnOut also journals other calls that do not
        // matter here.
        const bool played = std::find(journal.begin(), journal.end(), "motion.SetBatterRunnerOut") != journal.end();
        EXPECT_EQ(played, c.stops);
        // The single entry is the stop added through the fake's AddStopMove; no run was ever set.
        EXPECT_EQ(MoveOf(batter).runnerList().Count(), c.stops ? 1 : 0);
    }
}

// The clock is recorded at 1.5, played on to 3.02 and then wound back. A rewind has to restore the
// time, put the batter back in his box and leave the base runner in the state he had at 1.5, ready
// to play forward again.
TEST_F(OffenseManagerTest, RewindRestoresTheClockAndReplaysTheRecordedStates) {
    RunnerAI* batter = Runner(Role::ePP_BATTER);
    RunnerAI* first = Runner(Role::ePP_RUNNER_1B);
    // Moved away from the box so that his return to it can be seen.
    batter->GetModel()->SetPosition({5.0f, 0.0f, 5.0f});
    offense().SetTime(1.5f);
    offense().RunnerRecord();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"motion.RecordMotion"}));
    // One second from 1.5 puts the arrival at 2.5, which is before 3.02 and after the rewound
    // time.
    MoveOf(first).moveTime = 1.0f;
    MoveOf(first).rewindBase = B::Base2;
    first->SetTargetBase(B::Base2, true);
    first->SetRunnerState(S::Run, 0.0f, false);
    offense().SetTime(3.0f);
    // This step takes the clock from 3 to 3.02, past the arrival, so the run has become a reach
    // before the rewind.
    Step();
    ASSERT_EQ(first->currState(), S::Reach);
    TakeJournal();
    offense().OnRewind();
    EXPECT_FLOAT_EQ(offense().rewindTime(), 3.02f);
    EXPECT_FLOAT_EQ(offense().curTime(), 1.5f);
    EXPECT_EQ(first->currState(), S::Run);
    const Vector3 box = Utility::GetDefaultPosition(Role::ePP_BATTER, false);
    EXPECT_EQ(batter->GetModel()->GetPosition().x, box.x);
    EXPECT_EQ(batter->GetModel()->GetPosition().z, box.z);
    // The two runners are treated differently: the batter only has his swing set again, while the
    // base runner has move and motion wound back to 1.5.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"play.SetBatterHitStep(swing,true)", "move.RewindMove(1.5)",
                                                       "motion.RewindMotion(1.5)"}));
    // Replayed base-runner states are not sent again.
    sender.sent.clear();
    // Sixty steps lead from 1.5 to about 2.7, past the arrival at 2.5, so the reach is replayed.
    Step(60);
    EXPECT_EQ(first->currState(), S::Reach);
    EXPECT_TRUE(sender.sent.empty());
}

// The argument decides whether the runners stay in their slots. Clock, pending decision and
// over-lead marks are cleared even when they do.
TEST_F(OffenseManagerTest, ResetKeepsOrEmptiesTheSlots) {
    Runner(Role::ePP_RUNNER_2B);
    offense().SetTime(4.0f);
    offense().SetHitRunningDecisionType(RunnerDecisionType::CatchTime, 1.0f);
    info().SetRunnerOverLead(Role::ePP_RUNNER_2B, true);
    offense().Reset(true);
    EXPECT_EQ(offense().curTime(), 0.0f);
    EXPECT_FALSE(offense().decisionSetup());
    EXPECT_FALSE(info().GetIsOverLead(Role::ePP_RUNNER_2B));
    EXPECT_NE(offense().GetRunner(2), nullptr);
    EXPECT_EQ(offense().GetRunner(2)->currentBase(), B::Base2);
    offense().Reset(false);
    EXPECT_EQ(offense().GetRunner(2), nullptr);
}

}  // namespace

namespace {

using namespace OffenseTest;
using S = RunnerState;
using Role = E_PLAYER_POSITION;
using B = MBaseType;

// Groups the tests in which the manager gives runners an order, on the same fixture.
class RunnerOrders : public OffenseFixture {};

// The must-return mark and the change of state are separate. When the steal goes on, the runner is
// marked but keeps leading; when the peer controls the offence, neither happens.
TEST_F(RunnerOrders, ReturnRunnerBackToHisBase) {
    struct Case {
        const char* name;
        bool overLead;
        bool stealStop;
        bool control;
        S expected;
        bool mustReturn;
    };
    const Case cases[] = {
        {"leading", false, true, true, S::Returnbase, true},
        {"over-leading", true, true, true, S::OverLeadReturn, true},
        {"steal goes on", false, false, true, S::Lead, true},
        {"peer runs the offense", false, true, false, S::Lead, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info().SetOffenseControlType(c.control ? MControlType::Player : MControlType::Server);
        // The over-lead marks live in the match info and outlast a case, so they are cleared
        // before this case sets its own.
        info().ResetRunnerOverLead();
        info().SetRunnerOverLead(Role::ePP_RUNNER_2B, c.overLead);
        funcs.stealStop = c.stealStop;
        RunnerAI* r = Placed(Role::ePP_RUNNER_2B, B::Base2, B::Base2, S::Lead);
        offense().SetReturnRunner(false);
        EXPECT_EQ(r->currState(), c.expected);
        EXPECT_EQ(r->isMustReturn(), c.mustReturn);
    }
}

// Only the runner still running is marked; one tagging up or already arrived is not.
TEST_F(RunnerOrders, MustReturnExceptOnTagUpOrArrival) {
    RunnerAI* first = Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base2, S::Run);
    RunnerAI* second = Placed(Role::ePP_RUNNER_2B, B::Base2, B::Base2, S::TagUp);
    RunnerAI* third = Placed(Role::ePP_RUNNER_3B, B::BaseH, B::BaseH, S::Reach);
    // Set beforehand so that the expected false proves the mark is taken off and not merely left
    // unset.
    third->SetMustReturn(true);
    offense().SetupRunnerMustReturn();
    EXPECT_EQ((std::vector<bool>{first->isMustReturn(), second->isMustReturn(), third->isMustReturn()}),
              (std::vector<bool>{true, false, false}));
}

TEST_F(RunnerOrders, ArrivalSendsTheUnforcedRunnerBehindBack) {
    // Second and first both head for third; the runner from first goes back to second.
    RunnerAI* behind = Placed(Role::ePP_RUNNER_1B, B::Base2, B::Base3, S::Run);
    Placed(Role::ePP_RUNNER_2B, B::Base3, B::Base3, S::Reach);
    EXPECT_TRUE(offense().ForceBackRun_PrevRunner(Role::ePP_RUNNER_2B, B::Base3));
    // He had passed second on his way to third, so second is the base he falls back to, and he
    // turns before running.
    EXPECT_EQ(behind->targetBase(), B::Base2);
    EXPECT_EQ(behind->currState(), S::Turn);

    // Not with three outs, nor for a forced runner, nor without a runner behind.
    info().SetOutCount(3);
    EXPECT_FALSE(offense().ForceBackRun_PrevRunner(Role::ePP_RUNNER_2B, B::Base3));
    info().SetOutCount(0);
    // No batter was placed, so the runner from first has nobody behind him to send back.
    EXPECT_FALSE(offense().ForceBackRun_PrevRunner(Role::ePP_RUNNER_1B, B::Base2));
}

// No role means everyone, a role means him alone. The throw variant works the other way round: the
// named runner is held and the others may run.
TEST_F(RunnerOrders, EnableRunForOneOrAllAndAroundAThrow) {
    RunnerAI* batter = Runner(Role::ePP_BATTER);
    RunnerAI* first = Runner(Role::ePP_RUNNER_1B);
    offense().SetEnableRun(false, Role::ePP_NONE);
    offense().SetEnableRun(true, Role::ePP_RUNNER_1B);
    EXPECT_EQ((std::vector<bool>{batter->isEnableRun(), first->isEnableRun()}), (std::vector<bool>{false, true}));
    offense().SetEnableRun_Throw(Role::ePP_RUNNER_1B);
    EXPECT_EQ((std::vector<bool>{batter->isEnableRun(), first->isEnableRun()}), (std::vector<bool>{true, false}));
}

// The same order has two outcomes: a live batter runs to first, while one already out plays his
// out motion and gets a stop.
TEST_F(RunnerOrders, BatterRunsToFirstOrStopsWhenOut) {
    RunnerAI* batter = Runner(Role::ePP_BATTER);
    offense().OnRun();
    EXPECT_EQ(batter->currState(), S::Run);
    EXPECT_EQ(batter->targetBase(), B::Base1);
    // Clears the run from the first half, so the last move read below comes from the second order.
    batter->Reset();
    batter->SetOut(true);
    TakeJournal();
    offense().OnRun();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"motion.SetBatterRunnerOut"}));
    EXPECT_EQ(MoveOf(batter).runnerList().LastItem()->moveType, RMoveType::Stop);
}

// The manager is driven here through the event hub alone, and the number passed along is read
// differently by each event. Two updates give 0.04, 11 selects the runner from first, and a reset
// with 1 keeps the slots as Reset(true) does.
TEST_F(RunnerOrders, OffenseEventsReachTheManager) {
    RunnerAI* first = Runner(Role::ePP_RUNNER_1B);
    EventManager& events = *Instance::EVENT_MANAGER();
    events.OnEvent_Offense(OFFENSE_EVENT_TYPE::FixedUpdate, -1);
    events.OnEvent_Offense(OFFENSE_EVENT_TYPE::FixedUpdate, -1);
    EXPECT_FLOAT_EQ(offense().curTime(), 0.04f);
    events.OnEvent_Offense(OFFENSE_EVENT_TYPE::OnBaseOut, 11);
    EXPECT_TRUE(first->isOut());
    // A safe call after an out takes the out back for the same runner.
    events.OnEvent_Offense(OFFENSE_EVENT_TYPE::OnBaseSafe, 11);
    EXPECT_FALSE(first->isOut());
    events.OnEvent_Offense(OFFENSE_EVENT_TYPE::Reset, 1);
    EXPECT_EQ(offense().curTime(), 0.0f);
    EXPECT_EQ(offense().GetRunner(1), first);
    events.OnEvent_Offense(OFFENSE_EVENT_TYPE::ClearRunner, 0);
    EXPECT_EQ(offense().GetRunner(1), nullptr);
}

}  // namespace

}  // namespace OffenseManagerTestLocal
