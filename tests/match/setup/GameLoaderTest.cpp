/*
 * Checks the two ways a GameLoader is used: ApplyMatchGame puts a saved match back into a running
 * one, and ApplyMatchResult turns a finished game into a result with team records. The first group
 * of tests works on the match started through RecordFixture, the second on a bare DataManager, and
 * the last asks the loader alone whether the game is over. Loaded rows refer to players by card
 * number, so the cards in the loader and those in the fixtures have to agree.
 */
#include "club/records/TeamRecord.h"
#include "match/hub/GameStateType.h"
#include "match/setup/DataManager.h"
#include "match/setup/GameLoader.h"
#include "tests/match/data/RecordFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameLoaderTestLocal {

namespace {

using Match::GameLoader;
using Match::GameStateType;
using Match::InningType;
using Match::xChangeData;
using Match::xPlayerData;
using Match::xPlayerRecord;
using Match::xTeamLoadInfo;

std::shared_ptr<Match::GameSituationInfo> Entry(int cardTID, Match::GameSituationType type) {
    auto info = std::make_shared<Match::GameSituationInfo>();
    info->cardTID = cardTID;
    info->situation = type;
    info->inning = 1;
    return info;
}

// Loaded rows carry the record type as a plain int, so the enums are cast here. An int can hold a
// value outside the enum, which the loader reports, as the malformed rows further down show.
int BatType(BatterRecord::Type type) { return static_cast<int>(type); }
int PitType(PitcherRecord::Type type) { return static_cast<int>(type); }

// A resumed match: the fixture's two sides, then the loaded state applied on top.
class GameLoaderTest : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        StartMatch(false, false);
    }

    GameLoader Saved() {
        GameLoader loader;
        loader.playInning = 5;
        loader.playInningType = InningType::Bottom;
        loader.outCount = 1;
        loader.ballCount = 2;
        loader.strikeCount = 1;
        // Pairs of inning and runs, so away has 2 in the first and 1 in the third. Innings can be
        // left out, as the second is here.
        loader.awayTeamInfo.inningScore = {{1, 2}, {3, 1}, {4, 0}};
        loader.homeTeamInfo.inningScore = {{2, 1}};
        loader.awayTeamInfo.pitchCount = 12;
        loader.homeTeamInfo.pitchCount = 45;
        loader.homeTeamInfo.batterIndex = 4;
        // The third value is the card that comes in and the fourth the one it replaces: 1009 takes
        // the place of 1002, which stood third among the batters.
        loader.awayTeamInfo.changeDatas = std::vector<xChangeData>{{1, 3, 1009, 1002}};
        loader.awayTeamInfo.batterRecords =
            std::vector<xPlayerRecord>{{0, 1000, BatType(BatterRecord::Type::Hit1), 2},
                                       {0, 1000, BatType(BatterRecord::Type::Bat), 3},
                                       {0, 4242, BatType(BatterRecord::Type::Bat), 3}};
        loader.homeTeamInfo.pitcherRecords =
            std::vector<xPlayerRecord>{{0, 2014, PitType(PitcherRecord::Type::Outs), 12}};
        loader.gameSituation = std::make_shared<Match::GameSituation>();
        loader.gameSituation->Happend(Entry(1000, Match::GameSituationType::HIT));
        loader.gameSituation->Happend(Entry(2003, Match::GameSituationType::SO));
        return loader;
    }

    int Stat(const Match::Player* p, BatterRecord::Type type) { return Rec(p).GetRecord(type); }
};

}  // namespace

