/*
 * Checks the list that holds a runner's timeline of states, the Runner_Ref base built on it, and
 * the text and wire forms of its entries. The list has a current index that may lie outside its
 * entries, so the lookups around it must give null instead of reading past either end. Shared and
 * plain lookups are compared with each other throughout. The last test covers the entry types
 * alone, without a list.
 */
#include "mechanism/offense/RMotionInfo.h"
#include "mechanism/offense/RMoveInfo.h"
#include "mechanism/offense/RStateInfo.h"
#include "mechanism/offense/Runner_Ref.h"
#include "mechanism/offense/RunnerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RunnerListTestLocal {

namespace {

using namespace Vesk::Mechanism;

// Enter times run 0, 1, 2 and so on. The index is written last and straight into the field,
// unchecked, so a test can place it outside the list.
RunnerList<RStateInfo> ListOf(std::vector<RunnerState> states, int currIdx) {
    RunnerList<RStateInfo> list;
    float t = 0.0f;
    for (RunnerState s : states) list.Add(std::make_shared<RStateInfo>(s, t++));
    list.currIdx = currIdx;
    return list;
}

// A missing entry reads as none, so none must not be used as a real state in these tables.
RunnerState StateOf(const std::shared_ptr<RStateInfo>& e) { return e ? e->state : RunnerState::none; }

TEST(RunnerList, NeighboursOfTheCurrentEntry) {
    using S = RunnerState;
    struct Case {
        std::vector<S> states;
        int currIdx;
        S current, prev, next;
    };
    const Case cases[] = {
        // The entry after the first one is seen: a duplicate of it must be recognised.
        {{S::Run, S::Reach}, 0, S::Run, S::none, S::Reach},
        {{S::Wait, S::Lead, S::Run}, 1, S::Lead, S::Wait, S::Run},
        {{S::Wait, S::Lead}, 1, S::Lead, S::Wait, S::none},
        // An index moved past the end has no current entry.
        {{S::Wait, S::Lead}, 2, S::none, S::Lead, S::none},
        {{}, 0, S::none, S::none, S::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currIdx);
        const auto list = ListOf(c.states, c.currIdx);
        EXPECT_EQ(StateOf(list.CurrentItem()), c.current);
        EXPECT_EQ(StateOf(list.PrevItem()), c.prev);
        EXPECT_EQ(StateOf(list.NextItem()), c.next);
        // The plain entries are the very ones the shares point to.
        EXPECT_EQ(list.CurrentEntry(), list.CurrentItem().get());
        // Pointers are compared, not contents, so an equal copy would fail. With no neighbour,
        // get() on the empty share gives null and the plain lookup must give null too.
        EXPECT_EQ(list.PrevEntry(), list.PrevItem().get());
        EXPECT_EQ(list.NextEntry(), list.NextItem().get());
        EXPECT_EQ(list.LastEntry(), list.LastItem().get());
    }
}

TEST(RunnerList, PlainEntriesReadNothingOutsideTheList) {
    using S = RunnerState;
    // An index before the start or past the end, as callers leave it after a rewind or a cut.
    for (int currIdx : {-2, -1, 0, 1, 2, 3, 4}) {
        SCOPED_TRACE(currIdx);
        const auto list = ListOf({S::Wait, S::Lead, S::Run}, currIdx);
        EXPECT_EQ(list.CurrentEntry(), list.CurrentItem().get());
        EXPECT_EQ(list.PrevEntry(), list.PrevItem().get());
        EXPECT_EQ(list.NextEntry(), list.NextItem().get());
    }
    const RunnerList<RStateInfo> empty;
    EXPECT_EQ(empty.LastEntry(), nullptr);
}

TEST(RunnerList, RemoveReserveItemKeepsTheLeadingEntries) {
    using S = RunnerState;
    // A nextIndex of zero or more is the number of leading entries to keep; -1 cuts behind the
    // current one. So index 1 with -1 keeps two entries, as does a nextIndex of 2.
    struct Case {
        int currIdx, nextIndex;
        std::vector<S> kept;
    };
    const Case cases[] = {
        {1, -1, {S::Wait, S::Lead}},                 // everything after the current one
        {3, -1, {S::Wait, S::Lead, S::Run, S::Reach}},  // current is last: unchanged
        {0, 2, {S::Wait, S::Lead}},
        {0, 4, {S::Wait, S::Lead, S::Run, S::Reach}},   // not below the count: unchanged
        {2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextIndex);
        auto list = ListOf({S::Wait, S::Lead, S::Run, S::Reach}, c.currIdx);
        list.RemoveReserveItem(c.nextIndex);
        std::vector<S> kept;
        for (const auto& e : list) kept.push_back(e->state);
        EXPECT_EQ(kept, c.kept);
        // The cut leaves the index alone, even when it now points past the end: in the last case
        // it is still 2 over an empty list. The caller has to move it.
        EXPECT_EQ(list.currIdx, c.currIdx);
    }
}

TEST(RunnerList, TimelineBaseClampsItsIndexAndKnowsNoTiming) {
    // No owner is given, so the calls made here must work without one.
    Runner_Ref<RStateInfo> ref(nullptr);
    ref.runnerList() = ListOf({RunnerState::Wait, RunnerState::Lead}, 1);
    // Unlike the bare field on the list, this setter clamps: -3 becomes 0.
    ref.SetCurrIdx(-3);
    EXPECT_EQ(ref.currIdx(), 0);
    // The base has no durations to work from, so it answers -1, which cannot be taken for a real
    // remaining time.
    EXPECT_EQ(ref.GetRemainTime(5.0f), -1.0f);
    EXPECT_EQ(ref.GetFootStepPos(), Engine::Vector3::zero);
    ref.Reset();
    EXPECT_TRUE(ref.runnerList().Empty());
}

}  // namespace

