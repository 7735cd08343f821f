/*
 * Follows a stage from its selection to the match handed to the shell. CampaignSetInfo passes each
 * choice on to the campaign manager, SetMatchData builds the two teams and leaves them in the
 * manager's GameDataLink, and taking the match empties that link. The tests cover who plays at
 * home, starts that fail, and what the link refuses or keeps. The last test covers the stage box,
 * which offers cards of the user's collection that suit the stage's mode.
 */
#include "club/account/UserInfo.h"
#include "club/campaign/CampaignSetInfo.h"
#include "club/campaign/GameDataLink.h"
#include "club/campaign/StageBoxSetInfo.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/TeamInfo.h"
#include "club/roster/UserTeamManager.h"
#include "engine/log/Debug.h"
#include "tests/club/campaign/CampaignFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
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
            // The search includes the newline before the id, so that it matches the start of a row
            // and not a value inside one; adding 1 steps back onto the id. Both ids must be in the
            // sample.
            const auto at = settings.find("\n" + id) + 1;
            // The replaced span stops before the row's newline, which stays to divide it from the
            // next row.
            settings.replace(at, settings.find('\n', at) - at, row);
        }
        // The club is made after this reload, because its cards and roster come from the tables
        // and the reload resets the account.
        LoadTables({{"CampaignStageSetting", settings}});
        MakeUserClub();
    }

    // What the last start left for the shell, taken as the shell takes it.
    static std::optional<Campaign::StageMatch> Handed() { return CampaignManager::Inst().gameDataLink.TakeMatchData(); }
    static std::vector<int> Ids(const StageBoxSetInfo::CardList& cards) {
        std::vector<int> ids;
        for (const auto& card : cards) ids.push_back(card->playerTID());
        return ids;
    }
};

// The manager records what was asked for, while the info keeps what was found. The two therefore
// differ after a choice that does not exist.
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
    // The club was built with roster 0 only, so the manager holds 2 while the info stays at 0.
    info.SetRoster(2);
    EXPECT_EQ(CampaignManager::Inst().currRoster, 2);
    EXPECT_EQ(info.selRoster, 0);
    info.SetChapter(42);
    EXPECT_EQ(info.chapterBase, nullptr);
    EXPECT_EQ(info.lstStages(), nullptr);
    // With no chapter to look in, the call leaves the earlier stage selected, so the id still
    // reads 1002.
    info.SetStage(1003);  // without a chapter: nothing
    EXPECT_EQ(info.selStageID(), 1002);
}

TEST_F(CampaignSetInfoTest, StageStartHandsOverItsTeamsAndTheCampaignStadium) {
    CampaignSetInfo info;
    info.SetChapter(1);
    struct Case { int stage; bool userHome; };
    // The two stages put the user on opposite sides, so that a fixed choice of home or away for
    // the user's team would fail one of them.
    for (const Case& c : {Case{1001, true}, Case{1002, false}}) {
        SCOPED_TRACE(c.stage);
        info.SetStage(c.stage);
        info.SetRoster(0);
        ASSERT_TRUE(info.SetMatchData());
        const auto match = Handed();
        ASSERT_TRUE(match);
        ASSERT_TRUE(match->away && match->home);
        EXPECT_EQ(match->away->fieldType, Match::FieldType::Away);
        EXPECT_EQ(match->home->fieldType, Match::FieldType::Home);
        const auto& user = c.userHome ? match->home : match->away;
        EXPECT_TRUE(user->isUserTeam());
        EXPECT_FALSE((c.userHome ? match->away : match->home)->isUserTeam());
        EXPECT_EQ(match->stadiumTID, 220001);
    }
    // The link was emptied by the take inside the loop, so a second take finds no match.
    EXPECT_FALSE(Handed());  // taken once
}

TEST_F(CampaignSetInfoTest, TwoComputerTeamsNeedNoUserRoster) {
    CampaignSetInfo info;
    info.SetChapter(1);
    info.SetStage(1004);
    info.SetRoster(2);  // no such roster; the stage does not use it
    ASSERT_TRUE(info.SetMatchData());
    const auto match = Handed();
    ASSERT_TRUE(match && match->away && match->home);
    // A computer team carries its team id as its user code, which shows that the row's home and
    // away teams were not swapped.
    EXPECT_EQ(match->away->userCode, 9103);
    EXPECT_EQ(match->home->userCode, 9104);
    EXPECT_NE(match->away->userCode, UserInfo::accountID());
    EXPECT_NE(match->home->userCode, UserInfo::accountID());
}

