/*
 * Checks how DataLoader::ApplyMatchData fills a DataManager with settings, two teams and recent
 * records, and what it logs on the way. A test takes a filled loader from the fixture, changes the
 * fields it is about, applies it to the fixture's manager and reads the result back from that
 * manager and from the log capture. Team, card and uniform ids resolve through the tables the base
 * fixture provides, so the expected numbers depend on those sample rows.
 */
#include "base/settings/GameSetting.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "match/setup/DataLoader.h"
#include "match/setup/DataManager.h"
#include "tables/texts/StringTBL.h"
#include "tests/match/setup/SampleTablesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DataLoaderTestLocal {

namespace {

using Match::DataLoader;
using Match::DataManager;
using Match::FieldType;
using Match::xPlayerData;
using Match::xTeamLoadData;

xPlayerData Player(int cardTID, int slot) {
    xPlayerData player;
    player.cardTID = cardTID;
    player.pitcher_idx = slot;
    player.pitcher_pos = slot >= 14 ? PlayerPosition::SP : PlayerPosition::C;
    return player;
}

// A team of two cards: a catcher (slot 0) and a starter (slot 14).
xTeamLoadData Team(int userID, int groupOrTeam, int firstCard) {
    xTeamLoadData team;
    team.userID = userID;
    team.teamGroupTID = groupOrTeam;
    team.teamName = "Team " + std::to_string(userID);
    // Names a slot, not an index into players: the vector has two entries, and 14 matches the
    // pitcher_idx of the second. With firstCard 10001 the starter is therefore card 10014.
    team.starter = 14;
    team.players = {Player(firstCard, 0), Player(firstCard + 13, 14)};
    team.rank = 3;
    team.userTierLv = 2;
    return team;
}

class DataLoaderTest : public SampleTablesFixture {
protected:
    DataLoader Loader() {
        DataLoader loader;
        loader.gameNo = 77;
        loader.seasonNo = 4;
        loader.stadiumTID = 2;
        loader.weatherTID = 3;
        loader.timeTID = 2;
        loader.temperature = 21.5f;
        loader.isWithDH = false;
        loader.isAllStar = true;
        loader.endInning = 7;
        loader.isTieBreak = true;
        loader.tieBreakStartInning = 10;
        loader.isCalledGame = true;
        loader.calledGameScoreGap = 10;
        loader.awayTeamData = Team(501, 1, 10001);       // a team group id
        loader.homeTeamData = Team(9001, 202302, 20001);  // a team id in the same field
        return loader;
    }

    std::vector<std::string> Errors() const { return capture.Messages(Engine::LogType::Error); }
    // The loader's own lines; a table's miss of a team id is logged by the table as well.
    std::vector<std::string> LoaderErrors() const {
        std::vector<std::string> lines;
        for (const std::string& e : Errors()) {
            if (e.starts_with("[LOADER]")) lines.push_back(e);
        }
        return lines;
    }

    // Must stay above capture: members are built in declaration order, so whatever the manager
    // logs in its constructor comes before the capture exists and can't reach Errors(), which one
    // test expects to be empty.
    DataManager dataMgr{Match::GameMode::Season, Match::GameSubMode::None, Match::PlayType::View};
    Engine::LogCapture capture;
};

}  // namespace

TEST_F(DataLoaderTest, CopiesTheSettingsButNotTheAllStarFlag) {
    DataLoader loader = Loader();
    ASSERT_TRUE(loader.ApplyMatchData(&dataMgr));
    const Match::SetInfo& set = dataMgr.setInfo();
    EXPECT_EQ(set.gameNo, 77);
    EXPECT_EQ(set.seasonNo, 4);
    EXPECT_EQ(set.stadiumTID(), 2);
    EXPECT_EQ(set.weatherTID, 3);
    EXPECT_FLOAT_EQ(set.temperature, 21.5f);
    EXPECT_FALSE(set.isWithDH);
    EXPECT_FALSE(set.isAllStar);
    EXPECT_EQ(set.startInning, 1);
    EXPECT_EQ(set.endInning, 7);
    EXPECT_EQ(set.extendedInning, 12);
    EXPECT_TRUE(set.isTieBreak);
    EXPECT_EQ(set.tieBreakStartInning, 10);
    EXPECT_TRUE(set.isCalledGame);
    EXPECT_EQ(set.calledGameScoreGap, 10);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Info, "[LOADER] Match(77) data loading success!"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DataLoaderTest, TeamsResolveGroupOrTeamIdsAndFallBackToTheTeamUniform) {
    DataLoader loader = Loader();
    // Uniform ids that are given are kept (12 and 777), while the away team's home uniform is left
    // unset and comes out as 1001.
    loader.awayTeamData.teamUniformTID = 12;
    loader.awayTeamData.awayUniformTID = 777;
    loader.homeTeamData.teamName.clear();
    ASSERT_TRUE(loader.ApplyMatchData(&dataMgr));

    const auto away = dataMgr.teamMgr().awayTeam();
    const auto home = dataMgr.teamMgr().homeTeam();
    ASSERT_TRUE(away && home);
    auto row = [](const Match::TeamInfo& t) {
        return std::vector<int>{t.userCode, t.teamTID, t.teamGroupTID, t.teamUniformTID, t.awayUniformTID, t.homeUniformTID};
    };
    // The order is userCode, teamTID, teamGroupTID, then team, away and home uniform. Id 1
    // resolves to team 1 of group 1, and 202302 to itself and group 2, although both arrived in
    // teamGroupTID.
    EXPECT_EQ(row(*away), (std::vector<int>{501, 1, 1, 12, 777, 1001}));
    EXPECT_EQ(row(*home), (std::vector<int>{9001, 202302, 2, 21, 2002, 2001}));  // team list uniform 21
    EXPECT_EQ(away->teamName, "Team 501");
    EXPECT_EQ(home->teamName, std::string(StringTBL::GetString(1300002, GameSetting::LANGUAGE::KOR)));
    EXPECT_EQ(away->rank, 3);
    EXPECT_EQ(away->userTierLv, 2);
    EXPECT_EQ(away->fieldType, FieldType::Away);
    ASSERT_NE(away->startPitcher(), nullptr);
    EXPECT_EQ(away->startPitcher()->playerTID(), 10014);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Info, "[LOADER] Team build success! : Season, Home, 202302, 9001"));
}

