#include "tests/mechanism/offense/OffenseFixture.h"

namespace RunnerStateMachineTestLocal {

namespace {

using namespace OffenseTest;
using S = RunnerState;
using Role = E_PLAYER_POSITION;

class RunnerStateMachine : public OffenseFixture {};

TEST_F(RunnerStateMachine, NewEntriesQueueCutOrDrop) {
    struct Case {
        const char* name;
        float clock;
        std::vector<RStateInfo> added;
        std::string timeline;
    };
    // Wait first runs from 0 to 2. An entry at 2 is queued behind it, but one at 1 ends Wait at 1
    // and removes the queued Lead. In the last row Wait was over at 2 and the clock stands at 3;
    // its end becomes 5, so it meets the new entry without a gap.
    const Case cases[] = {
        {"starts as the current one ends: queued", 0.0f, {{S::Lead, 2.0f}}, "[Wait@0-2] Lead@2-2"},
        {"starts before it ends: cut there", 0.0f, {{S::Lead, 2.0f}, {S::Run, 1.0f}}, "[Wait@0-1] Run@1-1"},
        // The queued entry right after the current one is recognised as the same.
        {"duplicate of the queued entry: dropped", 0.0f, {{S::Lead, 2.0f}, {S::Lead, 2.0f}}, "[Wait@0-2] Lead@2-2"},
        {"current entry already over: cut", 3.0f, {{S::Lead, 5.0f}}, "[Wait@0-5] Lead@5-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
        offense().SetTime(0.0f);
        MoveOf(r).moveTime = 2.0f;
        r->SetRunnerState(S::Wait, 0.0f, true);
        offense().SetTime(c.clock);
        // Each entry is copied into its own shared object, so changes the runner makes to its
        // times do not reach the table.
        for (const RStateInfo& e : c.added) r->AddRunnerState(std::make_shared<RStateInfo>(e));
        EXPECT_EQ(Timeline(r), c.timeline);
    }
}

TEST_F(RunnerStateMachine, AskingForTheCurrentStateAgainNeedsForce) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    r->SetRunnerState(S::Lead, 0.0f, false);
    r->SetRunnerState(S::Lead, 0.0f, false);
    // The second request is ignored, so a caller may repeat it each frame without restarting the
    // state.
    EXPECT_EQ(Timeline(r), "[Lead@0-0]");
    r->SetRunnerState(S::Lead, 0.0f, true);
    // Force adds a new entry and makes it current; the old one stays in front of it as history.
    EXPECT_EQ(Timeline(r), "Lead@0-0 [Lead@0-0]");
}

TEST_F(RunnerStateMachine, OneQueuedEntryIsEnteredPerStep) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    r->SetRunnerState(S::Wait, 0.0f, true);
    r->AddRunnerState(S::Lead, 0.0f);
    // Both entries are due at 0, yet they are entered one step apart, at 0.02 and 0.04. The entry
    // time becomes the end of the entry, and the third step finds nothing queued and changes
    // nothing.
    r->AddRunnerState(S::TagUp, 0.0f);
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        Step();
        seen.push_back(Timeline(r));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Wait@0-0 [Lead@0-0.02] TagUp@0-0", "Wait@0-0 Lead@0-0.02 [TagUp@0-0.04]",
                                              "Wait@0-0 Lead@0-0.02 [TagUp@0-0.04]"}));
}

TEST_F(RunnerStateMachine, RunIsFollowedByReachOnceItsTimeHasPassed) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    MoveOf(r).moveTime = 0.05f;
    r->SetTargetBase(MBaseType::Base2, true);
    r->SetRunnerState(S::Run, 0.0f, false);
    // The end of the move sets both the end of Run and the start of the queued Reach.
    EXPECT_EQ(Timeline(r), "[Run@0-0.05] Reach@0.05-0.05");
    std::vector<RunnerState> current;
    for (int i = 0; i < 4; ++i) {
        Step();
        current.push_back(r->currState());
    }
    // The steps fall at 0.02, 0.04, 0.06 and 0.08, and 0.06 is the first one past 0.05. Entering
    // Reach is also what turns the target base into the current base.
    EXPECT_EQ(current, (std::vector<RunnerState>{S::Run, S::Run, S::Reach, S::Reach}));
    EXPECT_EQ(r->currentBase(), MBaseType::Base2);
    // A Reach keeps equal times; what follows it enters on the next step.
    r->AddRunnerState(S::MoveDugOut, offense().curTime());
    Step();
    EXPECT_EQ(r->currState(), S::MoveDugOut);
}

