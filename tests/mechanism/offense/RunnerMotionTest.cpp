/*
 * Checks the timed motion entries a runner keeps: how they join his list, when they are played,
 * what is sent about them, and how a rewind or a received event changes them. The tests place a
 * runner through the fixture, fix the time with Clock, queue entries with AddMotion or one of the
 * setters, and let Update or RewindMotion act on them. Results are read from three places: the
 * list with its current index, the animator's integers and pose, and the lines the sender has
 * recorded.
 */
#include "tests/mechanism/offense/RunnerTimelineFixture.h"

#include <gtest/gtest.h>

namespace OffenseTest {

namespace RunnerMotionTestLocal {

namespace {

using S = RunnerState;
using T = RMotionType;

// The flag is raised after the fixture's own SetUp and before a test body places its runner,
// because the tests read back integers and poses from his animator.
class RunnerMotionTest : public RunnerTimelineFixture {
protected:
    void SetUp() override {
        RunnerTimelineFixture::SetUp();
        withAnimator = true;
    }
    RunnerAI* OnSecond() {
        return At(E_PLAYER_POSITION::ePP_RUNNER_2B, Utility::GetBasePos(MBaseType::Base2), MBaseType::Base2,
                  MBaseType::Base3, S::Run);
    }
    // The time comes before the two parameters. It is compared with the time given to Update, so
    // it is a point on the clock and not a delay.
    static std::shared_ptr<RMotionInfo> Entry(T type, float time, int param, int detail = 0) {
        return std::make_shared<RMotionInfo>(type, time, param, detail);
    }
    // Gives one character per entry in list order, P when played, then the current index: "PP-@2"
    // is three entries, the first two played, with index 2 next. One string thus checks count,
    // flags and index together.
    static std::string Played(RunnerMotion& m) {
        std::string out;
        for (const auto& e : m.runnerList()) out += e->isPlay ? "P" : "-";
        return out + "@" + std::to_string(m.currIdx());
    }
};

// Two entries are due at 1.0, yet one Update plays only one of them. The first step at 1.5 plays
// the event motion, the second the reach motion, and the third changes nothing because the last
// entry waits for 2.0.
TEST_F(RunnerMotionTest, OneEntryIsPlayedPerStepWhenDue) {
    RunnerAI* r = OnSecond();
    RunnerMotion& m = Motion(r);
    m.AddMotion(Entry(T::EventMotion, 1.0f, 7, 0), -1, false);
    m.AddMotion(Entry(T::ReachMotion, 1.0f, 8, 8), -1, false);
    m.AddMotion(Entry(T::ReachMotion, 2.0f, 9, 9), -1, false);
    std::vector<std::string> steps;
    for (float t : {0.5f, 1.5f, 1.5f, 1.5f, 2.0f}) {
        m.Update(t);
        // The detail stays 0 while only the event motion has played, then follows the reach
        // motions, 8 and later 9.
        steps.push_back(Played(m) + " " + std::to_string(AnimatorOf(r)->GetInteger("ReachMotionDetail")));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"---@0 0", "P--@1 0", "PP-@2 8", "PP-@2 8", "PPP@3 9"}));
    EXPECT_EQ(AnimatorOf(r)->GetInteger("EventMotionParam"), 7);
    // With no entry left to play, the remaining time is answered as -1.
    EXPECT_DOUBLE_EQ(m.GetRemainTime(2.0f), -1.0f);
}

TEST_F(RunnerMotionTest, AddedEntriesJoinTheSendListExceptPoses) {
    RunnerAI* r = OnSecond();
    RunnerMotion& m = Motion(r);
    auto reach = Entry(T::ReachMotion, 3.0f, 9, 9);
    m.AddMotion(reach, -1, false);
    m.AddMotion(reach, -1, false);  // already last and unplayed
    m.AddMotion(Entry(T::EventMotion, 1.0f, 7), -1, false);
    m.AddMotion(Entry(T::Record, 1.0f, 123, 50), -1, false);
    // Four calls leave three entries: the repeated reach motion is not taken twice, while the
    // event motion and the pose are.
    EXPECT_EQ(m.runnerList().Count(), 3);
    r->SendPacket();
    // The entry due at 1 is expected before the one due at 3, although it was added later. The
    // pose is in the list but gives no line.
    EXPECT_EQ(sender.sent, (std::vector<std::string>{"motion 1 1", "motion 2 3"}));

    // Clearing from an index drops what follows and makes the new entry current.
    m.AddMotion(Entry(T::ReachMotion, 4.0f, 8, 8), 1, true);
    // Index 0 stays, indexes 1 and 2 go, and the new entry is appended: 3 entries become 1 and
    // then 2.
    EXPECT_EQ(m.runnerList().Count(), 2);
    EXPECT_EQ(m.currIdx(), 1);
}

// An event motion does not wait for Update. The reach motion queued for 3.0 is gone after the
// call, and the one entry left is already marked as played.
TEST_F(RunnerMotionTest, EventMotionDropsQueuedMotionsAndPlaysAtOnce) {
    RunnerAI* r = OnSecond();
    RunnerMotion& m = Motion(r);
    Clock(1.0f);
    m.AddMotion(Entry(T::ReachMotion, 3.0f, 9, 9), -1, false);
    TakeJournal();
    EXPECT_FLOAT_EQ(m.SetEventMotion(S::Lead, 2, false), 0.9f);
    ASSERT_EQ(m.runnerList().Count(), 1);
    EXPECT_TRUE(m.runnerList()[0]->isPlay);
    EXPECT_EQ(AnimatorOf(r)->GetInteger("EventMotionParam"), 2);
    EXPECT_EQ(AnimatorOf(r)->GetInteger("EventMotionDetail"), 2);
    // The line carries the clock time 1, not the 3 of the dropped entry.
    EXPECT_EQ(sender.sent, (std::vector<std::string>{"motion 4 1"}));
}

// For a batter with no base these four states are answered with 0 and leave the list alone,
// whereas the same call for a runner on second clears what is queued.
TEST_F(RunnerMotionTest, BatterInTheBoxKeepsHisQueuedMotions) {
    RunnerAI* batter = At(E_PLAYER_POSITION::ePP_BATTER, Vector3::zero, MBaseType::None, MBaseType::None, S::Wait);
    RunnerMotion& m = Motion(batter);
    m.AddMotion(Entry(T::BatterEvent, 3.0f, 1), -1, false);
    for (S state : {S::none, S::Wait, S::Lead, S::OverLead}) {
        EXPECT_EQ(m.SetEventMotion(state, 1, true), 0.0f) << EnumName(state);
    }
    EXPECT_EQ(m.runnerList().Count(), 1);
}

// The delay is stored on the board by role, so it must be set for the role the runner was placed
// with. A state with neither a row nor such a delay answers 0.
TEST_F(RunnerMotionTest, StealWithoutARowTakesTheBoardsDelay) {
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, Vector3::zero, MBaseType::Base1, MBaseType::Base2, S::Steal);
    info().SetStealDelayTime(E_PLAYER_POSITION::ePP_RUNNER_1B, 0.7f);
    EXPECT_FLOAT_EQ(Motion(r).SetEventMotion(S::Steal, 0, true), 0.7f);
    EXPECT_EQ(Motion(r).SetEventMotion(S::Reach, 0, true), 0.0f);
}

