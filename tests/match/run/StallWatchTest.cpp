/*
 * Feeds a StallWatch hand-written game times and checks when it reports a stall, so no match has
 * to run. The tests pass looks at the match's state through Observe, compare its answer with
 * stalled(), and then read the report built from the same looks, figures and events.
 */
#include "match/run/StallWatch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace StallWatchTestLocal {

namespace {

using Match::StallWatch;

TEST(StallWatch, OnlyAStateStandingStillForTheWholeLimitStalls) {
    StallWatch watch(600.0);
    struct Step { double at; const char* state; bool stalled; };
    // Throw begins at 599.5, so 1199.0 is 599.5 s into it and passes, while 1199.5 is exactly 600
    // s and stalls: the limit itself counts. A new state at 1200.0 clears the stall.
    const Step steps[] = {{0.0, "Ready2Hit", false},  {599.0, "Ready2Hit", false}, {599.5, "Throw", false},
                          {1199.0, "Throw", false},   {1199.5, "Throw", true},     {1200.0, "TurnEnd", false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        EXPECT_EQ(watch.Observe(s.at, s.state), s.stalled);
        EXPECT_EQ(watch.stalled(), s.stalled);
    }
}

TEST(StallWatch, AnUnnamedLookKeepsTheLastNamedStateAndItsClock) {
    StallWatch watch(600.0);
    // No name: the caller knows the state is the last call's.
    struct Step { double at; const char* state; bool stalled; };
    // Before the first name no clock runs, so 700 s pass without a stall. Ready2Hit then counts
    // from 700.5 and stalls on an unnamed look at 1300.5. Naming Throw again at 1901.5 doesn't
    // restart its clock, which still runs from 1301.0.
    const Step steps[] = {{0.0, nullptr, false},       {700.0, nullptr, false},  {700.5, "Ready2Hit", false},
                          {1300.0, nullptr, false},    {1300.5, nullptr, true},  {1301.0, "Throw", false},
                          {1900.0, nullptr, false},    {1901.0, nullptr, true},  {1901.5, "Throw", true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        EXPECT_EQ(s.state ? watch.Observe(s.at, s.state) : watch.Observe(s.at), s.stalled);
        EXPECT_EQ(watch.stalled(), s.stalled);
    }
    EXPECT_EQ(watch.state(), "Throw");
    EXPECT_EQ(watch.stateSince(), 1301.0);
    // The report's clock is the last look's, named or not.
    watch.Observe(1950.0);
    // 1950 - 1301 = 649. Searching backwards from position 0 matches only a prefix, so the rest of
    // the report is left open.
    EXPECT_EQ(watch.Report().rfind("stalled in Throw for 649 s of game time;", 0), 0u) << watch.Report();
}

TEST(StallWatch, ReportNamesTheStateTheFiguresStillMovingAndTheLastEvents) {
    // The 2 limits the events kept: of the three below, "state Hit" is missing from the report.
    StallWatch watch(10.0, 2);
    watch.Observe(0.0, "Control");
    const std::size_t fielder = watch.FigureSlot("ePP_LF/home");
    const std::size_t runner = watch.FigureSlot("ePP_RUNNER_1B/away");
    watch.ObserveFigure(fielder, {0, 0, 50});
    watch.ObserveFigure(runner, {20, 0, 20});
    watch.Event("state Hit");
    watch.Event("state Control");
    watch.Event("HIT A. Kest");
    for (int second = 1; second <= 10; ++second) {
        watch.Observe(second, "Control");
        // The fielder stops after two seconds; the runner keeps going round the bases.
        if (second <= 2) watch.ObserveFigure(fielder, {0, 0, 50.0f + second});
        // The runner's x changes on every look up to second 10, when the 10 s limit is reached.
        watch.ObserveFigure(runner, {20.0f + second, 0, 20});
    }
    ASSERT_TRUE(watch.stalled());
    EXPECT_EQ(watch.movingFigures(), std::vector<std::string>{"ePP_RUNNER_1B/away"});
    EXPECT_EQ(watch.Report(),
              "stalled in Control for 10 s of game time; moving: ePP_RUNNER_1B/away of 2 figures; last events: state Control | "
              "HIT A. Kest");
}

// With no figure slots and no events, both lists read "none"; the state called "None" is timed
// like any other name.
TEST(StallWatch, ReportOfAStillFieldSaysNone) {
    StallWatch watch(1.0);
    watch.Observe(0.0, "None");
    watch.Observe(1.0, "None");
    EXPECT_EQ(watch.Report(), "stalled in None for 1 s of game time; moving: none of 0 figures; last events: none");
}

}  // namespace

}  // namespace StallWatchTestLocal
