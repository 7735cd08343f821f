/*
 * Checks the lookups that turn a record code into a name, a number or a display text, and the one
 * that picks a match player's record. A shared fixture fills a batter, a pitcher and a real-life
 * record and puts the first two into a total, so one code can be asked of four sources and
 * compared row by row. A code that a source doesn't serve gives 0 as a number and "-" as a text.
 * The tables therefore show which source serves which code, as well as how the result is computed
 * and formatted.
 */
#include "club/records/RecordUtility.h"

#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/RealRecord.h"
#include "club/records/StreakRecord.h"
#include "club/records/TotalRecord.h"
#include "tests/core/UtilityFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RecordUtilityTestLocal {

namespace {

using Manage::Record::Utility;
using PR = UnitEnum::PlayerRecord;
using B = BatterRecord::Type;
using P = PitcherRecord::Type;

// Lets a test pass numbers that have no enumerator, such as -1 or 300, to the lookups.
PR Code(int value) { return static_cast<PR>(value); }

// A season's worth of both sheets and a real-life line, with values that tell every source apart.
class RecordCodeTest : public UtilityFixture {
protected:
    // The expected values in the tables below are worked out from these counters, so a change here
    // moves several rows at once. The real-life figures differ from the sheets' own, for example
    // 35.7 home runs against 25, so a value read from the wrong source shows up.
    RecordCodeTest() {
        batter->SetRecord(B::Game, 140);
        batter->SetRecord(B::Bat, 3000);
        batter->SetRecord(B::SacrificeHit, 5);
        batter->SetRecord(B::Hit1, 1234);  // more than a season, to show the separator
        batter->SetRecord(B::Hit2, 30);
        batter->SetRecord(B::Hit3, 3);
        batter->SetRecord(B::Homerun, 25);
        batter->SetRecord(B::Balls, 60);
        batter->SetRecord(B::BallD, 5);
        batter->SetRecord(B::StealTry, 20);
        batter->SetRecord(B::StealSuccess, 17);
        batter->SetRecord(B::BError, 4);

        pitcher->SetRecord(P::Game, 30);
        pitcher->SetRecord(P::Outs, 20);  // 6 2/3 innings
        pitcher->SetRecord(P::Win, 3);
        pitcher->SetRecord(P::Lose, 1);
        pitcher->SetRecord(P::Save, 7);
        pitcher->SetRecord(P::Hold, 12);
        pitcher->SetRecord(P::ER, 5);
        pitcher->SetRecord(P::PStrikeOut, 9);
        pitcher->SetRecord(P::Balls, 65535);  // with 2 hit batters the 16-bit sum wraps to 1
        pitcher->SetRecord(P::BallD, 2);

        real->SetRecord(PlayerBaseRecord::B_GAME, 140.0f);
        real->SetRecord(PlayerBaseRecord::B_HOMERUN, 35.7f);
        real->SetRecord(PlayerBaseRecord::B_AVG, 0.3125f);
        real->SetRecord(PlayerBaseRecord::P_INNING, 123.333f);
        real->SetRecord(PlayerBaseRecord::P_WIN, 7.0f);
        real->SetRecord(PlayerBaseRecord::P_LOSE, 3.0f);
        real->SetRecord(PlayerBaseRecord::P_HOLD, 2.0f);
        real->SetRecord(PlayerBaseRecord::P_ERA, 3.456f);

        // The batter fills only the game slot, so batting values in the total equal the batter's
        // own. The pitcher fills both slots, so its counters double (3 wins become 6) while ratios
        // such as the ERA stay the same.
        total.SetReocrd(batter, nullptr);
        total.SetRecord(pitcher, pitcher);  // the season doubles the game
    }

