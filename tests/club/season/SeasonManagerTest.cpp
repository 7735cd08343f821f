/*
 * Checks the season state held by SeasonManager and the host list that guards the match server
 * address. Initialize makes an empty header, ranking, record books and rounds. Start then sets
 * them up for four league clubs and creates the match info, while Refrash swaps only the header.
 * Later updates go straight to the ranking, records or rounds, and each of these decides by itself
 * what to ignore or replace. Both fixtures work on shared state, so they set it up before a test
 * and drop it afterwards.
 */
#include "club/season/MatchSvrAddress.h"
#include "club/season/SeasonManager.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SeasonManagerTestLocal {

namespace {

using Match::InningType;

class SeasonManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        season.Initialize();
    }
    void TearDown() override { season.Destroy(); }

    // Fills in only the three fields these tests depend on. The team id also decides which club
    // GetUserRound looks for.
    static std::shared_ptr<SeasonInfo> Header(SeasonInfo::SeriesType type, int teamID, int playCount) {
        auto info = std::make_shared<SeasonInfo>();
        info->seriesType = type;
        info->teamID = teamID;
        info->playCount = playCount;
        return info;
    }
    // Keeps the order of the ranking, which the tests compare as well as its content.
    std::vector<int> LeagueIds() const {
        std::vector<int> ids;
        for (const auto& team : season.seasonRank->teamRanks) ids.push_back(team.teamID);
        return ids;
    }
    std::vector<int> BookIds() const {
        std::vector<int> ids;
        for (const auto& book : season.seasonRecord->teamRecord) ids.push_back(book->teamTID());
        return ids;
    }

    SeasonManager& season = SeasonManager::Inst();
};

// Before any result arrives the round list is absent and not just empty, so has_value must be
// checked before it is read. TearDown calls Destroy again after this test, so a second call in a
// row has to work.
TEST_F(SeasonManagerTest, InitializeMakesAnEmptySeasonAndDestroyDropsIt) {
    EXPECT_EQ(season.seasonInfo->seriesType, SeasonInfo::SeriesType::INVALID);
    EXPECT_TRUE(season.seasonRank->teamRanks.empty());
    EXPECT_FALSE(season.seasonRound->lstRound.has_value());
    EXPECT_EQ(season.matchInfo, nullptr);
    season.Destroy();
    EXPECT_FALSE(season.seasonInfo || season.seasonRank || season.seasonRecord || season.seasonRound ||
                 season.matchSvr || season.matchInfo);
}

TEST_F(SeasonManagerTest, StartResetsToTheFourLeagueClubsAndRefrashOnlyTheHeader) {
    // Leaves a foreign club and one of its rounds behind, so that the checks after Start prove the
    // old content was dropped and not merely added to.
    season.seasonRank->Add(SeasonRank::Team(999));
    season.seasonRound->UpdateRound({.matchNo = 1, .teamID = 999});
    const auto first = Header(SeasonInfo::SeriesType::NONE, 202002, 0);
    season.Start(first);
    EXPECT_EQ(season.seasonInfo, first);
    EXPECT_EQ(LeagueIds(), (std::vector<int>{202001, 202002, 202003, 202004}));
    EXPECT_EQ(BookIds(), (std::vector<int>{202001, 202002, 202003, 202004}));
    EXPECT_EQ(season.seasonRound->FindRound(InningType::Top, 1), nullptr);
    ASSERT_NE(season.matchInfo, nullptr);
    EXPECT_EQ(season.matchInfo->gameMode(), Match::GameMode::Season);
    EXPECT_FALSE(season.seasonInfo->bPlaying());

    // The numbers are rank, wins, losses and draws. The five wins serve as a mark that must
    // survive Refrash.
    season.seasonRank->Update(SeasonRank::Team(202003, 1, 5, 2, 1));
    const auto snapshot = season.matchInfo;
    const auto next = Header(SeasonInfo::SeriesType::PANNENT_RACE, 202002, 3);
    // The header is replaced by the very object passed in, and the match info must stay the same
    // object, not an equal new one. Play counts as running with the new header, but did not with
    // type NONE and no games played.
    season.Refrash(next);
    EXPECT_EQ(season.seasonInfo, next);
    EXPECT_TRUE(season.seasonInfo->bPlaying());
    EXPECT_EQ(season.matchInfo, snapshot);
    EXPECT_EQ(season.seasonRank->Find(202003)->winCount, 5);
}

