/*
 * Checks a process-wide wall clock that runs either on the system clock or on virtual steps, and
 * that gives universal and local readings through an offset. Most tests pick the mode, set a
 * moment and compare the readings. Since the clock is shared static state, the fixture resets it
 * before and after each test.
 */
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WallClockTestLocal {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Engine::WallClock;

namespace {

class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override { WallClock::Reset(); }
    void TearDown() override { WallClock::Reset(); }

    static DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
        return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
    }
};

}  // namespace

TEST_F(WallClockTest, FollowsTheVirtualClockFrameByFrame) {
    WallClock::FollowVirtualClock(true);
    WallClock::SetLocalOffset(TimeSpan(9, 0, 0));
    WallClock::Set(Utc(2020, 12, 31, 14, 59, 59));

    std::vector<std::string> utc;
    std::vector<std::string> local;
    // The steps add up to 0, 0.5, 0.75, 1 and about 1.0167 seconds, so the fourth reading lands
    // exactly on the full hour.
    for (double delta : {0.0, 0.5, 0.25, 0.25, 1.0 / 60.0}) {
        WallClock::AdvanceVirtual(delta);
        utc.push_back(WallClock::UtcNow().ToString("yyyy-MM-dd HH:mm:ss.fffffff"));
        local.push_back(WallClock::Now().ToString("yyyy-MM-dd HH:mm:ss.fff"));
    }
    // The clock counts in units of 100 ns, so 1/60 s shows as .0166667 here. The local text has
    // three digits and cuts the rest off, giving .016.
    EXPECT_EQ(utc, (std::vector<std::string>{"2020-12-31 14:59:59.0000000", "2020-12-31 14:59:59.5000000",
                                             "2020-12-31 14:59:59.7500000", "2020-12-31 15:00:00.0000000",
                                             "2020-12-31 15:00:00.0166667"}));
    // Nine hours ahead, 15:00 universal is midnight, so the local date passes into the new year
    // while the universal one stays in December.
    EXPECT_EQ(local, (std::vector<std::string>{"2020-12-31 23:59:59.000", "2020-12-31 23:59:59.500",
                                               "2020-12-31 23:59:59.750", "2021-01-01 00:00:00.000",
                                               "2021-01-01 00:00:00.016"}));
    EXPECT_EQ(WallClock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(WallClock::UtcNow().Kind(), DateTimeKind::Utc);
}

TEST_F(WallClockTest, StandsStillBetweenVirtualSteps) {
    WallClock::FollowVirtualClock(true);
    const DateTime first = WallClock::UtcNow();
    EXPECT_EQ(WallClock::UtcNow(), first);
    // DateTime's own UtcNow reads the same clock, so code using either one sees the same frozen
    // moment.
    EXPECT_EQ(DateTime::UtcNow(), first);
}

TEST_F(WallClockTest, SwitchingToTheVirtualClockKeepsTheReading) {
    const DateTime set = Utc(2031, 5, 6, 7, 8, 9);
    WallClock::Set(set);
    WallClock::FollowVirtualClock(true);
    const TimeSpan drift = WallClock::UtcNow() - set;
    // Only the moments between the two calls have passed on the system clock.
    EXPECT_GE(drift, TimeSpan::Zero());
    // A wide bound: the real time between the calls is tiny, but a slow machine must not fail the
    // test.
    EXPECT_LT(drift, TimeSpan(1, 0, 0));
}

TEST_F(WallClockTest, VirtualStepsIgnoredWhileOnTheSystemClock) {
    WallClock::Set(Utc(2031, 5, 6, 7, 8, 9));
    // Thirty days of steps; had they counted, the reading would be far past the one-day bound
    // below.
    WallClock::AdvanceVirtual(86400.0 * 30);
    EXPECT_LT(WallClock::UtcNow(), Utc(2031, 5, 7, 7, 8, 9));
}

TEST_F(WallClockTest, SetTakesALocalMomentThroughTheOffset) {
    WallClock::FollowVirtualClock(true);
    WallClock::SetLocalOffset(TimeSpan(-5, 0, 0));
    WallClock::Set(DateTime(2024, 7, 1, 8, 0, 0, DateTimeKind::Local));
    // Local time is universal time plus the offset, so 8:00 at -5 hours is 13:00 universal.
    EXPECT_EQ(WallClock::UtcNow(), Utc(2024, 7, 1, 13, 0, 0));
    WallClock::Set(DateTime(2024, 7, 1, 8, 0, 0));  // unspecified is universal
    EXPECT_EQ(WallClock::UtcNow(), Utc(2024, 7, 1, 8, 0, 0));
}

TEST_F(WallClockTest, ResetReturnsToTheMachineOffsetAndSystemClock) {
    WallClock::FollowVirtualClock(true);
    WallClock::SetLocalOffset(TimeSpan(3, 0, 0));
    WallClock::Reset();
    EXPECT_FALSE(WallClock::FollowsVirtualClock());
    EXPECT_EQ(WallClock::LocalOffset(), WallClock::MachineLocalOffset());
}

}  // namespace WallClockTestLocal
