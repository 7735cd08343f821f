/*
 * Builds whole teams from the sample tables and checks that no slot is left empty. The fixture
 * loads the shared sample data, adds seven more tables and initializes them before a test body
 * runs. Two paths are covered: a user club's preset cards go through UserTeamManager and a Roster
 * into TeamFactory, and a computer team goes into TeamFactory straight from its id. Both end in a
 * TeamInfo whose players list has one entry for each of 26 slots, batters in 0 to 13 and pitchers
 * in 14 to 25.
 */
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/collection/PresetLineupUtility.h"
#include "club/roster/Roster.h"
#include "club/roster/TeamFactory.h"
#include "club/roster/TeamInfo.h"
#include "club/roster/UserTeamManager.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "tables/ai/AiPlayerTBL.h"
#include "tables/ai/AiStuffSetTBL.h"
#include "tables/ai/AiTeamTBL.h"
#include "tables/content/TeamCreateLineupTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "tests/club/collection/CollectionFixture.h"

#include <vector>

namespace RosterSampleContentTestLocal {

namespace {

// The committed sample tables: both preset clubs fill all 26 slots, both computer teams build.
class RosterSampleContent : public CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        LoadSampleTables();
        for (const char* file : {"UniformList", "TeamBadge", "TeamGroup", "TeamCreateLineUp", "AiTeam", "AiPlayer", "AiStuffSet"})
            LoadExtra({{file, SampleText(file)}});
        // A fatal failure inside SetUp keeps the test body from running, so no test reads a table
        // that did not initialize. The streamed table name tells which of the seven it was.
        for (ITable* table : std::initializer_list<ITable*>{&UniformListTBL::Inst(), &TeamBadgeTBL::Inst(), &TeamGroupTBL::Inst(),
                                                            &TeamCreateLineupTBL::Inst(), &AiTeamTBL::Inst(),
                                                            &AiPlayerTBL::Inst(), &AiStuffSetTBL::Inst()})
            ASSERT_TRUE(table->Initialize()) << table->ToString();
    }
    void TearDown() override {
        for (ITable* table : std::initializer_list<ITable*>{&AiTeamTBL::Inst(), &AiPlayerTBL::Inst(), &AiStuffSetTBL::Inst()})
            table->Destroy();
        CollectionFixture::TearDown();
    }
};

}  // namespace

TEST_F(RosterSampleContent, PresetClubsFillEverySlot) {
    for (int club : {1, 2}) {
        SCOPED_TRACE(club);
        // BuildRoster hands back an existing roster of the same number, so the manager is
        // initialized again before each club takes roster 0.
        UserTeamManager::Inst().Initialize();
        UserTeamManager::Inst().SetTeamListTID(club);
        const auto roster = UserTeamManager::Inst().BuildRoster(0);
        const PlayerBaseList cards = Manage::PresetLineupUtility::GetPlayersByTeamGroupTID(static_cast<std::uint8_t>(club));
        ASSERT_EQ(cards.cardCount(), 26);
        // Each preset card already carries its own slot and position, so the roster is filled from
        // the cards themselves and each slot is opened on the way.
        for (const auto& card : cards.cards)
            roster->ApplyLineup(card->lineupIndex(), static_cast<PlayerPosition>(card->lineupPosition()), card, true);
        // Uniform 0 asks for the club's default, which needs the club id set above. A roster with
        // no uniform would give a homeUniformTID of 0 below.
        roster->SetTeamUniform(0);
        const auto info = TeamFactory::Make_Team_ByRosterNo(0, Match::FieldType::Home, true);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->starter, 14);
        for (int slot = 0; slot < 26; ++slot) {
            SCOPED_TRACE(slot);
            ASSERT_TRUE(info->players[static_cast<size_t>(slot)]);
            EXPECT_EQ(info->players[static_cast<size_t>(slot)]->lineupIndex(), slot);
        }
        EXPECT_GT(info->homeUniformTID, 0);
    }
}

TEST_F(RosterSampleContent, ComputerTeamsBuildFullRosters) {
    Engine::LogCapture capture;
    std::vector<int> aiTeams = {9001, 9002, 9003};
    // Eighteen ids join the three above, 21 teams in all.
    for (int id = 9101; id <= 9118; ++id) aiTeams.push_back(id);
    for (int aiTeam : aiTeams) {
        SCOPED_TRACE(aiTeam);
        const auto info = TeamFactory::Make_Team_ByAiTeamID(aiTeam, Match::FieldType::Away, false);
        ASSERT_TRUE(info);
        // Bench slot 9 would claim right field from the starter (its position is its number):
        // the substitutes sit on the bench.
        int filled = 0;
        int rightFielders = 0;
        for (const auto& card : info->players) {
            if (!card) continue;
            ++filled;
            // The first test keeps to the batter half, slots 0 to 13. A right fielder found there
            // must also be a starter, in slots 0 to 8.
            if (card->lineupIndex() < 14 && card->lineupPosition() == static_cast<int>(PlayerPosition::RF)) {
                ++rightFielders;
                EXPECT_LT(card->lineupIndex(), 9);
            }
        }
        ASSERT_TRUE(info->players[9]);
        EXPECT_EQ(info->players[9]->lineupPosition(), static_cast<int>(PlayerPosition::BENCH));
        EXPECT_EQ(filled, 26);
        EXPECT_EQ(rightFielders, 1);
        EXPECT_TRUE(info->GetLineupPitcher(0));
        EXPECT_GT(info->awayUniformTID, 0);
    }
    // The capture was opened before the first build, so an error logged for one team fails the
    // test even if its roster came out full.
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 0u);
}

}  // namespace RosterSampleContentTestLocal
