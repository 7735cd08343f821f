#include "engine/log/Debug.h"
#include "tests/mechanism/offense/OffenseFixture.h"

#include <cmath>
#include <limits>

namespace ReceivedRecordsTestLocal {

namespace {

using namespace OffenseTest;
using S = RunnerState;
using Role = E_PLAYER_POSITION;
using B = MBaseType;

// A client that watches the peer run the offence.
class ReceivedRecords : public OffenseFixture {
protected:
    // The control type is set after the base set-up and must be Server: under AI control the same
    // state records are refused, as the last row of the bad-record table checks.
    void SetUp() override {
        OffenseFixture::SetUp();
        info().SetOffenseControlType(MControlType::Server);
    }
    // The state stays a plain int so that tests can pass numbers that are no valid state, such as
    // -1 or 18.
    static RunnerStateEvent State(Role role, int state, float enter, float exit) {
        RunnerStateEvent e;
        e.playerRole = role;
        e.state = state;
        e.enterTime = enter;
        e.exitTime = exit;
        return e;
    }
    static int Dir(RunDirection d) { return static_cast<int>(d); }
};

TEST_F(ReceivedRecords, HoldSentAsSeventeenRaisesTheOverLead) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    // A plain Hold (7) goes first, to show that the flag is still down before 17 arrives.
    offense().SetRunnerState_Network(r, State(Role::ePP_RUNNER_1B, 7, 0.0f, 0.5f), Dir(RunDirection::OnBase1B));
    EXPECT_FALSE(info().GetIsOverLead(Role::ePP_RUNNER_1B));
    // 17 is stored as an ordinary Hold. It has the same enter time as the entry already there, so
    // the timeline still shows one Hold and not two.
    offense().SetRunnerState_Network(r, State(Role::ePP_RUNNER_1B, 17, 0.0f, 0.5f), Dir(RunDirection::OnBase1B));
    EXPECT_TRUE(info().GetIsOverLead(Role::ePP_RUNNER_1B));
    EXPECT_EQ(Timeline(r), "[Hold@0-0.5]");
    // A plain Hold later leaves the raised flag alone.
    offense().SetRunnerState_Network(r, State(Role::ePP_RUNNER_1B, 7, 0.0f, 0.7f), Dir(RunDirection::OnBase1B));
    EXPECT_TRUE(info().GetIsOverLead(Role::ePP_RUNNER_1B));
    EXPECT_EQ(Timeline(r), "[Hold@0-0.7]");
}

TEST_F(ReceivedRecords, RunDirectionSetsTheBases) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_2B);
    // The direction alone decides both bases: RunToH gives third as current and home as target,
    // although this runner began on second.
    offense().SetRunnerState_Network(r, State(Role::ePP_RUNNER_2B, 9, 0.0f, 1.0f), Dir(RunDirection::RunToH));
    EXPECT_EQ(r->currentBase(), B::Base3);
    EXPECT_EQ(r->targetBase(), B::BaseH);
    EXPECT_EQ(r->currState(), S::Run);
}

