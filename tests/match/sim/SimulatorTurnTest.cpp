/*
 * Plays single simulator turns, and one whole match, under chance tables filled in by the tests,
 * and checks what GameUpdate returns and what it leaves behind in the match info, the batting
 * orders and the player records. A test fills the table first and then, where needed, puts runners
 * on base, since the outcome of a turn depends on both. Results are mostly read back through the
 * match state, so a turn has to write its effects there before it returns.
 */
#include "club/records/BatterRecord.h"
#include "engine/math/Mathf.h"
#include "match/sim/BasicPlaySimulator.h"
#include "tests/match/sim/SimFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace SimulatorTurnTestLocal {

namespace {

using Vesk::Zorb3::SimulationTurnResult;
using TR = SimulationTurnResult;

class SimulatorTurnTest : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        NewSim();
    }

    int Stat(const Match::Player* p, BatterRecord::Type type) { return Rec(p).GetRecord(type); }
    // A strikeout takes two entries, the out and its kind, while a walk takes one.
    const std::map<T, float> strikeOut = {{T::APM_OUT_PER_MIN, 100}, {T::APM_OUT_K_PER_MIN, 100}};
    const std::map<T, float> walk = {{T::APM_BB_PER_MIN, 100}};
};

}  // namespace

// The third out still returns _NEXT_BATTER and leaves three outs standing; the change of sides
// takes a turn of its own, in which nobody bats. Five turns therefore hold four strikeouts: three
// move the away order from 0 to 3, and the last one moves the home order to 1.
TEST_F(SimulatorTurnTest, OutsCountAtTheTurnEndThenTheInningChanges) {
    Table(strikeOut);
    std::vector<TR> results;
    std::vector<int> outs;
    for (int turn = 0; turn < 5; ++turn) {
        results.push_back(sim->GameUpdate());
        outs.push_back(info().outCount());
    }
    EXPECT_EQ(results, (std::vector<TR>{TR::_NEXT_BATTER, TR::_NEXT_BATTER, TR::_NEXT_BATTER, TR::_INNING_CHANGE,
                                        TR::_NEXT_BATTER}));
    EXPECT_EQ(outs, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(info().inningType(), Match::InningType::Bottom);
    EXPECT_EQ(team(false).curBattingOrder(), 3);
    EXPECT_EQ(team(true).curBattingOrder(), 1);
    EXPECT_EQ(Stat(Batter(true, 0), BatterRecord::Type::StrikeOut), 1);
}

TEST_F(SimulatorTurnTest, AStealKeepsTheBatterAndTheNextTurnResolvesHisPlateAppearance) {
    Table({{T::APM_STEAL_1BR_TRY_PER_MIN, 100}, {T::APM_STEAL_1BR_SUC_PER_MIN, 100}, {T::APM_BB_PER_MIN, 100}});
    OnBase(true, false, false);
    EXPECT_EQ(sim->GameUpdate(), TR::_STEAL_BASE);
    EXPECT_EQ(sim->simulationResult, R::_STEAL_12BASE);
    EXPECT_EQ(team(false).curBattingOrder(), 0);
    // OnBase puts the away batters with order index 4, 5 and 6 on first, second and third, so the
    // steal is credited to index 4 and not to the man at the plate.
    EXPECT_EQ(Stat(Batter(false, 4), BatterRecord::Type::StealSuccess), 1);
    EXPECT_EQ(info().strikeCount() + info().ballCount(), 0);  // a steal leaves the count at 0-0

    OnBase(false, true, false);  // he stands on second now: no runner left to steal
    EXPECT_EQ(sim->GameUpdate(), TR::_NEXT_BATTER);
    EXPECT_EQ(sim->simulationResult, R::_BALLS);
    // A walk leaves three balls on the count, not four, as in the BB case of the pitch count test.
    EXPECT_EQ(info().ballCount(), 3);
    EXPECT_EQ(team(false).curBattingOrder(), 1);
}

TEST_F(SimulatorTurnTest, RunsReachTheScoreAndTheRecorders) {
    Table({{T::APM_HIT_HR_PER_MIN, 100}});
    OnBase(true, true, true);
    EXPECT_EQ(sim->GameUpdate(), TR::_SCORE);
    EXPECT_EQ(sim->simulationResult, R::_HOMERUN_4RUNNER);
    // Three runners and the batter himself make four runs. He is credited with batting in all
    // four, but with only one run of his own.
    EXPECT_EQ(info().awayScore(), 4);
    EXPECT_EQ(Stat(Batter(false, 0), BatterRecord::Type::RBI), 4);
    EXPECT_EQ(Stat(Batter(false, 0), BatterRecord::Type::Runs), 1);
    EXPECT_EQ(std::vector<int>({Stat(Batter(false, 4), BatterRecord::Type::Runs),
                                Stat(Batter(false, 5), BatterRecord::Type::Runs),
                                Stat(Batter(false, 6), BatterRecord::Type::Runs)}),
              std::vector<int>({1, 1, 1}));
}

// This turn returns _STEAL_BASE, not _SCORE, although a run comes in, so a caller can't take
// _SCORE as the only sign that the score has changed.
TEST_F(SimulatorTurnTest, AStolenHomeCountsInTheScore) {
    Table({{T::APM_STEAL_3BR_TRY_PER_MIN, 100}, {T::APM_STEAL_3BR_SUC_PER_MIN, 100}});
    OnBase(false, false, true);
    EXPECT_EQ(sim->GameUpdate(), TR::_STEAL_BASE);
    EXPECT_EQ(info().awayScore(), 1);
    EXPECT_EQ(Stat(Batter(false, 6), BatterRecord::Type::Runs), 1);
}

TEST_F(SimulatorTurnTest, TheNinthBatterIsFollowedByTheFirst) {
    Table(walk);
    // Orders count from 0, so 8 is the ninth batter and the next one wraps to 0.
    team(false).SetBattingOrder(8);
    EXPECT_EQ(sim->GameUpdate(), TR::_NEXT_BATTER);
    EXPECT_EQ(team(false).curBattingOrder(), 0);
}

TEST_F(SimulatorTurnTest, PitchCountsAndFinalCountsFollowTheSituation) {
    Table({});
    // Contact is the divisor in the formula for a, so it is raised to at least 1.
    const float contact = std::max(1.0f, Vesk::Zorb3::Simulator::GetStat(sim->batter(), PlayerStat::B_Contact));
    const float control = Vesk::Zorb3::Simulator::GetStat(sim->pitcher(), PlayerStat::P_Control);
    const float stuff = Vesk::Zorb3::Simulator::GetStat(sim->pitcher(), PlayerStat::P_Stuff);
    // With contact 80, control 40 and stuff 40 this is 2 + 4 - 1 = 5, which gives 7 pitches for a
    // walk, 6 for a strikeout and 4 for a steal, a caught stealing or a hit. The floor of 1 keeps
    // a - 1 from going negative.
    const int a = std::max(1, Engine::Mathf::RoundToInt(2.0f * contact / 80.0f + 4.0f - (control + stuff) / contact));
    using S = Match::GameSituationType;
    struct Case { S type; int pitches; int strikes; int balls; };
    // A -1 marks a count that the case leaves unchecked.
    const Case fixed[] = {{S::BB, a + 2, -1, 3}, {S::SO, a + 1, 2, -1}, {S::SB, a - 1, 0, 0}, {S::CS, a - 1, 0, 0}};
    for (const Case& c : fixed) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(sim->CalcPitchCount(c.type), c.pitches);
        if (c.strikes >= 0) {
            EXPECT_EQ(info().strikeCount(), c.strikes);
        }
        if (c.balls >= 0) {
            EXPECT_EQ(info().ballCount(), c.balls);
        }
    }
    // For a hit only the number of pitches is fixed; the count just has to stay within two
    // strikes, three balls and the pitches thrown. Repeating the call gives a varying count the
    // chance to leave those bounds.
    for (int i = 0; i < 50; ++i) {
        const int pitches = sim->CalcPitchCount(S::HIT);
        EXPECT_EQ(pitches, a - 1);
        EXPECT_GE(info().strikeCount(), 0);
        EXPECT_LE(info().strikeCount(), 2);
        EXPECT_GE(info().ballCount(), 0);
        EXPECT_LE(info().ballCount(), 3);
        EXPECT_LE(info().strikeCount() + info().ballCount(), std::max(0, a - 1));
    }
}

