/*
 * Feeds single game events to GameRecorder and checks where the counts land. A batting event
 * updates the batter's record, his side's totals and the pitcher bound to him by OnEnterAtBat, so
 * that call comes first wherever the pitcher matters. A separate stint record, read through
 * InningPitcherRecord, counts hits and runs even where no pitcher is bound. Streaks are kept for
 * the user's side alone, which decides how some tests start the match. Ending the game adds the
 * starter's milestones and closes the game streaks, while Reset clears the game's counts but keeps
 * season records.
 */
#include "club/records/BatterRecord.h"
#include "club/records/PitcherRecord.h"
#include "club/records/RealRecord.h"
#include "club/records/TeamRecord.h"
#include "mechanism/actors/Actor.h"
#include "tests/match/data/RecordFixture.h"

#include <array>
#include <deque>
#include <vector>

namespace PlayerRecorderTestLocal {

namespace {

using B = BatterRecord::Type;
using P = PitcherRecord::Type;
using S = StreakRecord::Type;
using Match::GameRecorder;
using Match::Player;

using Counters = BatterRecord::Counters;

// Builds a full counter array from a few pairs, zero elsewhere. Comparing a whole record with it
// therefore also fails when a counter outside the list has moved. A type listed twice keeps the
// last value.
template <class T>
Counters Count(std::initializer_list<std::pair<T, int>> values) {
    Counters c{};
    for (const auto& [type, v] : values) c[static_cast<std::size_t>(type)] = v;
    return c;
}

// Ongoing lengths after a renew, a break, or nothing, from a streak of (2, 5).
constexpr int Renew = 3;
constexpr int Break = 0;
constexpr int Keep = 2;

class PlayerRecorderTest : public RecordFixture {
protected:
    // A deque leaves its elements in place when it grows at the end, so a pointer handed to
    // Player::Initialize stays valid as more actors are added.
    std::deque<Vesk::Mechanism::Actor> actors;
};

TEST_F(PlayerRecorderTest, OutcomeTablePerEvent) {
    struct Case {
        const char* name;
        void (*event)(const Player*);
        Counters batter;
        std::array<int, 3> side;  // hits, errors, balls of the batter's side
        std::array<int, 2> batterStreaks;  // Bat_Hit, Bat_Homerun
        Counters pitcher;
        std::array<int, 2> pitcherStreaks;  // Bat_Out, Bat_Strikeout
        // Expected true for OnBaseByError alone. That event adds no error to a side, since the
        // fielder's error is reported apart through OnError.
        bool baseOfError;
    };
    // Bat goes up in every row, walks and sacrifices included, so it counts plate appearances. A
    // home run gives the pitcher both PHit and PHomerun, and a strike-out both PStrikeOut and
    // Outs. Walks, hit batters and sacrifices leave the batter's hit streak alone, where an error
    // or an out breaks it.
    const Case cases[] = {
        {"single", GameRecorder::OnSingleHit, Count<B>({{B::Bat, 1}, {B::Hit1, 1}}), {1, 0, 0}, {Renew, Break},
         Count<P>({{P::OpponentBat, 1}, {P::PHit, 1}}), {Break, Break}, false},
        {"double", GameRecorder::OnDoubleHit, Count<B>({{B::Bat, 1}, {B::Hit2, 1}}), {1, 0, 0}, {Renew, Break},
         Count<P>({{P::OpponentBat, 1}, {P::PHit, 1}}), {Break, Break}, false},
        {"triple", GameRecorder::OnTripleHit, Count<B>({{B::Bat, 1}, {B::Hit3, 1}}), {1, 0, 0}, {Renew, Break},
         Count<P>({{P::OpponentBat, 1}, {P::PHit, 1}}), {Break, Break}, false},
        {"home run", GameRecorder::OnHomeRun, Count<B>({{B::Bat, 1}, {B::Homerun, 1}}), {1, 0, 0}, {Renew, Renew},
         Count<P>({{P::OpponentBat, 1}, {P::PHomerun, 1}, {P::PHit, 1}}), {Break, Break}, false},
        {"walk", GameRecorder::OnBaseOnBalls, Count<B>({{B::Bat, 1}, {B::Balls, 1}}), {0, 0, 1}, {Keep, Keep},
         Count<P>({{P::OpponentBat, 1}, {P::Balls, 1}}), {Break, Break}, false},
        {"hit by pitch", GameRecorder::OnHitByPitchedBall, Count<B>({{B::Bat, 1}, {B::BallD, 1}}), {0, 0, 1},
         {Keep, Keep}, Count<P>({{P::OpponentBat, 1}, {P::BallD, 1}}), {Break, Break}, false},
        {"sacrifice", GameRecorder::OnSacrificeHit, Count<B>({{B::Bat, 1}, {B::SacrificeHit, 1}}), {0, 0, 0},
         {Keep, Keep}, Count<P>({{P::OpponentBat, 1}, {P::SacrificeHit, 1}, {P::Outs, 1}}), {Renew, Break}, false},
        {"error", GameRecorder::OnBaseByError, Count<B>({{B::Bat, 1}}), {0, 0, 0}, {Break, Break},
         Count<P>({{P::OpponentBat, 1}}), {Break, Break}, true},
        {"strike-out", GameRecorder::OnStrikeOut, Count<B>({{B::Bat, 1}, {B::StrikeOut, 1}}), {0, 0, 0},
         {Break, Break}, Count<P>({{P::OpponentBat, 1}, {P::PStrikeOut, 1}, {P::Outs, 1}}), {Renew, Renew}, false},
        {"out", GameRecorder::OnHitOut, Count<B>({{B::Bat, 1}}), {0, 0, 0}, {Break, Break},
         Count<P>({{P::OpponentBat, 1}, {P::Outs, 1}}), {Renew, Break}, false},
        {"at bat", GameRecorder::OnAtBat, Count<B>({{B::Bat, 1}}), {0, 0, 0}, {Keep, Keep},
         Count<P>({{P::OpponentBat, 1}}), {Keep, Keep}, false},
    };
    // The pitcher under test is on the home side, and a side that is not the user's keeps no
    // streaks, so home has to be the user here.
    StartMatch(/*homeIsUser=*/true);
    const Player* batter = Batter(false, 0);
    const Player* pitcher = Pitcher(true, 14);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset also clears the Game count the players have from StartMatch, which is why the
        // table has no Game entries.
        rec().Reset();
        // The seed must not be 0, because from 0 a broken streak and an untouched one would look
        // the same.
        for (S s : {S::Bat_Hit, S::Bat_Homerun, S::Bat_Out, S::Bat_Strikeout}) {
            Rec(batter).SetRecord(s, StreakRecord::Value(2, 5), false);
            Rec(pitcher).SetRecord(s, StreakRecord::Value(2, 5), false);
        }
        GameRecorder::OnEnterAtBat(batter, pitcher);
        c.event(batter);

        EXPECT_EQ(Rec(batter).batterRecord->record(), c.batter);
        EXPECT_EQ(Rec(pitcher).pitcherRecord->record(), c.pitcher);
        const Match::BaseRecord& side = *Side(false).record;
        EXPECT_EQ((std::array<int, 3>{side.hits, side.errors, side.balls}), c.side);
        EXPECT_EQ((std::array<int, 2>{Rec(batter).GetRecord(S::Bat_Hit).ongoing,
                                      Rec(batter).GetRecord(S::Bat_Homerun).ongoing}),
                  c.batterStreaks);
        EXPECT_EQ((std::array<int, 2>{Rec(pitcher).GetRecord(S::Bat_Out).ongoing,
                                      Rec(pitcher).GetRecord(S::Bat_Strikeout).ongoing}),
                  c.pitcherStreaks);
        // A renewed length of 3 is still below the best of 5, and a break clears the ongoing
        // length alone, so 5 stands in every row.
        EXPECT_EQ(Rec(pitcher).GetRecord(S::Bat_Out).maximum, 5);
        EXPECT_EQ(Rec(batter).isBaseOfError, c.baseOfError);
        // The pitcher's side is never credited with the batter's totals.
        EXPECT_EQ(Side(true).record->hits + Side(true).record->balls, 0);
    }
}

TEST_F(PlayerRecorderTest, WithoutAPitcherOnlyTheBatterIsCharged) {
    StartMatch();
    const Player* batter = Batter(false, 1);
    // The null pitcher still opens a plate appearance: the batter gets his counts, and the home
    // pitcher keeps nothing but the Game count he already had.
    GameRecorder::OnEnterAtBat(batter, nullptr);
    GameRecorder::OnHomeRun(batter);
    GameRecorder::OnRunsSocred(batter);
    EXPECT_EQ(Rec(batter).batterRecord->record(), Count<B>({{B::Game, 1}, {B::Bat, 1}, {B::Homerun, 1}, {B::Runs, 1}}));
    EXPECT_EQ(Rec(Pitcher(true, 14)).pitcherRecord->record(), Count<P>({{P::Game, 1}}));
    // The stint record counts the hit and the run all the same.
    EXPECT_EQ(GameRecorder::InningPitcherRecord()->record(), Count<P>({{P::PHit, 1}, {P::PHomerun, 1}, {P::ER, 1}}));
}

TEST_F(PlayerRecorderTest, RunnerAndPitcherEventsAndReset) {
    StartMatch();
    const Player* runner = Batter(false, 5);
    const Player* pitcher = Pitcher(true, 14);
    GameRecorder::OnRunnerOut(pitcher);
    GameRecorder::OnRunnerOut(pitcher);
    // A failed attempt adds to StealTry and a successful one to both steal counters, which makes 2
    // and 1 here.
    GameRecorder::OnStolenBase(runner, false);
    GameRecorder::OnStolenBase(runner, true);
    GameRecorder::OnRunsBattedIn(runner, 3);
    GameRecorder::OnRunsBattedIn(runner, 0);  // below 1: ignored
    EXPECT_EQ(Rec(pitcher).pitcherRecord->record(), Count<P>({{P::Game, 1}, {P::Outs, 2}}));
    EXPECT_EQ(Rec(runner).batterRecord->record(),
              Count<B>({{B::Game, 1}, {B::StealTry, 2}, {B::StealSuccess, 1}, {B::RBI, 3}}));

    auto season = std::make_shared<BatterRecord>(1005, 1005, 11);
    Rec(runner).SetSeasonRecord(season);
    // Two runs and four hits go on the side to show what Reset spares: the runs stay at 2, the
    // hits go to 0.
    Score(false, 2);
    Side(false).record->AddHits(4);
    rec().Reset();
    EXPECT_EQ(rec().leadTeam(), Match::FieldType::Max);
    EXPECT_TRUE(Rec(runner).isChangable);
    EXPECT_FALSE(Rec(runner).isBatterPlay());
    EXPECT_EQ(Rec(runner).batterRecord->record(), Counters{});
    EXPECT_EQ(Rec(runner).sBatterRecord(), season);
    EXPECT_EQ((std::vector<int>{Side(false).record->runs, Side(false).record->hits}), (std::vector<int>{2, 0}));
}

TEST_F(PlayerRecorderTest, ErrorRunsAreUnearnedAndAPinchRunnerInheritsThat) {
    StartMatch();
    const Player* onError = Batter(false, 0);
    const Player* pinch = Batter(false, 9);
    const Player* walker = Batter(false, 1);
    const Player* pitcher = Pitcher(true, 14);
    GameRecorder::OnEnterAtBat(onError, pitcher);
    GameRecorder::OnBaseByError(onError);
    // The swap has to follow OnBaseByError, because the pinch runner takes over the error flag and
    // the opposing pitcher as they stand at this moment. Without the flag his run would count as
    // earned.
    GameRecorder::OnChangePlayer(pinch, onError, true, 3);
    GameRecorder::OnEnterAtBat(walker, pitcher);
    GameRecorder::OnBaseOnBalls(walker);
    GameRecorder::OnRunsSocred(pinch);
    GameRecorder::OnRunsSocred(walker);

    const BatterRecord& runner = *Rec(pinch).batterRecord;
    EXPECT_EQ((std::vector<int>{runner.lineup(), runner.order(), runner.GetRecord(B::Game), runner.GetRecord(B::Runs)}),
              (std::vector<int>{0, 2, 1, 1}));
    EXPECT_TRUE(Rec(pinch).isBaseOfError);
    EXPECT_EQ(Rec(pinch).opponentPitcher(), rec().RecorderOf(pitcher));
    EXPECT_FALSE(Rec(pinch).isChangable);
    // Two runs scored, but the pinch runner's is unearned, so the pitcher is charged with 1. The
    // stint record ignores the error flag and counts both.
    EXPECT_EQ(Rec(pitcher).GetRecord(P::ER), 1);
    EXPECT_EQ(GameRecorder::InningPitcherRecord()->GetRecord(P::ER), 2);
    // A new plate appearance forgets the error.
    GameRecorder::OnEnterAtBat(onError, pitcher);
    EXPECT_FALSE(Rec(onError).isBaseOfError);
}

TEST_F(PlayerRecorderTest, ErrorsCountOncePerCallForTheFieldersSide) {
    StartMatch();
    const Player* shortstop = Batter(true, 4);
    Player* pitcher = Pitcher(true, 14);
    actors.emplace_back();
    // With his actor at the pitcher position, this player's errors go to PError; the shortstop,
    // who is given no such actor, gets BError.
    actors.back().SetPlayerPosition(Vesk::Mechanism::E_PLAYER_POSITION::ePP_P);
    pitcher->Initialize(&actors.back(), false);

    // The amount goes to the player's own counter in full, while the side gains one for each call:
    // 2 and 3 here make two side errors, not five. The call with a null player adds nothing.
    GameRecorder::OnError(shortstop, 2);
    GameRecorder::OnError(pitcher, 3);
    GameRecorder::OnError(nullptr, 1);
    EXPECT_EQ(Rec(shortstop).GetRecord(B::BError), 2);
    EXPECT_EQ(Rec(pitcher).GetRecord(P::PError), 3);
    EXPECT_EQ(Rec(pitcher).GetRecord(B::BError), 0);
    EXPECT_EQ(Side(true).record->errors, 2);
    EXPECT_EQ(Side(false).record->errors, 0);
}

TEST_F(PlayerRecorderTest, StarterMilestones) {
    struct Case {
        const char* name;
        int outs, er, hits, walks, hitBatters;
        bool relieved;
        std::array<int, 3> qsCgSho;
        bool noHitLine, perfectLine;
    };
    // The quality start turns on outs and earned runs: 18 outs with three runs earn it, 17 outs
    // with none or 27 outs with four do not. The complete game goes to starters who were not
    // relieved, and the shutout to those among them without an earned run. A walk or hit batter
    // spoils the perfect game but not the no-hit line.
    const Case cases[] = {
        {"walk spoils only the perfect game", 27, 0, 0, 1, 0, false, {1, 1, 1}, true, false},
        {"perfect game", 27, 0, 0, 0, 0, false, {1, 1, 1}, true, true},
        {"hit batter spoils the perfect game", 27, 0, 0, 0, 1, false, {1, 1, 1}, true, false},
        {"relieved after six with three runs", 18, 3, 5, 2, 0, true, {1, 0, 0}, false, false},
        {"four runs is no quality start", 27, 4, 6, 0, 0, false, {0, 1, 0}, false, false},
        {"seventeen outs", 17, 0, 0, 0, 0, false, {0, 1, 1}, true, true},
        {"shutout with hits", 27, 0, 3, 0, 0, false, {1, 1, 1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch(/*homeIsUser=*/true);
        const Player* starter = Pitcher(true, 14);
        Match::PlayerRecorder& r = Rec(starter);
        r.SetRecord(P::Outs, c.outs, false);
        r.SetRecord(P::ER, c.er, false);
        r.SetRecord(P::PHit, c.hits, false);
        r.SetRecord(P::Balls, c.walks, false);
        r.SetRecord(P::BallD, c.hitBatters, false);
        if (c.relieved) Relieve(true, 19, 7);
        // Capturing starts after the setup, so the list holds what GameEnd logs. Comparing the
        // whole list also fixes the order: a perfect game logs the no-hit line first and then its
        // own.
        Engine::LogCapture log;
        Side(true).GameEnd();
        EXPECT_EQ((std::array<int, 3>{r.GetRecord(P::QS), r.GetRecord(P::CG), r.GetRecord(P::SHO)}), c.qsCgSho);
        std::vector<std::string> expected;
        if (c.noHitLine) expected.push_back("[RECORD] NoHitNoRun!");
        if (c.perfectLine) expected.push_back("[RECORD] PerfectGame!");
        EXPECT_EQ(log.Messages(Engine::LogType::Info), expected);
        EXPECT_EQ(r.GetRecord(S::Game_QS).ongoing, c.qsCgSho[0]);
    }
}

TEST_F(PlayerRecorderTest, OnlyTheFirstPitcherEarnsMilestones) {
    StartMatch();
    Relieve(false, 19, 1);
    const Player* reliever = Pitcher(false, 19);
    // Twenty-seven outs without a run would earn a starter both marks, so the zero sum comes from
    // his having entered second.
    Rec(reliever).SetRecord(P::Outs, 27, false);
    Side(false).GameEnd();
    EXPECT_EQ(Rec(reliever).GetRecord(P::QS) + Rec(reliever).GetRecord(P::CG), 0);
}

TEST_F(PlayerRecorderTest, GameStreaksCloseAtTheEndForTheUsersSideOnly) {
    StartMatch();
    const Player* away = Batter(false, 2);
    const Player* home = Batter(true, 2);
    // Both sides are given the same values. The computer side has no streak record to hold them,
    // so the setting is dropped and reading back gives an empty Value.
    for (S s : {S::Game_Hit, S::Game_Homerun, S::Game_RBI, S::Game_Runs, S::Game_Steal}) {
        Rec(away).SetRecord(s, StreakRecord::Value(2, 5), false);
        Rec(home).SetRecord(s, StreakRecord::Value(2, 5), false);
    }
    GameRecorder::OnEnterAtBat(away, Pitcher(true, 14));
    GameRecorder::OnDoubleHit(away);
    GameRecorder::OnRunsBattedIn(away, 2);
    GameRecorder::OnStolenBase(away, true);
    GameRecorder::OnEnterAtBat(home, Pitcher(false, 14));
    GameRecorder::OnSingleHit(home);
    // A game streak grows by one per game, however much was done in it: two runs batted in take
    // Game_RBI from 2 to 3. The batter had no home run and no run, so those two streaks fall to 0.
    rec().GameEnd();

    std::vector<int> ongoing;
    for (S s : {S::Game_Hit, S::Game_Homerun, S::Game_RBI, S::Game_Runs, S::Game_Steal}) {
        ongoing.push_back(Rec(away).GetRecord(s).ongoing);
    }
    EXPECT_EQ(ongoing, (std::vector<int>{3, 0, 3, 0, 3}));
    EXPECT_EQ(Rec(away).GetRecord(B::StealTry), 1);
    // The computer side keeps no streaks and sends none.
    EXPECT_EQ(Rec(home).streakRecord, nullptr);
    EXPECT_EQ(Rec(home).GetRecord(S::Game_Hit), StreakRecord::Value());
    EXPECT_TRUE(keeper->homeTeamData()->streakRecords.empty());
    EXPECT_FALSE(keeper->awayTeamData()->streakRecords.empty());
}

TEST_F(PlayerRecorderTest, TotalsJoinTheGameWithTheSeason) {
    StartMatch();
    Match::PlayerRecorder& r = Rec(Batter(false, 3));
    GameRecorder::OnEnterAtBat(Batter(false, 3), Pitcher(true, 14));
    GameRecorder::OnSingleHit(Batter(false, 3));

    auto season = std::make_shared<BatterRecord>(1003, 1003, 11);
    season->SetRecord(B::Hit1, 40);
    auto seasonPitching = std::make_shared<PitcherRecord>(1003, 1003, 11);
    seasonPitching->SetRecord(P::Outs, 30);
    r.SetSeasonRecord(season);
    r.SetSeasonRecord(seasonPitching);
    // A null season record changes nothing: the totals below still include the two set before it.
    r.SetSeasonRecord(nullptr);
    r.RefreshTotalReocrd();
    EXPECT_EQ(r.GetTotalRecord(B::Hit1), 41);
    EXPECT_EQ(r.GetTotalRecord(P::Outs), 30);

    auto real = std::make_shared<RealRecord>(1003, 1003, 11);
    // A RealRecord fills both the batting and the pitching slot. In the totals it takes the place
    // of the game record and leaves the season part null, so the single from this match no longer
    // counts and Hit1 reads 0.
    r.SetSeasonRecord(real);
    EXPECT_EQ(r.sBatterRecord(), real);
    EXPECT_EQ(r.sPitcherRecord(), real);
    r.RefreshTotalReocrd();
    EXPECT_EQ(r.totalRecord->batters().gameRecord, real);
    EXPECT_EQ(r.totalRecord->batters().seasonRecord, nullptr);
    EXPECT_EQ(r.totalRecord->pitchers().gameRecord, nullptr);
    EXPECT_EQ(r.GetTotalRecord(B::Hit1), 0);
    // A reset keeps the season record.
    r.Reset();
    EXPECT_EQ(r.sBatterRecord(), real);
}

TEST_F(PlayerRecorderTest, TeamRecorderLookupsAndCopies) {
    StartMatch();
    Match::TeamRecorder& away = Side(false);
    EXPECT_EQ(away.playerRecorders().size(), 17u);  // nine, one on the bench, seven pitchers
    // Orders start at 1 and count those who have entered, so the relievers still waiting among the
    // 17 recorders do not raise the maximum.
    EXPECT_EQ(away.MaxPitcherOrder(), 1);
    EXPECT_EQ(away.GetPitcherByOrder(1), rec().RecorderOf(Pitcher(false, 14)));
    EXPECT_EQ(Pitcher(false, 14)->recorder, rec().RecorderOf(Pitcher(false, 14))) << "the player holds its own recorder";
    EXPECT_EQ(away.GetBatterByOrder(4, 1), rec().RecorderOf(Batter(false, 4)));
    EXPECT_EQ(away.GetBatterByOrder(9, 1), nullptr);  // the bench is not in play
    EXPECT_EQ(away.FindPlayerRecorder(1009), rec().RecorderOf(Batter(false, 9)));
    EXPECT_EQ(away.RecorderOf(Batter(true, 0)), nullptr);
    EXPECT_TRUE(rec().RecorderOf(Batter(false, 9))->isChangable);
    EXPECT_FALSE(rec().RecorderOf(Batter(false, 0))->isChangable);

    GameRecorder::OnChangePlayer(Batter(false, 9), Batter(false, 4), true, 6);
    EXPECT_EQ(away.MaxBatterOrder(4), 2);
    EXPECT_EQ(away.GetBatterByOrder(4, 2), rec().RecorderOf(Batter(false, 9)));

    GameRecorder::OnEnterAtBat(Batter(false, 4), Pitcher(true, 14));
    GameRecorder::OnTripleHit(Batter(false, 4));
    GameRecorder::OnHitByPitchedBall(Batter(false, 4));
    GameRecorder::OnError(Batter(false, 5), 2);
    const auto book = away.GetTeamRecord();
    EXPECT_EQ(book->userID(), AwayUser);
    // The book leaves out players who have not entered: it holds nine starters, one substitute and
    // one pitcher, and its 11 streak records match those 11 players.
    EXPECT_EQ(book->batterRecords().size(), 10u);
    EXPECT_EQ(book->pitcherRecords().size(), 1u);
    ASSERT_TRUE(book->streakRecords().has_value());
    EXPECT_EQ(book->streakRecords()->size(), 11u);
    EXPECT_FALSE(Side(true).GetTeamRecord()->streakRecords().has_value());
    // Copies: later plays leave them alone.
    GameRecorder::OnTripleHit(Batter(false, 4));
    EXPECT_EQ(book->FindBatterRecord(0, 1004)->GetRecord(B::Hit3), 1);

    // The false 40 hits show that RefreshRecords recounts from the player records: two triples
    // give 2, and the hit batter gives 1 under balls. Runs keep the 3 set here, although no batter
    // was given a run.
    away.record->SetRuns(3);
    away.record->SetHits(40);
    away.RefreshRecords();
    EXPECT_EQ((std::vector<int>{away.record->runs, away.record->hits, away.record->balls, away.record->errors}),
              (std::vector<int>{3, 2, 1, 2}));  // a rebuild counts each error, the live total each call
}

TEST_F(PlayerRecorderTest, EveryAddedValueReachesTheKeeper) {
    StartMatch();
    const Player* batter = Batter(false, 0);
    GameRecorder::OnEnterAtBat(batter, Pitcher(true, 14));
    GameRecorder::OnSingleHit(batter);
    GameRecorder::OnStrikeOut(batter);
    // Additions of one type merge into a single entry, so two plate appearances show as Bat with
    // 2. Both results run on one OnEnterAtBat, so an outcome does not end the pairing with the
    // pitcher.
    EXPECT_EQ(keeper->awayTeamData()->batterRecords,
              (std::vector<Match::xPlayerRecord>{{1000, 1000, static_cast<int>(B::Bat), 2},
                                                 {1000, 1000, static_cast<int>(B::Hit1), 1},
                                                 {1000, 1000, static_cast<int>(B::StrikeOut), 1}}));
    EXPECT_EQ(keeper->homeTeamData()->pitcherRecords,
              (std::vector<Match::xPlayerRecord>{{2014, 2014, static_cast<int>(P::OpponentBat), 2},
                                                 {2014, 2014, static_cast<int>(P::PHit), 1},
                                                 {2014, 2014, static_cast<int>(P::PStrikeOut), 1},
                                                 {2014, 2014, static_cast<int>(P::Outs), 1}}));
    // Entering the game is not sent.
    for (const auto& r : keeper->awayTeamData()->batterRecords) EXPECT_NE(r.recordType, static_cast<int>(B::Game));
}

TEST_F(PlayerRecorderTest, EventsWithoutAMatchDoNothing) {
    StartMatch();
    const Player* batter = Batter(false, 0);
    // Destroying the recorder leaves the log and the keeper readable, so their emptiness below
    // shows that the events were dropped before reaching them.
    rec().Destroy();
    EXPECT_EQ(GameRecorder::Current(), nullptr);
    GameRecorder::OnSingleHit(batter);
    GameRecorder::OnGameStart();
    GameRecorder::OnGameEnd();
    GameRecorder::OnSituation(Match::GameSituationType::HIT, batter, 0);
    GameRecorder::OnSendRecord(AwayUser, 1000, 1000, B::Bat, 1);
    EXPECT_EQ(gameLog.count(), 0);
    EXPECT_TRUE(keeper->awayTeamData()->batterRecords.empty());
    // The stint record does not depend on a current recorder, so the single is still counted here.
    EXPECT_EQ(GameRecorder::InningPitcherRecord()->GetRecord(P::PHit), 1);
}

}  // namespace

}  // namespace PlayerRecorderTestLocal
