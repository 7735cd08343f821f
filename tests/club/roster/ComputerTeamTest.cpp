/*
 * Covers the path from the computer team tables to a team that can play a match. The fixture
 * writes team, player and equipment rows as text, the tables parse them, and TeamFactory turns a
 * player row into a card and a team row into a roster or a match team. Team rows point to player
 * rows, which point to cards and equipment sets. Several of these references lead nowhere, to show
 * where a gap is tolerated and where the result is null.
 */
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/roster/Roster.h"
#include "club/roster/TeamFactory.h"
#include "club/roster/TeamInfo.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "club/tendency/PlayerTendencyNodeBase.h"
#include "core/assets/AssetLoader.h"
#include "tables/ai/AiPlayerTBL.h"
#include "tables/ai/AiStuffSetTBL.h"
#include "tables/ai/AiTeamTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "tests/club/collection/CollectionFixture.h"

#include <vector>

namespace ComputerTeamTestLocal {

namespace {

// A computer team line: slots 0..8 as (player, position) pairs, then one player per slot.
std::string TeamLine(int tID, int teamID, const std::vector<int>& players, int uniformID, const std::string& buffs) {
    // Slots 0 to 8 write two columns and slots 9 to 25 one, so a reader of the row must change its
    // step at slot 9. The position numbers run from 2 for slot 0 to 9 for slot 7, with 0 for slot
    // 8.
    std::string line = std::to_string(tID) + "," + std::to_string(teamID);
    const int starterPositions[9] = {2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (int slot = 0; slot < 26; ++slot) {
        line += "," + std::to_string(players[static_cast<size_t>(slot)]);
        if (slot <= 8) line += "," + std::to_string(starterPositions[slot]);
    }
    return line + "," + std::to_string(uniformID) + ",0," + buffs + "\n";
}

// Team 9001 plays as club 2 (team 202302, uniform 21). Computer players: 501 is card 1001 with
// tendency nodes 1 and 2, skills 2 and 1 and set 7; 502 is the SP 1002; 503 names a card without
// a row; 599 has no row at all.
class ComputerTeamTest : public CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        // A 0 leaves the slot without a player; the four filled slots cover a batter, two broken
        // references and a pitcher.
        std::vector<int> players(26, 0);
        players[4] = 501;
        players[8] = 503;
        players[9] = 599;
        players[14] = 502;
        // 9002 names a team without a list row and 9003 has no players. Both rows load and fail
        // later, when a match team is made from them.
        LoadExtra({{"UniformList", SampleText("UniformList")}, {"TeamBadge", SampleText("TeamBadge")},
                   {"TeamGroup", SampleText("TeamGroup")},
                   {"AiTeam", TeamLine(9001, 202302, players, 21, "301,0,-1,-1") +
                                  TeamLine(9002, 424242, players, 0, "0,0,0,0") +
                                  TeamLine(9003, 202302, std::vector<int>(26, 0), 0, "0,0,0,0")},
                   {"AiPlayer", "501,1001,150,1-2,3,2,1,0,0,7\n502,1002,0,,1,0,0,0,0,8\n503,4242,0,,1,0,0,0,0,0\n"},
                   {"AiStuffSet", "7,3102,-1,4,2,0,9,9,9,0,0,3101,0,5,1,0,0,0,0,0,0,0,0,0,0,0\n"}});
        // The texts have to be registered before this step, since Initialize reads them. A table
        // that fails is named in the message.
        for (ITable* table : std::initializer_list<ITable*>{&UniformListTBL::Inst(), &TeamBadgeTBL::Inst(), &TeamGroupTBL::Inst(),
                                                            &AiTeamTBL::Inst(), &AiPlayerTBL::Inst(), &AiStuffSetTBL::Inst()})
            ASSERT_TRUE(table->Initialize()) << table->ToString();
    }
    // These tables are singletons; dropping their rows here lets the next SetUp load its own.
    void TearDown() override {
        for (ITable* table : std::initializer_list<ITable*>{&AiTeamTBL::Inst(), &AiPlayerTBL::Inst(), &AiStuffSetTBL::Inst()})
            table->Destroy();
        CollectionFixture::TearDown();
    }
};

}  // namespace

