/*
 * Exercises DataManager as the holder of a match's mode, settings, teams and recent records, then
 * TeamManager and GameModeInfo on their own. The tests set state through one call and read it back
 * through another, because much of it takes effect late: mode changes wait for a play type change,
 * default settings wait for Initialize, and the two sides follow the current team list. Just the
 * stadium test loads table data; the others work with values and teams built in memory.
 */
#include "base/settings/Config.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"
#include "match/setup/DataManager.h"
#include "match/setup/GameModeInfo.h"
#include "match/setup/TeamManager.h"
#include "tables/presentation/StadiumTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace DataManagerTestLocal {

namespace {

using Match::DataManager;
using Match::FieldType;
using Match::GameMode;
using Match::GameSubMode;
using Match::PlayModuleType;
using Match::PlayType;
using Match::TeamInfo;
using Match::TeamManager;

// Builds a team without players, enough for lookups by code, side and team id; mine sets myTeam,
// which GetUserTeam and IsUserTeam go by.
std::shared_ptr<TeamInfo> Team(int userCode, FieldType side, int teamTID, bool mine = false) {
    auto team = std::make_shared<TeamInfo>();
    team->userCode = userCode;
    team->fieldType = side;
    team->teamTID = teamTID;
    team->myTeam = mine;
    return team;
}

std::vector<int> Codes(const TeamManager& mgr) {
    std::vector<int> codes;
    for (const auto& team : mgr.gameTeams()) codes.push_back(team->userCode);
    return codes;
}

// A saved game to resume from.
struct Loader : Match::IGameLoader {
    Loader(PlayType begin, PlayType type) : begin(begin), type(type) {}
    bool isContinue() const override { return true; }
    PlayType playTypeBegin() const override { return begin; }
    PlayType playType() const override { return type; }
    PlayType begin;
    PlayType type;
};

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
};

}  // namespace

TEST_F(DataManagerTest, ModuleTypeFollowsModeSubModeAndPlayType) {
    struct Case { GameMode mode; GameSubMode sub; PlayType type; PlayModuleType module; bool logged; };
    const Case cases[] = {
        {GameMode::Campaign, GameSubMode::Single, PlayType::View, PlayModuleType::CampaignSingleView, false},
        {GameMode::Campaign, GameSubMode::Single, PlayType::Play, PlayModuleType::Max, true},
        {GameMode::Campaign, GameSubMode::Net, PlayType::View, PlayModuleType::Max, true},
        {GameMode::Season, GameSubMode::Single, PlayType::View, PlayModuleType::Max, true},
        {GameMode::Max, GameSubMode::None, PlayType::Play, PlayModuleType::Max, true},
        {GameMode::Editor, GameSubMode::Net, PlayType::Play, PlayModuleType::SinglePlay, false},
        {GameMode::Editor, GameSubMode::Single, PlayType::View, PlayModuleType::SinglePlay, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.mode) + "/" + EnumName(c.sub) + "/" + EnumName(c.type));
        // The capture has to exist before the manager, because the module type is worked out in
        // the constructor and a combination without a module is logged there.
        Engine::LogCapture log;
        DataManager mgr(c.mode, c.sub, c.type);
        EXPECT_EQ(mgr.moduleType(), c.module);
        EXPECT_EQ(mgr.playTypeBegin(), PlayType::Play);
        EXPECT_EQ(mgr.playType(), c.type);
        // A combination without a module yields Max and one error that names just the mode, so
        // Campaign with Net is reported by its mode although Campaign with Single and View is
        // accepted.
        const std::vector<std::string> expected =
            c.logged ? std::vector<std::string>{"not exist gamemode : " + EnumName(c.mode)} : std::vector<std::string>{};
        EXPECT_EQ(log.Messages(Engine::LogType::Error), expected);
    }
}

