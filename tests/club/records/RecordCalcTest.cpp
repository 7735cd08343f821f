/*
 * Tests the plain formulas behind batting and pitching figures, with most of the weight on zero
 * denominators, where each formula has its own fixed answer: 0, infinity or 99.99. Many batting
 * rates come in two forms, one taking ready totals and one taking raw counters, and both are
 * covered. The tables hold a label, the computed value and the expected one, so a failure names
 * its case. The last test sets the older utility functions beside RecordCalc and records where the
 * two disagree.
 */
#include "club/records/RecordCalc.h"
#include "club/records/RecordUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace RecordCalcTestLocal {

namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

TEST(RecordCalc, CountsAtBatsAndHits) {
    // 3 - 1 - 2 - 1 is -1, and at-bats never drop below zero.
    EXPECT_EQ(RecordCalc::AB(3, 1, 2, 1), 0);  // raised from -1
    EXPECT_EQ(RecordCalc::AB(10, 1, 2, 1), 6);
    EXPECT_EQ(RecordCalc::HIT(1, 2, 3, 4), 10);
}

TEST(RecordCalc, BattingRatesHaveFixedAnswersAtTheEdges) {
    struct Case {
        const char* what;
        float got;
        float want;
    };
    // The counter forms first reduce the plate appearances: 14 - 1 - 2 - 1 = 10 at-bats and 2 + 1
    // = 3 hits give .300. Slugging from totals adds one extra base per double and two per triple,
    // so 3 hits with one of each are 6 bases over 10. On an empty denominator AVG answers 0, while
    // OBP and SLG stay infinite if the numerator is not zero.
    const Case cases[] = {
        {"AVG 0/0", RecordCalc::AVG(0, 0), 0.0f},
        {"AVG 2/0 is not infinite", RecordCalc::AVG(2, 0), 0.0f},
        {"AVG", RecordCalc::AVG(3, 12), 0.25f},
        {"AVG of counters", RecordCalc::AVG(14, 1, 2, 1, 2, 1, 0, 0), 0.3f},
        {"OBP empty", RecordCalc::OBP(0, 0, 0, 0, 0), 0.0f},
        {"OBP", RecordCalc::OBP(1, 3, 1, 0, 1), 0.4f},
        {"OBP infinite", RecordCalc::OBP(1, 0, 0, 0, 0), Inf},
        // bat below the walks: the denominator is sacrifices + walks + hit batters
        {"OBP of counters, short bat", RecordCalc::OBP(2, 1, 2, 1, 0, 0, 0, 0), 0.75f},
        {"OBP of counters", RecordCalc::OBP(10, 1, 2, 0, 2, 0, 0, 1), 0.5f},
        {"SLG infinite", RecordCalc::SLG(1, 0, 0, 0, 0), Inf},
        {"SLG 0/0", RecordCalc::SLG(0, 0, 0, 0, 0), 0.0f},
        {"SLG total bases", RecordCalc::SLG(3, 10, 1, 1, 0), 0.6f},
        {"SLG of counters", RecordCalc::SLG(10, 0, 0, 0, 1, 1, 1, 1), 1.0f},
        {"SLG of counters, empty", RecordCalc::SLG(0, 0, 0, 0, 0, 0, 0, 0), 0.0f},
        {"SLG of counters, infinite", RecordCalc::SLG(1, 0, 1, 0, 1, 0, 0, 0), Inf},
        {"OPS", RecordCalc::OPS(0.25f, 0.5f), 0.75f},
        {"OPS of counters", RecordCalc::OPS(10, 1, 2, 0, 2, 0, 0, 1), 0.5f + 0.857142866f},
        {"OPS of counters, empty", RecordCalc::OPS(0, 0, 0, 0, 0, 0, 0, 0), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Infinity is compared exactly because EXPECT_FLOAT_EQ allows a few representable steps
        // and would also accept the largest finite float.
        if (std::isinf(c.want)) {
            EXPECT_EQ(c.got, c.want);
        } else {
            EXPECT_FLOAT_EQ(c.got, c.want);
        }
    }
}

TEST(RecordCalc, InningsAsTextWithThirds) {
    struct Case {
        int outs;
        std::string text;
        float inning;
    };
    // The whole part is outs / 3 and the remainder gives the thirds: 20 outs are 6 and 2 left
    // over. A zero whole part is left out before a fraction, so 1 out reads "1/3" and not "0 1/3".
    const Case cases[] = {
        {0, "0", 0.0f}, {1, "1/3", 1.0f / 3.0f}, {2, "2/3", 2.0f / 3.0f}, {3, "1", 1.0f},
        {10, "3 1/3", 10.0f / 3.0f}, {20, "6 2/3", 20.0f / 3.0f}, {21, "7", 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outs);
        EXPECT_EQ(RecordCalc::InningString(c.outs), c.text);
        EXPECT_FLOAT_EQ(RecordCalc::Inning(c.outs), c.inning);
    }
}

TEST(RecordCalc, WalksPlusHitBattersKeepSixteenBits) {
    // 65535 is the largest sum that survives; one more wraps to 0.
    EXPECT_EQ(RecordCalc::BSD(65535, 1), 0);
    EXPECT_EQ(RecordCalc::BSD(65535, 0), 65535);
    EXPECT_EQ(RecordCalc::BSD(30, 4), 34);
}

TEST(RecordCalc, PitchingRatesHaveFixedAnswersAtTheEdges) {
    struct Case {
        const char* what;
        float got;
        float want;
    };
    // ERA is runs x 27 / outs, so 10 runs in 45 outs make 6. 99.99 stands in only when there are
    // no outs, and a real 324 is passed through uncapped. WHIP shows 99.99 for an undefined ratio
    // only if a game was played, but for an infinite one even without games. The strikeout and
    // walk rates answer 0 whenever either side is 0.
    const Case cases[] = {
        {"ERA no outs, no runs", RecordCalc::ERA(1, 0, 0), 0.0f},
        {"ERA no outs, runs, a game", RecordCalc::ERA(1, 2, 0), 99.99f},
        {"ERA no outs, runs, no game", RecordCalc::ERA(0, 2, 0), 0.0f},
        {"ERA", RecordCalc::ERA(5, 10, 45), 6.0f},
        {"ERA not capped", RecordCalc::ERA(1, 12, 1), 324.0f},
        {"WHIP no innings", RecordCalc::WHIP(1, 2, 3, 0.0f), 0.0f},
        {"WHIP", RecordCalc::WHIP(3, 2, 4, 6.0f), 1.0f},
        {"WHIP undefined with games", RecordCalc::WHIP(1, 0, 0, std::nanf("")), 99.99f},
        {"WHIP undefined without games", RecordCalc::WHIP(0, 0, 0, std::nanf("")), 0.0f},
        {"WHIP infinite", RecordCalc::WHIP(0, 1, 0, 1e-45f), 99.99f},
        {"OBA no batters", RecordCalc::OBA(3, 0), 0.0f},
        {"OBA", RecordCalc::OBA(3, 12), 0.25f},
        {"WinRate no wins", RecordCalc::WinRate(0, 5), 0.0f},
        {"WinRate", RecordCalc::WinRate(3, 1), 0.75f},
        {"Kp9", RecordCalc::Kp9(9, 27), 9.0f},
        {"Kp9 no strikeouts", RecordCalc::Kp9(0, 27), 0.0f},
        {"Kp9 no outs", RecordCalc::Kp9(5, 0), 0.0f},
        {"BBp9", RecordCalc::BBp9(3, 27), 3.0f},
        {"BBp9 no outs", RecordCalc::BBp9(3, 0), 0.0f},
        {"BBp9 no walks", RecordCalc::BBp9(0, 27), 0.0f},
        {"BBpK", RecordCalc::BBpK(3, 12), 0.25f},
        {"BBpK no strikeouts", RecordCalc::BBpK(3, 0), 0.0f},
        {"BBpK no walks", RecordCalc::BBpK(0, 4), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(c.got, c.want);
    }
}

TEST(RecordCalc, NoOutRateIsTheNearestSinglePrecisionValue) {
    // Exact equality is meant here, since EXPECT_FLOAT_EQ would let a neighbouring float through.
    EXPECT_EQ(RecordCalc::ERA(1, 1, 0), static_cast<float>(99.99));
    // The float is widened to double for this comparison and falls just short of the double 99.99,
    // so code testing for the marker must compare against the float.
    EXPECT_LT(RecordCalc::ERA(1, 1, 0), 99.99);  // 99.98999786...
}

TEST(RecordUtility, OlderSetDiffersAtTheEdges) {
    // No outs: always 0, where the newer set shows 99.99 for a pitcher with a game.
    EXPECT_EQ(Manage::Record::Utility::ERA(1, 2, 0), 0.0f);
    // Same input as the older call above, so swapping one set for the other changes what a pitcher
    // without outs is shown.
    EXPECT_EQ(RecordCalc::ERA(1, 2, 0), 99.99f);
    EXPECT_FLOAT_EQ(Manage::Record::Utility::ERA(5, 10, 45), 6.0f);
    // An infinite average is kept, where the newer set answers 0.
    EXPECT_EQ(Manage::Record::Utility::AVG(2, 0), Inf);
    // 0/0 gives 0 in both sets; only a nonzero count over zero at-bats tells them apart.
    EXPECT_EQ(Manage::Record::Utility::AVG(0, 0), 0.0f);
    // The counter form goes through the newer AVG, so it answers 0 for no at-bats.
    EXPECT_EQ(Manage::Record::Utility::AVG(2, 0, 2, 0, 1, 0, 0, 0), 0.0f);
    // The older at-bats are raised to zero from -1 as well.
    EXPECT_EQ(Manage::Record::Utility::AB(3, 1, 2, 1), 0);
    EXPECT_FLOAT_EQ(Manage::Record::Utility::Inning(7), 7.0f / 3.0f);
}

}  // namespace

}  // namespace RecordCalcTestLocal