TEST_F(RunnerStateMachine, FollowUpStatesByRule) {
    // States that bring a runner to a base are followed by Reach, Steal and Turn lead into Run,
    // and the others queue nothing. stealcancel_return is a return without a Reach, so arrival
    // code must not count on one there.
    const std::pair<S, S> table[] = {
        {S::Wait, S::none},         {S::Lead, S::none},        {S::OverLead, S::none},
        {S::Steal, S::Run},         {S::Returnbase, S::Reach}, {S::OverLeadReturn, S::Reach},
        {S::Hold, S::Reach},        {S::stealcancel_return, S::none}, {S::Run, S::Reach},
        {S::HalfWay, S::none},      {S::HalfWayReturn, S::Reach}, {S::Reach, S::none},
        {S::Turn, S::Run},          {S::MoveStop, S::none},    {S::TagUp, S::none},
        {S::MoveDugOut, S::none},
    };
    for (const auto& [state, next] : table) {
        SCOPED_TRACE(EnumName(state));
        RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
        r->SetRunnerState(state, 0.0f, true);
        const auto* list = r->stateList();
        const auto queued = list->NextItem();
        EXPECT_EQ(queued ? queued->state : S::none, next);
        // Without a follow-up only the current entry is in the list; otherwise exactly one more is
        // queued.
        EXPECT_EQ(list->Count(), next == S::none ? 1 : 2);
    }
}

TEST_F(RunnerStateMachine, ApplyStepSendsTheStateThenItsRecordsInOrder) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    MoveOf(r).moveTime = 2.0f;
    MotionOf(r).eventTime = 0.5f;
    MotionOf(r).reachLength = 0.4f;
    r->SetRunnerState(S::Returnbase, 0.0f, false);
    // The reach motion decides the end; the runner stands still while it plays.
    EXPECT_EQ(Timeline(r), "[Returnbase@0-2] Reach@2-2");
    // State records go out first, with the same times as the timeline, then motions and moves in
    // the order they were built. The reach motion of 0.4 s has to finish with the move at 2, so it
    // starts at 2 - 0.4 = 1.6.
    EXPECT_EQ(sender.sent, (std::vector<std::string>{"state ePP_RUNNER_1B 5 0-2", "state ePP_RUNNER_1B 12 2-2",
                                                     "motion 1 0", "move 2 0+2", "motion 2 1.6", "move 4 1.6+1.6"}));
    // Records are collected on the runner and handed over in one go; any left here would go out
    // again with the next state.
    EXPECT_TRUE(r->InfoPacketList().empty());
}

TEST_F(RunnerStateMachine, WithoutAReachMotionTheStateEndsAfterMoveAndEventMotion) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    MoveOf(r).moveTime = 2.0f;
    MotionOf(r).eventTime = 0.5f;
    offense().SetTime(1.0f);
    r->SetRunnerState(S::Hold, 0.25f, false);
    // The 0.25 moves only the start back: 1 - 0.25 = 0.75. The end is counted from the clock, 1 +
    // 2 + 0.5 = 3.5, and here the event motion of 0.5 s is added, unlike in the case with a reach
    // motion.
    EXPECT_EQ(Timeline(r), "[Hold@0.75-3.5] Reach@3.5-3.5");
}

