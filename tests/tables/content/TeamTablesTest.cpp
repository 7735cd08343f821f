/*
 * Checks the team tables: how rows are keyed and grouped, which row answers when several match,
 * and what a miss returns and logs. TeamRow and GroupRow build complete rows from the few cells a
 * test varies, and the fixture feeds them to the tables. Most error lines carry the table's
 * current counts, so an expected text changes with the number of rows loaded. Whether id 0 is a
 * silent miss or a logged one depends on the table, and the tests fix this for each.
 */
#include "tests/tables/content/ContentTableFixture.h"

#include "base/TableLoadError.h"
#include "engine/math/Random.h"

#include <set>
#include <string>
#include <vector>

namespace TeamTablesTestLocal {

namespace {

using TeamTablesTest = ContentTableFixture;

// The songs take up five cells, so a replacement needs exactly four commas to keep the row at
// fifteen cells, as ",,,," does.
std::string TeamRow(int teamTID, int group, std::string_view songs = "s1,s2,s3,s4,s5") {
    return std::to_string(teamTID) + "," + std::to_string(group) + ",1982,101," + std::string(songs) +
           ",badge,1,3,title,bg,emblem\n";
}

std::string GroupRow(int id) {
    return std::to_string(id) + ",11,12,13,14,1,2,3,0,large,small\n";
}

TEST_F(TeamTablesTest, TheNewestSeasonOfAClubWinsWhateverTheFileOrder) {
    // Club 1's 2023 row comes before its 2015 row in one text and after it in the other, so
    // neither "first row wins" nor "last row wins" would pass both.
    const std::string orders[] = {TeamRow(202301, 1) + TeamRow(201501, 1) + TeamRow(202302, 2),
                                  TeamRow(201501, 1) + TeamRow(202302, 2) + TeamRow(202301, 1)};
    for (const std::string& file : orders) {
        SCOPED_TRACE(file);
        TeamListTBL::Inst().Destroy();
        ASSERT_TRUE(Load(TeamListTBL::Inst(), "TeamList", file));
        EXPECT_EQ(TeamListTBL::GetDataByTeamGroupTID(1)->teamTID, 202301);
        // The two counts are rows and clubs. In the same way GetDicData(true) holds one row per
        // club and GetDicData(false) holds all three.
        EXPECT_EQ(TeamListTBL::Inst().ToString(), "TeamListTBL(3,2)");
        EXPECT_EQ(TeamListTBL::GetDicData(true).size(), 2u);
        EXPECT_EQ(TeamListTBL::GetDicData(false).size(), 3u);
    }
}

TEST_F(TeamTablesTest, TeamListLookupsAndTheirMissLines) {
    ASSERT_TRUE(Load(TeamListTBL::Inst(), "TeamList",
                     TeamRow(202305, 5) + TeamRow(202307, 7) + TeamRow(202399, 7) + TeamRow(201907, 7, ",,,,")));
    // 202399 names group 7 in its cell, so two rows match 2023; the earlier one answers.
    EXPECT_EQ(TeamListTBL::GetDataByYear(7, 2023)->teamTID, 202307);
    // Empty cells are kept, so the list has five empty strings and is not itself empty.
    EXPECT_EQ(TeamListTBL::GetDataByYear(7, 2019)->lstCheerSongs, (std::vector<std::string>(5, "")));
    EXPECT_EQ(TeamListTBL::GetData(202305)->stadiumID, 3);

    Engine::LogCapture log;
    // Id 0 is logged here, while the group, colour and division tables stay silent for it.
    EXPECT_EQ(TeamListTBL::GetData(0), nullptr);
    EXPECT_EQ(TeamListTBL::GetDataByTeamGroupTID(9), nullptr);
    EXPECT_EQ(TeamListTBL::GetDataByYear(5, 2019), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] TeamListTBL(4,2) : team.id(0) is not exists!",
                                        "[TBL] TeamListTBL(4,2) : team.no(9) is not exists!",
                                        "[TBL] TeamListTBL(4,2) : team.no(5 team.yaer2019) is not exists!"}));
}

TEST_F(TeamTablesTest, ATeamRowOfFourteenCellsFailsTheWholeTable) {
    std::string shortRow = TeamRow(202301, 1);
    // Cutting from the last comma removes the emblem cell and the newline with it, which leaves
    // fourteen cells. The newline is added again below.
    shortRow.erase(shortRow.rfind(','));
    Provide("TeamList", TeamRow(202302, 2) + shortRow + "\n");
    EXPECT_THROW(TeamListTBL::Inst().Initialize(), TableLoadError);
}