TEST_F(GameLoaderTest, ResumptionRestoresPlayersScoresCountsLogAndRecords) {
    GameLoader loader = Saved();
    loader.SetContinue(true);
    EXPECT_TRUE(loader.ApplyMatchGame(mgr.get(), true));

    EXPECT_EQ(team(false).batters()[2]->cardTID(), 1009);  // the substitution was replayed
    EXPECT_EQ(team(true).pitcher()->pitchCount, 45);
    EXPECT_FLOAT_EQ(team(true).pitcher()->useStaminaTotal, 45.0f);
    EXPECT_EQ(team(true).curBattingOrder(), 4);

    const Match::GameScoreboard& board = *info().gameScore();
    EXPECT_EQ(board.GetInningScore(1, true), 2);
    EXPECT_EQ(board.GetInningScore(3, true), 1);
    EXPECT_EQ(board.GetInningScore(2, false), 1);
    EXPECT_EQ(std::vector<int>({info().inning(), info().outCount(), info().ballCount(), info().strikeCount()}),
              std::vector<int>({5, 1, 2, 1}));
    EXPECT_EQ(info().inningType(), InningType::Bottom);

    EXPECT_EQ(Stat(Batter(false, 0), BatterRecord::Type::Hit1), 2);
    EXPECT_EQ(Stat(Batter(false, 0), BatterRecord::Type::Bat), 3);
    EXPECT_EQ(Rec(Pitcher(true, 14)).GetRecord(PitcherRecord::Type::Outs), 12);

    std::vector<int> cards;
    for (const auto& entry : gameLog.lstInfo()) cards.push_back(entry->cardTID);
    EXPECT_EQ(cards, (std::vector<int>{1000, 2003}));
    EXPECT_EQ(keeper->situationIndex(), 2);  // nothing to report again
    EXPECT_EQ(mgr->GetNextGameState(), GameStateType::BatterAdmission);
}

TEST_F(GameLoaderTest, NetModeAppliesOnlyPlayersAndSeasonRecords) {
    GameLoader loader = Saved();
    loader.isNetMode = true;
    loader.SetContinue(true);
    // Taken before the load because net mode must leave the next state as it was, along with
    // score, outs, records and log; players, pitch counts and batting order are still restored.
    const GameStateType before = mgr->GetNextGameState();
    loader.ApplyMatchGame(mgr.get(), true);

    EXPECT_EQ(team(false).batters()[2]->cardTID(), 1009);
    EXPECT_EQ(team(true).pitcher()->pitchCount, 45);
    EXPECT_EQ(team(true).curBattingOrder(), 4);
    EXPECT_EQ(info().awayScore(), 0);
    EXPECT_EQ(info().homeScore(), 0);
    EXPECT_EQ(info().outCount(), 0);
    EXPECT_EQ(Stat(Batter(false, 0), BatterRecord::Type::Hit1), 0);
    EXPECT_EQ(gameLog.count(), 0);
    EXPECT_EQ(mgr->GetNextGameState(), before);
}

TEST_F(GameLoaderTest, StateFollowsTheLoadedSituation) {
    struct Case { const char* name; int inning; InningType half; int outs; bool isContinue; int awayRuns; int homeRuns; GameStateType state; };
    // Three outs close the half, so the next state is ChangeInning, unless the game is decided:
    // home leading 2 to 1 after the top of the ninth gives GameEnd. With outs left, the continue
    // flag chooses between BatterAdmission and StadiumIntro.
    const Case cases[] = {
        {"three outs", 4, InningType::Top, 3, true, 1, 0, GameStateType::ChangeInning},
        {"one out, not continued", 4, InningType::Top, 1, false, 1, 0, GameStateType::StadiumIntro},
        {"one out, continued", 4, InningType::Top, 1, true, 1, 0, GameStateType::BatterAdmission},
        {"home leads after the ninth top", 9, InningType::Top, 3, true, 1, 2, GameStateType::GameEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new match for each case, since loaded runs are added to the board and would
        // pile up from one case to the next.
        StartMatch(false, false);
        GameLoader loader;
        loader.playInning = c.inning;
        loader.playInningType = c.half;
        loader.outCount = c.outs;
        loader.SetContinue(c.isContinue);
        loader.awayTeamInfo.inningScore = {{1, c.awayRuns}};
        loader.homeTeamInfo.inningScore = {{1, c.homeRuns}};
        loader.ApplyMatchGame(mgr.get(), true);
        EXPECT_EQ(mgr->GetNextGameState(), c.state);
    }
}

TEST_F(GameLoaderTest, InningBeyondTheLimitAddsToTheBoardsCurrentInning) {
    GameLoader loader;
    // Inning 2 becomes the board's current inning with 1 run. 13 and 0 aren't playable, so their 2
    // and 4 runs go to the current inning as well: 1 + 2 + 4 = 7.
    loader.awayTeamInfo.inningScore = {{2, 1}, {13, 2}, {0, 4}};
    loader.playInning = 40;  // out of range: the board stays where the scores left it
    loader.ApplyMatchGame(mgr.get(), true);
    const Match::GameScoreboard& board = *info().gameScore();
    EXPECT_EQ(board.GetInningScore(2, true), 7);
    EXPECT_EQ(info().awayScore(), 7);
    EXPECT_EQ(info().inning(), 2);
}

TEST_F(GameLoaderTest, RunnersOpenThePlateAppearanceOfTheirCard) {
    GameLoader loader;
    loader.playInning = 3;
    // The batter's card comes first, then the pitcher's, who becomes the opponent in that batter's
    // record: 1003 is batter slot 3 and 2014 the home pitcher in slot 14.
    loader.runner_01base = {1003, 2014};
    loader.runner_02base = {0, 77};  // no card: no runner
    loader.ApplyMatchGame(mgr.get(), true);
    EXPECT_EQ(Rec(Batter(false, 3)).opponentPitcher(), rec().RecorderOf(Pitcher(true, 14)));
}

TEST_F(GameLoaderTest, MalformedRecordTypesAreSkippedWithAnError) {
    Engine::LogCapture capture;
    GameLoader loader;
    loader.awayTeamInfo.batterRecords = std::vector<xPlayerRecord>{{0, 1000, 15, 9}, {0, 1000, -1, 9}};
    loader.awayTeamInfo.streakRecords = std::vector<Match::xStreakRecord>{{1000, 10, 4}};
    loader.homeTeamInfo.pitcherRecords = std::vector<xPlayerRecord>{{0, 2014, 18, 1}};
    loader.playInningType = InningType::Max;
    loader.ApplyMatchGame(mgr.get(), true);
    // Two batter rows, one streak row and one pitcher row make four errors, one for each bad type;
    // the Max half set above adds none.
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 4u);
    EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "[RECORD] batter.(1000) record type(15) is out of range!"));
}