    std::shared_ptr<BatterRecord> batter = std::make_shared<BatterRecord>(1, 2, 3);
    std::shared_ptr<PitcherRecord> pitcher = std::make_shared<PitcherRecord>(1, 2, 3);
    std::shared_ptr<RealRecord> real = std::make_shared<RealRecord>(1, 2, 3);
    TotalRecord total{1, 2, 3};
};

// Only these five string ids are loaded. Codes 101 and 201 both lead to 1110010 and so give the
// same word, as 111 and 212 do with 1110017. Codes just outside the two bands, such as 100, 123,
// 200 and 230, give an empty name.
TEST_F(RecordCodeTest, NamesComeFromTheCodesStringIdsAndSharedIdsGiveOneWord) {
    Strings({{1110010, "경기"}, {1110017, "볼넷"}, {1110006, "홈런"}, {900387, "승-패"}, {1110046, "BB/K"}});
    struct Case {
        int code;
        std::string name;
    };
    const Case cases[] = {
        {101, "경기"}, {201, "경기"}, {111, "볼넷"}, {212, "볼넷"}, {107, "홈런"}, {228, "승-패"}, {226, "BB/K"},
        {0, ""},       {100, ""},     {123, ""},     {200, ""},     {230, ""},     {-1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Utility::GetRecordName(Code(c.code)), c.name);
    }
}

TEST(RecordCode, BatterRecordsLeaveOutStealSuccessAndErrors) {
    std::vector<int> batting;
    // The scan runs past both ends of the batting codes, so a pitching code or a negative one that
    // was accepted would also fail the comparison. The expected list is 101 to 121 without 114,
    // and 122 is out as well.
    for (int code = -5; code <= 300; ++code) {
        if (Utility::IsBatterRecord(Code(code))) batting.push_back(code);
    }
    std::vector<int> expected;
    for (int code = 101; code <= 113; ++code) expected.push_back(code);
    for (int code = 115; code <= 121; ++code) expected.push_back(code);
    EXPECT_EQ(batting, expected);
}

// Each row asks one code of all four sources; a 0 mostly means that the source has nothing for
// that code, not that the counter is zero.
TEST_F(RecordCodeTest, ValuesComeFromEachKindsOwnSource) {
    struct Case {
        PR code;
        float batter;
        float pitcher;
        float total;
        float real;
    };
    // Derived values follow from the fixture: B_HIT is 1234 + 30 + 3 + 25 = 1292, and B_AB 2930 is
    // Bat 3000 less SacrificeHit 5, Balls 60 and BallD 5. P_BSD is 65535 + 2 = 65537, which wraps
    // to 1 in 16 bits. P_WinRate is 3 / (3 + 1) = 0.75. The paired codes P_WIN_LOSE and
    // P_SAVE_HOLD have no single number and give 0, as do the range markers.
    const Case cases[] = {
        {PR::B_Game, 140, 0, 140, 0},  // no real-life source, though B_GAME holds 140
        {PR::B_Hit1, 1234, 0, 1234, 0},
        {PR::B_StealSuccess, 17, 0, 17, 0},
        {PR::B_SB, 17, 0, 17, 0},
        {PR::B_Homerun, 25, 0, 25, 35.7f},
        {PR::B_AB, 2930, 0, 2930, 0},
        {PR::B_HIT, 1292, 0, 1292, 0},
        {PR::B_AVG, batter->AVG(), 0, batter->AVG(), 0.3125f},
        {PR::B_OPS, batter->OPS(), 0, batter->OPS(), 0},
        {PR::B_Error, 4, 0, 4, 0},
        {PR::P_Game, 0, 30, 60, 0},
        {PR::P_Win, 0, 3, 6, 7},
        {PR::P_PRuns, 0, 5, 10, 0},
        {PR::P_Inning, 0, 20.0f / 3.0f, 40.0f / 3.0f, 123.333f},
        {PR::P_BSD, 0, 1, 2, 0},  // 2 x 65537 wraps to 2 in the total
        {PR::P_ERA, 0, pitcher->ERA(), total.ERA(), 3.456f},
        {PR::P_WinRate, 0, 0.75f, 0.75f, 0},
        {PR::P_Hold, 0, 12, 24, 2},
        {PR::P_WIN_LOSE, 0, 0, 0, 0},
        {PR::P_SAVE_HOLD, 0, 0, 0, 0},
        {PR::B_MinRange, 0, 0, 0, 0},
        {PR::P_MaxRange, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.code));
        // The comparison allows for float rounding, which values such as 20 / 3 innings need.
        EXPECT_FLOAT_EQ(Utility::GetRecordValue(c.code, batter.get()), c.batter);
        EXPECT_FLOAT_EQ(Utility::GetRecordValue(c.code, pitcher.get()), c.pitcher);
        EXPECT_FLOAT_EQ(Utility::GetRecordValue(c.code, &total), c.total);
        EXPECT_FLOAT_EQ(Utility::GetRecordValue(c.code, real.get()), c.real);
    }
}

