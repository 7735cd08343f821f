/*
 * Checks a team's book of batter, pitcher and streak records: how a record is found by unique id
 * and card id, and how it is inserted, merged, created, removed, summed and gathered. Most batter
 * tests start from a fixture book of four records whose order matters, because a search returns
 * the first match. Some calls share the stored pointer and others store or return a clone, which
 * the tests tell apart by comparing pointers. The last constructor argument decides whether the
 * book keeps streaks.
 */
#include "club/records/TeamRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TeamRecordTestLocal {

namespace {

using B = BatterRecord::Type;
using P = PitcherRecord::Type;

std::shared_ptr<BatterRecord> Batter(int uID, int TID) { return std::make_shared<BatterRecord>(uID, TID, 5); }

// A book holding (0, 0), (11, 1234), (12, 1234) and (13, 777), in that order.
class TeamRecordBook : public testing::Test {
protected:
    void SetUp() override {
        // Two records share card 1234 so that a search by card alone has to choose, and the (0, 0)
        // record is there to show that searching for two zeros doesn't find even that one.
        // Inserting without the overlap check keeps all four as given.
        for (auto [uID, TID] : {std::pair{0, 0}, {11, 1234}, {12, 1234}, {13, 777}}) {
            book.InsertBatterRecord(Batter(uID, TID), false);
        }
    }

    // Turns a failed search into -1, which no record in the book has as its id.
    int FoundUniqueID(int uID, int TID) const {
        const auto found = book.FindBatterRecord(uID, TID);
        return found ? found->uniqueID() : -1;
    }