TEST_F(RunnerMotionTest, ReachTimingByTimeAndByDistance) {
    Provide("RReachMotionData", "HomeBaseTouch,15,15,15,TIME,0.3,0.8\nBase23Normal,7,7,7,DISTANCE,2,0.5\n");
    // The table is shared between tests, so it is dropped and loaded again to make the two rows
    // provided above take effect.
    RunnerReachMotionTBL::Inst().Destroy();
    ASSERT_TRUE(RunnerReachMotionTBL::Inst().Initialize());
    struct Case { const char* name; MBaseType current, target; HITBALL_CATCH_TYPE type; float act, end, length; };
    // Both cases arrive at 5.0 with a speed of 8. By time, the length is 0.8 / 8 = 0.1 and the
    // motion starts at 5.0 - 0.1 - 0.3 = 4.6, ending on arrival. By distance, it starts 2 / 8 =
    // 0.25 before arrival, at 4.75, and its length of 0.5 carries it to 5.25, past the arrival.
    const Case cases[] = {
        {"by time", MBaseType::Base3, MBaseType::BaseH, HITBALL_CATCH_TYPE::WildPitch, 4.6f, 5.0f, 0.1f},
        {"by distance", MBaseType::Base1, MBaseType::Base2, HITBALL_CATCH_TYPE::OutfieldHit_Short, 4.75f, 5.25f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info().hitBallCatchType = c.type;
        RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_1B, Vector3::zero, c.current, c.target);
        RReachMotionCondition cond;
        cond.role = E_PLAYER_POSITION::ePP_RUNNER_1B;
        cond.state = S::Run;
        cond.currentBase = c.current;
        cond.targetBase = c.target;
        cond.advance = true;
        cond.runnerSpeed = 8.0f;
        float end = 0.0f;
        // The call answers the length of the motion and writes its end time into the third
        // argument.
        EXPECT_NEAR(Motion(r).SetReachMotion(cond, 5.0f, end, false), c.length, 1e-5f);
        EXPECT_NEAR(end, c.end, 1e-5f);
        ASSERT_EQ(Motion(r).runnerList().Count(), 1);
        EXPECT_NEAR(Motion(r).runnerList()[0]->playTime, c.act, 1e-5f);
    }
}

