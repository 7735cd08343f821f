/*
 * Checks what the keeper stores for both teams of a match and what it reads live from the
 * recorder, the match info and the game log. Records go in by user ID and stay in a TeamKeepData
 * per side; the situation window is a start index into the game log. The send and receive notices
 * pass through static hooks on GameKeeper that are not tied to a single keeper, so the fixture
 * resets what a test may have bound.
 */
#include "tests/match/data/RecordFixture.h"

#include <vector>

namespace GameKeeperTestLocal {

namespace {

using B = BatterRecord::Type;
using P = PitcherRecord::Type;
using S = StreakRecord::Type;
using Match::GameKeeper;
using Match::TeamKeepData;
using Match::xPlayerRecord;
using Match::xStreakRecord;
using Role = Vesk::Mechanism::E_PLAYER_POSITION;

TEST(TeamKeepData, KeepsOneLatestValuePerCardAndType) {
    TeamKeepData team(501);
    // The first two IDs and the type form the key: a repeated key overwrites the value in place,
    // so Bat ends at 2 and not at 3, while entries keep the order of their first arrival.
    team.AddRecord(7, 1000, B::Bat, 1);
    team.AddRecord(7, 1000, B::Bat, 2);
    team.AddRecord(7, 1000, B::Hit1, 1);
    team.AddRecord(8, 1001, B::Bat, 1);
    team.AddRecord(7, 1000, P::Outs, 1);  // its own list
    team.AddRecord(1000, S::Bat_Hit, StreakRecord::Value(1, 4));
    team.AddRecord(1000, S::Bat_Hit, StreakRecord::Value(2, 4));
    team.AddPitcherStamina(1014, 30);
    team.AddPitcherStamina(1014, 45);
    team.AddPitcherStamina(1019, 5);
    EXPECT_EQ(team.batterRecords, (std::vector<xPlayerRecord>{{7, 1000, static_cast<int>(B::Bat), 2},
                                                              {7, 1000, static_cast<int>(B::Hit1), 1},
                                                              {8, 1001, static_cast<int>(B::Bat), 1}}));
    EXPECT_EQ(team.pitcherRecords, (std::vector<xPlayerRecord>{{7, 1000, static_cast<int>(P::Outs), 1}}));
    EXPECT_EQ(team.streakRecords,
              (std::vector<xStreakRecord>{{1000, static_cast<int>(S::Bat_Hit), StreakRecord::Value(2, 4)}}));
    EXPECT_EQ(team.pitcherStamina, (std::vector<Match::xPlayerValue>{{1014, 45}, {1019, 5}}));
    // Reset empties the four lists but keeps the owner, so the same object can go on collecting
    // for user 501.
    team.Reset();
    EXPECT_TRUE(team.batterRecords.empty() && team.pitcherRecords.empty() && team.streakRecords.empty() &&
                team.pitcherStamina.empty());
    EXPECT_EQ(team.userID, 501);
}

class GameKeeperTest : public RecordFixture {
protected:
    void TearDown() override {
        // Clear drops the send hooks but leaves these two, so without the reset they would carry
        // over into the next test.
        GameKeeper::onRecvInningChange = nullptr;
        GameKeeper::onRecvPlayerChange = nullptr;
        // A test that does not call StartMatch may have no keeper; one that clears it itself gets
        // a second Clear here.
        if (keeper) keeper->Clear();
        RecordFixture::TearDown();
    }

