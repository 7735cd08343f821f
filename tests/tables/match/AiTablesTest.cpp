/*
 * Checks the tables that describe computer teams, their players and their equipment sets. Most
 * tests write short lines by hand, load them through one helper and compare each field with the
 * cell it came from; others cover misses, repeated entries and malformed lines. The last test
 * loads the sample files together and follows the references from campaign stage to team, from
 * team slot to player, and from player to card and equipment set.
 */
#include "engine/log/Debug.h"
#include "tables/ai/AiPlayerTBL.h"
#include "tables/ai/AiStuffSetTBL.h"
#include "tables/ai/AiTeamTBL.h"
#include "tables/progression/CampaignStageSettingTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace AiTablesTestLocal {

namespace {

// Adds the loading helper and the team line builder, and empties the shared table instances after
// each test so no rows reach the next one.
class AiTablesTest : public MatchTableFixture {
protected:
    void TearDown() override {
        for (ITable* table : Tables()) table->Destroy();
        // The stage table is not in Tables(), so it is emptied separately.
        CampaignStageSettingTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
    static std::vector<ITable*> Tables() { return {&AiTeamTBL::Inst(), &AiPlayerTBL::Inst(), &AiStuffSetTBL::Inst()}; }

    // Loads one file into its table; false for a failed load, thrown or reported. The thrown
    // text lands in `failure`.
    static bool Load(ITable& table, std::string_view file, std::string_view text, std::string* failure = nullptr) {
        // Emptying first lets a test load the same table repeatedly; TeamLine(7) can come again
        // without counting as a repeated id.
        table.Destroy();
        Provide(file, text);
        try {
            return table.Initialize();
        } catch (const std::exception& e) {
            // Written only when the load throws. After a plain false the string keeps what it had.
            if (failure) *failure = e.what();
            return false;
        }
    }

    // Cell c holds 100 + c, so every column shows where it landed; the nine starters' positions
    // are kept as real positions.
    static std::string TeamLine(int tID) {
        std::string line = std::to_string(tID);
        for (int c = 1; c < 43; ++c) {
            // Odd columns 3 to 19 are the starters' positions: column 3 gives 1, column 5 gives 2
            // and column 19 gives 9.
            const bool startPos = c >= 3 && c <= 19 && c % 2 == 1;
            line += "," + std::to_string(startPos ? (c - 3) / 2 + 1 : 100 + c);
        }
        return line + "\n";
    }
};

using Slot = std::tuple<int, int, int>;  // index, aiPlayerID, posType

}  // namespace

TEST_F(AiTablesTest, TeamLineMapsEveryColumn) {
    ASSERT_TRUE(Load(AiTeamTBL::Inst(), "AiTeam", TeamLine(7) + TeamLine(8)));
    EXPECT_EQ(AiTeamTBL::Inst().ToString(), "AiTeamTBL(2)");
    const AiTeamData* team = AiTeamTBL::GetData(7);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->tID, 7);
    EXPECT_EQ(team->teamID, 101);
    std::vector<Slot> slots;
    for (int i = 0; i < team->lineupCount(); ++i) {
        const AiLineupData* slot = team->GetAiLineupData(i);
        ASSERT_TRUE(slot) << i;
        slots.emplace_back(slot->index, slot->aiPlayerID, static_cast<int>(slot->posType));
    }
    std::vector<Slot> expected;
    // Starters take two cells each, player and position: slot 0 reads 102 from column 2 and slot 8
    // reads 118 from column 18.
    for (int i = 0; i <= 8; ++i) expected.emplace_back(i, 102 + 2 * i, i + 1);
    // From slot 9 on there is one cell per slot, and the position type equals the slot number:
    // slot 25 reads 136 from column 36.
    for (int i = 9; i <= 25; ++i) expected.emplace_back(i, 100 + 11 + i, i);  // column 20 is slot 9
    EXPECT_EQ(slots, expected);
    EXPECT_EQ(team->uniformID, 137);
    EXPECT_EQ(team->badgeID, 138);
    std::vector<std::pair<int, int>> buffs;
    for (const AiTeamBuffData& buff : team->lstTeamBuffs) buffs.emplace_back(buff.index, buff.teambuffID);
    EXPECT_EQ(buffs, (std::vector<std::pair<int, int>>{{0, 139}, {1, 140}, {2, 141}, {3, 142}}));
    // 26 is one past the last slot; it and -1 give null.
    EXPECT_EQ(team->GetAiLineupData(26), nullptr);
    EXPECT_EQ(team->GetAiLineupData(-1), nullptr);
}