TEST_F(ComputerTeamTest, TablesReadSlotsNodesAndSets) {
    const AiTeamData* team = AiTeamTBL::GetData(9001);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->lineupCount(), 26);
    EXPECT_EQ(team->GetAiLineupData(4)->posType, PlayerPosition::SS);
    EXPECT_EQ(team->GetAiLineupData(8)->posType, PlayerPosition::DH);
    // From slot 9 on the row gives no position and the slot number itself serves: 12 is CP and 13
    // is BENCH.
    EXPECT_EQ(team->GetAiLineupData(12)->posType, PlayerPosition::CP);
    EXPECT_EQ(team->GetAiLineupData(13)->posType, PlayerPosition::BENCH);
    EXPECT_EQ(static_cast<int>(team->GetAiLineupData(25)->posType), 25);
    EXPECT_EQ(team->GetAiLineupData(26), nullptr);
    EXPECT_EQ(team->GetAiLineupData(-1), nullptr);
    EXPECT_EQ(team->lstTeamBuffs.size(), 4u);
    EXPECT_EQ(team->lstTeamBuffs[2].teambuffID, -1);

    // The field 1-2 is split at the dash into two node numbers; an empty field gives an empty
    // list.
    EXPECT_EQ(AiPlayerTBL::GetData(501)->lstTendencyNodeNo, (std::vector<int>{1, 2}));
    EXPECT_TRUE(AiPlayerTBL::GetData(502)->lstTendencyNodeNo.empty());
    EXPECT_EQ(AiPlayerTBL::GetData(501)->lstSkillLv, (std::vector<int>{2, 1, 0, 0}));

    // Entries: 3102 with (-1, 4) and (2, 0); 9 with (9, 9); 3101 with (0, 5) and (1, 0); two of id 0.
    const AiStuffSetDataList* set = AiStuffSetTBL::GetData(7);
    ASSERT_TRUE(set);
    // An entry takes five columns: an id and two (type, value) pairs. Entries of id 0 are skipped,
    // and a pair is dropped when its type is -1 or its value is 0. Type 0 is a real type, so (0,
    // 5) is kept.
    std::vector<int> ids;
    for (const AiStuffData& entry : set->lstAiStuffs) ids.push_back(entry.stuffID);
    EXPECT_EQ(ids, (std::vector<int>{3102, 9, 3101}));
    ASSERT_EQ(set->lstAiStuffs.size(), 3u);
    EXPECT_TRUE(set->lstAiStuffs[0].lstAddStat.empty());  // no type, then no value
    EXPECT_EQ(set->lstAiStuffs[1].lstAddStat.size(), 1u);
    EXPECT_EQ(set->lstAiStuffs[2].lstAddStat.size(), 1u);  // (1, 0) has no value

    // The capture must be in place before the lookups, as a missing id gives null and also writes
    // a log line.
    Engine::LogCapture capture;
    EXPECT_EQ(AiTeamTBL::GetData(1), nullptr);
    EXPECT_EQ(AiPlayerTBL::GetData(1), nullptr);
    EXPECT_EQ(AiStuffSetTBL::GetData(1), nullptr);
    EXPECT_TRUE(capture.Contains("AiTeamID (1) is not exists!"));
    EXPECT_TRUE(capture.Contains("AiPlayerID (1) is not exists!"));
    EXPECT_TRUE(capture.Contains("AiStuffSetID (1) is not exists!"));
}

TEST_F(ComputerTeamTest, MalformedOrRepeatedLinesFailTheLoad) {
    struct Case { const char* file; std::string text; ITable* table; };
    // In turn: a node that is no number, an id used twice, and three rows that end too early.
    const Case cases[] = {{"AiPlayer", "501,1001,0,1-x,1,0,0,0,0,0\n", &AiPlayerTBL::Inst()},
                          {"AiPlayer", "501,1001,0,,1,0,0,0,0,0\n501,1002,0,,1,0,0,0,0,0\n", &AiPlayerTBL::Inst()},
                          {"AiPlayer", "501,1001,0,,1,0,0\n", &AiPlayerTBL::Inst()},
                          {"AiStuffSet", "7,3101,0,5\n", &AiStuffSetTBL::Inst()},
                          {"AiTeam", "9001,202302,1,2\n", &AiTeamTBL::Inst()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // SetUp has already filled the table, so it is emptied before the faulty text is loaded.
        c.table->Destroy();
        AssetLoader::resc().Destroy();  // the loader keeps the first text of a name
        LoadExtra({{c.file, c.text}});
        Engine::LogCapture capture;
        bool loaded = false;
        // A bad row may show as a false result or as an exception; both count as a failed load.
        try {
            loaded = c.table->Initialize();
        } catch (const std::exception&) {
            loaded = false;
        }
        EXPECT_FALSE(loaded);
    }
}

TEST_F(ComputerTeamTest, ComputerCardCarriesGrowthNodesSkillsAndEquipment) {
    const auto card = TeamFactory::Make_AiPlayer(501);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->playerTID(), 1001);
    EXPECT_EQ(card->playerExp(), 150);
    ASSERT_TRUE(card->tendencyBase());
    for (int node : {1, 2}) {
        SCOPED_TRACE(node);
        const PlayerTendencyNodeBase* nodeBase = card->tendencyBase()->GetNodeBase(node);
        ASSERT_TRUE(nodeBase);
        // Points stop at the node's maximum when that is below 5.
        EXPECT_EQ(nodeBase->currPoint(), std::min(5, nodeBase->maxPoint()));
    }
    EXPECT_EQ(card->playerSkill()->GetSkillInfoByIndex(0)->skillLevel, 2);
    EXPECT_EQ(card->playerSkill()->GetSkillInfoByIndex(1)->skillLevel, 1);
    // Equipment with unique id 0 gives its bonus but does not count as worn; 3101 takes the slot
    // 3102 was put in first.
    EXPECT_EQ(card->stuffStatus()->Get(PlayerStat::B_Contact), 5);
    EXPECT_EQ(card->stuffment()->equipCount(), 0);

    EXPECT_EQ(TeamFactory::Make_AiPlayer(503), nullptr);  // no player row for its card
    EXPECT_EQ(TeamFactory::Make_AiPlayer(599), nullptr);
    EXPECT_EQ(TeamFactory::Make_AiPlayer(nullptr), nullptr);
    // Unlike a missing player row, a missing equipment set does not stop the card: it is made
    // without the bonus.
    const auto noSet = TeamFactory::Make_AiPlayer(502);  // set 8 is missing
    ASSERT_TRUE(noSet);
    EXPECT_EQ(noSet->stuffStatus()->Get(PlayerStat::B_Contact), 0);
}