TEST_F(RunnerMotionTest, RunStateEndsAtTheReachAndStopsTheMoveForTheMotion) {
    info().hitBallCatchType = HITBALL_CATCH_TYPE::WildPitch;
    RunnerAI* r = At(E_PLAYER_POSITION::ePP_RUNNER_3B, Utility::GetBasePos(MBaseType::Base3), MBaseType::Base3,
                     MBaseType::BaseH, S::Wait);
    Clock(1.0f);
    r->SetRunnerState(S::Run, 0.0f, false);
    // The last record is the stop, so the arrival time has to come from the run leg just before
    // it.
    const float arrive = Move(r).runnerList()[Move(r).runnerList().LastIdx() - 1]->ArriveTime();
    // HomeBaseTouch: by time, 0.6 s long over 7 m/s.
    const float length = 0.6f / 7.0f;
    // The state lasts until the full arrival time, although the move itself is halted earlier.
    EXPECT_NEAR(r->curState()->exitTime, arrive, 1e-4f);
    const auto stop = Move(r).runnerList().LastItem();
    ASSERT_EQ(stop->moveType, RMoveType::Stop);
    EXPECT_NEAR(stop->startTime, arrive - length, 1e-4f);
    // The motion starts 0.3 before the stop, which is the same sum as in the by-time case of the
    // reach timing test.
    EXPECT_NEAR(Motion(r).runnerList().LastItem()->playTime, arrive - 0.3f - length, 1e-4f);
}

// Asking for the motion already queued, or for None, answers -1. Another motion replaces the
// queued one, keeps its play time and answers that time.
TEST_F(RunnerMotionTest, ChangingTheQueuedReachMotion) {
    RunnerAI* r = OnSecond();
    RunnerMotion& m = Motion(r);
    Clock(1.0f);
    m.SetReachMotion(RReachMotion::Base23Normal, 4.0f);
    const float queued = m.runnerList()[0]->playTime;
    // Emptied here so that the lines counted below come from the change alone.
    sender.sent.clear();
    EXPECT_EQ(m.ChangeReachMotion(RReachMotion::Base23Normal, 4.0f), -1.0f);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FLOAT_EQ(m.ChangeReachMotion(RReachMotion::Base23HeadFirst, 4.0f), queued);
    ASSERT_EQ(m.runnerList().Count(), 1);
    EXPECT_EQ(m.runnerList()[0]->detailParam, static_cast<int>(RReachMotion::Base23HeadFirst));
    EXPECT_EQ(sender.sent.size(), 2u);
    EXPECT_EQ(sender.sent[0], "motion 4 1");
    EXPECT_EQ(m.ChangeReachMotion(RReachMotion::None, 4.0f), -1.0f);
}

// The throw may swap a waiting reach motion for another one at the same play time. With nothing
// queued, or once the reach has played, the answer is -1.
TEST_F(RunnerMotionTest, ThrowReChoosesTheReachMotion) {
    RunnerAI* r = OnSecond();
    RunnerMotion& m = Motion(r);
    Clock(1.0f);
    info().hitBallCatchType = HITBALL_CATCH_TYPE::EasyInfieldGround;
    // Nothing queued: a base runner has no reach to change.
    EXPECT_EQ(m.SetMotionAtThrow(), -1.0f);
    m.SetReachMotion(RReachMotion::Base23Normal, 4.0f);
    const float queued = m.runnerList()[0]->playTime;
    EXPECT_FLOAT_EQ(m.SetMotionAtThrow(), queued);
    EXPECT_EQ(m.runnerList()[0]->detailParam, static_cast<int>(RReachMotion::Base23LegFirst));
    // A played reach is past changing.
    m.runnerList()[0]->SetPlay(true);
    EXPECT_EQ(m.SetMotionAtThrow(), -1.0f);
}

TEST_F(RunnerMotionTest, CastTypeIsKeptAtTheHitAndRestoredOnRewind) {
    RunnerAI* r = OnSecond();
    RunnerMotion& m = Motion(r);
    Clock(1.0f);
    m.SetEventMotion(S::HalfWayReturn, 0, true);
    ASSERT_EQ(m.runnerList()[0]->motionParam, 9);
    AnimatorOf(r)->SetInteger("nCastType", 3);
    m.RecordMotion();
    // The cast type goes into the event motion that is already there, as its motionValue, so no
    // pose entry is added.
    EXPECT_EQ(m.runnerList().Count(), 1);
    EXPECT_EQ(m.runnerList()[0]->motionValue, 3.0f);

    m.AddMotion(Entry(T::ReachMotion, 2.0f, 8, 8), -1, false);
    m.Update(2.0f);
    // Overwritten on purpose: the 3 read after the rewind can then only come from the stored
    // value.
    AnimatorOf(r)->SetInteger("nCastType", 0);
    m.RewindMotion(1.5f);
    // Rewound to 1.5, the entry from 1.0 stays played and the one from 2.0 waits again.
    EXPECT_EQ(Played(m), "P-@1");
    EXPECT_EQ(AnimatorOf(r)->GetInteger("nCastType"), 3);
}