TEST_F(AiTablesTest, PlayerLineMapsEveryColumnAndItsNodes) {
    struct Case { std::string nodes; std::vector<int> expected; };
    // Nodes are separated by dashes, and an empty cell means no nodes rather than a failed load.
    const Case cases[] = {{"3-7-12", {3, 7, 12}}, {"5", {5}}, {"", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nodes);
        ASSERT_TRUE(Load(AiPlayerTBL::Inst(), "AiPlayer", "11,12,13," + c.nodes + ",15,16,17,18,19,20\n"));
        const AiPlayerData* player = AiPlayerTBL::GetData(11);
        ASSERT_TRUE(player);
        // 15 and 20 enclose the four skill levels 16 to 19, so a shift by one column would show
        // here or in the list below.
        EXPECT_EQ(std::tie(player->aiID, player->playerID, player->exp, player->playerEnchant, player->aiStuffID),
                  std::make_tuple(11, 12, 13, 15, 20));
        EXPECT_EQ(player->lstTendencyNodeNo, c.expected);
        EXPECT_EQ(player->lstSkillLv, (std::vector<int>{16, 17, 18, 19}));
    }
    EXPECT_EQ(AiPlayerTBL::Inst().ToString(), "AiPlayerTBL(1)");
}

// Each entry is five cells: an id and two pairs of bonus type and value. Type 0 is a real type, as
// entry 10 shows with (0, 5). Entries 12 and 14 lose both bonuses but stay in the set, because
// only an id of 0 removes an entry.
TEST_F(AiTablesTest, StuffSetKeepsRealEntriesAndBonuses) {
    // Entry k holds id 10 + k. Entry 1 has id 0; bonuses of type -1 or value 0 drop out.
    const std::string line = "4,"
                             "10,0,5,1,6,"
                             "0,2,2,2,2,"
                             "12,-1,3,3,0,"
                             "13,51,7,9,8,"
                             "14,0,0,-1,0\n";
    ASSERT_TRUE(Load(AiStuffSetTBL::Inst(), "AiStuffSet", line + "5,0,1,1,1,1,0,1,1,1,1,0,1,1,1,1,0,1,1,1,1,0,1,1,1,1\n"));
    EXPECT_EQ(AiStuffSetTBL::Inst().ToString(), "AiStuffSetTBL(2)");
    const AiStuffSetDataList* set = AiStuffSetTBL::GetData(4);
    ASSERT_TRUE(set);
    std::vector<std::tuple<int, int, int>> got;  // id, bonus type, bonus value; (id, -9, -9) for none
    for (const AiStuffData& entry : set->lstAiStuffs) {
        // Without this marker an entry that has no bonuses would leave no trace in the comparison.
        if (entry.lstAddStat.empty()) got.emplace_back(entry.stuffID, -9, -9);
        for (const AddStatData& bonus : entry.lstAddStat)
            got.emplace_back(entry.stuffID, static_cast<int>(bonus.statType), bonus.statValue);
    }
    EXPECT_EQ(got, (std::vector<std::tuple<int, int, int>>{{10, 0, 5}, {10, 1, 6}, {12, -9, -9}, {13, 51, 7}, {13, 9, 8},
                                                            {14, -9, -9}}));
    // Five entries of id 0: a set without equipment.
    ASSERT_TRUE(AiStuffSetTBL::GetData(5));
    EXPECT_TRUE(AiStuffSetTBL::GetData(5)->lstAiStuffs.empty());
}

TEST_F(AiTablesTest, MissesLogWithTheTableDescription) {
    ASSERT_TRUE(Load(AiTeamTBL::Inst(), "AiTeam", TeamLine(7)));
    // An empty file loads successfully and gives a table of zero rows, as the "(0)" in the message
    // shows.
    ASSERT_TRUE(Load(AiPlayerTBL::Inst(), "AiPlayer", ""));
    ASSERT_TRUE(Load(AiStuffSetTBL::Inst(), "AiStuffSet", ""));
    Engine::LogCapture log;
    EXPECT_EQ(AiTeamTBL::GetData(8), nullptr);
    EXPECT_EQ(AiPlayerTBL::GetData(9), nullptr);
    EXPECT_EQ(AiStuffSetTBL::GetData(-1), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] AiTeamTBL(1) : AiTeamID (8) is not exists!",
                                        "[TBL] AiPlayerTBL(0) : AiPlayerID (9) is not exists!",
                                        "[TBL] AiStuffSetTBL(0) : AiStuffSetID (-1) is not exists!"}));
}

TEST_F(AiTablesTest, RepeatedSlotIsRefusedWithItsLine) {
    // The error text starts with the team table's description, so one loaded row fixes it at
    // "(1)". The team built below is separate from that table.
    ASSERT_TRUE(Load(AiTeamTBL::Inst(), "AiTeam", TeamLine(7)));
    AiTeamData team;
    team.tID = 3;
    team.AddLineupData({0, 50, PlayerPosition::SS});
    Engine::LogCapture log;
    // Slot 0 is already taken by player 50, so this entry is dropped and logged, and the first one
    // stays.
    team.AddLineupData({0, 51, PlayerPosition::CF});
    ASSERT_EQ(team.lineupCount(), 1);
    EXPECT_EQ(team.GetAiLineupData(0)->aiPlayerID, 50);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] AiTeamTBL(1) : AiLineupData ( tID : 3/ index : 0 ) is overlap error!"}));
}