namespace {

// An index of -1 means the card doesn't have that role, so batters pass -1 as pitcherIdx and
// pitchers pass it as batterIdx.
xPlayerData LoadPlayer(int cardTID, int batterIdx, int pitcherIdx, PlayerPosition pos = PlayerPosition::None) {
    xPlayerData p;
    p.uniqueID = cardTID;
    p.cardTID = cardTID;
    p.batter_idx = batterIdx;
    p.batter_pos = pos;
    p.pitcher_idx = pitcherIdx;
    return p;
}

// A finished server game: nine batters (cards 100..108), a pinch hitter (109) for slot 2, a
// starter (120) relieved by 121, and 122 who pitched without ever getting an order.
class GameResultLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        dataMgr.setInfo().Reset();
        loader.playInning = 9;
        loader.playInningType = InningType::Bottom;
        loader.mvpPlayerID = 103;
        loader.winPitcherID = 120;
        loader.losePitcherID = 220;
        loader.savePitcherID = 121;
        xTeamLoadInfo& away = loader.awayTeamInfo;
        away.userID = 501;
        away.teamTID = 11;
        away.inningScore = {{1, 2}, {13, 2}};
        // Differs from the three hits the records below add up to, so a total of 50 would show
        // that the sent count had been used.
        away.hitCount = 50;
        std::vector<xPlayerData> players;
        for (int slot = 0; slot < 9; ++slot) players.push_back(LoadPlayer(100 + slot, slot, -1, PlayerPosition::C));
        // Index 9 lies past the nine lineup slots 0 to 8, so 109 gets its lineup slot 2 from the
        // substitution for 102.
        players.push_back(LoadPlayer(109, 9, -1));
        players.push_back(LoadPlayer(120, -1, 0));
        players.push_back(LoadPlayer(121, -1, 5));
        players.push_back(LoadPlayer(122, -1, 6));
        away.players = players;
        away.changeDatas = std::vector<xChangeData>{{1, 6, 109, 102}, {2, 7, 121, 120}};
        // The first value is 0 although the players have a unique id, so the rows are matched by
        // card. 777 belongs to no player and has to be reported, not counted.
        away.batterRecords = std::vector<xPlayerRecord>{{0, 100, BatType(BatterRecord::Type::Hit1), 2},
                                                        {0, 109, BatType(BatterRecord::Type::Homerun), 1},
                                                        {0, 109, BatType(BatterRecord::Type::Balls), 1},
                                                        {0, 777, BatType(BatterRecord::Type::Hit1), 1},
                                                        {0, 101, BatType(BatterRecord::Type::BError), 1}};
        away.pitcherRecords = std::vector<xPlayerRecord>{{0, 121, PitType(PitcherRecord::Type::Outs), 6},
                                                         {0, 122, PitType(PitcherRecord::Type::Outs), 3},
                                                         {0, 122, PitType(PitcherRecord::Type::PError), 2},
                                                         {0, 888, PitType(PitcherRecord::Type::Outs), 3}};
        away.streakRecords = std::vector<Match::xStreakRecord>{{100, 0, 4}, {999, 0, 1}};
        loader.homeTeamInfo.userID = 9001;
        loader.homeTeamInfo.inningScore = {{1, 1}, {9, 2}};
        loader.gameSituation = std::make_shared<Match::GameSituation>();
    }

    std::vector<std::string> Errors() const { return capture.Messages(Engine::LogType::Error); }

    // Built before capture, so messages from the manager's constructor stay out of the exact error
    // lists the tests compare.
    Match::DataManager dataMgr{Match::GameMode::Season, Match::GameSubMode::None, Match::PlayType::View};
    GameLoader loader;
    Engine::LogCapture capture;
};

}  // namespace