    TeamRecord book{100, 5, true};
};

TEST_F(TeamRecordBook, ZeroIdsMatchAnythingButBothZeroMatchNothing) {
    struct Case {
        int uID;
        int TID;
        int found;  // -1 for none
    };
    // A zero leaves that id out of the comparison: (0, 1234) finds 11, the first of that card, and
    // (12, 0) finds 12. When both ids are given both must match, so (12, 777) finds nothing though
    // each id exists.
    const Case cases[] = {{0, 0, -1}, {0, 1234, 11}, {12, 0, 12}, {12, 1234, 12}, {12, 777, -1}, {99, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.uID << ", " << c.TID);
        EXPECT_EQ(FoundUniqueID(c.uID, c.TID), c.found);
    }
}

TEST_F(TeamRecordBook, OverlapCheckReplacesTheRecordOfTheSameCard) {
    auto season = Batter(13, 777);
    season->SetRecord(B::Game, 40);
    book.InsertBatterRecord(season, false);
    // Without the check the book now holds two entries for (13, 777), five in all.
    EXPECT_EQ(book.batterRecords().size(), 5u);
    book.InsertBatterRecord(season, true);
    // With the check one matching entry makes way for the new one, so the size stays 5 although
    // two entries matched.
    EXPECT_EQ(book.batterRecords().size(), 5u);
    book.InsertBatterRecord(season, true);
    ASSERT_EQ(book.batterRecords().size(), 5u);
    EXPECT_EQ(book.batterRecords().back(), season);
    book.RemoveBatterRecord(0, 777);
    book.RemoveBatterRecord(0, 777);
    // Only two entries of card 777 exist, so by this call there is nothing left to match, and the
    // other three records must stay.
    book.RemoveBatterRecord(0, 777);
    EXPECT_EQ(FoundUniqueID(0, 777), -1);
    EXPECT_EQ(book.batterRecords().size(), 3u);
}

// Merging adds the played counters into the stored record, found by the same id rules as a search.
// Counters that aren't positive are skipped, so the -1 for RBI leaves the stored 0 as it is.
TEST_F(TeamRecordBook, MergeAddsIntoTheFoundRecordOrAppendsAClone) {
    BatterRecord played(12, 1234, 5);
    played.SetRecord(B::Hit1, 2);
    played[static_cast<int>(B::RBI)] = -1;
    const auto merged = book.AddBatterRecord(played);
    EXPECT_EQ(merged, book.FindBatterRecord(12, 0));
    EXPECT_EQ(merged->GetRecord(B::Hit1), 2);
    EXPECT_EQ(merged->GetRecord(B::RBI), 0);

    BatterRecord newcomer(14, 888, 5);
    newcomer.SetRecord(B::Game, 1);
    const auto appended = book.AddBatterRecord(newcomer);
    newcomer.SetRecord(B::Game, 9);  // the book keeps its own copy
    EXPECT_EQ(appended->GetRecord(B::Game), 1);
    EXPECT_EQ(book.batterRecords().back(), appended);

    // Unique id 0 merges into the first record of that card.
    BatterRecord anonymous(0, 1234, 5);
    anonymous.SetRecord(B::Runs, 3);
    EXPECT_EQ(book.AddBatterRecord(anonymous)->uniqueID(), 11);
}

// Unique id 0 again stands for the first record of that card. For an unknown card a new record is
// appended with the given ids, and asking again returns the same object, not a second one.
TEST_F(TeamRecordBook, MakeFindsOrAppends) {
    EXPECT_EQ(book.MakeBatterRecord(0, 1234, 5)->uniqueID(), 11);
    const auto made = book.MakeBatterRecord(20, 999, 6);
    EXPECT_EQ(made->teamTID(), 6);
    EXPECT_EQ(book.batterRecords().back(), made);
    EXPECT_EQ(book.MakeBatterRecord(20, 999, 6), made);
}

// Unlike merging, the team total also adds negative counters: 5 + -2 = 3. The total carries the
// book's own user id and team, with 0 as the card id because it belongs to no single card.
TEST_F(TeamRecordBook, TeamTotalsSumEveryRecordThroughTheIndexer) {
    book.batterRecords()[1]->SetRecord(B::Hit1, 5);
    (*book.batterRecords()[2])[static_cast<int>(B::Hit1)] = -2;  // negatives count in the sum
    book.batterRecords()[3]->SetRecord(B::Bat, 4);
    const BatterRecord total = book.GetTeamBatterRecord();
    EXPECT_EQ(total.uniqueID(), 100);
    EXPECT_EQ(total.cardTID(), 0);
    EXPECT_EQ(total.teamTID(), 5);
    EXPECT_EQ(total.GetRecord(B::Hit1), 3);
    EXPECT_EQ(total.GetRecord(B::Bat), 4);
    EXPECT_EQ(total.lineup(), 0);
}

TEST_F(TeamRecordBook, GatherAppendsTheRecordsOrClones) {
    TeamRecord::BatterList shared, cloned;
    book.GatherBatterRecord(shared, false);
    book.GatherBatterRecord(cloned, true);
    // Without cloning the list holds the book's own pointers, so a change made through it reaches
    // the book.
    EXPECT_EQ(shared, book.batterRecords());
    ASSERT_EQ(cloned.size(), 4u);
    EXPECT_NE(cloned[1], book.batterRecords()[1]);
    EXPECT_EQ(cloned[1]->uniqueID(), 11);

    std::optional<TeamRecord::RecordList> lineup;
    EXPECT_TRUE(book.GatherBatterLineupRecord(lineup));
    ASSERT_TRUE(lineup.has_value());
    ASSERT_EQ(lineup->size(), 4u);
    EXPECT_EQ((*lineup)[3], book.batterRecords()[3]);
    // The book has no pitchers, so the call returns false, but it also empties the list left from
    // the batters. The optional keeps a value, which sets an empty line-up apart from no line-up.
    EXPECT_FALSE(book.GatherPitcherLineupRecord(lineup));
    EXPECT_TRUE(lineup.has_value());
    EXPECT_TRUE(lineup->empty());
}

// Summing nothing still gives a usable record with all 18 batting counters at zero.
TEST(TeamRecord, EmptyBookTotalsAreZerosUnderTheUserId) {
    const TeamRecord book(100, 5, false);
    const BatterRecord total = book.GetTeamBatterRecord();
    EXPECT_EQ(total.uniqueID(), 100);
    EXPECT_EQ(total.cardTID(), 0);
    EXPECT_EQ(std::vector<int>(total.record().begin(), total.record().end()), std::vector<int>(18, 0));
    EXPECT_EQ(book.GetTeamPitcherRecord().teamTID(), 5);
}

// With streaks switched off, creating and copying return null and inserting does nothing, so
// callers must be ready for a null result.
TEST(TeamRecord, OpponentBookHasNoStreaks) {
    TeamRecord book(100, 5, false);
    EXPECT_EQ(book.MakeStreakRecord(1, 2, 5), nullptr);
    book.InsertStreakRecord(std::make_shared<StreakRecord>(1, 2, 5), false);
    EXPECT_EQ(book.CopyStreakRecord(StreakRecord(1, 2, 5), false), nullptr);
    EXPECT_FALSE(book.streakRecords().has_value());
    std::optional<TeamRecord::RecordList> lineup = TeamRecord::RecordList{};
    EXPECT_FALSE(book.GatherStreakLineupRecord(lineup));
    // The list passed in is dropped, so the caller sees no value at all, not an empty list as with
    // pitchers.
    EXPECT_FALSE(lineup.has_value());
    TeamRecord::StreakList gathered;
    book.GatherStreakRecord(gathered, true);
    EXPECT_TRUE(gathered.empty());
}

TEST(TeamRecord, CopyStreakRecordOverwritesTheSameCardOrAppendsAClone) {
    TeamRecord book(100, 5, true);
    StreakRecord played(1, 2, 5);
    played.SetRecord(StreakRecord::Type::Game_Hit, StreakRecord::Value(3, 8));
    const auto first = book.CopyStreakRecord(played, true);
    // The flag replaces the best by the current count, so (3, 8) is stored as (3, 3).
    EXPECT_EQ(first->GetRecord(StreakRecord::Type::Game_Hit), StreakRecord::Value(3, 3));
    played.SetRecord(StreakRecord::Type::Game_Hit, StreakRecord::Value(4, 8));
    EXPECT_EQ(book.CopyStreakRecord(played, false), first);
    // The second copy overwrites the same stored object in full, so the pointer handed out earlier
    // shows the new (4, 8).
    EXPECT_EQ(first->GetRecord(StreakRecord::Type::Game_Hit), StreakRecord::Value(4, 8));
    EXPECT_EQ(book.streakRecords()->size(), 1u);
}

TEST(TeamRecord, HoldPitcherIdsInListOrder) {
    TeamRecord book(100, 5, false);
    const int holds[][2] = {{301, 1}, {302, 0}, {303, 2}};
    // Pitcher 302 has no holds and must be left out, while the other two keep the order in which
    // they were added.
    for (const auto& [TID, hold] : holds) book.MakePitcherRecord(TID, TID, 5)->SetRecord(P::Hold, hold);
    EXPECT_EQ(book.GatherHoldPitcherIDs(), (std::vector<int>{301, 303}));
    std::optional<std::vector<int>> none;
    book.GatherHoldPitcherIDs(none);
    EXPECT_EQ(none, (std::vector<int>{301, 303}));
    std::optional<std::vector<int>> some = std::vector<int>{7};
    book.GatherHoldPitcherIDs(some);
    // An existing list is extended and keeps its 7; an empty optional gets a new list.
    EXPECT_EQ(some, (std::vector<int>{7, 301, 303}));
}

}  // namespace

}  // namespace TeamRecordTestLocal