TEST_F(TeamTablesTest, TeamGroupLookupsKeepFileOrder) {
    ASSERT_TRUE(Load(TeamGroupTBL::Inst(), "TeamGroup", GroupRow(3) + GroupRow(1) + GroupRow(2)));
    std::vector<int> order;
    for (const auto& [id, row] : TeamGroupTBL::rows()) order.push_back(row.teamGroupNo);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));

    Engine::LogCapture log;
    // Ids of 0 and below return null without a line, so the log must still be empty before 9, a
    // valid but unknown id, is looked up.
    EXPECT_EQ(TeamGroupTBL::GetData(0), nullptr);
    EXPECT_EQ(TeamGroupTBL::GetData(-4), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(TeamGroupTBL::GetData(9), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] TeamGroupTBL(3) : team(9) is not exists!"});
}

TEST_F(TeamTablesTest, ARandomGroupIsDrawnFromEveryRowAndNoneFromAnEmptyTable) {
    ASSERT_TRUE(Load(TeamGroupTBL::Inst(), "TeamGroup", GroupRow(3) + GroupRow(1) + GroupRow(2)));
    // The fixed seed makes the draws repeatable, and 200 draws from three rows leave practically
    // no chance of missing one that can be drawn.
    Engine::Random::InitState(12345);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(TeamGroupTBL::GetRandomKey());
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));

    TeamGroupTBL::Inst().Destroy();
    Engine::LogCapture log;
    // With no rows the key is 0, which callers can tell from a real group, and one error is
    // logged.
    EXPECT_EQ(TeamGroupTBL::GetRandomKey(), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(TeamTablesTest, ColourResourceAndDivisionMisses) {
    ASSERT_TRUE(Load(TeamColorTBL::Inst(), "TeamColor", "1,Blue,0,0.5,1\n"));
    ASSERT_TRUE(Load(TeamResourceTBL::Inst(), "TeamResource", "202301,1,a,b,c,d\n202201,1,e,f,g,h\n"));
    ASSERT_TRUE(Load(TeamDivisionTBL::Inst(), "TeamDivision", "1,202301\n"));
    EXPECT_EQ(TeamColorTBL::GetData(1)->color, Engine::Color(0, 0.5f, 1, 1));
    // Both rows belong to group 1. The answer "d" comes from 202301, which is the first row as
    // well as the newer season.
    EXPECT_EQ(TeamResourceTBL::GetDataByTeamGroupTID(1)->emblem_256_P, "d");
    EXPECT_EQ(TeamDivisionTBL::GetData(1)->teamTID, 202301);

    Engine::LogCapture log;
    // Id 0 is a silent miss for colours and divisions, and so is an unknown group for resources.
    // The colour table does log -1, whereas TeamGroupTBL stays silent for negative ids too.
    EXPECT_EQ(TeamColorTBL::GetData(0), nullptr);
    EXPECT_EQ(TeamResourceTBL::GetDataByTeamGroupTID(4), nullptr);
    EXPECT_EQ(TeamDivisionTBL::GetData(0), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(TeamColorTBL::GetData(-1), nullptr);
    // GetData expects a team id. 1 is only a group here, so it misses although that group has two
    // rows.
    EXPECT_EQ(TeamResourceTBL::GetData(1), nullptr);
    EXPECT_EQ(TeamDivisionTBL::GetData(2), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] TeamColorTBL(1) : color(-1) is not exists!",
                                        "[TBL] TeamResourceTBL(2) : team.id(1) is not exists!",
                                        "[TBL] TeamDivisionTBL(1) : team(2) is not exists!"}));
}