// The overload that takes the interface must find the concrete kind by itself and give what the
// typed overload gives. The typed calls serve as the reference, so no numbers are repeated here.
TEST_F(RecordCodeTest, ValuesThroughTheRecordInterfaceDispatchOnItsKind) {
    const IRecord* records[] = {batter.get(), pitcher.get(), &total, real.get()};
    for (const IRecord* record : records) {
        SCOPED_TRACE(EnumName(record->recordType()));
        // The range starts below the batting codes, crosses the gap between the bands and ends
        // above the pitching codes, so codes without a record are compared too.
        for (int code = 95; code <= 235; ++code) {
            float direct = 0.0f;
            switch (record->recordType()) {
                case RecordType::Batter: direct = Utility::GetRecordValue(Code(code), batter.get()); break;
                case RecordType::Pitcher: direct = Utility::GetRecordValue(Code(code), pitcher.get()); break;
                case RecordType::Total: direct = Utility::GetRecordValue(Code(code), &total); break;
                // Only the real-life record is left for this branch, as the list above holds just
                // four kinds.
                default: direct = Utility::GetRecordValue(Code(code), real.get()); break;
            }
            EXPECT_EQ(Utility::GetRecordValue(Code(code), record), direct) << code;
        }
    }
    // A streak record is a valid record but has no value for these codes, so even with a streak of
    // 9 set it reads 0. A null pointer reads 0 too, through the interface as well as through a
    // concrete type.
    StreakRecord streak(1, 2, 3);
    streak.SetRecord(StreakRecord::Type::Game_Hit, StreakRecord::Value(9));
    EXPECT_EQ(Utility::GetRecordValue(PR::B_Game, static_cast<const IRecord*>(&streak)), 0.0f);
    EXPECT_EQ(Utility::GetRecordValue(PR::B_Game, static_cast<const IRecord*>(nullptr)), 0.0f);
    EXPECT_EQ(Utility::GetRecordValue(PR::B_Game, static_cast<const BatterRecord*>(nullptr)), 0.0f);
}

TEST_F(RecordCodeTest, TextsWithARecord) {
    struct Case {
        PR code;
        std::string batter;
        std::string pitcher;
        std::string total;
        std::string real;
    };
    // The form depends on the code: counts get a thousands separator, innings show the remaining
    // outs as thirds, and pairs are joined by a dash. With 20 outs the pitcher shows 6 2/3, and
    // the doubled 40 outs show 13 1/3. The batting average is 1292 / 2930 = 0.44096, shown as
    // 0.441. The real-life save and hold pair is 0-2 because only the holds were set.
    const Case cases[] = {
        {PR::B_Game, "140", "-", "140", "-"},
        {PR::B_Hit1, "1,234", "-", "1,234", "-"},
        {PR::B_Homerun, "25", "-", "25", "35"},  // a real-life value is cut, not rounded
        {PR::B_AVG, "0.441", "-", "0.441", "0.313"},  // real-life halves away from zero
        {PR::B_Error, "4", "-", "4", "-"},
        {PR::P_Game, "-", "30", "60", "0"},
        {PR::P_Inning, "-", "6 2/3", "13 1/3", "123 1/3"},
        {PR::P_BSD, "-", "1", "2", "-"},
        {PR::P_ERA, "-", "6.75", "6.75", "3.46"},
        {PR::P_WinRate, "-", "0.750", "0.75", "-"},
        {PR::P_Kp9, "-", "12.15", "12.15", "-"},
        {PR::P_WIN_LOSE, "-", "3-1", "6-2", "7-3"},
        {PR::P_SAVE_HOLD, "-", "7-12", "14-24", "0-2"},
        {PR::B_MinRange, "-", "-", "-", "-"},
        {PR::B_MaxRange, "-", "-", "-", "-"},
        {PR::P_MaxRange, "-", "-", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.code));
        EXPECT_EQ(Utility::GetRecordValueString(c.code, batter.get()), c.batter);
        EXPECT_EQ(Utility::GetRecordValueString(c.code, pitcher.get()), c.pitcher);
        EXPECT_EQ(Utility::GetRecordValueString(c.code, &total), c.total);
        EXPECT_EQ(Utility::GetRecordValueString(c.code, real.get()), c.real);
    }
}