TEST_F(ComputerTeamTest, ComputerRosterAndMatchTeam) {
    const auto roster = TeamFactory::Make_AiRoster(9001);
    ASSERT_TRUE(roster);
    EXPECT_EQ(roster->rosterNo, 9001);
    std::vector<int> ids;
    for (const auto& slot : roster->lineupPlayers) ids.push_back(slot.uniqueID());
    // These are card ids, not those of the computer players: 501 shows as 1001 and 502 as 1002.
    // Slots 8 and 9 stay 0 because 503 and 599 lead to no card.
    std::vector<int> expected(26, 0);
    expected[4] = 1001;
    expected[14] = 1002;
    EXPECT_EQ(ids, expected);  // missing rows leave their slots empty
    for (const auto& slot : roster->lineupPlayers) EXPECT_FALSE(slot.isOpen);
    // The table numbers slot 9 as RF: the substitutes sit on the bench instead; the pitchers take
    // their slot's staff role (the table's 14 to 25 name none), so relievers can come in.
    for (int slot : {9, 13}) EXPECT_EQ(roster->GetLineupInfoByIndex(slot)->position, PlayerPosition::BENCH);
    EXPECT_EQ(roster->GetLineupInfoByIndex(14)->position, PlayerPosition::SP);
    EXPECT_EQ(roster->GetLineupInfoByIndex(19)->position, PlayerPosition::RP);
    EXPECT_EQ(roster->GetLineupInfoByIndex(25)->position, PlayerPosition::CP);
    EXPECT_EQ(roster->uniformID(), 21);
    EXPECT_EQ(roster->badgeID(), 0);
    // The row's first three buff values, 301, 0 and -1, become a chosen buff, an open slot and a
    // locked slot.
    EXPECT_EQ(roster->teamBuffs.GetTeamBuffByIndex(0)->teamBuffTID, 301);
    EXPECT_TRUE(roster->teamBuffs.GetTeamBuffByIndex(1)->isOpen);
    EXPECT_FALSE(roster->teamBuffs.GetTeamBuffByIndex(2)->isOpen);  // -1: locked

    const auto info = TeamFactory::Make_Team_ByAiTeamID(9001, Match::FieldType::Away, false);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->userCode, 9001);
    EXPECT_EQ(info->teamTID, 202302);
    EXPECT_EQ(info->teamGroupTID, 2);
    EXPECT_EQ(info->teamName, "1300002");
    // Slot 14 holds the team's one pitcher, so it is the starter.
    EXPECT_EQ(info->starter, 14);
    EXPECT_EQ(info->teamUniformTID, 21);
    // Empty slots keep their place, so an index into players is the slot number.
    EXPECT_EQ(info->players.size(), 26u);
    ASSERT_TRUE(info->players[14]);
    EXPECT_EQ(info->players[14]->lineupIndex(), 14);
    EXPECT_EQ(info->players[4]->lineupPosition(), static_cast<int>(PlayerPosition::SS));
    EXPECT_NE(info->players[4], roster->GetLineupPlayerByIndex(4));  // every team gets new cards

    EXPECT_EQ(TeamFactory::Make_Team_ByAiTeamID(9002, Match::FieldType::Home, false), nullptr);  // no team-list row
    EXPECT_EQ(TeamFactory::Make_Team_ByAiTeamID(9003, Match::FieldType::Home, false), nullptr);  // no pitcher
    EXPECT_EQ(TeamFactory::Make_Team_ByAiTeamID(1, Match::FieldType::Home, false), nullptr);
    EXPECT_EQ(TeamFactory::Make_AiRoster(nullptr), nullptr);
}

}  // namespace ComputerTeamTestLocal