// A failed start hands nothing over and drops what an earlier start left untaken, so the shell
// never plays the stage before in place of the one that did not start.
TEST_F(CampaignSetInfoTest, FailedStartsHandNothingOver) {
    CampaignSetInfo info;
    info.SetChapter(1);
    struct Case { int stage; int roster; const char* error; };
    // Roster 2 does not exist, so the user's side is the one that fails: away in stage 1002, home
    // in 1001. The error must name that side.
    const Case cases[] = {
        {0, 0, nullptr},  // no stage
        {1002, 2, "[Campaign] stage 1002: the away team could not be built; the match is not set up"},
        {1001, 2, "[Campaign] stage 1001: the home team could not be built; the match is not set up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Each case first leaves a good match in the link. Without it, an empty link after the
        // failure would not show that the old match was dropped.
        info.SetStage(1001);
        info.SetRoster(0);
        ASSERT_TRUE(info.SetMatchData());  // left untaken
        if (c.stage) {
            info.SetStage(c.stage);
        } else {
            // The selection is cleared directly, so that this case has no stage at all, whatever
            // id was chosen before.
            info.selStage.reset();
        }
        info.SetRoster(c.roster);
        Engine::LogCapture log;
        EXPECT_FALSE(info.SetMatchData());
        EXPECT_FALSE(Handed());
        if (c.error) {
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error));
        }
    }
    EXPECT_EQ(CampaignSetInfo::GetMatchTeamInfo(nullptr), nullptr);
}

// The link refuses a match without both teams, and keeps what it held.
TEST_F(CampaignSetInfoTest, TheLinkRefusesAMatchWithoutBothTeams) {
    CampaignSetInfo info;
    info.SetChapter(1);
    info.SetStage(1004);
    ASSERT_TRUE(info.SetMatchData());
    Campaign::GameDataLink& link = CampaignManager::Inst().gameDataLink;
    const Campaign::StageMatch* held = link.handedMatch();
    ASSERT_NE(held, nullptr);
    Engine::LogCapture log;
    // The away team is borrowed from the held match, so the missing home team is the sole reason
    // to refuse.
    EXPECT_FALSE(link.SetMatchData(Campaign::StageMatch{held->away, nullptr, 220001}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[Campaign] no match to hand over: a team is missing"));
    // Unlike a failed start, a refusal by the link leaves the earlier match in place, and it can
    // still be taken.
    const auto match = Handed();
    ASSERT_TRUE(match && match->home);
    EXPECT_EQ(match->home->userCode, 9104);
}

TEST_F(CampaignSetInfoTest, StageBoxCandidatesAreSortedByRatingThenCardId) {
    CampaignSetInfo info;
    info.SetChapter(1);
    StageBoxSetInfo box;
    box.SetStageBase(info.chapterBase->GetStageBase(1003));
    ASSERT_EQ(box.type(), Campaign::ModeType::Pitcher);
    const auto pitchers = box.GetPlayerList();
    ASSERT_FALSE(pitchers.empty());
    // Equal sizes show that the box offers every pitcher of the collection and not a selection.
    EXPECT_EQ(pitchers.size(), CardManager::Inst().GetPitchers().cards.size());
    for (const auto& card : pitchers) EXPECT_TRUE(card->isPitcher());
    // Higher ratings come first, and equal ratings are ordered by the lower card id, which keeps
    // the order the same from run to run.
    EXPECT_TRUE(std::is_sorted(pitchers.begin(), pitchers.end(), [](const auto& a, const auto& b) {
        if (a->GetRating() != b->GetRating()) return a->GetRating() > b->GetRating();
        return a->playerTID() < b->playerTID();
    }));
    // Nothing has been picked yet, so the first and best-rated candidate stands as the chosen
    // card.
    EXPECT_EQ(box.pBase(), pitchers.front());

    box.SetStageBase(info.chapterBase->GetStageBase(1002));
    const auto batters = box.lstPlayer();
    ASSERT_FALSE(batters.empty());
    for (const auto& card : batters) EXPECT_FALSE(card->isPitcher());
    // The last card is picked because it differs from the default first one as long as there are
    // at least two batters.
    box.SetPlayerBase(batters.back());
    EXPECT_EQ(box.pBase(), batters.back());

    // The user is away in 1002: my side is the away setting.
    EXPECT_EQ(box.myTeamData(), &box.settingData()->awayData);
    EXPECT_EQ(box.aiTeamData()->aiTeamID, 9102);

    // The collection is emptied so that no candidate can stand in for the null pick.
    CardManager::Inst().Initialize(100);
    box.SetPlayerBase(nullptr);
    EXPECT_EQ(box.pBase(), nullptr);
    // Without a stage the mode is None and there is no side to point at, so the team data is null.
    box.SetStageBase(nullptr);
    EXPECT_EQ(box.type(), Campaign::ModeType::None);
    EXPECT_EQ(box.myTeamData(), nullptr);
}

}  // namespace

}  // namespace CampaignSetInfoTestLocal
