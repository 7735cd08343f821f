/*
 * Checks the match data that MatchRunner::BuildMatchData makes from the options: two computer
 * clubs, a campaign stage with a user's side, and ids that do not exist. A null result means the
 * options were refused, with the reason in the error log. The tests look up table rows themselves
 * to work out what a stage should give, so they depend on the sample content.
 */
#include "boot/scenes/MatchRunner.h"
#include "club/roster/TeamInfo.h"
#include "match/setup/DataManager.h"
#include "match/setup/TeamManager.h"
#include "tables/ai/AiTeamTBL.h"
#include "tables/progression/CampaignStageSettingTBL.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <string>

namespace RunMatchDataTestLocal {

namespace {

using Match::MatchOptions;
using Match::MatchRunner;

class MatchDataTest : public MatchTest::SampleContentTest {
protected:
    // Pairs are away first, then home. A missing team reads as 0, so the comparison fails with
    // both values shown instead of dereferencing null.
    static std::pair<int, int> Owners(const Match::DataManager& data) {
        const auto away = data.teamMgr().awayTeam();
        const auto home = data.teamMgr().homeTeam();
        return {away ? away->userCode : 0, home ? home->userCode : 0};
    }
};

TEST_F(MatchDataTest, TwoClubsMakeAWatchedCampaignMatch) {
    MatchOptions options;
    options.innings = 7;
    // No club is named here, so both sides fall back to the defaults.
    Match::DataManager* data = MatchRunner::BuildMatchData(options);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Owners(*data), std::make_pair(MatchRunner::DefaultAwayTeam, MatchRunner::DefaultHomeTeam));
    // The club's full name in either sample language, not its text id.
    const std::string name = data->teamMgr().awayTeam()->teamName;
    EXPECT_TRUE(name == "솔숲 올빼미스" || name == "松林猫头鹰") << name;
    EXPECT_EQ(data->moduleType(), Match::PlayModuleType::CampaignSingleView);
    EXPECT_EQ(data->setInfo().stadiumTID(), 220001);
    EXPECT_EQ(data->setInfo().endInning, 7);
    // With the clubs swapped the pair must turn round too, which shows that each option fills its
    // own side.
    options.awayTeam = MatchRunner::DefaultHomeTeam;
    options.homeTeam = MatchRunner::DefaultAwayTeam;
    data = MatchRunner::BuildMatchData(options);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Owners(*data), std::make_pair(MatchRunner::DefaultHomeTeam, MatchRunner::DefaultAwayTeam));
}

// The stage start of the client builds the user's side from the user's roster; the watched match
// installs the chosen club (or the default user club) as that roster, so the stage's own start
// sets the teams, the stadium and the mode.
TEST_F(MatchDataTest, AStageKeepsItsComputerSideAndTheUserClubPlaysTheUserSide) {
    struct Case { int stage; int chosen; int club; };
    // A chosen club of 0 means none was named, so the default user club is expected; otherwise the
    // chosen club itself.
    const Case cases[] = {{1001, 0, MatchRunner::DefaultUserClub},
                          {1001, MatchRunner::DefaultAwayTeam, MatchRunner::DefaultAwayTeam},
                          {1002, 0, MatchRunner::DefaultUserClub}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const CampaignStageSettingData* row = CampaignStageSettingTBL::GetData(c.stage);
        ASSERT_NE(row, nullptr);
        // The side that the stage row does not give to the computer is the user's, and it may be
        // either one.
        const bool userAtHome = !row->homeData.isAi();
        // Only the user's side gets the chosen club. The other option stays unset, because the
        // stage supplies that team.
        MatchOptions options;
        options.stageID = c.stage;
        (userAtHome ? options.homeTeam : options.awayTeam) = c.chosen;
        Match::DataManager* data = MatchRunner::BuildMatchData(options);
        ASSERT_NE(data, nullptr);
        const auto user = userAtHome ? data->teamMgr().homeTeam() : data->teamMgr().awayTeam();
        const auto computer = userAtHome ? data->teamMgr().awayTeam() : data->teamMgr().homeTeam();
        ASSERT_TRUE(user && computer);
        // The computer's side is matched by the team id in the stage row, while the user's side is
        // matched below by its club's teamID from AiTeamTBL.
        EXPECT_EQ(computer->userCode, (userAtHome ? row->awayData : row->homeData).aiTeamID);
        EXPECT_TRUE(user->myTeam);
        EXPECT_EQ(user->teamTID, AiTeamTBL::GetData(c.club)->teamID);
        EXPECT_NE(user->teamTID, computer->teamTID);
        EXPECT_EQ(data->setInfo().stadiumTID(), 220001);
        EXPECT_EQ(data->moduleType(), Match::PlayModuleType::CampaignSingleView);
    }
}

TEST_F(MatchDataTest, UnknownTeamsAndStagesAreRefusedAndNamed) {
    struct Case { int away; int stage; const char* error; };
    // A 0 leaves that option unset, so each case has one bad id and its message must name that id.
    const Case cases[] = {{4242, 0, "[Match] no computer team 4242"}, {0, 99, "[Match] no campaign stage 99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        MatchOptions options;
        options.awayTeam = c.away;
        options.stageID = c.stage;
        // The capture must exist before the call to see its error. A new one for each case keeps
        // an earlier message from satisfying a later check.
        Engine::LogCapture log;
        EXPECT_EQ(MatchRunner::BuildMatchData(options), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error));
    }
}

}  // namespace

}  // namespace RunMatchDataTestLocal