// A missing record still yields a text, so a screen can show a zero in the right form. The "-"
// stays for codes that the record's kind doesn't serve at all, so the pointer's type matters even
// when it is null.
TEST(RecordCode, TextsWithoutARecordAreTheZeroOfTheirForm) {
    struct Case {
        PR code;
        std::string batter;
        std::string pitcher;
        std::string total;
        std::string real;
    };
    const Case cases[] = {
        {PR::B_Game, "0", "-", "0", "-"},
        {PR::B_AVG, "0.000", "-", "0.000", "0.000"},
        {PR::B_SB, "0", "-", "0", "0"},
        {PR::P_Inning, "-", "0", "0", "0"},
        {PR::P_BSD, "-", "0", "0", "-"},
        {PR::P_ERA, "-", "0.00", "0.00", "0.00"},
        {PR::P_OBA, "-", "0.000", "0.000", "-"},
        {PR::P_WinRate, "-", "0.000", "0.00", "-"},
        {PR::P_WIN_LOSE, "-", "0-0", "0-0", "0-0"},
        {PR::P_SAVE_HOLD, "-", "0-0", "0-0", "0-0"},
        {PR::None, "-", "-", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.code));
        // The cast picks the overload; a bare nullptr would fit several pointer types and be
        // ambiguous.
        EXPECT_EQ(Utility::GetRecordValueString(c.code, static_cast<const BatterRecord*>(nullptr)), c.batter);
        EXPECT_EQ(Utility::GetRecordValueString(c.code, static_cast<const PitcherRecord*>(nullptr)), c.pitcher);
        EXPECT_EQ(Utility::GetRecordValueString(c.code, static_cast<const TotalRecord*>(nullptr)), c.total);
        EXPECT_EQ(Utility::GetRecordValueString(c.code, static_cast<const RealRecord*>(nullptr)), c.real);
    }
}

// What the match hands in: only the three members the lookup reads.
struct FakeMatchPlayer {
    bool pitching = false;
    std::shared_ptr<BatterRecord> batting = std::make_shared<BatterRecord>(1, 2, 3);
    std::shared_ptr<PitcherRecord> pitchingRecord = std::make_shared<PitcherRecord>(1, 2, 3);

    bool isPitcher() const { return pitching; }
    std::shared_ptr<BatterRecord> sBatterRec() const { return batting; }
    std::shared_ptr<PitcherRecord> sPitcherRec() const { return pitchingRecord; }
};

// The records are compared by pointer, so the lookup must hand back the player's own record and
// not a copy.
TEST(RecordCode, AMatchPlayerShowsThePitchingRecordOnlyWhilePitching) {
    FakeMatchPlayer batter;
    FakeMatchPlayer pitcher;
    pitcher.pitching = true;
    EXPECT_EQ(Utility::GetRecord(&batter), batter.batting);
    EXPECT_EQ(Utility::GetRecord(&pitcher), pitcher.pitchingRecord);
    // The flag chooses the player, true for the first and false for the second, and that player's
    // own state then chooses the record.
    EXPECT_EQ(Utility::GetRecord(true, &batter, &pitcher), batter.batting);
    EXPECT_EQ(Utility::GetRecord(false, &batter, &pitcher), pitcher.pitchingRecord);
    // The chosen player is null here, so the result is null; it doesn't fall back to the other
    // player.
    EXPECT_EQ(Utility::GetRecord(false, &batter, static_cast<const FakeMatchPlayer*>(nullptr)), nullptr);
}

}  // namespace

}  // namespace RecordUtilityTestLocal
