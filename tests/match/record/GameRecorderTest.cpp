/*
 * Plays out pitching changes, score changes and game ends on small made-up matches and checks
 * which pitchers the recorder names for win, loss, save and hold. A test sets outs, runs, inning
 * and score first and then triggers a decision through Relieve, ChangeScore, GameEnd or
 * ApplyPitchers, because the recorder judges the state as it stands at that call. Candidates can
 * change during the game; GameEnd turns them into credited records. Home pitchers have IDs of 2000
 * plus their slot, away pitchers 1000 plus it.
 */
#include "tests/match/data/RecordFixture.h"

#include <algorithm>
#include <vector>

namespace GameRecorderTestLocal {

namespace {

using P = PitcherRecord::Type;
using Match::FieldType;
using Match::GameRecorder;
using Match::InningType;
using Match::Player;

class GameRecorderTest : public RecordFixture {
protected:
    std::shared_ptr<Match::PlayerRecorder> R(const Player* p) { return rec().RecorderOf(p); }
    int Stat(const Player* p, P type) { return Rec(p).GetRecord(type); }
    // Win, loss, save and hold of a pitcher.
    std::vector<int> Decisions(const Player* p) {
        return {Stat(p, P::Win), Stat(p, P::Lose), Stat(p, P::Save), Stat(p, P::Hold)};
    }
};

TEST_F(GameRecorderTest, LeadChangeNamesWinSaveAndLossCandidates) {
    struct Case {
        int runs;
        int inning;
        bool save;
        int hold;
        bool loss;
    };
    // The starter has 18 outs and is the winner in every row. In the 7th a lead of 2 asks the
    // reliever for 1 out, a lead of 3 for 3 outs, and a lead of 4 names no save candidate.
    const Case cases[] = {
        {2, 7, true, 1, true},
        {3, 7, true, 3, true},
        {4, 7, false, 0, true},
        {2, 9, false, 0, true},  // late in a bottom half no save candidate is named
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.runs << " runs in the " << c.inning);
        StartMatch();
        SetOuts(Pitcher(true, 14), 18);
        Relieve(true, 19, c.inning);
        // Giving the away starter as many runs as the margin makes him the loser in each case.
        SetER(Pitcher(false, 14), c.runs);
        At(c.inning, InningType::Bottom);
        Score(true, c.runs);
        rec().ChangeScore();
        EXPECT_EQ(rec().leadTeam(), FieldType::Home);
        EXPECT_EQ(rec().winPitcher(), R(Pitcher(true, 14)));
        EXPECT_EQ(rec().savePitcher(), c.save ? R(Pitcher(true, 19)) : nullptr);
        EXPECT_EQ(Side(true).holdCondition, c.hold);
        EXPECT_EQ(rec().losePitcher(), R(Pitcher(false, 14)));
    }
}

TEST_F(GameRecorderTest, StarterNeedsFifteenOutsForTheBackwardSearch) {
    struct Case {
        int starterOuts;
        int winnerSlot;  // after the game end
    };
    // 14 outs leave the win open after the lead change, and GameEnd then gives it to reliever 19;
    // with 15 outs, five full innings, the starter is named at once and keeps it.
    for (const Case& c : {Case{14, 19}, Case{15, 14}}) {
        SCOPED_TRACE(c.starterOuts);
        StartMatch();
        SetOuts(Pitcher(true, 14), c.starterOuts);
        Relieve(true, 19, 6);
        At(6, InningType::Bottom);
        Score(true, 5);
        rec().ChangeScore();
        EXPECT_EQ(rec().winPitcher(), c.starterOuts >= 15 ? R(Pitcher(true, 14)) : nullptr);
        rec().GameEnd();
        EXPECT_EQ(rec().winPitcher(), R(Pitcher(true, c.winnerSlot)));
        EXPECT_EQ(Stat(Pitcher(true, c.winnerSlot), P::Win), 1);
        EXPECT_EQ(Decisions(Pitcher(false, 14)), (std::vector<int>{0, 1, 0, 0}));
    }
}

TEST_F(GameRecorderTest, LossGoesToThePitcherWhoseRunsCoverTheMarginAndCostsHisHold) {
    struct Case {
        std::vector<int> er;  // starter, first and second reliever
        int margin;
        int loserSlot;        // 0: none
        std::vector<int> holds;
    };
    // Runs are added up from the latest pitcher backwards until they cover the margin. For {1, 2,
    // 0}, margin 1 is met at 0 + 2 by slot 19, and margin 3 at 0 + 2 + 1 by the starter. {0, 1, 0}
    // adds up to 1, short of 2, so nobody is named and the holds stay.
    const Case cases[] = {
        {{1, 2, 0}, 1, 19, {1, 0, 1}},
        {{1, 2, 0}, 3, 14, {0, 1, 1}},
        {{0, 1, 0}, 2, 0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "margin " << c.margin);
        StartMatch();
        Score(false, 3);
        rec().ChangeScore();
        EXPECT_EQ(rec().leadTeam(), FieldType::Away);
        Relieve(false, 19, 5);
        Relieve(false, 20, 6);
        const Player* staff[] = {Pitcher(false, 14), Pitcher(false, 19), Pitcher(false, 20)};
        for (int i = 0; i < 3; ++i) {
            SetER(staff[i], c.er[static_cast<std::size_t>(i)]);
            Rec(staff[i]).SetRecord(P::Hold, 1, false);
        }
        At(6, InningType::Bottom);
        Score(true, 3 + c.margin);
        rec().ChangeScore();
        EXPECT_EQ(rec().losePitcher(), c.loserSlot ? R(Pitcher(false, c.loserSlot)) : nullptr);
        std::vector<int> holds;
        for (const Player* p : staff) holds.push_back(Stat(p, P::Hold));
        EXPECT_EQ(holds, c.holds);
        // Besides the recorder's own value, the cancelled hold must reach the keeper as a record
        // with value 0.
        if (c.loserSlot) {
            const int id = 1000 + c.loserSlot;
            const auto& sent = keeper->awayTeamData()->pitcherRecords;
            EXPECT_NE(std::find(sent.begin(), sent.end(), Match::xPlayerRecord{id, id, static_cast<int>(P::Hold), 0}),
                      sent.end());
        }
    }
}

TEST_F(GameRecorderTest, IncomingRelieverBecomesSaveCandidateByMarginInningAndOuts) {
    struct Case {
        int lead;
        int inning;
        int outs;
        bool candidate;
        int hold;
    };
    // A lead of 1 or 2 asks for 1 out and a lead of 3 for 3, and that many must still be left in
    // the game. With one out in the 9th just 2 remain, so a lead of 3 names nobody while a lead of
    // 1 does.
    const Case cases[] = {
        {3, 8, 0, true, 3}, {3, 9, 1, false, 0}, {3, 9, 0, true, 3},
        {1, 9, 1, true, 1}, {2, 5, 2, true, 1},  {4, 8, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lead " << c.lead << " inning " << c.inning << " outs " << c.outs);
        StartMatch();
        At(1, InningType::Bottom);
        Score(true, c.lead);
        rec().ChangeScore();
        SetOuts(Pitcher(true, 14), 18);
        At(c.inning, InningType::Top);
        info().SetOutCount(c.outs);
        Relieve(true, 19, c.inning);
        EXPECT_EQ(rec().winPitcher(), R(Pitcher(true, 14)));
        EXPECT_EQ(rec().savePitcher(), c.candidate ? R(Pitcher(true, 19)) : nullptr);
        EXPECT_EQ(Side(true).holdCondition, c.hold);
    }
}

TEST_F(GameRecorderTest, HoldIsCreditedOnlyWhenTheConditionIsReached) {
    struct Case {
        const char* name;
        int lead;
        int inning;
        int outsBefore;  // outs at the second change
        int firstOuts;   // outs the first reliever recorded
        int firstER;
        int firstHolds;
        int saveSlot;  // 0: none
        int hold;
    };
    // Slot 19 comes in first, then slot 20. With a lead of 3, slot 19 needs 3 outs, so his 2 earn
    // no hold. In the 9th with one out slot 20 cannot get 3 outs either and 19 stays the
    // candidate; in the 8th slot 20 takes over. With a lead of 6, nine outs and 1 run earn a hold
    // and leave the condition at 9, while 4 runs earn nothing.
    const Case cases[] = {
        {"one out covers condition 1", 1, 8, 0, 1, 0, 1, 20, 1},
        {"two outs fall short of condition 3", 3, 9, 1, 2, 0, 0, 19, 3},
        {"the newcomer takes the short candidate's place", 3, 8, 0, 2, 0, 0, 20, 3},
        {"three innings of long relief", 6, 7, 0, 9, 1, 1, 0, 9},
        {"too many runs for long relief", 6, 7, 0, 9, 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch();
        At(1, InningType::Bottom);
        Score(true, c.lead);
        rec().ChangeScore();
        SetOuts(Pitcher(true, 14), 18);
        At(c.inning, InningType::Top);
        Relieve(true, 19, c.inning);
        SetOuts(Pitcher(true, 19), c.firstOuts);
        SetER(Pitcher(true, 19), c.firstER);
        if (c.inning == 9) At(9, InningType::Top);
        info().SetOutCount(c.outsBefore);
        Relieve(true, 20, c.inning);
        EXPECT_EQ(Stat(Pitcher(true, 19), P::Hold), c.firstHolds);
        EXPECT_EQ(rec().savePitcher(), c.saveSlot ? R(Pitcher(true, c.saveSlot)) : nullptr);
        EXPECT_EQ(Side(true).holdCondition, c.hold);
    }
}

TEST_F(GameRecorderTest, ChangePitcherStepsOutOfPlayAndOffTheLead) {
    StartMatch();
    Engine::LogCapture log;
    rec().ChangePitcher(Rec(Pitcher(true, 21)));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"[RECORDER] pitcher player error"}));