TEST_F(SimulatorTurnTest, ComputerAgainstComputerCountsPitchesButRecordsNoSituations) {
    Match::SetInfo set;
    set.Reset();
    // Order matters here: recorder and manager are torn down before they are replaced, the links
    // are set before the recorder is initialized, and the simulator is rebuilt last because it is
    // given the raw pointer of the new manager.
    rec().Destroy();
    mgr->Destroy();
    mgr = std::make_unique<Match::GameManager>(parts);
    ASSERT_TRUE(mgr->Initialize(set, Roster(Match::FieldType::Away, false), Roster(Match::FieldType::Home, false)));
    Match::RecordLinks links;
    links.gameSituation = &gameLog;
    rec().SetLinks(links);
    ASSERT_TRUE(rec().Initialize());
    sim = std::make_unique<RecordingSimulator>(mgr.get());
    Table(walk);
    sim->GameStart();
    sim->GameUpdate();
    EXPECT_EQ(gameLog.count(), 0);
    EXPECT_GT(team(true).pitcher()->pitchCount, 0);

    NewSim();  // the away side is the user's again
    Table(walk);
    sim->GameUpdate();
    ASSERT_EQ(gameLog.count(), 1);
    EXPECT_EQ(gameLog[0]->situation, Match::GameSituationType::BB);
}

TEST_F(SimulatorTurnTest, AWholeMatchEndsAndIsRecorded) {
    if (auto earlier = AssetLoader::resc().FindResc("TBL/AutoPlayManager")) earlier->MarkDestroyed();
    Provide("AutoPlayManager", SampleText("AutoPlayManager"));
    Load(Vesk::Zorb3::AISimulationDataTBL::Inst());
    sim->GameStart();
    int turns = 0;
    TR result = TR::_NONE;
    // The cap makes a match that never ends fail on the check below instead of hanging the run.
    while (result != TR::_GAME_END && turns < 3000) {
        result = sim->GameUpdate();
        ++turns;
    }
    EXPECT_EQ(result, TR::_GAME_END);
    sim->GameFinish();
    EXPECT_TRUE(info().IsGameEnd());
    EXPECT_GE(info().inning(), 9);
    EXPECT_GT(gameLog.count(), 50);
}

// Unlike the first test, where the change resets the outs and moves to the bottom half, this
// simulator only reports the change. Setting three outs directly reaches that point without
// playing the outs.
TEST_F(SimulatorTurnTest, BasicPlayInningChangeLeavesTheMatchStateToTheFlow) {
    Vesk::Zorb3::GamePlay::BasicMode::BasicPlaySimulator basic(mgr.get());
    Table(strikeOut);
    info().SetOutCount(3);
    EXPECT_EQ(basic.GameUpdate(), TR::_INNING_CHANGE);
    EXPECT_EQ(info().inningType(), Match::InningType::Top);
    EXPECT_EQ(info().outCount(), 3);
    EXPECT_FALSE(basic.IsChangePitcher());
}

}  // namespace SimulatorTurnTestLocal