TEST_F(AiTablesTest, RepeatedIdsShortLinesAndBadCellsFailTheLoad) {
    const std::string player = "11,12,13,,15,16,17,18,19,20\n";
    const std::string set = "4,10,0,5,1,6,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
    struct Case { const char* what; ITable* table; const char* file; std::string text; };
    // The short team line is cut at its last comma, which removes just the final cell. The bad
    // cell replaces the second one: "7,101,102" becomes "7,x,102", with the rest intact.
    const Case cases[] = {
        {"team id twice", &AiTeamTBL::Inst(), "AiTeam", TeamLine(7) + TeamLine(7)},
        {"team line short", &AiTeamTBL::Inst(), "AiTeam", TeamLine(7).substr(0, TeamLine(7).rfind(',')) + "\n"},
        {"team cell not a number", &AiTeamTBL::Inst(), "AiTeam", "7,x" + TeamLine(7).substr(TeamLine(7).find(',', 2))},
        {"player id twice", &AiPlayerTBL::Inst(), "AiPlayer", player + player},
        {"player node not a number", &AiPlayerTBL::Inst(), "AiPlayer", "11,12,13,3-a,15,16,17,18,19,20\n"},
        {"player line short", &AiPlayerTBL::Inst(), "AiPlayer", "11,12,13,,15,16,17,18,19\n"},
        {"set id twice", &AiStuffSetTBL::Inst(), "AiStuffSet", set + set},
        {"set line short", &AiStuffSetTBL::Inst(), "AiStuffSet", "4,10,0,5,1,6\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string failure;
        EXPECT_FALSE(Load(*c.table, c.file, c.text, &failure));
        // The error must name the file. Since the text is filled only by a throw, a load that
        // merely returned false would fail here.
        EXPECT_NE(failure.find(c.file), std::string::npos) << failure;
    }
}

// The committed tables as a whole: every computer team a sample stage names has 26 slots of
// computer players that exist, each built from a card of the player table; equipment sets named
// exist, and at least one is worn.
TEST_F(AiTablesTest, SampleStagesNameComputerTeamsThatBuild) {
    for (ITable* table : Tables()) {
        const std::string name = table->ToString();
        // The file name is the description up to "TBL", so "AiTeamTBL(0)" gives "AiTeam".
        const std::string file = name.substr(0, name.find("TBL"));
        ProvideSample(file);
        ASSERT_TRUE(table->Initialize()) << file;
    }
    ProvideSample("CampaignStageSetting");
    ASSERT_TRUE(CampaignStageSettingTBL::Inst().Initialize());

    std::set<int> cards;
    std::istringstream players(SampleText("Player"));
    // std::stoi stops at the first comma, which leaves the leading id of each line. Reading ends
    // at the first empty line.
    for (std::string line; std::getline(players, line) && !line.empty();) cards.insert(std::stoi(line));

    // Opened after the loads, so the error count at the end covers only the lookups below.
    Engine::LogCapture log;
    // A set, because several stages may name the same team and each needs checking once.
    std::set<int> teams;
    for (const auto& [stage, row] : CampaignStageSettingTBL::Inst().dicData()) {
        for (const Campaign::TeamSettingData* side : {&row.awayData, &row.homeData})
            if (side->isAi()) teams.insert(side->aiTeamID);
    }
    // Without any team the loop below would check nothing and still pass.
    ASSERT_FALSE(teams.empty());
    int worn = 0;
    for (int tID : teams) {
        SCOPED_TRACE(tID);
        const AiTeamData* team = AiTeamTBL::GetData(tID);
        ASSERT_TRUE(team);
        ASSERT_EQ(team->lineupCount(), 26);
        for (int i = 0; i < 26; ++i) {
            const AiPlayerData* player = AiPlayerTBL::GetData(team->GetAiLineupData(i)->aiPlayerID);
            ASSERT_TRUE(player) << "slot " << i;
            EXPECT_TRUE(cards.contains(player->playerID)) << player->aiID;
            // An id of 0 or less is not looked up. A positive id without a set is not counted
            // here, but its lookup logs an error, which the final count of zero catches.
            if (player->aiStuffID > 0 && AiStuffSetTBL::GetData(player->aiStuffID)) ++worn;
        }
    }
    EXPECT_GT(worn, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

}  // namespace AiTablesTestLocal