    // No lead: nothing is decided.
    SetOuts(Pitcher(true, 14), 18);
    Relieve(true, 19, 5);
    EXPECT_EQ(rec().winPitcher(), nullptr);
    // The trailing side's change decides nothing either.
    Score(false, 1);
    rec().ChangeScore();
    SetOuts(Pitcher(true, 19), 3);
    Relieve(true, 20, 6);
    EXPECT_EQ(rec().winPitcher(), nullptr);
    EXPECT_EQ(rec().savePitcher(), nullptr);
    // The stint record starts again with every pitching change.
    GameRecorder::OnSingleHit(Batter(false, 0));
    Relieve(true, 21, 6);
    // The single was charged to the pitcher before; a stint record carried over would show 1 here.
    EXPECT_EQ(GameRecorder::InningPitcherRecord()->GetRecord(P::PHit), 0);
}

TEST_F(GameRecorderTest, BattingSideExtendingItsLeadRenamesTheSaveCandidate) {
    StartMatch();
    At(1, InningType::Bottom);
    Score(true, 2);
    rec().ChangeScore();
    At(2, InningType::Top);
    Relieve(true, 19, 2);  // the starter has no outs: no win candidate
    At(2, InningType::Bottom);
    Score(true, 1);
    rec().ChangeScore();
    EXPECT_EQ(rec().savePitcher(), R(Pitcher(true, 19)));
    EXPECT_EQ(Side(true).holdCondition, 3);
    Score(true, 1);
    rec().ChangeScore();
    EXPECT_EQ(rec().savePitcher(), nullptr);
    // The fielding side's turn changes nothing.
    At(3, InningType::Top);
    Score(false, 2);
    rec().ChangeScore();
    // The condition is kept from the lead of 3; worked out again for the present lead of 2 it
    // would be 1.
    EXPECT_EQ(Side(true).holdCondition, 3);
    // Losing the lead clears every candidate.
    Score(false, 2);
    rec().ChangeScore();
    EXPECT_EQ(rec().leadTeam(), FieldType::Max);
    EXPECT_EQ(rec().winPitcher(), nullptr);
    EXPECT_EQ(rec().losePitcher(), nullptr);
}