TEST_F(RunnerStateMachine, WhoSendsWhatDuringReplaysAndSteals) {
    struct Case {
        const char* name;
        Role role;
        float rewindTime;
        bool hit;
        bool steal;
        size_t records;
    };
    // A rewind time of -1 means live play and 5 a replay. In a replay the base runner stays silent
    // while the batter still sends, and a steal is kept back until the ball has been hit.
    const Case cases[] = {
        {"base runner, live play", Role::ePP_RUNNER_1B, -1.0f, true, false, 2},
        {"base runner during a replay", Role::ePP_RUNNER_1B, 5.0f, true, false, 0},
        {"batter during a replay", Role::ePP_BATTER, 5.0f, true, false, 2},
        {"steal run before contact", Role::ePP_RUNNER_1B, -1.0f, false, true, 0},
        {"steal run after contact", Role::ePP_RUNNER_1B, -1.0f, true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sender outlives a row, so it is emptied first to count just this row's records.
        sender.sent.clear();
        RunnerAI* r = Runner(c.role);
        offense().SetRewindTime(c.rewindTime);
        info().SetHit(c.hit);
        if (c.steal) {
            r->SetRunnerState(S::Steal, 0.0f, false);
            Step();
            ASSERT_EQ(r->currState(), S::Run);
        } else {
            r->SetTargetBase(MBaseType::Base2, true);
            r->SetRunnerState(S::Run, 0.0f, false);
        }
        // The state record and its follow-up Reach.
        EXPECT_EQ(sender.sent.size(), c.records);
        // Holds for the silent rows too: nothing may stay behind that a later state would send
        // along.
        EXPECT_TRUE(r->InfoPacketList().empty());
    }
}

TEST_F(RunnerStateMachine, NonControllingClientNeitherBuildsNorSendsReturnStates) {
    info().SetOffenseControlType(MControlType::Server);
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    MoveOf(r).moveTime = 2.0f;
    r->SetRunnerState(S::Run, 0.0f, true);
    // Even with force a client that does not control the offense builds nothing itself; its list
    // grows through SetStateByNetwork.
    EXPECT_EQ(Timeline(r), "");
    r->SetStateByNetwork(std::make_shared<RStateInfo>(S::Run, 0.0f, 1.0f));
    // The received entry is taken with its own times, 0 to 1, not with the mover's 2 s, and no
    // Reach is added behind it.
    EXPECT_EQ(Timeline(r), "[Run@0-1]");
    EXPECT_TRUE(sender.sent.empty());
    // Its move comes as a received record, never from the state.
    EXPECT_TRUE(MoveOf(r).runnerList().Empty());
}

TEST_F(RunnerStateMachine, ArrivalRunsOnToTheReservedBaseStartingNow) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    MoveOf(r).moveTime = 0.03f;
    r->SetTargetBase(MBaseType::Base2, true);
    r->SetNextBase(MBaseType::Base3);
    r->SetRunnerState(S::Run, 0.0f, false);
    Step(2);
    // The second step, at 0.04, both enters Reach and starts the run to third, so the Reach is
    // already history here. The new Run ends at 0.04 + 0.03 = 0.07.
    ASSERT_EQ(r->currState(), S::Run);
    // The onward run starts at the arrival, so the timeline stays in order.
    EXPECT_EQ(Timeline(r), "Run@0-0.03 Reach@0.03-0.04 [Run@0.04-0.07] Reach@0.07-0.07");
    EXPECT_EQ(r->currentBase(), MBaseType::Base2);
    EXPECT_EQ(r->targetBase(), MBaseType::Base3);
    EXPECT_TRUE(MoveOf(r).overRun);
}

TEST_F(RunnerStateMachine, ArrivalThatTheCallSettlesChangesNoBase) {
    funcs.settled = true;
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    r->SetTargetBase(MBaseType::Base2, true);
    r->SetRunnerState(S::Run, 0.0f, false);
    TakeJournal();
    Step();
    EXPECT_EQ(r->currState(), S::Reach);
    EXPECT_EQ(r->currentBase(), MBaseType::Base1);
    // The reach motion toward second still plays, so what is seen on the field and the stored base
    // differ on purpose.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"motion.CheckPlayedReachMotion",
                                                       "motion.PlayForceReachMotion(Base2)"}));
}

TEST_F(RunnerStateMachine, RewindReturnsToTheStateThatCoveredTheTime) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_2B);
    MoveOf(r).moveTime = 1.0f;
    MoveOf(r).rewindBase = MBaseType::Base3;
    r->SetTargetBase(MBaseType::Base3, true);
    r->SetRunnerState(S::Run, 0.0f, false);
    // The clock jumps past the whole run from 0 to 1, so a single step is enough to enter Reach
    // and move him to third.
    offense().SetTime(2.0f);
    Step();
    ASSERT_EQ(r->currState(), S::Reach);
    ASSERT_EQ(r->currentBase(), MBaseType::Base3);
    TakeJournal();
    // The clock is set back before the runner, and both get the same time.
    offense().SetTime(0.5f);
    r->RewindRunner(0.5f);
    EXPECT_EQ(r->currState(), S::Run);
    // 0.5 lies inside Run, which lasted from 0 to 1, so the arrival is undone: he is back on
    // second with third as his target.
    EXPECT_EQ(r->currentBase(), MBaseType::Base2);
    EXPECT_EQ(r->targetBase(), MBaseType::Base3);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"move.RewindMove(0.5)", "motion.RewindMotion(0.5)"}));
}

TEST_F(RunnerStateMachine, ThrowMovesTheArrivalToTheNewMoveEnd) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    MoveOf(r).moveTime = 2.0f;
    r->SetTargetBase(MBaseType::Base2, true);
    r->SetRunnerState(S::Run, 0.0f, false);
    MotionOf(r).throwAct = 1.5f;
    MoveOf(r).endTime = 2.5f;
    TakeJournal();
    r->ApplyThrowMotion();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"move.RemoveLastMoveStop(1.5)"}));
    // Just the queued Reach moves, from 2 to the mover's new end at 2.5; the current Run keeps its
    // printed end of 2.
    EXPECT_EQ(Timeline(r), "[Run@0-2] Reach@2.5-2.5");
}

}  // namespace