TEST_F(GameResultLoadTest, WritesScoresFromTheFirstInningAndTheDecisions) {
    // A later start inning mustn't matter: the board still begins at the first inning, where the 2
    // runs stay. The preset winner 5 below has to give way to the loaded 120.
    dataMgr.setInfo().startInning = 6;
    dataMgr.gameResult().winPitcherTID = 5;
    ASSERT_EQ(dataMgr.gameReward(), nullptr);
    EXPECT_TRUE(loader.ApplyMatchResult(&dataMgr));
    EXPECT_NE(dataMgr.gameReward(), nullptr);  // ready for the reward values that follow
    const Match::GameResult& result = dataMgr.gameResult();
    ASSERT_TRUE(result.isValid());
    const Match::GameScoreboard& board = *result.gameScore();
    EXPECT_EQ(board.GetInningScore(1, true), 4);  // inning 13 lies beyond the last playable inning
    EXPECT_EQ(result.awayScore(), 4);
    EXPECT_EQ(result.homeScore(), 3);
    EXPECT_EQ(board.inning(), 9);
    EXPECT_EQ(board.inningType(), InningType::Bottom);
    EXPECT_EQ(std::vector<int>({result.mvpPlayerTID, result.winPitcherTID, result.losePitcherTID,
                                result.savePitcherTID, result.finishInning}),
              std::vector<int>({103, 120, 220, 121, 9}));
    EXPECT_EQ(result.finishInningType, InningType::Bottom);
    EXPECT_EQ(result.gameSituation(), loader.gameSituation);
}