TEST_F(DataLoaderTest, RecentRecordsAreAppendedNewestFirst) {
    DataLoader loader = Loader();
    // awayScore repeats the date in each row, so reading the scores back shows the date order:
    // input 3, 1, 2 must come out as 3, 2, 1.
    loader.awayRecord = std::vector<Match::xTeamRecentRecord>{
        {.awayScore = 3, .date = 3.0}, {.awayScore = 1, .date = 1.0}, {.awayScore = 2, .date = 2.0}};
    loader.homeRecord.reset();  // none: nothing appended
    ASSERT_TRUE(loader.ApplyMatchData(&dataMgr));
    std::vector<int> order;
    for (const auto& rec : dataMgr.awayTeamRecentRecords()) order.push_back(rec.awayScore);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(dataMgr.homeTeamRecentRecords().empty());
}

TEST_F(DataLoaderTest, FailedTeamsAreLoggedAndLeftOut) {
    struct Case {
        const char* name;
        int awayGroup;
        bool awayStarter;
        bool homeStarter;
        std::vector<std::string> errors;
        std::vector<int> teams;
    };
    const std::vector<Case> cases = {
        {"away without starter", 1, false, true,
         {"[LOADER] Away team(1) starter(14) isn't exists!", "[LOADER] Away team(501) loading failed!"}, {9001}},
        {"neither has a starter", 1, false, false,
         {"[LOADER] Away team(1) starter(14) isn't exists!", "[LOADER] Away team(501) loading failed!",
          "[LOADER] Home team(202302) starter(15) isn't exists!", "[LOADER] Home team(9001) loading failed!"},
         {}},
        {"home without starter", 1, true, false,
         {"[LOADER] Home team(202302) starter(15) isn't exists!", "[LOADER] Home team(9001) loading failed!"}, {501}},
        {"unknown team", 5555, true, true,
         {"[LOADER] team(5555) table find failed!", "[LOADER] Away team(501) loading failed!"}, {9001}},
    };
    // One manager serves all cases, so each ApplyMatchData must also drop the teams of the run
    // before: the second case expects an empty list after the first left 9001 in it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        capture.Clear();
        DataLoader loader = Loader();
        loader.awayTeamData.teamGroupTID = c.awayGroup;
        // Two ways to lose the starter: away loses the slot 14 card itself, while home keeps its
        // card and points to slot 15, which nobody holds.
        if (!c.awayStarter) loader.awayTeamData.players.pop_back();
        if (!c.homeStarter) loader.homeTeamData.starter = 15;
        // A failed away team makes the call return false but doesn't stop the home side from being
        // loaded and added.
        EXPECT_FALSE(loader.ApplyMatchData(&dataMgr));
        EXPECT_EQ(LoaderErrors(), c.errors);
        std::vector<int> teams;
        for (const auto& team : dataMgr.teamMgr().gameTeams()) teams.push_back(team->userCode);
        EXPECT_EQ(teams, c.teams);
    }
    EXPECT_FALSE(DataLoader().ApplyMatchData(nullptr));
}

TEST_F(DataLoaderTest, UnbuildableCardLeavesAnEmptyEntry) {
    DataLoader loader = Loader();
    loader.awayTeamData.players.insert(loader.awayTeamData.players.begin(), Player(999999, 1));
    ASSERT_TRUE(loader.ApplyMatchData(&dataMgr));
    const auto& players = dataMgr.teamMgr().awayTeam()->players;
    // The card that can't be built keeps its place as a null pointer, so the size is 3 and the
    // later cards don't move up. Code that walks players has to check for null, and the starter
    // must be found by slot, since its index is now 2.
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0], nullptr);
    EXPECT_EQ(players[1]->playerTID(), 10001);
}

}  // namespace DataLoaderTestLocal
