/*
 * Checks the timers that compare the wall clock with a stored moment, along with CustomTimer and
 * the reading of dates from numbers. WallClockTest sets the clock to a fixed start, and a test
 * moves it with Advance, so results are compared to the exact tick. ExpireTimer counts towards its
 * moment and PastTimer away from it, while ActionTimer fires only from inside a call to its Action
 * method. The texts registered in SetUp are short letter patterns, which let an expected string
 * show both the pattern chosen and the numbers put in it.
 */
#include "base/timers/CustomTimer.h"
#include "base/timers/DateUtility.h"
#include "core/timers/ActionTimer.h"
#include "tables/ExpireTimer.h"
#include "tables/PastTimer.h"

#include "engine/log/Debug.h"
#include "engine/platform/WallClock.h"
#include "tables/texts/AppString.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace TimerTestLocal {

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Engine::WallClock;

// A second is 10,000,000 ticks; expected moments are written as multiples of it.
constexpr std::int64_t Second = TimeSpan::TicksPerSecond;

// The wall clock stands still until a test moves it, and the timer texts show their arguments.
class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        WallClock::Reset();
        // With no local offset, Now and UtcNow give the same ticks, and the tests use both.
        WallClock::SetLocalOffset(TimeSpan::Zero());
        WallClock::FollowVirtualClock(true);
        WallClock::Set(Start());
        StringList& texts = AppString::lstString();
        texts.Clear();
        // Capital letters mark the patterns for time remaining and small ones those for time
        // elapsed, so a text taken from the wrong group fails the comparison.
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
                 {1100054, "D{0}H{1}"}, {1100055, "H{0}M{1}"}, {1100056, "M{0}S{1}"}, {1100057, "S{0}"},
                 {1000004, "s{0}"}, {1000005, "d{0}h{1}"}, {1000006, "h{0}m{1}"}, {1000007, "m{0}s{1}"}}) {
            StringData data;
            data.stringID = id;
            data.szString[0] = text;
            texts.dicData.try_emplace(id, data);
        }
        GameSetting::Language = GameSetting::LANGUAGE::KOR;
    }
    void TearDown() override {
        AppString::Destroy();
        WallClock::Reset();
    }

    static DateTime Start() { return DateTime(2026, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc); }
    // Takes ticks rather than seconds, so a test can stop a single tick short of a deadline.
    static void Advance(std::int64_t ticks) { WallClock::Set(DateTime(WallClock::UtcNow().Ticks() + ticks)); }
    static std::int64_t Now() { return WallClock::Now().Ticks(); }
};

TEST(CustomTimer, SwitchingRestartsTheCountButTheFieldDoesNot) {
    CustomTimer timer;
    timer.Active(true);
    timer.Time(2.5f);
    // Writing the field leaves the count at 2.5, whereas the Active(bool) call below sets it back
    // to 0, whether it switches on or off.
    timer.active = false;
    EXPECT_FLOAT_EQ(timer.Time(), 2.5f);
    timer.Active(false);
    EXPECT_FLOAT_EQ(timer.Time(), 0.0f);
    timer.Time(1.0f);
    timer.Active(true);
    EXPECT_TRUE(timer.Active());
    EXPECT_FLOAT_EQ(timer.time, 0.0f);
}