    // The entry is blank; the log numbers it on arrival, which is where the sequence of 10 below
    // comes from.
    std::shared_ptr<Match::GameSituationInfo> Entry() { return std::make_shared<Match::GameSituationInfo>(); }
};

TEST_F(GameKeeperTest, RoutesRecordsByUserID) {
    StartMatch(false, false);
    keeper->AddRecord(AwayUser, 1000, 1000, B::Runs, 1);
    keeper->AddRecord(HomeUser, 2014, 2014, P::ER, 1);
    keeper->AddRecord(HomeUser, 2014, S::Bat_Out, StreakRecord::Value(1, 1));
    keeper->AddPitcherStamina(HomeUser, 2014, 12);
    // 777 is neither user, so these two calls must change nothing: Runs stays at 1 and the home
    // stamina list keeps its one entry.
    keeper->AddRecord(777, 1000, 1000, B::Runs, 5);
    keeper->AddPitcherStamina(777, 2014, 99);
    EXPECT_EQ(keeper->awayTeamData()->batterRecords,
              (std::vector<xPlayerRecord>{{1000, 1000, static_cast<int>(B::Runs), 1}}));
    EXPECT_TRUE(keeper->awayTeamData()->pitcherStamina.empty());
    EXPECT_EQ(keeper->homeTeamData()->pitcherRecords.size(), 1u);
    EXPECT_EQ(keeper->homeTeamData()->streakRecords.size(), 1u);
    EXPECT_EQ(keeper->homeTeamData()->pitcherStamina, (std::vector<Match::xPlayerValue>{{2014, 12}}));
    // The user's team is away here; a home user team is found at home.
    EXPECT_EQ(keeper->userTeamData(), keeper->awayTeamData());
    StartMatch(true, false);
    EXPECT_EQ(keeper->userTeamData(), keeper->homeTeamData());
}

TEST_F(GameKeeperTest, SituationWindowFollowsTheLastReport) {
    StartMatch(false, false);
    for (int i = 0; i < 9; ++i) gameLog.Happend(Entry());
    keeper->AddRecord(AwayUser, 1000, 1000, B::Bat, 1);
    // Reset empties the team records and moves the window's start to the current log length, 9.
    // Three more entries then give a count of 3, with index 0 at gameLog[9] and index 3 already
    // past the end.
    keeper->Reset();
    EXPECT_TRUE(keeper->awayTeamData()->batterRecords.empty());
    for (int i = 0; i < 3; ++i) gameLog.Happend(Entry());
    EXPECT_EQ(keeper->situationIndex(), 9);
    EXPECT_EQ(keeper->situationCount(), 3);
    EXPECT_EQ(keeper->GetSituation(0), gameLog[9]);
    EXPECT_EQ(keeper->GetSituation(0)->sequence, 10);
    EXPECT_EQ(keeper->GetSituation(3), nullptr);

    for (int i = 0; i < 2; ++i) gameLog.Happend(Entry());
    keeper->ResetSimul();
    EXPECT_EQ(keeper->situationIndex(), 14);
    // The start stays at 14 from the 9 + 3 + 2 entries, while the log restarts and reaches just
    // 12. The count must then be 0 and not -2.
    gameLog.Initialize();
    for (int i = 0; i < 12; ++i) gameLog.Happend(Entry());
    EXPECT_EQ(keeper->situationCount(), 0);
    // The send log is not the keeper's.
    sendLog.Happend(Entry());
    EXPECT_EQ(keeper->situationCount(), 0);
}

TEST_F(GameKeeperTest, RunnerDataNamesThePitcherChargedWithTheRunner) {
    StartMatch();
    Match::Player* runner = Batter(false, 2);
    Match::Player* stranger = Batter(false, 3);
    Match::RecordLinks links = rec().links();
    links.getPlayer = [&](Role role) -> Match::Player* {
        if (role == Role::ePP_RUNNER_1B) return runner;
        if (role == Role::ePP_RUNNER_2B) return stranger;
        return nullptr;
    };
    rec().SetLinks(links);
    // The at-bat is what ties the runner to pitcher 2014. The stranger on second never had one,
    // which gives empty data and the one logged error; the empty third base gives the same empty
    // data without an error.
    Match::GameRecorder::OnEnterAtBat(runner, Pitcher(true, 14));
    Engine::LogCapture log;
    EXPECT_EQ(keeper->runner_01Base(), (Match::xRunnerData{1002, 2014}));
    EXPECT_EQ(keeper->runner_01Base().ToString(), "1002/2014");
    EXPECT_EQ(keeper->runner_02Base(), Match::xRunnerData{});
    EXPECT_EQ(keeper->runner_03Base(), Match::xRunnerData{});
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[MATCH] runner(ePP_RUNNER_2B:1003) data error!"}));
}

TEST_F(GameKeeperTest, LiveValuesComeFromTheMatch) {
    StartMatch();
    Match::RecordLinks links = rec().links();
    // Each stub answers for one pitcher and returns -1 for others, so a value taken from the wrong
    // side shows up.
    links.useStaminaTotal = [](const Match::Player& p) { return p.cardTID() == 1014 ? 12.5f : -1.0f; };
    links.pitchCount = [](const Match::Player& p) { return p.cardTID() == 2014 ? 40 : -1; };
    rec().SetLinks(links);
    team(true).SetBattingOrder(6);
    team(false).SetBattingOrder(3);
    // The half is set before the runs so that they count for the top of the 5th; the away side
    // bats there and the home pitcher 2014 supplies the pitch count.
    At(5, Match::InningType::Top);
    Score(false, 2);
    info().SetOutCount(1);
    info().SetBallCount(3);
    info().SetStrikeCount(2);
    EXPECT_EQ((std::vector<int>{keeper->playInning(), keeper->playInningScore(), keeper->awayTeamScore(),
                                keeper->homeTeamScore(), keeper->outCount(), keeper->ballCount(),
                                keeper->strikeCount(), keeper->batterIndex(), keeper->pitchCount()}),
              (std::vector<int>{5, 2, 2, 0, 1, 3, 2, 3, 40}));
    // In the bottom half the away pitcher defends and the home side bats.
    At(5, Match::InningType::Bottom);
    EXPECT_EQ(keeper->pitcherStamina(), 12.5f);
    EXPECT_EQ(keeper->batterIndex(), 6);
    EXPECT_EQ(keeper->playInningScore(), 0);
    // Away leads 2 to 0 when the game ends: 1014 wins, 2014 loses, and 0 stands for no save.
    rec().GameEnd();
    EXPECT_EQ((std::vector<int>{keeper->winPitcherID(), keeper->losePitcherID(), keeper->savePitcherID()}),
              (std::vector<int>{1014, 2014, 0}));
}

TEST_F(GameKeeperTest, NoticesTakeTheirDefaultsWithoutHooks) {
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_TURNEND().isOK());
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_GAMEEND().isOK());
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_PLAYER_CHANGE(Match::FieldType::Away, {{3, 1019, 1014}}).isOK());
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_PLAYTYPE(Match::PlayType::Play).isOK());
    // An unbound inning change is the one notice here that is not OK by default, and it starts no
    // pause.
    EXPECT_FALSE(GameKeeper::OnSend_INGAME_INNING_CHANGE().isOK());
    EXPECT_FALSE(GameKeeper::IsPauseInningChange());
}