// Update changes a club that is already listed and ignores others, so the foreign club 303001 does
// not get in. Add behaves differently: it removes the old entry of the club and appends the new
// one, which moves 202001 from first to last.
TEST_F(SeasonManagerTest, RankUpdatesTouchOnlyLeagueClubs) {
    season.Start(Header(SeasonInfo::SeriesType::PANNENT_RACE, 202001, 0));
    season.seasonRank->Update(SeasonRank::Team(202004, 2, 7, 3, 0));
    season.seasonRank->Update(SeasonRank::Team(303001, 1, 9, 0, 0));  // outside the league
    EXPECT_EQ(LeagueIds(), (std::vector<int>{202001, 202002, 202003, 202004}));
    const SeasonRank::Team* team = season.seasonRank->Find(202004);
    EXPECT_EQ((std::vector<int>{team->teamID, team->rank, team->winCount, team->loseCount, team->drawCount}),
              (std::vector<int>{202004, 2, 7, 3, 0}));
    season.seasonRank->Add(SeasonRank::Team(202001, 4, 1, 1, 1));  // replaced, moved to the end
    EXPECT_EQ(LeagueIds(), (std::vector<int>{202002, 202003, 202004, 202001}));
}

// A club's book keeps one record per card, with pitchers and batters in separate lists. The second
// record of pitcher 1002 takes the place of the first, so the value read is 4 and not 3, and the
// batter added in between is untouched. A record for a club outside the league, or a null one, is
// dropped.
TEST_F(SeasonManagerTest, PlayerRecordsReplaceTheEarlierRecordOfTheCardInItsClub) {
    season.Start(Header(SeasonInfo::SeriesType::PANNENT_RACE, 202001, 0));
    auto pitcher = std::make_shared<PitcherRecord>(1002, 1002, 202002);
    pitcher->Put(0, 3);
    auto again = std::make_shared<PitcherRecord>(1002, 1002, 202002);
    again->Put(0, 4);
    auto batter = std::make_shared<BatterRecord>(1001, 1001, 202002);
    season.seasonRecord->UpdateRecord(pitcher);
    season.seasonRecord->UpdateRecord(batter);
    season.seasonRecord->UpdateRecord(again);
    season.seasonRecord->UpdateRecord(std::make_shared<BatterRecord>(1005, 1005, 303001));  // not a league club
    season.seasonRecord->UpdateRecord(nullptr);

    const auto book = season.seasonRecord->Find(202002);
    ASSERT_EQ(book->pitcherRecords().size(), 1u);
    EXPECT_EQ(book->pitcherRecords()[0], again);
    EXPECT_EQ(book->pitcherRecords()[0]->At(0), 4);
    ASSERT_EQ(book->batterRecords().size(), 1u);
    EXPECT_EQ(book->batterRecords()[0], batter);
    EXPECT_EQ(season.seasonRecord->Find(303001), nullptr);
    for (int id : {202001, 202003, 202004}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(season.seasonRecord->Find(id)->batterRecords().empty());
    }
}

// A round is identified by game number and side, and the first result for such a pair stays. Of
// the four updates three are kept: the repeated one with score 1 is ignored and the score remains
// 5.
TEST_F(SeasonManagerTest, RoundsKeepTheFirstResultOfEachSideOfAGame) {
    season.Start(Header(SeasonInfo::SeriesType::PANNENT_RACE, 202003, 2));
    EXPECT_EQ(season.seasonRound->FindRound(InningType::Top, 0), nullptr);
    EXPECT_EQ(season.GetUserRound(0), nullptr);
    season.seasonRound->UpdateRound({0, InningType::Top, 202001, 2, 1, 1002, 5400});
    season.seasonRound->UpdateRound({0, InningType::Bottom, 202003, 5, 0, 1102, 5400});
    season.seasonRound->UpdateRound({0, InningType::Bottom, 202003, 1, 1, 1102, 5400});  // repeated end
    season.seasonRound->UpdateRound({1, InningType::Top, 202003, 3, 2, 1103, 6000});

    ASSERT_EQ(season.seasonRound->lstRound->size(), 3u);
    EXPECT_EQ(season.seasonRound->FindRound(InningType::Bottom, 0)->score, 5);
    EXPECT_EQ(season.seasonRound->FindRound(InningType::Top, 0)->teamID, 202001);
    EXPECT_EQ(season.seasonRound->FindRound(InningType::Bottom, 1), nullptr);
    // The user's club 202003 plays on the bottom side in game 0 and on the top side in game 1.
    // GetUserRound must find it by team id on either side, giving results 0 and 2.
    struct Case { int matchNo; int result; };
    for (const Case& c : {Case{0, 0}, Case{1, 2}}) {
        SCOPED_TRACE(c.matchNo);
        ASSERT_NE(season.GetUserRound(c.matchNo), nullptr);
        EXPECT_EQ(season.GetUserRound(c.matchNo)->roundResult, c.result);
    }
    season.seasonRound->Clear();
    EXPECT_EQ(season.seasonRound->FindRound(InningType::Top, 1), nullptr);
}