TEST_F(GameRecorderTest, GameEndFillsMissingPitchersAndCreditsDecisions) {
    struct Case {
        const char* name;
        int closerOuts;
        int closerER;
        bool save;
    };
    // The lead of 6 is too large for a save by margin, so the closer has to earn it by length: 9
    // outs with 3 runs are enough, while 9 outs with 4 runs or 8 outs with none fall short.
    const Case cases[] = {
        {"long closer saves", 9, 3, true},
        {"too many runs", 9, 4, false},
        {"too short", 8, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch();
        At(1, InningType::Bottom);
        Score(true, 6);
        rec().ChangeScore();
        SetOuts(Pitcher(true, 14), 18);
        Relieve(true, 19, 7);
        SetOuts(Pitcher(true, 19), c.closerOuts);
        SetER(Pitcher(true, 19), c.closerER);
        Relieve(false, 19, 7);
        SetER(Pitcher(false, 19), 1);
        // Both sides get a hold beforehand to show the difference: the loser's is cancelled at the
        // end, while the winning starter keeps his in spite of a run.
        Rec(Pitcher(false, 19)).SetRecord(P::Hold, 1, false);
        Rec(Pitcher(true, 14)).SetRecord(P::ER, 1, false);
        Rec(Pitcher(true, 14)).SetRecord(P::Hold, 1, false);
        rec().GameEnd();
        EXPECT_EQ(Decisions(Pitcher(true, 14)), (std::vector<int>{1, 0, 0, 1}));  // the winner's side keeps holds
        EXPECT_EQ(Decisions(Pitcher(false, 19)), (std::vector<int>{0, 1, 0, 0}));
        EXPECT_EQ(Stat(Pitcher(true, 19), P::Save), c.save ? 1 : 0);
        EXPECT_EQ(Stat(Pitcher(false, 14), P::Lose), 0);
    }
}

TEST_F(GameRecorderTest, ASaveCandidateLeftAtTheEndSavesWithoutAnyTest) {
    StartMatch();
    At(1, InningType::Bottom);
    Score(true, 1);
    rec().ChangeScore();
    SetOuts(Pitcher(true, 14), 24);
    At(9, InningType::Top);
    Relieve(true, 19, 9);
    // He has recorded no outs when the game ends; having been named for a lead of 1 in the 9th is
    // enough for the save.
    ASSERT_EQ(rec().savePitcher(), R(Pitcher(true, 19)));
    rec().GameEnd();
    EXPECT_EQ(Decisions(Pitcher(true, 19)), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(rec().savePitcherUID(), 2019);
    EXPECT_EQ(rec().winPitcherUID(), 2014);
    EXPECT_EQ(rec().losePitcherUID(), 1014);
}

TEST_F(GameRecorderTest, TieCreditsNothingAndCancelsHoldsOfPitchersWithRuns) {
    StartMatch();
    Relieve(false, 19, 5);
    Relieve(false, 20, 6);
    Relieve(true, 19, 5);
    const struct {
        const Player* p;
        int er;
    } staff[] = {{Pitcher(false, 19), 1}, {Pitcher(false, 20), 0}, {Pitcher(true, 19), 2}};
    // Holds go to both sides, so the tie rule is shown not to depend on the team: the two pitchers
    // with runs lose theirs, and slot 20 with none keeps it.
    for (const auto& s : staff) {
        SetER(s.p, s.er);
        Rec(s.p).SetRecord(P::Hold, 1, false);
    }
    Score(false, 2);
    Score(true, 2);
    rec().GameEnd();
    EXPECT_EQ(rec().leadTeam(), FieldType::Max);
    std::vector<int> holds;
    int decided = 0;
    for (const auto& s : staff) holds.push_back(Stat(s.p, P::Hold));
    for (bool home : {false, true}) {
        for (const auto& r : Side(home).playerRecorders()) {
            decided += r->GetRecord(P::Win) + r->GetRecord(P::Lose) + r->GetRecord(P::Save);
        }
    }
    EXPECT_EQ(holds, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(rec().winPitcherUID() + rec().losePitcherUID() + rec().savePitcherUID(), 0);
}

TEST_F(GameRecorderTest, ApplyPitchersRestoresDecisionsAndHoldConditions) {
    StartMatch();
    // Through the team's own substitution: the reliever takes the mound.
    SetOuts(Pitcher(true, 14), 18);
    ASSERT_TRUE(team(true).ChangePlayer(7, 2014, 2019));
    EXPECT_EQ(Rec(Pitcher(true, 19)).pitcherOrder(), 2);
    EXPECT_EQ(Rec(Pitcher(true, 19)).pitcherRecord->enterInning(), 7);

    Score(true, 2);
    // The arguments are the winner, loser and save IDs, then the home and the away condition. Home
    // must lead at this point, since a level score clears the winner and loser, as the last call
    // shows.
    rec().ApplyPitchers(2014, 1014, 2019, 3, 1);
    EXPECT_EQ((std::vector<int>{rec().winPitcherUID(), rec().losePitcherUID(), rec().savePitcherUID()}),
              (std::vector<int>{2014, 1014, 2019}));
    EXPECT_EQ((std::vector<int>{Side(true).holdCondition, Side(false).holdCondition}), (std::vector<int>{3, 1}));

    // Without a winner the mound's pitcher is treated as just come in.
    rec().ApplyPitchers(0, 1014, 0, 5, 6);
    // The starter's 18 outs make him the winner and 2019 the save candidate. The conditions are
    // the passed 5 and 6, not the 1 that a lead of 2 would give.
    EXPECT_EQ(rec().winPitcher(), R(Pitcher(true, 14)));
    EXPECT_EQ(rec().savePitcher(), R(Pitcher(true, 19)));
    EXPECT_EQ((std::vector<int>{Side(true).holdCondition, Side(false).holdCondition}), (std::vector<int>{5, 6}));

    Score(false, 2);
    rec().ApplyPitchers(2014, 1014, 2019, 0, 0);
    EXPECT_EQ(rec().leadTeam(), FieldType::Max);
    EXPECT_EQ(rec().winPitcher(), nullptr);
    EXPECT_EQ(rec().losePitcher(), nullptr);
    EXPECT_EQ(rec().GetPitcherRecorder(0, &team(true)), nullptr);
    EXPECT_EQ(rec().GetPitcherRecorder(2003, &team(true)), nullptr);  // a batter
}

TEST_F(GameRecorderTest, SituationsGoToTheGameLogOrANetworkMatchsSendLog) {
    StartMatch();
    At(4, InningType::Bottom);
    GameRecorder::OnSituation(Match::GameSituationType::HR, Batter(true, 3), 2);
    network = true;
    GameRecorder::OnSituation(Match::GameSituationType::SO, Batter(true, 4), 0);
    GameRecorder::OnSituation(Match::GameSituationType::E, nullptr, 1);
    ASSERT_EQ(gameLog.count(), 1);
    ASSERT_EQ(sendLog.count(), 1);
    EXPECT_EQ(gameLog[0]->ToString(), "1 : 4, Bottom, 2003, HR, TB, 3, " + std::to_string(Batter(true, 3)->playerBase()->overall()) + ", 2");
    // The send log numbers on its own and starts at 1, although the game log already holds an
    // entry.
    EXPECT_EQ(sendLog[0]->sequence, 1);
    EXPECT_EQ(sendLog[0]->cardTID, 2004);
}

}  // namespace

}  // namespace GameRecorderTestLocal
