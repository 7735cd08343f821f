#include "club/account/UserInfo.h"
#include "club/campaign/CampaignSetInfo.h"
#include "club/campaign/GameDataLink.h"
#include "club/campaign/StageBoxSetInfo.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/TeamInfo.h"
#include "club/roster/UserTeamManager.h"
#include "engine/log/Debug.h"
#include "match/setup/DataManager.h"
#include "tests/club/campaign/CampaignFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace CampaignSetInfoTestLocal {

namespace {

std::string Sample(const std::string& file) {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + file + ".csv", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Sample stages of chapter 1: 1001 the user at home against computer team 9101, 1002 the user
// away against 9102 (batter stage), 1003 a pitcher stage. Stage 1004 is replaced by computer
// teams 9104 (home) against 9103 (away), stage 1005 by a tutorial stage.
class CampaignSetInfoTest : public CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        std::string settings = Sample("CampaignStageSetting");
        for (const auto& [id, row] : {std::pair<std::string, std::string>{"1004,", "1004,9104,9103,1,1,0,0,1,2,0,1,2,0,9,0,5,10,8,11,1"},
                                      {"1005,", "1005,0,9105,1,2,1,1,1,2,3,2,0,1,9,0,6,10,9,11,4"}}) {
            const auto at = settings.find("\n" + id) + 1;
            settings.replace(at, settings.find('\n', at) - at, row);
        }
        LoadTables({{"CampaignStageSetting", settings}});
        MakeUserClub();
    }

    // What the last start left for the game-play scene, taken as the scene takes it.
    Match::DataManager* Handed() { return CampaignManager::Inst().gameDataLink.TakeMatchData().get(); }

    static std::vector<int> TeamIds(const Match::DataManager& data) {
        std::vector<int> ids;
        for (const auto& team : data.teamMgr().gameTeams()) ids.push_back(team->teamTID);
        return ids;
    }
    static std::vector<int> Ids(const StageBoxSetInfo::CardList& cards) {
        std::vector<int> ids;
        for (const auto& card : cards) ids.push_back(card->playerTID());
        return ids;
    }
};

TEST_F(CampaignSetInfoTest, SelectionGoesThroughTheManager) {
    CampaignManager::Inst().SetCurrChapter(2);
    CampaignSetInfo info;
    EXPECT_EQ(info.selChapterID(), 2);
    info.SetStage(1001);  // not a stage of chapter 2
    EXPECT_EQ(CampaignManager::Inst().currStage, 1001);
    EXPECT_EQ(info.selStage, nullptr);
    info.SetChapter(1);
    info.SetStage(1002);
    EXPECT_EQ(info.selStageID(), 1002);
    info.SetRoster(2);
    EXPECT_EQ(CampaignManager::Inst().currRoster, 2);
    EXPECT_EQ(info.selRoster, 0);
    info.SetChapter(42);
    EXPECT_EQ(info.chapterBase, nullptr);
    EXPECT_EQ(info.lstStages(), nullptr);
    info.SetStage(1003);  // without a chapter: nothing
    EXPECT_EQ(info.selStageID(), 1002);
}

TEST_F(CampaignSetInfoTest, StageStartBuildsAwayFirstInTheCampaignStadium) {
    CampaignSetInfo info;
    info.SetChapter(1);
    struct Case { int stage; bool userHome; };
    for (const Case& c : {Case{1001, true}, Case{1002, false}}) {
        SCOPED_TRACE(c.stage);
        info.SetStage(c.stage);
        info.SetRoster(0);
        ASSERT_TRUE(info.SetMatchData());
        EXPECT_EQ(Handed(), info.dataMgr());
        Match::DataManager& data = *info.dataMgr();
        ASSERT_EQ(data.teamMgr().teamCount(), 2);
        EXPECT_EQ(data.teamMgr().gameTeams()[0]->fieldType, Match::FieldType::Away);
        const auto user = data.teamMgr().GetUserTeam();
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->fieldType, c.userHome ? Match::FieldType::Home : Match::FieldType::Away);
        EXPECT_TRUE(user->isUserTeam());
        EXPECT_EQ(data.setInfo().stadiumTID(), 220001);
        EXPECT_EQ(data.gameMode(), Match::GameMode::Campaign);
        EXPECT_EQ(data.gameSubMode(), Match::GameSubMode::Single);
        EXPECT_EQ(data.playType(), Match::PlayType::View);
        EXPECT_EQ(data.moduleType(), Match::PlayModuleType::CampaignSingleView);
    }
    EXPECT_EQ(Handed(), nullptr);  // taken once
}

