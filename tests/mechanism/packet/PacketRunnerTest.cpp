/*
 * Replays runner records relayed by the peer on a client that watches the offence. Base reaches
 * act on a runner's bases, while state, move and motion items arrive under one shared packet type
 * and end up in his timeline, his move list or the motion journal. The tests place runners first,
 * pass bodies to Receive and read those places back. With the offence under local AI control, the
 * records are refused with an error and leave the runner as he was.
 */
#include "engine/log/Debug.h"
#include "tests/mechanism/offense/OffenseFixture.h"
#include "tests/mechanism/packet/PacketBodies.h"

#include <gtest/gtest.h>

namespace PacketTest {

namespace PacketRunnerTestLocal {

namespace {

using namespace OffenseTest;
using S = RunnerState;

// This client watches the peer run the offence and replays the runner records it relays.
class PacketRunner : public OffenseFixture {
protected:
    void SetUp() override {
        OffenseFixture::SetUp();
        info().SetOffenseControlType(MControlType::Server);
    }
};

TEST_F(PacketRunner, BaseReachSetsTheRunnersBaseAndZeroChangesNothing) {
    RunnerAI* second = Placed(Role::ePP_RUNNER_2B, B::Base2, B::Base3, S::Run);
    // Base 0 stands for no change: the runner, on his way from second to third, keeps second as
    // his current base.
    Receive(Type::RUNNER_BASE_REACH, BaseReach(2, 0));
    EXPECT_EQ(second->currentBase(), B::Base2);
    Receive(Type::RUNNER_BASE_REACH, BaseReach(2, 3));
    EXPECT_EQ(second->currentBase(), B::Base3);
    EXPECT_EQ(second->targetBase(), B::Base3);
    EXPECT_EQ(Timeline(second), "[Run@0-0]");
    // No runner on third: nothing to reach for.
    Engine::LogCapture log;
    Receive(Type::RUNNER_BASE_REACH, BaseReach(3, 4));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(PacketRunner, RunnerItemsGoThroughTheOffence) {
    RunnerAI* first = Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base1);
    RunnerAI* batter = Runner(Role::ePP_BATTER);
    Receive(Type::RUNNER_CHANGE_TO_BASE, StateItem(1, static_cast<int>(RunDirection::RunTo2B), 9, 0.5f, 1.5f));
    EXPECT_EQ(first->currentBase(), B::Base1);
    EXPECT_EQ(first->targetBase(), B::Base2);
    EXPECT_EQ(Timeline(first), "[Wait@0-0] Run@0.5-1.5");

    // The item carries start 0.5 and end 2.5, and 2.5 - 0.5 gives the 2.0 checked below.
    Receive(Type::RUNNER_CHANGE_TO_BASE, MoveItem(1, 123, 0.5f, 2.5f, 0, 38.5f));
    const auto& moves = MoveOf(first).received;
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]->moveType, RMoveType::Linear);
    EXPECT_EQ(moves[0]->targetBase, B::Base3);
    EXPECT_FALSE(moves[0]->isLookAt);
    EXPECT_FLOAT_EQ(moves[0]->endTime, 2.0f);  // the timeline keeps a duration

    // A reach motion joins the runner's timeline; the batter's event motion plays at once.
    Receive(Type::RUNNER_CHANGE_TO_BASE, MotionItem(1, static_cast<int>(RMotionType::ReachMotion), 1.0f, 2.9f, -1.5f));
    Receive(Type::RUNNER_CHANGE_TO_BASE, MotionItem(0, static_cast<int>(RMotionType::BatterEvent), 0.0f, 3.0f, 0.0f));
    // The batter's motion accounts for the single journal line; the reach motion leaves none here.
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{"motion.SetMotionByNetwork(2)"});
    EXPECT_NE(batter, nullptr);
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(PacketRunner, AHoldSentAsSeventeenMarksTheOverLead) {
    Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base1);
    Receive(Type::RUNNER_CHANGE_TO_BASE, StateItem(1, static_cast<int>(RunDirection::OnBase1B), 7, 0, 0.5f));
    EXPECT_FALSE(info().GetIsOverLead(Role::ePP_RUNNER_1B));
    // Same state and times as before; the change from 7 to 17 is what sets the flag.
    Receive(Type::RUNNER_CHANGE_TO_BASE, StateItem(1, static_cast<int>(RunDirection::OnBase1B), 17, 0, 0.5f));
    EXPECT_TRUE(info().GetIsOverLead(Role::ePP_RUNNER_1B));
}

TEST_F(PacketRunner, RecordsForTheOffenceThisClientRunsAreNotApplied) {
    info().SetOffenseControlType(MControlType::AI);
    RunnerAI* first = Placed(Role::ePP_RUNNER_1B, B::Base1, B::Base1);
    const Body bodies[] = {
        BaseReach(1, 2),
        StateItem(1, static_cast<int>(RunDirection::RunTo2B), 9, 0.5f, 1.5f),
        MoveItem(1, 22, 0, 1),
        MotionItem(1, static_cast<int>(RMotionType::ReachMotion), 0, 1, 0),
    };
    for (const Body& body : bodies) {
        // A fresh capture per body ties one error to each record instead of summing them.
        Engine::LogCapture log;
        // A base reach body is two bytes long, which tells it apart from the three items that
        // share the other type.
        Receive(body.Bytes().size() == 2 ? Type::RUNNER_BASE_REACH : Type::RUNNER_CHANGE_TO_BASE, body);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    }
    EXPECT_EQ(first->currentBase(), B::Base1);
    EXPECT_EQ(first->targetBase(), B::Base1);
    EXPECT_EQ(Timeline(first), "[Wait@0-0]");
    EXPECT_TRUE(MoveOf(first).received.empty());
    EXPECT_EQ(TakeJournal(), std::vector<std::string>{});
}

}  // namespace

}  // namespace PacketRunnerTestLocal

}  // namespace PacketTest