TEST_F(TeamTablesTest, ARepeatedKeyFailsTheLoad) {
    struct Case {
        ITable* table;
        std::string_view file, text;
    };
    const Case cases[] = {
        {&TeamGroupTBL::Inst(), "TeamGroup", "1,1,1,1,1,1,1,1,0,a,b\n1,1,1,1,1,1,1,1,0,a,b\n"},
        {&TeamColorTBL::Inst(), "TeamColor", "1,a,0,0,0\n1,b,0,0,0\n"},
        {&TeamResourceTBL::Inst(), "TeamResource", "5,1,a,b,c,d\n5,1,a,b,c,d\n"},
        {&TeamDivisionTBL::Inst(), "TeamDivision", "1,202301\n1,202302\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The fixture has already emptied these tables, so the throw comes from the repeat within
        // the text.
        Provide(c.file, c.text);
        EXPECT_THROW(c.table->Initialize(), TableLoadError);
    }
}

std::vector<int> Players(const std::vector<const TeamCreateLineupData*>& rows) {
    std::vector<int> ids;
    for (const TeamCreateLineupData* row : rows) ids.push_back(row->playerTID);
    return ids;
}

TEST_F(TeamTablesTest, LineupRowsJoinTheirClubAcrossOtherClubsRows) {
    // The cells are club, player, slot and position. Club 5's row splits those of club 3, which
    // still end up in one list in file order.
    ASSERT_TRUE(Load(TeamCreateLineupTBL::Inst(), "TeamCreateLineUp",
                     "3,101,0,2\n5,201,0,1\n3,102,14,10\n3,103,9,13\n3,104,8,14\n3,0,25,12\n"));
    // Counts the clubs, 3 and 5, not the six rows.
    EXPECT_EQ(TeamCreateLineupTBL::Count(), 2);
    const TeamCreateLineupDataList* three = TeamCreateLineupTBL::GetData(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->Count(), 5);
    // The index is a place in the list and not a slot: entry 1 is player 102, whose slot is 14.
    // Indexes outside 0 to 4 give null.
    EXPECT_EQ((*three)[1]->lineupIndex, 14);
    EXPECT_EQ((*three)[5], nullptr);
    EXPECT_EQ((*three)[-1], nullptr);
    // Players 102 and 0 have positions 10 and 12. A player id of 0 is kept like any other.
    EXPECT_EQ(Players(three->GetPitcherDatas()), (std::vector<int>{102, 0}));
    // BENCH (13) is neither; Max (14) counts as a batter.
    EXPECT_EQ(Players(three->GetBatterDatas()), (std::vector<int>{101, 104}));

    Engine::LogCapture log;
    EXPECT_EQ(TeamCreateLineupTBL::GetData(4), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] TeamCreateLineupTBL(2) : team.No(4) is not exists!"});
}

TEST_F(TeamTablesTest, PitcherAndBatterPositionSets) {
    std::vector<int> pitchers, batters;
    // Starts below the first position and runs past Max to try values outside the enum as well.
    // -1, 13, 15 and 16 land in neither set, so "not a pitcher" does not mean "batter".
    for (int p = -1; p <= 16; ++p) {
        if (TeamCreateLineupDataList::IsPitcher(static_cast<PlayerPosition>(p))) pitchers.push_back(p);
        if (TeamCreateLineupDataList::IsBatter(static_cast<PlayerPosition>(p))) batters.push_back(p);
    }
    EXPECT_EQ(pitchers, (std::vector<int>{1, 10, 11, 12}));
    EXPECT_EQ(batters, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 14}));
}

TEST_F(TeamTablesTest, ALineupSlotOutsideAByteFailsTheLoad) {
    // The slot is the third cell, and 256 must throw, not wrap round to slot 0.
    Provide("TeamCreateLineUp", "3,101,256,2\n");
    EXPECT_THROW(TeamCreateLineupTBL::Inst().Initialize(), TableLoadError);
}

TEST_F(TeamTablesTest, CreateListDrawsNothingFromAnEmptyTable) {
    ASSERT_TRUE(Load(TeamCreateListTBL::Inst(), "TeamCreateList", ""));
    EXPECT_EQ(TeamCreateListTBL::GetRandom(), nullptr);
    // Both rows have group 2 and both are kept. GetRandom may pick either, so only the group is
    // checked, while GetData(2) returns the first, 202302.
    ASSERT_TRUE(Load(TeamCreateListTBL::Inst(), "TeamCreateList", "2,202302,1,1,5,e2\n2,202202,2,1,5,e3\n"));
    EXPECT_EQ(TeamCreateListTBL::GetRandom()->teamGroupTID, 2);
    EXPECT_EQ(TeamCreateListTBL::GetData(2)->teamID, 202302);
    Engine::LogCapture log;
    EXPECT_EQ(TeamCreateListTBL::GetData(1), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] TeamCreateListTBL(2) : teamGroupTID(1) is not exists!"});
}

TEST_F(TeamTablesTest, AnEmptyPatchListLoadsAndEveryLookupMisses) {
    ASSERT_TRUE(Load(PatchListTBL::Inst(), "PatchList", ""));
    Engine::LogCapture log;
    EXPECT_EQ(PatchListTBL::GetData(1), nullptr);
    // This table's miss line carries no row count, unlike those of the other tables.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] PatchListTBL : TID(1) is not exists!"});
    ASSERT_TRUE(Load(PatchListTBL::Inst(), "PatchList", "1,10,11,icon\n"));
    EXPECT_EQ(PatchListTBL::GetData(1)->resIcon, "icon");
    Provide("PatchList", "1,10,11\n");
    // Row 1 from the load above is cleared, so the throw can come only from the row that lacks its
    // icon cell.
    PatchListTBL::Inst().Destroy();
    EXPECT_THROW(PatchListTBL::Inst().Initialize(), TableLoadError);
}

}  // namespace

}  // namespace TeamTablesTestLocal
