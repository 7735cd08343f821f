/*
 * Checks what a GameResult holds once GatherBy has read a finished match. The fixture drives
 * GameRecorder either to a set score (FinishAt) or through a generated match (PlayToTheEnd), and
 * both helpers call OnGameEnd before the result is gathered. The tests then compare the result
 * with the live scoreboard, the game log and the team books. Some tests gather again into the same
 * object without a Clear, so values left over from an earlier match would show up.
 */
#include "match/record/GameResult.h"

#include "club/records/TeamRecord.h"
#include "club/records/UserPlayPattern.h"
#include "tests/match/data/RecordFixture.h"

#include <array>
#include <random>
#include <vector>

namespace GameResultTestLocal {

namespace {

using B = BatterRecord::Type;
using Match::GameRecorder;
using Match::GameResult;
using Match::InningType;
using Match::Player;

class GameResultTest : public RecordFixture {
protected:
    // Scores both sides and lets the recorder decide, as the end of a match does.
    void FinishAt(int away, int home) {
        Score(false, away);
        Score(true, home);
        rec().ChangeScore();
        GameRecorder::OnGameEnd();
    }

    // One plate appearance the way the turn end reports it: the outcome, the runs, the entry.
    void Play(Player* batter, int outcome) {
        Match::Team& fielding = *mgr->defenseTeam();
        Player* pitcher = fielding.pitcher();
        GameRecorder::OnEnterAtBat(batter, pitcher);
        std::vector<Player*> scored;
        auto advance = [&](int bases, bool force) {
            // Goes from third base down so that a base is emptied before the runner behind moves
            // into it. Going upwards, a runner moved from first to second would be picked up again
            // by the next step.
            for (int b = 2; b >= 0; --b) {
                if (!onBase[b]) continue;
                const bool pushed = !force || (b == 0 || onBase[b - 1]);
                if (!pushed) continue;
                // Index 0 is first base and 2 is third, so 3 or more means home: one base takes a
                // runner from second (1) to 2, while a home run adds 3 and brings in even the
                // runner on first.
                const int to = b + bases;
                if (to >= 3) {
                    scored.push_back(onBase[b]);
                } else {
                    onBase[to] = onBase[b];
                }
                onBase[b] = nullptr;
            }
        };
        switch (outcome) {
        case 0:
        case 1:
            advance(1, false);
            onBase[0] = batter;
            GameRecorder::OnSingleHit(batter);
            GameRecorder::OnSituation(Match::GameSituationType::HIT, batter, static_cast<int>(scored.size()));
            break;
        case 2:
            advance(3, false);
            scored.push_back(batter);
            GameRecorder::OnHomeRun(batter);
            GameRecorder::OnSituation(Match::GameSituationType::HR, batter, static_cast<int>(scored.size()));
            break;
        case 3:
            advance(1, true);
            onBase[0] = batter;
            GameRecorder::OnBaseOnBalls(batter);
            GameRecorder::OnSituation(Match::GameSituationType::BB, batter, static_cast<int>(scored.size()));
            break;
        case 4:
            advance(1, false);
            onBase[0] = batter;
            GameRecorder::OnError(fielding.GetDefender(PlayerPosition::SS), 1);
            GameRecorder::OnBaseByError(batter);
            GameRecorder::OnSituation(Match::GameSituationType::E, batter, 1);
            break;
        // The outs from here down do not call advance, so runners hold their bases, scored stays
        // empty and the run handling after the switch does nothing.
        case 5:
        case 6:
        case 7:
            GameRecorder::OnStrikeOut(batter);
            GameRecorder::OnSituation(Match::GameSituationType::SO, batter, 0);
            info().IncOutCount();
            break;
        default:
            GameRecorder::OnHitOut(batter);
            GameRecorder::OnSituation(Match::GameSituationType::GO, batter, 0);
            info().IncOutCount();
            break;
        }
        // Runs go on the scoreboard one at a time, each paired with a run for its runner. That
        // pairing lets a team's score equal the sum of its batters' Runs.
        for (Player* runner : scored) {
            info().AddScore(1, InningType::Max);
            GameRecorder::OnRunsSocred(runner);
        }
        if (!scored.empty() && outcome != 4) {
            GameRecorder::OnRunsBattedIn(batter, static_cast<int>(scored.size()));
        }
        rec().ChangeScore();
    }