TEST_F(DataManagerTest, ModeChangesWaitForAPlayTypeChange) {
    DataManager mgr(GameMode::Campaign, GameSubMode::Single, PlayType::View);
    // SetGameMode stores the mode without recomputing the module, and SetPlayType recomputes only
    // when the type differs. So View to View keeps CampaignSingleView, and the step to Play is
    // what brings SinglePlay.
    mgr.SetGameMode(GameMode::Editor, GameSubMode::Single);
    EXPECT_EQ(mgr.moduleType(), PlayModuleType::CampaignSingleView);
    mgr.SetPlayType(PlayType::View);  // the same type: nothing recomputed
    EXPECT_EQ(mgr.moduleType(), PlayModuleType::CampaignSingleView);
    mgr.SetPlayType(PlayType::Play);
    EXPECT_EQ(mgr.moduleType(), PlayModuleType::SinglePlay);

    Engine::LogCapture log;
    mgr.SetGameMode(GameMode::Campaign, GameSubMode::Single);
    mgr.SetPlayType(PlayType::View);
    EXPECT_EQ(mgr.moduleType(), PlayModuleType::CampaignSingleView);
    mgr.SetPlayType(PlayType::Play);
    EXPECT_EQ(mgr.moduleType(), PlayModuleType::Max);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(DataManagerTest, GameLoaderCarriesItsPlayTypes) {
    DataManager mgr(GameMode::Campaign, GameSubMode::Single, PlayType::Play);
    EXPECT_FALSE(mgr.isContinuGame());
    EXPECT_FALSE(mgr.ApplyGameLoader(nullptr));
    EXPECT_EQ(mgr.gameLoader(), nullptr);

    // Applying a loader overwrites both play types and recomputes the module: Campaign with Single
    // goes from Max under Play to CampaignSingleView under View.
    EXPECT_TRUE(mgr.ApplyGameLoader(std::make_shared<Loader>(PlayType::View, PlayType::View)));
    EXPECT_TRUE(mgr.isContinuGame());
    EXPECT_EQ(mgr.playTypeBegin(), PlayType::View);
    EXPECT_EQ(mgr.playType(), PlayType::View);
    EXPECT_EQ(mgr.moduleType(), PlayModuleType::CampaignSingleView);
}

TEST_F(DataManagerTest, SettingsAreZeroUntilInitialized) {
    DataManager mgr(GameMode::Editor, GameSubMode::Single, PlayType::View);
    EXPECT_FALSE(mgr.isWithDH());
    EXPECT_EQ(mgr.setInfo().endInning, 0);
    EXPECT_EQ(mgr.setInfo().weatherTID, 0);

    // These three changes are there to be wiped: Initialize empties the team list, clears the
    // stadium to 0 and puts the level back to Normal.
    mgr.teamMgr().AddTeam(Team(1, FieldType::Away, 10));
    mgr.setInfo().SetStadium(220001);
    mgr.setInfo().gameLevel = Match::GameLevel::VeryHard;
    EXPECT_TRUE(mgr.Initialize());
    const Match::SetInfo& set = mgr.setInfo();
    EXPECT_EQ(mgr.teamMgr().teamCount(), 0);
    EXPECT_TRUE(mgr.isWithDH());
    EXPECT_FALSE(mgr.isAllStar());
    EXPECT_EQ(set.gameLevel, Match::GameLevel::Normal);
    EXPECT_EQ(set.gameRule, Match::BallCountRule::Normal);
    EXPECT_EQ(set.playStyle, Match::PlayStyle::All);
    EXPECT_EQ(set.stadiumTID(), 0);
    EXPECT_EQ(set.weatherTID, 1);
    EXPECT_EQ(set.timeTID, 1);
    EXPECT_EQ(set.startInning, 1);
    EXPECT_EQ(set.endInning, 9);
    EXPECT_EQ(set.extendedInning, Config::gameMaxInning());
    EXPECT_FALSE(set.isTieBreak);
    EXPECT_FALSE(set.isCalledGame);

    mgr.SetPlayStyle(Match::PlayStyle::Defense);
    EXPECT_EQ(mgr.playStyle(), Match::PlayStyle::Defense);
}

TEST_F(DataManagerTest, InningPerMissionCountByStartInning) {
    struct Case { int start; int maxCount; int convertInning; };
    // Start innings 9, 6 and 1 have an answer of their own, and there convertInning is the number
    // of innings from the start through the ninth: 6 gives 4. The other starts tried, 2 as well as
    // 0 and 12, give a pair of zeros, so nothing is worked out in between.
    const Case cases[] = {{9, 1, 1}, {6, 3, 4}, {1, 5, 9}, {2, 0, 0}, {0, 0, 0}, {12, 0, 0}};
    DataManager mgr(GameMode::Editor, GameSubMode::Single, PlayType::View);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        mgr.setInfo().startInning = c.start;
        EXPECT_EQ(mgr.GetInningPerMissionCount(), (DataManager::InningMissionCount{c.maxCount, c.convertInning}));
    }
}

TEST_F(DataManagerTest, SidesAndRecordsGoToTheirTeam) {
    DataManager mgr(GameMode::Campaign, GameSubMode::Single, PlayType::View);
    mgr.Initialize();
    EXPECT_EQ(mgr.awayTeamTID(), 0);
    EXPECT_EQ(mgr.homeTeamTID(), 0);
    mgr.SetStartPitcher(FieldType::Home, 3);  // no home team: nothing to change, nothing breaks
    EXPECT_EQ(mgr.userTeamInfo(), nullptr);

    auto away = Team(7001, FieldType::Away, 202301, true);
    // The manager keeps this same object, so the change made through SetStartPitcher shows in the
    // local pointer and userTeamInfo compares equal to it.
    away->starter = 14;
    mgr.teamMgr().AddTeam(away);
    mgr.SetStartPitcher(FieldType::Home, 3);
    mgr.SetStartPitcher(FieldType::Away, 2);
    EXPECT_EQ(away->starter, 2);
    EXPECT_EQ(mgr.awayTeamTID(), 202301);
    EXPECT_EQ(mgr.userTeamInfo(), away);

    // True stands for the away side. Calls append instead of replacing, so the two away rows come
    // back in the order they were set.
    mgr.SetRecentRecords(true, {1, 2, 3, 4, 5});
    mgr.SetRecentRecords(false, {6, 7, 8, 9, 10});
    mgr.SetRecentRecords(true, {11, 12, 13, 14, 15});
    EXPECT_EQ(mgr.awayTeamRecentRecords(),
              (std::vector<DataManager::RecentRecordData>{{1, 2, 3, 4, 5}, {11, 12, 13, 14, 15}}));
    EXPECT_EQ(mgr.homeTeamRecentRecords(), (std::vector<DataManager::RecentRecordData>{{6, 7, 8, 9, 10}}));

    mgr.Destroy();
    EXPECT_EQ(mgr.teamMgr().teamCount(), 0);
}