TEST_F(GameResultLoadTest, TeamRecordsFollowTheOrdersTheSubstitutionsGive) {
    loader.ApplyMatchResult(&dataMgr);
    const auto& away = dataMgr.gameResult().awayTeamRecord();
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->userID(), 501);
    ASSERT_TRUE(away->streakRecords().has_value());  // streaks sent: the user's book

    std::vector<std::vector<int>> batters;
    for (const auto& b : away->batterRecords()) batters.push_back({b->cardTID(), b->lineup(), b->order()});
    std::vector<std::vector<int>> expected;
    for (int slot = 0; slot < 9; ++slot) {
        expected.push_back({100 + slot, slot, 1});
        // A substitute shares the lineup slot of the player he replaced and follows him with the
        // next order, so 109 stands between 102 and 103 as slot 2, order 2.
        if (slot == 2) expected.push_back({109, 2, 2});
    }
    EXPECT_EQ(batters, expected);

    std::vector<std::vector<int>> pitchers;
    for (const auto& p : away->pitcherRecords()) pitchers.push_back({p->cardTID(), p->order(), p->position()});
    const int sp = static_cast<int>(PlayerPosition::SP);
    const int rp = static_cast<int>(PlayerPosition::RP);
    // The change row puts 121 second after 120, and with order 2 he counts as RP. 122 is in no
    // change row, so he falls back to order 1 and with it to SP.
    EXPECT_EQ(pitchers, (std::vector<std::vector<int>>{{120, 1, sp}, {121, 2, rp}, {122, 1, sp}}));
    EXPECT_EQ(away->FindPitcherRecord(0, 122)->GetRecord(PitcherRecord::Type::Outs), 3);
    EXPECT_EQ(away->FindBatterRecord(0, 109)->GetRecord(BatterRecord::Type::Homerun), 1);
    EXPECT_EQ(away->FindStreakRecord(0, 100)->GetRecord(StreakRecord::Type::Game_Hit), StreakRecord::Value(4));

    // The board's totals come from the records, not from the sent counts.
    const Match::BaseRecord& totals = *dataMgr.gameResult().gameScore()->awayRecord();
    // Two Hit1 and one Homerun make 3 hits, one Balls row makes 1, and one BError plus two PError
    // make 3 errors. The row of the unknown 777 isn't in the sum.
    EXPECT_EQ(std::vector<int>({totals.hits, totals.balls, totals.errors}), std::vector<int>({3, 1, 3}));

    // Away rows are handled batters first, then pitchers, then streaks. The closing marker comes
    // from the home side, which has no player list.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"[RECORD] batter.(777) find is failed!",
                                                  "[RECORD] pitcher.(888) find is failed!",
                                                  "[RECORD] streak.(999) find is failed!", "!!!--ERROR--!!!"}));
    EXPECT_FALSE(dataMgr.gameResult().homeTeamRecord()->streakRecords().has_value());
}

TEST_F(GameResultLoadTest, WithoutPlayersEveryEntryIsNotFound) {
    loader.awayTeamInfo.players.reset();
    loader.awayTeamInfo.streakRecords.reset();
    loader.gameSituation.reset();
    loader.ApplyMatchResult(&dataMgr);
    EXPECT_TRUE(dataMgr.gameResult().awayTeamRecord()->batterRecords().empty());
    // The marker now comes for both sides, first for away and last for home. In between, each row
    // is reported by itself, five batter and four pitcher rows, so 109 and 122 appear twice.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "!!!--ERROR--!!!", "[RECORD] batter.(100) find is failed!",
                            "[RECORD] batter.(109) find is failed!", "[RECORD] batter.(109) find is failed!",
                            "[RECORD] batter.(777) find is failed!", "[RECORD] batter.(101) find is failed!",
                            "[RECORD] pitcher.(121) find is failed!", "[RECORD] pitcher.(122) find is failed!",
                            "[RECORD] pitcher.(122) find is failed!", "[RECORD] pitcher.(888) find is failed!",
                            "!!!--ERROR--!!!"}));
    EXPECT_EQ(dataMgr.gameResult().gameSituation(), nullptr);
}

TEST(GameLoaderEnd, EndsFromTheNinthOnWhateverTheSettings) {
    struct Case { int inning; InningType half; int outs; int away; int home; bool end; };
    // The eighth inning doesn't end the game even at 0 to 5. In the top of the ninth, three outs
    // and a home lead are needed; in the bottom, a home lead ends it at once, with 0 outs, while
    // an away lead needs the third out. A tie goes on, in inning 11 too, and so does a half of Max
    // despite the home lead.
    const Case cases[] = {
        {8, InningType::Bottom, 3, 0, 5, false}, {9, InningType::Top, 2, 0, 1, false},
        {9, InningType::Top, 3, 0, 1, true},     {9, InningType::Top, 3, 1, 0, false},
        {9, InningType::Bottom, 3, 2, 2, false}, {9, InningType::Bottom, 0, 1, 2, true},
        {9, InningType::Bottom, 3, 3, 2, true},  {9, InningType::Bottom, 2, 3, 2, false},
        {11, InningType::Bottom, 3, 4, 4, false}, {9, InningType::Max, 3, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inning << " " << static_cast<int>(c.half) << " " << c.outs);
        GameLoader loader;
        loader.playInning = c.inning;
        loader.playInningType = c.half;
        loader.outCount = c.outs;
        loader.awayTeamInfo.inningScore = {{1, c.away}};
        loader.homeTeamInfo.inningScore = {{1, c.home}};
        EXPECT_EQ(loader.IsGameEnd(), c.end);
    }
}

}  // namespace GameLoaderTestLocal