namespace {

TEST(RunnerEntries, TextFormsAndRecords) {
    using namespace Vesk::Mechanism;
    // A new entry has its exit time equal to its enter time, here 1.5 for both.
    EXPECT_EQ(RStateInfo(RunnerState::Reach, 1.5f).ToString(), "State : Reach, Enter Time : 1.5, Exit Time : 1.5");
    const RMotionInfo motion(RMotionType::ReachMotion, 2.25f, 7, 3);
    EXPECT_EQ(motion.ToString(), "Motion Type : ReachMotion, Play Time : 2.25, Param 1 : 7, Param 2 : 3");
    const ORunnerMotionInfo sent = MotionRecord(E_PLAYER_POSITION::ePP_RUNNER_2B, motion);
    // The record carries the motion type as a plain number, so reordering the enum would change
    // what is sent.
    EXPECT_EQ(sent.motionType, 2);
    EXPECT_EQ(sent.param1, 7);
    EXPECT_EQ(sent.param2, 3);
    // The wire gets the move's duration, not its end.
    const RMoveInfo move(RMoveType::Curve, MBaseType::Base3, {}, {2.0f, 1.0f, 3.0f}, 1.0f, 2.5f, true);
    // The start of 1.0 plus the duration of 2.5 gives 3.5, while the record's endTime below holds
    // 2.5.
    EXPECT_EQ(move.ArriveTime(), 3.5f);
    const ORunnerMoveInfo moveSent = MoveRecord(E_PLAYER_POSITION::ePP_RUNNER_2B, move);
    EXPECT_EQ(moveSent.endTime, 2.5f);
    EXPECT_EQ(moveSent.moveType, 3);
    // A stop begins and ends at the same instant, so both times are 4.0.
    const auto stop = RMoveInfo::StopMove({1.0f, 0.0f, 1.0f}, 4.0f, MBaseType::Base2);
    EXPECT_EQ(stop->startTime, 4.0f);
    EXPECT_EQ(stop->endTime, 4.0f);
    EXPECT_FALSE(stop->isLookAt);
}

}  // namespace

}  // namespace RunnerListTestLocal