TEST_F(RunnerMotionTest, PoseAtTheHitIsRecordedAndReplayed) {
    RunnerAI* r = OnSecond();
    RunnerMotion& m = Motion(r);
    Engine::Animator* animator = AnimatorOf(r);
    animator->Update(0.0f);  // the reset's return to idle
    // The 0.25 given here comes back as detailParam 25, so the position in the pose is kept in
    // hundredths.
    animator->Play(Engine::Animator::StringToHash("ATTACKER.RUNNER.RUN_ACTION.run"), 0, 0.25f);
    animator->Update(0.0f);
    Clock(1.0f);
    m.RecordMotion();
    ASSERT_EQ(m.runnerList().Count(), 1);
    const RMotionInfo& rec = *m.runnerList()[0];
    EXPECT_EQ(rec.motionType, T::Record);
    EXPECT_EQ(rec.motionParam, Engine::Animator::StringToHash("ATTACKER.RUNNER.RUN_ACTION.run"));
    EXPECT_EQ(rec.detailParam, 25);
    // The pose is already showing when it is recorded, so the entry counts as played from the
    // start.
    EXPECT_TRUE(rec.isPlay);
    r->SendPacket();
    EXPECT_TRUE(sender.sent.empty());

    // Another pose is shown first, so that the match after the rewind proves a replay.
    animator->Play(Engine::Animator::StringToHash("ATTACKER.RUNNER.WAIT.wait"), 0, 0.0f);
    animator->Update(0.0f);
    m.RewindMotion(1.0f);
    animator->Update(0.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, rec.motionParam);
    EXPECT_EQ(m.currIdx(), 0);

    // Rewinding before every entry leaves the index and plays nothing.
    m.runnerList()[0]->SetPlay(false);
    m.RewindMotion(0.5f);
    EXPECT_EQ(Played(m), "-@0");
}

// Events for another role and received poses are ignored. A removal at 1.5 drops the entries due
// at 2 and 3, and a reach motion is queued without being played. An event motion takes the place
// of one waiting entry and plays at once, so the count stays at two.
TEST_F(RunnerMotionTest, ReceivedMotions) {
    RunnerAI* r = OnSecond();
    RunnerMotion& m = Motion(r);
    for (float t : {1.0f, 2.0f, 3.0f}) m.AddMotion(Entry(T::ReachMotion, t, 8, 8), -1, false);
    auto received = [&](T type, float time, E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_RUNNER_2B) {
        RunnerMotionEvent e;
        e.playerRole = role;
        e.motionType = static_cast<int>(type);
        e.playTime = time;
        e.param = 7;
        m.SetMotionByNetwork(e);
    };
    received(T::Remove, 2.0f, E_PLAYER_POSITION::ePP_RUNNER_1B);
    received(T::Record, 2.0f);
    EXPECT_EQ(Played(m), "---@0");
    received(T::Remove, 1.5f);
    EXPECT_EQ(Played(m), "-@0");
    received(T::ReachMotion, 4.0f);
    EXPECT_EQ(Played(m), "--@0");
    received(T::EventMotion, 4.5f);
    EXPECT_EQ(Played(m), "-P@2");
    EXPECT_EQ(AnimatorOf(r)->GetInteger("EventMotionParam"), 7);
}

TEST_F(RunnerMotionTest, ForcedReachAndArrivalChecks) {
    RunnerAI* r = OnSecond();
    RunnerMotion& m = Motion(r);
    // True while no reach motion exists; once the forced one has played, the same check answers
    // false.
    EXPECT_TRUE(m.ReachMotionCheckAtReach());
    Clock(2.0f);
    m.PlayForceReachMotion(MBaseType::Base3);
    ASSERT_EQ(m.runnerList().Count(), 1);
    EXPECT_EQ(m.runnerList()[0]->detailParam, static_cast<int>(RReachMotion::Base23Break));
    EXPECT_TRUE(m.runnerList()[0]->isPlay);
    EXPECT_FALSE(m.ReachMotionCheckAtReach());
    // Without a base there is no motion to force, and the list stays as it was.
    m.PlayForceReachMotion(MBaseType::None);
    EXPECT_EQ(m.runnerList().Count(), 1);

    // A reach motion whose time has passed is played on arrival.
    m.SetReachMotion(RReachMotion::Base23HeadFirst, 2.2f);
    m.CheckPlayedReachMotion();
    EXPECT_EQ(Played(m), "PP@2");
    EXPECT_TRUE(m.RunnerSlidingReach());
}

}  // namespace

}  // namespace RunnerMotionTestLocal

}  // namespace OffenseTest