TEST_F(WallClockTest, ArmingPlacesTheExpiryAndHoldsItInsideTheCalendar) {
    const std::int64_t now = Now();
    // Expiries are held between tick 0 and this last tick of the calendar.
    const std::int64_t latest = DateTime::MaxTicks;
    struct Case {
        const char* what;
        void (*arm)(ExpireTimer&);
        std::int64_t expiry;
    };
    // A negative time is kept as a moment in the past, and 1 h 2 m 3 s is 3600 + 120 + 3 = 3723 s.
    // The two large floats go wrong at different points: 1e30 s does not fit in 64-bit ticks at
    // all, while 3.0e11 s is 3e18 ticks, which fits but passes the calendar's end once added to
    // the present.
    const Case cases[] = {
        {"default", [](ExpireTimer&) {}, 0},
        {"0.5 s", [](ExpireTimer& t) { t.Active(0.5f); }, now + Second / 2},
        // 0.7f x 10^7 is 6999999.88, which single precision rounds to 7000000 before the cut.
        {"float in single precision", [](ExpireTimer& t) { t.Active(0.7f); }, now + 7000000},
        {"int seconds", [](ExpireTimer& t) { t.Active(90); }, now + 90 * Second},
        {"negative seconds", [](ExpireTimer& t) { t.Active(-30); }, now - 30 * Second},
        {"h m s", [](ExpireTimer& t) { t.Active(1, 2, 3); }, now + 3723 * Second},
        {"span", [](ExpireTimer& t) { t.Active(TimeSpan(0, 0, 45)); }, now + 45 * Second},
        {"moment", [](ExpireTimer& t) { t.Active(DateTime(2026, 3, 2)); }, DateTime(2026, 3, 2).Ticks()},
        {"largest float", [](ExpireTimer& t) { t.Active(FLT_MAX); }, latest},
        {"smallest float", [](ExpireTimer& t) { t.Active(-FLT_MAX); }, 0},
        {"largest span", [](ExpireTimer& t) { t.Active(TimeSpan::MaxValue()); }, latest},
        {"smallest span", [](ExpireTimer& t) { t.Active(TimeSpan::MinValue()); }, 0},
        // Spans past the calendar saturate instead of failing.
        {"huge float", [](ExpireTimer& t) { t.Active(1e30f); }, latest},
        {"float past the end", [](ExpireTimer& t) { t.Active(3.0e11f); }, latest},
        {"hours past the end", [](ExpireTimer& t) { t.Active(INT_MAX, 0, 0); }, latest},
        {"span before the start", [](ExpireTimer& t) { t.Active(TimeSpan(INT64_MIN + 1)); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpireTimer timer;
        c.arm(timer);
        EXPECT_EQ(timer.expireTime().Ticks(), c.expiry);
    }
}

TEST_F(WallClockTest, ATimerExpiresWhenItsMomentIsReached) {
    ExpireTimer never;
    // This expiry is held at the calendar's last tick, so it stays unexpired however the clock
    // moves below.
    never.Active(FLT_MAX);
    ExpireTimer zero;
    // Arming with 0 puts the expiry at the present tick, and reaching the moment already counts as
    // expired.
    zero.Active(0);
    EXPECT_TRUE(ExpireTimer().isExpire());
    EXPECT_TRUE(zero.isExpire());
    EXPECT_EQ(zero.GetRemainTimeToString(), "");

    ExpireTimer timer;
    timer.Active(10);
    // One tick before the deadline the timer is still running with exactly 1 tick left; the next
    // tick expires it.
    Advance(10 * Second - 1);
    EXPECT_FALSE(timer.isExpire());
    EXPECT_EQ(timer.remainTime().Ticks(), 1);
    Advance(1);
    EXPECT_TRUE(timer.isExpire());
    Advance(5 * Second);
    // The remainder is not held at zero: 5 s after the deadline it reads -5.
    EXPECT_EQ(timer.seconds(), -5);
    EXPECT_DOUBLE_EQ(timer.totalSeconds(), -5.0);
    EXPECT_FALSE(never.isExpire());
}

TEST_F(WallClockTest, TheRemainingTimeShowsItsTwoLargestUnits) {
    struct Case {
        std::int64_t left;
        std::string text;
    };
    // The unit thresholds include their own value: exactly 86400 s reads "D1H0" and one second
    // less "H23M59". Smaller units are cut, not rounded, so 630.5 s gives "M10S30". A single tick
    // left still reads "S0", while an expired timer gives an empty text.
    const Case cases[] = {
        {(86400 + 3600 + 1800) * Second, "D1H1"},
        {(3 * 86400 + 23 * 3600 + 59 * 60) * Second, "D3H23"},
        {86400 * Second, "D1H0"},
        {(86400 - 1) * Second, "H23M59"},
        {3600 * Second, "H1M0"},
        {630 * Second + Second / 2, "M10S30"},
        {60 * Second, "M1S0"},
        {59 * Second, "S59"},
        {1, "S0"},
        {0, ""},
        {-5 * Second, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpireTimer timer;
        timer.Active(TimeSpan(c.left));
        EXPECT_EQ(timer.GetRemainTimeToString(), c.text);
    }
}

TEST_F(WallClockTest, TheElapsedTimeShowsItsTwoLargestUnitsAboveStrictThresholds) {
    struct Case {
        int seconds;
        std::string text;
    };
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second, of which the first two units are shown. A
    // threshold has to be exceeded, so exactly 3600 s stays in the minutes form with 0 minutes,
    // and exactly 60 s stays in the seconds form with 0 seconds.
    const Case cases[] = {
        {90061, "d1h1"},
        {86401, "d1h0"},
        {86400, "h0m0"},  // exactly a day: the hours form, whose hours read 0
        {3601, "h1m0"},
        {3600, "m0s0"},
        {90, "m1s30"},
        {60, "s0"},
        {30, "s30"},
        {0, "s0"},
        {-10, "s0"},  // a start in the future
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        PastTimer timer;
        // The argument is how long ago the start was, so 90 means a start 90 s in the past.
        timer.Active(c.seconds);
        EXPECT_EQ(timer.ToString(), c.text);
    }
    PastTimer span;
    // The start is 125 s back, and one more second makes 126 s, or 2 minutes and 6 seconds.
    span.Active(TimeSpan(0, 2, 5));
    Advance(Second);
    EXPECT_EQ(span.ToString(), "m2s6");
    EXPECT_EQ(span.totalSeconds(), 126.0);
}

TEST_F(WallClockTest, AOneShotActionFiresOnceAndIsSpent) {
    std::vector<std::int64_t> fired;
    ActionTimer timer(3, [&] { fired.push_back(Now()); }, false);
    const std::int64_t start = Now();
    // Polled at 1 to 5 s, the action runs on the third poll; the last two show that it does not
    // run again.
    for (int i = 0; i < 5; ++i) {
        Advance(Second);
        timer.Action();
    }
    EXPECT_EQ(fired, std::vector<std::int64_t>{start + 3 * Second});
    EXPECT_EQ(timer.timeSec, 0);
    EXPECT_FALSE(timer.isStart);
    EXPECT_FALSE(timer.action);
    // A spent timer does not count as expired, although its moment has passed.
    EXPECT_FALSE(timer.isExpire());

    // Refresh arms the spent timer again, counting from the present. The -1 cannot be mistaken for
    // a clock reading, so it marks the new action.
    timer.Refresh(2, [&] { fired.push_back(-1); });
    Advance(2 * Second);
    timer.Action();
    EXPECT_EQ(fired.back(), -1);
}

TEST_F(WallClockTest, APeriodBelowOneSecondNeverFires) {
    int fired = 0;
    ActionTimer timer(0, [&] { ++fired; }, true);
    // Ten seconds pass with repetition on, yet a period of 0 leaves the timer neither firing nor
    // expired.
    Advance(10 * Second);
    timer.Action();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(timer.isExpire());
}

TEST_F(WallClockTest, ARepeatingActionCountsEachPeriodFromItsFiring) {
    std::vector<std::int64_t> fired;
    ActionTimer timer(2, [&] { fired.push_back(Now()); }, true);
    const std::int64_t start = Now();
    Advance(2 * Second);
    timer.Action();
    // Not polled for three periods: one firing when polling resumes, then two seconds from it.
    Advance(7 * Second);
    // The first poll at 9 s fires and sets the next deadline to 11 s, so the second poll at the
    // same moment does nothing, nor does the one at 10 s.
    timer.Action();
    timer.Action();
    Advance(Second);
    timer.Action();
    Advance(Second);
    timer.Action();
    EXPECT_EQ(fired, (std::vector<std::int64_t>{start + 2 * Second, start + 9 * Second, start + 11 * Second}));
    EXPECT_TRUE(timer.isStart);
}

TEST_F(WallClockTest, AnActionThatReArmsItsTimerKeepsItArmed) {
    std::vector<std::string> fired;
    // The action reaches its own timer through this pointer, which has to be set before the first
    // call to Action.
    ActionTimer* self = nullptr;
    ActionTimer timer(1, [&] {
        fired.push_back("first");
        self->Refresh(4, [&] { fired.push_back("second"); });
    }, false);
    self = &timer;
    Advance(Second);
    // Refresh runs while Action is still under way. A one-shot that cleared itself after its
    // action returned would wipe the new 4 s period and the second action.
    timer.Action();
    EXPECT_TRUE(timer.isStart);
    EXPECT_EQ(timer.timeSec, 4);
    // Three of the four new seconds have passed, so nothing fires until the next step. The second
    // action does not arm the timer again, which leaves it stopped.
    Advance(3 * Second);
    timer.Action();
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    Advance(Second);
    timer.Action();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(timer.isStart);
}

TEST(DateUtility, EightDigitsReadAsYearMonthAndDay) {
    struct Case {
        int number;
        Date date;
    };
    // The first eight characters of the written number are read as 4, 2 and 2. A ninth digit is
    // ignored, fewer than eight give a zero date, and a minus sign takes up a place, so -1234567
    // splits into -123, 45 and 67. Month and day are not checked against the calendar, as 56 and
    // 78 show.
    const Case cases[] = {
        {20191206, {2019, 12, 6}},
        {19990101, {1999, 1, 1}},
        {1234567, {0, 0, 0}},
        {0, {0, 0, 0}},
        {123456789, {1234, 56, 78}},
        {-1234567, {-123, 45, 67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(DateUtility::GetDateFromEightDightNumber(c.number), c.date);
    }
}

}  // namespace

}  // namespace TimerTestLocal