TEST_F(CampaignSetInfoTest, TwoComputerTeamsNeedNoUserRoster) {
    CampaignSetInfo info;
    info.SetChapter(1);
    info.SetStage(1004);
    info.SetRoster(2);  // no such roster; the stage does not use it
    ASSERT_TRUE(info.SetMatchData());
    const Match::DataManager& data = *info.dataMgr();
    ASSERT_EQ(data.teamMgr().teamCount(), 2);
    EXPECT_FALSE(data.teamMgr().GetTeam(UserInfo::accountID()));
    EXPECT_EQ(data.teamMgr().awayTeam()->userCode, 9103);
    EXPECT_EQ(data.teamMgr().homeTeam()->userCode, 9104);
}

TEST_F(CampaignSetInfoTest, FailedStartsKeepTheTeamsHeld) {
    CampaignSetInfo info;
    info.SetChapter(1);
    info.SetStage(1001);
    ASSERT_TRUE(info.SetMatchData());
    Match::DataManager& data = *info.dataMgr();
    const std::vector<int> before = TeamIds(data);
    EXPECT_EQ(Handed(), &data);

    info.selStage.reset();
    EXPECT_FALSE(info.SetMatchData());  // no stage: nothing changes, nothing handed over
    EXPECT_EQ(Handed(), nullptr);

    // A side that cannot be built fails the start: nothing changes and nothing is handed over,
    // so no match starts with the teams of the stage before.
    data.SetGameMode(Match::GameMode::Season, Match::GameSubMode::Net);
    data.setInfo().SetStadium(0);
    info.SetStage(1002);
    info.SetRoster(2);  // the user's side, away, cannot be built
    Engine::LogCapture log;
    EXPECT_FALSE(info.SetMatchData());
    EXPECT_EQ(TeamIds(data), before);
    EXPECT_EQ(data.setInfo().stadiumTID(), 0);
    EXPECT_EQ(data.gameMode(), Match::GameMode::Season);
    EXPECT_EQ(Handed(), nullptr);
    const auto errors = log.Messages(Engine::LogType::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "[Campaign] stage 1002: the away team could not be built; the match is not set up"),
              errors.end());
    EXPECT_EQ(CampaignSetInfo::GetMatchTeamInfo(nullptr), nullptr);

    CampaignManager::Inst().matchDataMgr.reset();
    EXPECT_FALSE(info.SetMatchData());  // no campaign data to build or hand over
    EXPECT_GT(log.Count(Engine::LogType::Error), 0);
}

TEST_F(CampaignSetInfoTest, StageBoxCandidatesAreSortedByRatingThenCardId) {
    CampaignSetInfo info;
    info.SetChapter(1);
    StageBoxSetInfo box;
    box.SetStageBase(info.chapterBase->GetStageBase(1003));
    ASSERT_EQ(box.type(), Campaign::ModeType::Pitcher);
    const auto pitchers = box.GetPlayerList();
    ASSERT_FALSE(pitchers.empty());
    EXPECT_EQ(pitchers.size(), CardManager::Inst().GetPitchers().cards.size());
    for (const auto& card : pitchers) EXPECT_TRUE(card->isPitcher());
    EXPECT_TRUE(std::is_sorted(pitchers.begin(), pitchers.end(), [](const auto& a, const auto& b) {
        if (a->GetRating() != b->GetRating()) return a->GetRating() > b->GetRating();
        return a->playerTID() < b->playerTID();
    }));
    EXPECT_EQ(box.pBase(), pitchers.front());

    box.SetStageBase(info.chapterBase->GetStageBase(1002));
    const auto batters = box.lstPlayer();
    ASSERT_FALSE(batters.empty());
    for (const auto& card : batters) EXPECT_FALSE(card->isPitcher());
    box.SetPlayerBase(batters.back());
    EXPECT_EQ(box.pBase(), batters.back());

    // The user is away in 1002: my side is the away setting.
    EXPECT_EQ(box.myTeamData(), &box.settingData()->awayData);
    EXPECT_EQ(box.aiTeamData()->aiTeamID, 9102);

    CardManager::Inst().Initialize(100);
    box.SetPlayerBase(nullptr);
    EXPECT_EQ(box.pBase(), nullptr);
    box.SetStageBase(nullptr);
    EXPECT_EQ(box.type(), Campaign::ModeType::None);
    EXPECT_EQ(box.myTeamData(), nullptr);
}

}  // namespace

}  // namespace CampaignSetInfoTestLocal