namespace {

using namespace OffenseTest;
using S = RunnerState;
using Role = E_PLAYER_POSITION;

// The tests get a running runner, change the inputs of the decision and take one Step, in which it
// is made.
class OverrunCheck : public OffenseFixture {
protected:
    // A runner on his way from first to second, his move still under way.
    RunnerAI* Running() {
        RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
        MoveOf(r).moveTime = 3.0f;
        r->SetTargetBase(MBaseType::Base2, true);
        r->SetRunnerState(S::Run, 0.0f, false);
        TakeJournal();
        return r;
    }
};

TEST_F(OverrunCheck, ThirdOutSendsLiveRunnersOnAtOnce) {
    RunnerAI* r = Running();
    info().SetOutCount(3);
    Step();
    // With three outs there is no one left to wait for: the reserved base moves from second to
    // third although the AI check, which the next tests switch on, is not enabled here.
    EXPECT_EQ(r->reserveBase(), MBaseType::Base3);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"motion.ClearReserveMotion(false)"}));
}

TEST_F(OverrunCheck, DecidesOnceNearTheEndOfTheRun) {
    struct Case {
        const char* name;
        float moveRemain;
        bool hurried;
        bool nextBase;
        bool runDefault;
        MBaseType reserve;
        bool checkOpen;
    };
    // An open check means the question is asked again on a later step. It closes once he has
    // decided, to go or to stay. It stays open while he is too far away or the runner ahead blocks
    // him, so he can still go on later.
    const Case cases[] = {
        {"far from the base", 2.0f, false, true, true, MBaseType::Base2, true},
        {"far but hurried", 2.0f, true, true, true, MBaseType::Base3, false},
        {"near, goes on", 0.5f, false, true, true, MBaseType::Base3, false},
        {"near, stays", 0.5f, false, true, false, MBaseType::Base2, false},
        {"near, runner ahead blocks", 0.5f, false, false, true, MBaseType::Base2, true},
    };
    funcs.aiRunCheck = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerAI* r = Running();
        MoveOf(r).remain = c.moveRemain;
        r->SetOverrunCheckForce(c.hurried);
        funcs.nextBase = c.nextBase;
        funcs.runDefault = c.runDefault;
        Step();
        EXPECT_EQ(r->reserveBase(), c.reserve);
        EXPECT_EQ(r->aiOverrunCheck(), c.checkOpen);
    }
}

TEST_F(OverrunCheck, BlockedRunnerHurriesTheRunnerAhead) {
    funcs.aiRunCheck = true;
    funcs.nextBase = false;
    RunnerAI* ahead = Runner(Role::ePP_RUNNER_2B);
    ahead->SetTargetBase(MBaseType::Base3, true);
    ahead->AddRunnerState(S::Run, 0.0f);
    RunnerAI* r = Running();
    MoveOf(r).remain = 0.5f;
    // Running sent him to second; now he heads for third, the same base as the runner ahead.
    r->SetTargetBase(MBaseType::Base3, true);
    Step();
    // The flag set here is the hurried input of the table above: it lets the runner ahead decide
    // even while far from his base, which can clear the way.
    EXPECT_TRUE(ahead->overrunCheckForce());
}

}  // namespace

namespace {

using namespace OffenseTest;
using S = RunnerState;
using Role = E_PLAYER_POSITION;

class ForcedStates : public OffenseFixture {};

TEST_F(ForcedStates, DugOutWalkIsBuiltOnEveryClientAndNeverSent) {
    info().SetOffenseControlType(MControlType::Server);
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    MoveOf(r).moveTime = 2.0f;
    MotionOf(r).eventTime = 0.5f;
    offense().SetTime(1.0f);
    TakeJournal();
    r->SetStateForce_Recv(S::MoveDugOut);
    // Built although the server controls the offense, where a requested Run leaves the list empty.
    // It starts at the clock and ends at 1 + 2 + 0.5 = 3.5, with no follow-up.
    EXPECT_EQ(Timeline(r), "[MoveDugOut@1-3.5]");
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"play.SwitchBatterToRunnerParts", "move.SetMove(MoveDugOut,0,false)",
                                                       "motion.SetEventMotion(MoveDugOut,0,false)"}));
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(r->InfoPacketList().empty());
}

TEST_F(ForcedStates, ToolLeadPlacesTheRunnerAndLeadsForced) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    r->SetLeadPosition(3.5f, true);
    EXPECT_EQ(r->currState(), S::Lead);
    // The stored lead keeps the requested 3.5, while the model stands at 3.5 + 0.8 = 4.3 along the
    // lead path; the extra must not be written back into the stored value.
    EXPECT_EQ(r->leadEndPosition(), 3.5f);
    // A fast runner's forced lead takes the fake second lead on top.
    const Vector3 expected = Utility::GetLeadPathPos(MBaseType::Base1, 3.5f + 0.8f);
    const Vector3 at = r->GetModel()->GetPosition();
    EXPECT_NEAR(at.x, expected.x, 1e-4f);
    EXPECT_NEAR(at.z, expected.z, 1e-4f);
}

}  // namespace

}  // namespace RunnerStateMachineTestLocal
