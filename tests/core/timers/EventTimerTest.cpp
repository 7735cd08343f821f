/*
 * Drives an EventTimer on the virtual clock, where every entry carries its own period and each
 * Step advances time and polls once. A one-shot entry leaves the list after it runs, while a
 * repeating one stays and counts its period anew. Several tests fix what a pass does when the list
 * changes under it.
 */
#include "core/timers/EventTimer.h"

#include "engine/log/Debug.h"
#include "engine/platform/WallClock.h"
#include "tests/core/timers/TimerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EventTimerTestLocal {

namespace {

using Engine::WallClock;
using Type = EventTimer::Type;
using Fired = std::vector<std::string>;

class EventTimerTest : public CoreTest::TimerFixture<EventTimer> {
protected:
    void Add(std::string name, int seconds, bool repeat, Type type = Type::User_Emblem) {
        timer().AddAction(type, seconds, [this, name] { fired_.push_back(name); }, repeat);
    }
    Fired Step(double seconds) {
        WallClock::AdvanceVirtual(seconds);
        fired_.clear();
        timer().OnUpdate();
        return fired_;
    }
    // Reads the list without a check, so it may be called only while the list exists, not after
    // Destroy.
    static std::vector<Type> Types() {
        std::vector<Type> types;
        for (const auto& entry : *timer().actions()) types.push_back(entry->type);
        return types;
    }

    Fired fired_;
};

TEST_F(EventTimerTest, AOneShotEntryRunsOnceAndLeaves) {
    Add("once", 10, false);
    EXPECT_EQ(Step(9), Fired{});
    EXPECT_EQ(Step(1), Fired{"once"});
    EXPECT_TRUE(timer().actions()->empty());
    EXPECT_EQ(Step(100), Fired{});
}

TEST_F(EventTimerTest, ARepeatingEntryStaysAndRunsEveryPeriod) {
    Add("again", 10, true);
    EXPECT_EQ(Step(10), Fired{"again"});
    // The period counts from the last firing: 9 seconds are one short, and the next second
    // completes it.
    EXPECT_EQ(Step(9), Fired{});
    EXPECT_EQ(Step(1), Fired{"again"});
    EXPECT_EQ(Step(10), Fired{"again"});
    EXPECT_EQ(Types(), std::vector<Type>{Type::User_Emblem});
}

TEST_F(EventTimerTest, RemoveActionDropsEveryEntryOfTheType) {
    Add("a", 10, false, Type::User_Emblem);
    Add("b", 10, false, Type::User_Skin);
    Add("c", 10, true, Type::User_Emblem);
    // Both entries of the type go, whether one-shot or repeating.
    timer().RemoveAction(Type::User_Emblem);
    EXPECT_EQ(Types(), std::vector<Type>{Type::User_Skin});
    EXPECT_EQ(Step(10), Fired{"b"});
}

TEST_F(EventTimerTest, AnEntryRemovedDuringAPassLeavesItsSuccessorForTheNextFrame) {
    Add("a", 10, false);
    Add("b", 10, false);
    Add("c", 10, true, Type::User_Skin);
    // a leaves, b moves into its place behind the pass, c is polled.
    EXPECT_EQ(Step(10), (Fired{"a", "c"}));
    // The pass went by index: removing a at 0 moved b to 0 and c to 1, where the pass went on. b
    // was already due, so it runs now with no time added, while c has just restarted its period.
    EXPECT_EQ(Step(0), Fired{"b"});
    EXPECT_EQ(Types(), std::vector<Type>{Type::User_Skin});
}

TEST_F(EventTimerTest, WithoutAListNothingIsAddedOrRun) {
    timer().Destroy();
    // Adding without a list is ignored and does not create one.
    Add("lost", 1, false);
    EXPECT_FALSE(timer().actions().has_value());
    EXPECT_EQ(Step(5), Fired{});
}

TEST_F(EventTimerTest, AnActionMayDestroyTheListDuringThePass) {
    timer().AddAction(Type::User_Emblem, 1, [this] {
        fired_.push_back("destroyer");
        timer().Destroy();
    }, true);
    Add("after", 1, true);
    // The second entry is due in the same pass but must not run, because the first action has
    // taken the list away.
    EXPECT_EQ(Step(1), Fired{"destroyer"});
    EXPECT_FALSE(timer().actions().has_value());
}

}  // namespace

}  // namespace EventTimerTestLocal
