/*
 * Tests the team buff, card kind and deck tables with generated or literal rows. Buffs are stored
 * per deck, and while loading each deck also collects which card kinds and group ids its buffs
 * use. Lookups by buff id search across decks, those by club go straight to one deck. The tests
 * also pin which misses stay silent and which log an error, so a LogCapture is checked as empty
 * before the logging lookups are made.
 */
#include "tables/progression/TeamBuffCardKindTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamDeckTBL.h"

#include "tests/tables/progression/ProgressionTableFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace TeamBuffTablesTestLocal {

namespace {

using TeamBuffTablesTest = ProgressionTableFixture;

// A buff row of a deck with its card kind, group type and year.
std::string BuffRow(int buff, int deck, int cardKind, int groupType, int year = 0) {
    // The columns after the year are fixed: condition value 5 and player type 2, then two effects
    // of four columns each (stat, club, target, value), namely 0,0,2,3 and 51,101,3,1. The last
    // seven are costs, time and ratings. A deck's club id goes into the fifth column.
    return std::to_string(buff) + ",1011001,1012001,0," + std::to_string(deck) + "," + std::to_string(cardKind) + "," +
           std::to_string(groupType) + "," + std::to_string(year) + ",5,2,0,0,2,3,51,101,3,1,1,50,0,1000,3600,4,2\n";
}

// Flattens the collected kinds into plain pairs of card kind and group ids, in stored order, so
// that they can be compared in one step.
std::vector<std::pair<int, std::vector<int>>> SortData(const TeamBuffListData& deck) {
    std::vector<std::pair<int, std::vector<int>>> sorted;
    for (const TeamBuffSortData& kind : deck.lstSortData) sorted.emplace_back(kind.cardKind, kind.lstGroupID);
    return sorted;
}

TEST_F(TeamBuffTablesTest, SortDataKeepsKindsAndGroupsInTheOrderFirstSeen) {
    // For deck 101, row 1 opens kind 2 with group 1, row 2 opens kind 1 with group 2, row 3 adds
    // group 2 to kind 2, and row 4 repeats a known pair and adds nothing. The result is {2, {1,
    // 2}}, {1, {2}}, with four buffs still stored.
    ASSERT_TRUE(Load(TeamBuffTBL::Inst(), "TeamBuff",
                     BuffRow(1, 101, 2, 1) + BuffRow(2, 101, 1, 2) + BuffRow(3, 101, 2, 2) + BuffRow(4, 101, 2, 1) +
                         BuffRow(5, 102, 3, 3, 2017)));
    EXPECT_EQ(TeamBuffTBL::Inst().ToString(), "TeamBuffTBL(2)");
    const TeamBuffListData& deck = *TeamBuffTBL::GetDataListByTeamID(101);
    EXPECT_EQ(deck.count(), 4u);
    EXPECT_EQ(SortData(deck), (std::vector<std::pair<int, std::vector<int>>>{{2, {1, 2}}, {1, {2}}}));
    EXPECT_EQ(deck.GetSortData(2)->groupCount(), 2u);
    EXPECT_EQ(deck.GetSortData(4), nullptr);
    // Group type 3 groups by year, so the id collected is 2017 and not 3.
    EXPECT_EQ(SortData(*TeamBuffTBL::GetDataListByTeamID(102)),
              (std::vector<std::pair<int, std::vector<int>>>{{3, {2017}}}));
}

TEST_F(TeamBuffTablesTest, GroupIdsComeFromTheGroupType) {
    struct Case {
        int groupType, year, groupID;
    };
    // Types 1 and 2 are their own group id, type 3 takes the year, and any other number gives 0
    // even when a year is set, as the rows with 0 and 4 show.
    const Case cases[] = {{1, 2017, 1}, {2, 2017, 2}, {3, 2017, 2017}, {0, 2017, 0}, {4, 2017, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groupType);
        // Each case loads buff id 1 again, so the table is emptied first to make sure that the row
        // read back belongs to this case.
        TeamBuffTBL::Inst().Destroy();
        ASSERT_TRUE(Load(TeamBuffTBL::Inst(), "TeamBuff", BuffRow(1, 101, 1, c.groupType, c.year)));
        EXPECT_EQ(TeamBuffTBL::GetData(1)->groupID(), c.groupID);
    }
}

TEST_F(TeamBuffTablesTest, ABuffReadsItsColumnsAndTwoEffects) {
    ASSERT_TRUE(Load(TeamBuffTBL::Inst(), "TeamBuff", BuffRow(7, 101, 2, 3, 2019)));
    const TeamBuffData& buff = *TeamBuffTBL::GetData(7);
    EXPECT_EQ((std::vector<int>{buff.nameTID, buff.descTID, buff.prevBuffTID, buff.teamGroupTID(), buff.cardKind(),
                                buff.year, buff.conditionValue}),
              (std::vector<int>{1011001, 1012001, 0, 101, 2, 2019, 5}));
    EXPECT_EQ(buff.groupType(), TeamBuff::GroupType::Year);
    EXPECT_EQ(buff.conditionType, TeamBuff::BuffPlayerType::Batter);
    // The first effect comes from 0,0,2,3: stat 0 is B_Contact, target 2 is Batter and the value
    // is 3. The second starts at 51, which is AllStat, and names club 101.
    EXPECT_EQ(buff.effectData[0].addStat.ToString(), "[B_Contact] +3");
    EXPECT_EQ(buff.effectData[0].targetType, TeamBuff::BuffPlayerType::Batter);
    EXPECT_EQ(buff.effectData[1].addStat.ToString(), "[AllStat] +1");
    EXPECT_EQ(buff.effectData[1].teamGroupTID, 101);
    EXPECT_EQ(buff.effectData[1].targetType, TeamBuff::BuffPlayerType::All);
    EXPECT_EQ((std::vector<int>{buff.completeCostType, buff.completeCostValue, buff.upgradeCostType,
                                buff.upgradeCostValue, buff.upgradeRemainTime, buff.TRating, buff.PRating}),
              (std::vector<int>{1, 50, 0, 1000, 3600, 4, 2}));
}

TEST_F(TeamBuffTablesTest, ABuffIdInTwoDecksAnswersFromTheDeckSeenFirst) {
    // Deck 102 comes first in the text, so it answers for buff 9 although 101 is the smaller id.
    // Sorting the decks by id would change the result.
    ASSERT_TRUE(Load(TeamBuffTBL::Inst(), "TeamBuff", BuffRow(9, 102, 1, 1) + BuffRow(9, 101, 1, 1) + BuffRow(8, 101, 1, 1)));
    Engine::LogCapture log;
    EXPECT_EQ(TeamBuffTBL::GetData(9)->teamGroupTID(), 102);
    // A missing buff id is a silent null, but a missing club, asked for below, is logged.
    EXPECT_EQ(TeamBuffTBL::GetData(10), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(TeamBuffTBL::GetDataListByTeamID(103), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] TeamBuffTBL(2) : teamID(103) is not exists!"});
}

TEST_F(TeamBuffTablesTest, CardKindsAndDecksAnswerByClub) {
    // Rows are grouped by club and then card kind, so three rows for clubs 101 and 102 give a
    // count of 2.
    ASSERT_TRUE(Load(TeamBuffCardKindTBL::Inst(), "TeamBuffCardKind",
                     "101,1,bg_normal,0,0,1013001\n101,2,bg_star,1,5,1013002\n102,1,bg_normal,6,3,1013003\n"));
    ASSERT_TRUE(Load(TeamDeckTBL::Inst(), "TeamDeck", "101,1,5,1014001,0,1000\n102,2,1,1014002,1,50\n"));
    EXPECT_EQ(TeamBuffCardKindTBL::Inst().ToString(), "TeamBuffCardKindTBL(2)");
    EXPECT_EQ(TeamDeckTBL::Inst().ToString(), "TeamDeckTBL(2)");

    Engine::LogCapture log;
    const TeamBuffCardKindData& star = *TeamBuffCardKindTBL::GetData(101, 2);
    EXPECT_EQ(star.imgName, "bg_star");
    EXPECT_EQ(star.openType, TeamBuff::CardKindOpenType::Normal);
    EXPECT_EQ(star.openValue, 5);
    EXPECT_EQ(TeamBuffCardKindTBL::GetData(102, 1)->openType, TeamBuff::CardKindOpenType::MVP);
    // Club 101 exists and merely lacks kind 3, so nothing is logged; the error further down comes
    // from club 103, which is missing altogether.
    EXPECT_EQ(TeamBuffCardKindTBL::GetData(101, 3), nullptr);
    EXPECT_EQ(TeamDeckTBL::GetData(102)->openType, TeamBuff::DeckOpenType::OpenCount);
    EXPECT_EQ(TeamDeckTBL::GetDataList().size(), 2u);
    // Has to stand before the lookups of club 103, which add the two errors expected at the end.
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(TeamBuffCardKindTBL::GetData(103, 1), nullptr);
    EXPECT_EQ(TeamDeckTBL::GetData(103), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] TeamBuffCardKindTBL(2) : teamID(103) is not exists!",
                                        "[TBL] TeamDeckTBL(2) : teamID(103) is not exists!"}));
}

}  // namespace

}  // namespace TeamBuffTablesTestLocal