TEST_F(ReceivedRecords, ReceivedReachWaitsForTheCurrentEntry) {
    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    offense().SetRunnerState_Network(r, State(Role::ePP_RUNNER_1B, 9, 0.0f, 0.05f), Dir(RunDirection::RunTo2B));
    offense().SetRunnerState_Network(r, State(Role::ePP_RUNNER_1B, 12, 0.05f, 0.05f), Dir(RunDirection::RunTo2B));
    // The same arrival twice is taken once.
    offense().SetRunnerState_Network(r, State(Role::ePP_RUNNER_1B, 12, 0.05f, 0.05f), Dir(RunDirection::RunTo2B));
    // The brackets mark the current entry. Reach (12) is queued behind the Run and does not
    // replace it, even though its record has already been taken.
    EXPECT_EQ(Timeline(r), "[Run@0-0.05] Reach@0.05-0.05");
    std::vector<RunnerState> current;
    // The Run lasts until 0.05, so the first two steps still report Run and the third moves on to
    // Reach. The base changes to second with that arrival.
    for (int i = 0; i < 3; ++i) {
        Step();
        current.push_back(r->currState());
    }
    EXPECT_EQ(current, (std::vector<RunnerState>{S::Run, S::Run, S::Reach}));
    EXPECT_EQ(r->currentBase(), B::Base2);
    // An arrival that came from the peer must not be sent out again.
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(ReceivedRecords, BadStateRecordsAreDroppedWithAnError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        RunnerStateEvent record;
        int direction;
        bool control;
    };
    // Each row spoils one thing and keeps the rest usable, so a failure points at a single check.
    // State 18 is the first number past 17, which is still accepted as a Hold.
    const Case cases[] = {
        {"no such state", State(Role::ePP_RUNNER_1B, 18, 0.0f, 1.0f), 9, false},
        {"negative state", State(Role::ePP_RUNNER_1B, -1, 0.0f, 1.0f), 9, false},
        {"the count, not a state", State(Role::ePP_RUNNER_1B, 27, 0.0f, 1.0f), 9, false},
        {"NaN enter time", State(Role::ePP_RUNNER_1B, 9, nan, 1.0f), 9, false},
        {"infinite exit time", State(Role::ePP_RUNNER_1B, 9, 0.0f, inf), 9, false},
        {"no such direction", State(Role::ePP_RUNNER_1B, 9, 0.0f, 1.0f), 13, false},
        {"this client runs the offense", State(Role::ePP_RUNNER_1B, 9, 0.0f, 1.0f), 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info().SetOffenseControlType(c.control ? MControlType::AI : MControlType::Server);
        RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
        // A new capture for each row, opened after the runner is fetched, so the count of one
        // covers this call alone.
        Engine::LogCapture log;
        offense().SetRunnerState_Network(r, c.record, c.direction);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        // An empty timeline and an unchanged base show that the record was refused before anything
        // was written.
        EXPECT_EQ(Timeline(r), "");
        EXPECT_EQ(r->currentBase(), B::Base1);
    }
}

TEST_F(ReceivedRecords, MoveStartsFromTheLeadTheAccelEndOrTheFoot) {
    RunnerMoveEvent ev;
    ev.playerRole = Role::ePP_RUNNER_1B;
    ev.moveType = static_cast<int>(RMoveType::Linear);
    ev.targetBase = B::Base2;
    // The record carries two points in time, while the stored move carries a length: 3.5 - 1.0 =
    // 2.5.
    ev.startTime = 1.0f;
    ev.endTime = 3.5f;
    ev.endPos = {2.0f, 0.0f, 30.0f};

    RunnerAI* r = Runner(Role::ePP_RUNNER_1B);
    // A waiting runner with a lead of 3 starts his move from that point on the lead path.
    r->SetLeadPosition(3.0f, false);
    r->AddRunnerState(S::Wait, 0.0f);
    offense().SetRunnerMove_Network(r, ev);
    const auto& got = MoveOf(r).received;
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->startPos, Utility::GetLeadPathPos(B::Base1, 3.0f));
    EXPECT_EQ(got[0]->endTime, 2.5f);  // a duration
    EXPECT_EQ(got[0]->moveType, RMoveType::Linear);

    RunnerAI* second = Runner(Role::ePP_RUNNER_2B);
    second->AddRunnerState(S::Run, 0.0f);
    // With an Accel move current, the new move starts where that one ends, so the two join up.
    // With a Linear one it starts from the foot position.
    MoveOf(second).currentType = RMoveType::Accel;
    // The event still names the runner from first, but the move goes to the runner passed in.
    offense().SetRunnerMove_Network(second, ev);
    MoveOf(second).currentType = RMoveType::Linear;
    offense().SetRunnerMove_Network(second, ev);
    const auto& moves = MoveOf(second).received;
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]->startPos, MoveOf(second).currentEnd);
    EXPECT_EQ(moves[1]->startPos, second->GetFootStepPos());

    Engine::LogCapture log;
    // An unknown move type and a NaN in the end position each log an error, and the list stays at
    // the two good moves.
    ev.moveType = 9;
    offense().SetRunnerMove_Network(second, ev);
    ev.moveType = 2;
    ev.endPos.x = std::numeric_limits<float>::quiet_NaN();
    offense().SetRunnerMove_Network(second, ev);
    EXPECT_EQ(MoveOf(second).received.size(), 2u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

TEST_F(ReceivedRecords, MotionsGoToTheirDriver) {
    RunnerAI* batter = Runner(Role::ePP_BATTER);
    RunnerAI* first = Runner(Role::ePP_RUNNER_1B);
    RunnerMotionEvent ev;
    ev.motionType = static_cast<int>(RMotionType::BatterEvent);
    ev.param = 9;
    offense().SetRunnerMotion_Network(batter, ev);  // the batter's own driver
    ev.motionType = static_cast<int>(RMotionType::ReachMotion);
    offense().SetRunnerMotion_Network(first, ev);
    Engine::LogCapture log;
    ev.motionType = 6;
    offense().SetRunnerMotion_Network(first, ev);
    // Just one journal entry is expected: the batter's event takes another way and leaves none
    // here, and type 6 is refused with an error.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"motion.SetMotionByNetwork(2)"}));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace

}  // namespace ReceivedRecordsTestLocal