using StadiumResTest = MatchTableFixture;

TEST_F(StadiumResTest, StadiumSceneComesFromTheStadiumRow) {
    ProvideSample("Stadium");
    ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    DataManager mgr(GameMode::Editor, GameSubMode::Single, PlayType::View);
    mgr.Initialize();
    mgr.setInfo().SetStadium(220001);
    EXPECT_EQ(mgr.GetStadiumRes(), "VS_Stadium01");
    mgr.setInfo().SetStadium(4242);
    // An id with no row gives an empty string, and so does 220001 once the table is destroyed: the
    // scene name depends on the loaded row, not on the id alone.
    EXPECT_EQ(mgr.GetStadiumRes(), "");
    StadiumTBL::Inst().Destroy();
    mgr.setInfo().SetStadium(220001);
    EXPECT_EQ(mgr.GetStadiumRes(), "");
}

TEST(TeamManager, KeepsOneTeamPerOwnerCode) {
    TeamManager mgr;
    mgr.AddTeam(nullptr);
    EXPECT_EQ(mgr.teamCount(), 0);
    EXPECT_EQ(mgr.GetTeam(FieldType::Home), nullptr);
    EXPECT_EQ(mgr.homeTeamTID(), 0);

    mgr.AddTeam(Team(5, FieldType::Away, 100));
    mgr.AddTeam(Team(6, FieldType::Home, 200, true));
    EXPECT_EQ(Codes(mgr), (std::vector<int>{5, 6}));
    EXPECT_EQ(mgr.awayTeamTID(), 100);
    EXPECT_EQ(mgr.homeTeamTID(), 200);
    EXPECT_EQ(mgr.GetAITeam()->userCode, 5);
    EXPECT_EQ(mgr.GetUserTeam()->userCode, 6);
    EXPECT_TRUE(mgr.IsUserTeam(200));
    EXPECT_FALSE(mgr.IsUserTeam(100));

    // A home team with the away team's code replaces it: the match then has no away side.
    mgr.AddTeam(Team(6, FieldType::Away, 300));
    // Code 6 belonged to the home team, so the new away team takes over its entry. Its myTeam is
    // false, which leaves neither a home side nor a user team, while teams 5 and 6 are now both
    // away.
    EXPECT_EQ(Codes(mgr), (std::vector<int>{5, 6}));
    EXPECT_EQ(mgr.GetTeam(6)->teamTID, 300);
    EXPECT_EQ(mgr.GetUserTeam(), nullptr);
    EXPECT_FALSE(mgr.IsUserTeam(300));
    EXPECT_EQ(mgr.homeTeamTID(), 0);
    EXPECT_EQ(mgr.awayTeamTID(), 100);  // the first away team found

    mgr.RemoveTeam(42);
    mgr.RemoveTeam(5);
    EXPECT_EQ(Codes(mgr), (std::vector<int>{6}));
    EXPECT_EQ(mgr.GetTeam(5), nullptr);
    mgr.Cleanup();
    EXPECT_EQ(mgr.teamCount(), 0);
}

TEST(TeamManager, SameCodeOnBothSidesLeavesOneTeam) {
    TeamManager mgr;
    mgr.AddTeam(Team(9, FieldType::Away, 100));
    // The owner code decides, not the side, so adding the home team removes the away team and the
    // match is left with one side.
    mgr.AddTeam(Team(9, FieldType::Home, 200));
    EXPECT_EQ(mgr.teamCount(), 1);
    EXPECT_EQ(mgr.awayTeam(), nullptr);
    EXPECT_EQ(mgr.homeTeam()->teamTID, 200);
}

TEST(GameModeInfo, BaseShowsTheEditorModeWithEmptyTexts) {
    Match::GameModeInfo info;
    // The base class ignores the texts it is given: strings stay empty and the value stays 0
    // although "1" and "2" were passed.
    info.Apply({"1", "2"});
    EXPECT_EQ(info.GetGameMode(), GameMode::Editor);
    EXPECT_EQ(info.modeString(), "");
    EXPECT_EQ(info.awayString(), "");
    EXPECT_EQ(info.homeString(), "");
    EXPECT_EQ(info.awayValue(), 0);
}

}  // namespace DataManagerTestLocal