TEST_F(GameKeeperTest, BoundHooksAnswerAndPauseTheInningChangeUntilClear) {
    StartMatch(false, false);
    std::vector<Match::ChangeData> sent;
    GameKeeper::onSendPlayerChange = [&](Match::FieldType, const std::vector<Match::ChangeData>& changes) {
        sent = changes;
        return Net::Result::Failed;
    };
    GameKeeper::onSendInningChange = [] { return Net::Result::OK; };
    GameKeeper::onSendTurnEnd = [] { return Net::Result::Locked; };
    GameKeeper::onRecvInningChange = [](Net::PacketRead&) { return Net::Result::OK; };
    GameKeeper::onRecvPlayerChange = [](Net::PacketRead&) { return Net::Result::OK; };

    EXPECT_FALSE(GameKeeper::OnSend_INGAME_PLAYER_CHANGE(Match::FieldType::Home, {{7, 2019, 2014}}).isOK());
    EXPECT_EQ(sent, (std::vector<Match::ChangeData>{{7, 2019, 2014}}));
    EXPECT_EQ(GameKeeper::OnSend_INGAME_TURNEND().client(), Net::Result::ClientLocked);
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_INNING_CHANGE().isOK());
    EXPECT_TRUE(GameKeeper::IsPauseInningChange());
    GameKeeper::UnPauseInningChange();
    EXPECT_FALSE(GameKeeper::IsPauseInningChange());
    // Sent again so that a pause is pending when Clear runs.
    GameKeeper::OnSend_INGAME_INNING_CHANGE();

    keeper->Clear();
    EXPECT_FALSE(GameKeeper::IsPauseInningChange());
    EXPECT_FALSE(GameKeeper::onSendPlayerChange || GameKeeper::onSendInningChange || GameKeeper::onSendTurnEnd);
    EXPECT_TRUE(GameKeeper::onRecvInningChange && GameKeeper::onRecvPlayerChange);
    EXPECT_EQ(keeper->gameMgr(), nullptr);
    EXPECT_EQ(keeper->awayTeamData(), nullptr);
    keeper->AddRecord(AwayUser, 1000, 1000, B::Bat, 1);  // a cleared keeper takes nothing
    EXPECT_EQ(keeper->situationCount(), 0);
}

}  // namespace

}  // namespace GameKeeperTestLocal