// The list of allowed hosts is static and outlives a season, so it is reset before each test, to
// start from the built-in entries, and again afterwards, to keep the additions out of other tests.
class MatchSvrAddressTest : public SeasonManagerTest {
protected:
    void SetUp() override {
        SeasonManagerTest::SetUp();
        MatchSvrAddress::ResetAllowedHosts();
        ASSERT_TRUE(MatchSvrAddress::AddAllowedHost("Game.Example.net"));
        ASSERT_TRUE(MatchSvrAddress::AddAllowedHost("10.1.2.3"));
    }
    void TearDown() override {
        MatchSvrAddress::ResetAllowedHosts();
        SeasonManagerTest::TearDown();
    }
};

// An address is stored only if the host is well formed and listed and the port is not 0. The first
// two cases need no entry from SetUp, because the list holds them even after a reset. A refused
// address leaves host and port empty and logs exactly one error.
TEST_F(MatchSvrAddressTest, OnlyWellFormedListedHostsWithAPortAreStored) {
    struct Case { std::string host; int port; bool stored; };
    const Case cases[] = {
        {"127.0.0.1", 7777, true},
        {"localhost", 1, true},
        {"game.example.net", 65535, true},  // listed hosts compare without case
        {"10.1.2.3", 9000, true},
        {"10.1.2.3", 0, false},
        {"evil.example.net", 9000, false},  // well formed, not listed
        {"10.1.2.4", 9000, false},
        {"", 9000, false},
        {"256.1.1.1", 9000, false},
        {"1.2.3", 9000, false},
        {"game.example.net.", 9000, false},
        {"-game.example.net", 9000, false},
        {"game..example.net", 9000, false},
        {"game.example.net:80", 9000, false},
        {"game.example.net/x", 9000, false},
        {"game.example.net\n", 9000, false},
        {"게임.example.net", 9000, false},
        {std::string(300, 'a'), 9000, false},
        {std::string(64, 'a') + ".net", 9000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        // Starts each case with an empty match server, so a refused address cannot be confused
        // with one stored by the case before.
        season.Initialize();
        Engine::LogCapture log;
        EXPECT_EQ(season.SetMatchServer(41, 2, c.host, static_cast<std::uint16_t>(c.port)), c.stored);
        EXPECT_EQ(season.matchSvr->matchSvrAdress, c.stored ? c.host : std::string());
        EXPECT_EQ(season.matchSvr->matchSvrPort, c.stored ? c.port : 0);
        EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), c.stored ? 0u : 1u);
    }
}

// A malformed host is refused and leaves the list alone. Adding a listed host again, even in other
// case, succeeds without a second entry. Entries are kept in lower case, the built-in ones first
// and the others in the order they were added.
TEST_F(MatchSvrAddressTest, MalformedHostsNeverJoinTheList) {
    EXPECT_FALSE(MatchSvrAddress::AddAllowedHost("a b"));
    EXPECT_FALSE(MatchSvrAddress::AddAllowedHost(""));
    EXPECT_TRUE(MatchSvrAddress::AddAllowedHost("GAME.example.net"));  // already there
    EXPECT_EQ(MatchSvrAddress::allowedHosts(),
              (std::vector<std::string>{"127.0.0.1", "localhost", "game.example.net", "10.1.2.3"}));
}

}  // namespace

}  // namespace SeasonManagerTestLocal
