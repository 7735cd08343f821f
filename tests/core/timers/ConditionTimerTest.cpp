/*
 * Drives a ConditionTimer on the virtual clock, where each Step advances time, polls once and
 * returns the names that fired. OnStart sets the delay to the first firing, and later firings
 * follow a day, 86,400 seconds, apart. The actions and the running timer are separate state:
 * Initialize resets the first, Destroy drops both.
 */
#include "core/timers/ConditionTimer.h"

#include "engine/log/Debug.h"
#include "engine/platform/WallClock.h"
#include "tests/core/timers/TimerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ConditionTimerTestLocal {

namespace {

using Engine::WallClock;
using Type = ConditionTimer::Type;

class ConditionTimerTest : public CoreTest::TimerFixture<ConditionTimer> {
protected:
    void Add(std::string name, Type type = Type::MyClub_Player) {
        // The name is captured by copy, since the action runs long after Add has returned.
        timer().AddAction({type, [this, name] { fired_.push_back(name); }});
    }
    // Moves the clock, polls once, and gives what fired in that frame.
    std::vector<std::string> Step(double seconds) {
        WallClock::AdvanceVirtual(seconds);
        // Cleared just before the poll, so the result holds this frame's firings only.
        fired_.clear();
        timer().OnUpdate();
        return fired_;
    }

    std::vector<std::string> fired_;
};

using Fired = std::vector<std::string>;

TEST_F(ConditionTimerTest, FiresAfterTheStartThenEveryDayCountedFromTheFiring) {
    Add("a");
    Add("b");
    timer().OnStart(10);
    EXPECT_EQ(Step(9), Fired{});
    EXPECT_EQ(Step(1), (Fired{"a", "b"}));
    EXPECT_EQ(Step(86'399), Fired{});
    EXPECT_EQ(Step(1), (Fired{"a", "b"}));
    // Polled late: one firing, and the next day counts from it.
    EXPECT_EQ(Step(86'400 + 500), (Fired{"a", "b"}));
    EXPECT_EQ(Step(86'399), Fired{});
    EXPECT_EQ(Step(1), (Fired{"a", "b"}));
}

TEST_F(ConditionTimerTest, ASecondStartKeepsTheFirstTimer) {
    Add("a");
    timer().OnStart(10);
    timer().OnStart(100);
    // With the second start in force nothing would fire before 100 seconds.
    EXPECT_EQ(Step(10), Fired{"a"});
}

TEST_F(ConditionTimerTest, InitializeEmptiesTheActionsButKeepsTheTimer) {
    Add("old");
    timer().OnStart(10);
    timer().Initialize();
    Add("new");
    // No new OnStart is needed: the delay of 10 set before Initialize still runs, now with the new
    // list.
    EXPECT_EQ(Step(10), Fired{"new"});
}

TEST_F(ConditionTimerTest, AfterDestroyNothingIsAddedAndAStartMakesANewTimer) {
    Add("a");
    timer().OnStart(10);
    timer().Destroy();
    // Destroy took the list away, so this entry is dropped and stays lost after the next
    // Initialize.
    Add("lost");
    EXPECT_FALSE(timer().actions().has_value());
    EXPECT_EQ(Step(10), Fired{});

    timer().Initialize();
    Add("b");
    timer().OnStart(5);
    EXPECT_EQ(Step(5), Fired{"b"});
}

TEST_F(ConditionTimerTest, RemoveActionDropsEveryEntryOfTheType) {
    Add("a");
    Add("other", Type::Max);
    Add("c");
    timer().RemoveAction(Type::MyClub_Player);
    timer().OnStart(1);
    // Max serves as an ordinary type here, so its entry survives the removal of the others.
    EXPECT_EQ(Step(1), Fired{"other"});
}

TEST_F(ConditionTimerTest, ActionsMayChangeTheListOrDestroyTheTimerWhileFiring) {
    timer().AddAction({Type::MyClub_Player, [this] {
                           fired_.push_back("remover");
                           timer().RemoveAction(Type::MyClub_Player);
                       }});
    Add("later");
    timer().OnStart(1);
    EXPECT_EQ(Step(1), (Fired{"remover", "later"}));  // the pass walks the list it started with
    // The removal does count for later passes: the list is now empty.
    EXPECT_EQ(Step(86'400), Fired{});

    // The timer is still running, so the new action fires a day later without another OnStart.
    timer().Initialize();
    timer().AddAction({Type::MyClub_Player, [this] {
                           fired_.push_back("destroyer");
                           timer().Destroy();
                       }});
    EXPECT_EQ(Step(86'400), Fired{"destroyer"});
    // The action destroyed the timer from inside its own pass, and that pass must end without
    // touching it again.
    EXPECT_FALSE(timer().hasTimer());
    EXPECT_EQ(Step(86'400), Fired{});
}

}  // namespace

}  // namespace ConditionTimerTestLocal