    // Plays half innings until the scoreboard says the game is over.
    void PlayToTheEnd(unsigned seed) {
        // The standard fixes the output of mt19937, so a seed replays the same match on any
        // platform. The remainder by 10 below gives singles on 0 and 1, a home run on 2, a walk on
        // 3, an error on 4 and outs on 5 to 9.
        std::mt19937 rng(seed);
        GameRecorder::OnGameStart();
        // The cap of 40 half innings, or 20 full ones, turns a game that never ends into a failed
        // assertion instead of a hanging test.
        for (int halves = 0; halves < 40; ++halves) {
            Match::Team& batting = *mgr->attackTeam();
            onBase = {};
            while (info().outCount() < 3 && !info().IsGameEnd()) {
                Player* batter = batting.curBatter();
                batting.IncBattingOrder();
                Play(batter, static_cast<int>(rng() % 10));
            }
            if (info().IsGameEnd()) break;
            info().ChangeInning();
        }
        ASSERT_TRUE(info().IsGameEnd());
        GameRecorder::OnGameEnd();
        result.GatherBy(mgr.get());
    }

    static int Sum(const TeamRecord& book, B type) {
        int total = 0;
        for (const auto& r : book.batterRecords()) total += r->GetRecord(type);
        return total;
    }

    std::array<Player*, 3> onBase{};
    GameResult result;
};

TEST_F(GameResultTest, NeverGatheredIsNotValid) {
    EXPECT_FALSE(result.isValid());
    EXPECT_EQ(result.gameScore(), nullptr);
    EXPECT_EQ((std::vector<int>{result.awayScore(), result.winUserID(), result.loseUserID(), result.awayPitcherTID()}),
              (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(GameResultTest, AMatchPlayedToItsEndLeavesAConsistentResult) {
    for (unsigned seed : {7u, 20261226u, 99u}) {
        SCOPED_TRACE(seed);
        StartMatch(false, false);
        // A failed assertion inside PlayToTheEnd returns from that helper alone. Clearing first
        // means the isValid check below then stops the test instead of passing on the previous
        // seed's result.
        result.Clear();
        PlayToTheEnd(seed);
        ASSERT_TRUE(result.isValid());
        const Match::GameScoreboard& live = *info().gameScore();
        EXPECT_EQ(result.awayScore(), live.awayScore());
        EXPECT_EQ(result.homeScore(), live.homeScore());
        EXPECT_EQ(result.awayScore(), live.awayInningScore().GetTotalScore());
        EXPECT_EQ(result.awayScore(), Sum(*result.awayTeamRecord(), B::Runs));
        EXPECT_EQ(result.homeScore(), Sum(*result.homeTeamRecord(), B::Runs));
        int awayHits = 0;
        for (const auto& r : result.awayTeamRecord()->batterRecords()) awayHits += r->HIT();
        EXPECT_EQ(result.gameScore()->awayRecord()->hits, awayHits);
        EXPECT_EQ(result.gameSituation()->count(), gameLog.count());
        // Card ids are 1000 for the away side or 2000 for the home side plus the roster index, so
        // the starters at index 14 are 1014 and 2014.
        EXPECT_EQ(result.awayStarterTID, 1014);
        EXPECT_EQ(result.homeStarterTID, 2014);
        if (result.awayScore() != result.homeScore()) {
            EXPECT_NE(result.winPitcherTID, 0);
            EXPECT_NE(result.losePitcherTID, 0);
            EXPECT_EQ(result.winUserID(), result.awayScore() > result.homeScore() ? AwayUser : HomeUser);
        }
    }
}

TEST_F(GameResultTest, CopiesDoNotFollowTheLiveMatch) {
    StartMatch();
    GameRecorder::OnSituation(Match::GameSituationType::HIT, Batter(false, 0), 0);
    FinishAt(3, 1);
    result.GatherBy(mgr.get());
    Score(true, 5);
    info().ChangeInning();
    // Changes an entry already gathered, not just the list. The result still showing 1000 means
    // the entries themselves were copied.
    gameLog[0]->cardTID = 1;
    GameRecorder::OnSituation(Match::GameSituationType::HR, Batter(false, 1), 1);
    EXPECT_EQ(result.homeScore(), 1);
    EXPECT_EQ(result.gameScore()->inningType(), InningType::Top);
    EXPECT_EQ(result.gameSituation()->count(), 1);
    EXPECT_EQ((*result.gameSituation())[0]->cardTID, 1000);
}

TEST_F(GameResultTest, DerivedIdsAfterAWinAndAfterATie) {
    struct Case {
        int away, home;
        std::vector<int> expected;  // win user, lose user, away pitcher, home pitcher
    };
    // The pitcher ids follow the decision, not the line-up: at 3-3 both are 0 although both sides
    // had a starter. That row is gathered over an earlier win, so its zeros also prove that
    // GatherBy overwrites old ids.
    const Case cases[] = {
        {3, 1, {AwayUser, HomeUser, 1014, 2014}},
        {1, 3, {HomeUser, AwayUser, 1014, 2014}},
        {3, 3, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.away << "-" << c.home);
        StartMatch();
        FinishAt(c.away, c.home);
        result.GatherBy(mgr.get());
        EXPECT_EQ((std::vector<int>{result.winUserID(), result.loseUserID(), result.awayPitcherTID(),
                                    result.homePitcherTID()}),
                  c.expected);
        EXPECT_EQ(result.awayDeltaScore(), c.away - c.home);
        EXPECT_EQ(result.homeDeltaScore(), c.home - c.away);
    }
}

TEST_F(GameResultTest, GatheringAgainReplacesEverythingEvenWhatTheNewMatchLacks) {
    StartMatch();
    auto pattern = std::make_shared<UserPlayPattern>();
    pattern->AddDirectionHitBall(0, 1);
    Match::RecordLinks links = rec().links();
    links.userPlayPattern = pattern;
    rec().SetLinks(links);
    FinishAt(2, 0);
    result.GatherBy(mgr.get());
    ASSERT_NE(result.userPlayPattern(), nullptr);
    EXPECT_NE(result.userPlayPattern(), pattern);
    EXPECT_EQ(result.userPlayPattern()->directionHitBall()[0].direction[1], 1);
    EXPECT_EQ(result.awayStarterTID, 1014);

    // The next stage: no play pattern, and starters that name no card.
    StartMatch();
    for (bool home : {false, true}) {
        auto info = std::const_pointer_cast<Match::TeamInfo>(team(home).teamInfo());
        info->starter = 30;
    }
    FinishAt(0, 1);
    result.GatherBy(mgr.get());
    EXPECT_EQ(result.userPlayPattern(), nullptr);
    EXPECT_EQ(result.awayStarterTID, 0);
    EXPECT_EQ(result.homeStarterTID, 0);
    EXPECT_EQ(result.homeScore(), 1);
    // The winner is still 2014 while the starter id is 0, so the winning pitcher does not depend
    // on the starter index in TeamInfo.
    EXPECT_EQ(result.winPitcherTID, 2014);
}

TEST_F(GameResultTest, ClearAndCopyTo) {
    StartMatch();
    FinishAt(4, 2);
    result.GatherBy(mgr.get());
    // Set by hand to tell the two operations apart: the checks below show that CopyTo leaves out
    // the mvp id and the inning, and that Clear keeps all three fields.
    result.mvpPlayerTID = 1003;
    result.finishInning = 9;
    result.finishInningType = InningType::Bottom;

    GameResult copy;
    result.CopyTo(copy);
    // CopyTo shares the gathered objects rather than duplicating them. Clear drops the original's
    // own hold on them, so the copy stays valid afterwards.
    EXPECT_EQ(copy.gameScore(), result.gameScore());
    EXPECT_EQ(copy.awayTeamRecord(), result.awayTeamRecord());
    EXPECT_EQ((std::vector<int>{copy.winPitcherTID, copy.losePitcherTID, copy.awayStarterTID, copy.mvpPlayerTID,
                                copy.finishInning}),
              (std::vector<int>{1014, 2014, 1014, 0, 0}));

    result.Clear();
    EXPECT_FALSE(result.isValid());
    EXPECT_EQ(result.awayTeamRecord(), nullptr);
    EXPECT_EQ(result.gameSituation(), nullptr);
    EXPECT_EQ((std::vector<int>{result.winPitcherTID, result.losePitcherTID, result.savePitcherTID,
                                result.awayStarterTID, result.homeStarterTID}),
              (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ((std::vector<int>{result.mvpPlayerTID, result.finishInning}), (std::vector<int>{1003, 9}));
    EXPECT_EQ(result.finishInningType, InningType::Bottom);
    EXPECT_TRUE(copy.isValid());
}

}  // namespace

}  // namespace GameResultTestLocal
