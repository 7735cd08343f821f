#include "mechanism/hub/EventManager.h"
#include "tests/mechanism/offense/RunnerRulesFixture.h"

namespace RunnerPlayTestLocal {

namespace {

using namespace OffenseTest;
using S = RunnerState;
using Role = E_PLAYER_POSITION;
using B = MBaseType;
using H = HITBALL_CATCH_TYPE;
using F = RunnerAIFunc;

class RunnerPlay : public RunnerRulesFixture {};

// A single to the outfield with a runner on first: both take one base, the outfielder's quick
// throw keeps them from taking another, and the turn ends with the batter on first.
TEST_F(RunnerPlay, SingleWithARunnerOnFirst) {
    realPlay = true;
    Again();
    RunnerAI* batter = On(Role::ePP_BATTER, B::None);
    RunnerAI* runner = On(Role::ePP_RUNNER_1B, B::Base1);
    for (RunnerAI* r : {batter, runner}) {
        MoveOf(r).moveTime = 3.0f;
        MoveOf(r).remain = 0.5f;  // close enough to his base to think of the next one
        MoveOf(r).speed = 6.0f;
    }
    MoveOf(runner).moveTime = 2.5f;
    defense->SetTime(B::Base2, 1.0f);
    defense->SetTime(B::Base3, 1.5f);
    PlanCatch(1.8f, false, 1.8f);
    Contact(H::OutfieldHit_Short, 0, HitResult::GroundBall);

    offense().OnHitRunnerState(false);
    offense().OnRun();
    EXPECT_EQ(offense().decisionType(), RunnerDecisionType::BallDistTime);
    EXPECT_EQ(runner->currState(), S::Run);
    EXPECT_EQ(batter->currState(), S::Run);

    std::vector<std::string> seen;
    for (int step = 0; step < 250 && !F::IsRunnerTurnEnd(); ++step) {
        Step();
        const std::string now = EnumName(batter->currState()) + "/" + EnumName(runner->currState());
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Run/Run", "Run/Reach", "Reach/Reach"}));
    EXPECT_TRUE(F::IsRunnerTurnEnd());
    EXPECT_FALSE(offense().decisionSetup()) << "the ball-distance decision has fired";
    EXPECT_EQ(batter->currentBase(), B::Base1);
    EXPECT_EQ(runner->currentBase(), B::Base2);
    EXPECT_FALSE(batter->isOut() || runner->isOut());
    EXPECT_EQ(reports.reached, (std::vector<std::string>{"ePP_RUNNER_1B", "ePP_BATTER"}));

    Instance::EVENT_MANAGER()->OnEvent_Offense(OFFENSE_EVENT_TYPE::TurnEnd, 0);
    EXPECT_EQ(F::GetBaseRunnerState(), BaseRunnerState::Base1B2B);
    EXPECT_EQ(offense().GetRunnerAI(Role::ePP_RUNNER_1B), batter);
    EXPECT_EQ(offense().GetRunnerAI(Role::ePP_RUNNER_2B), runner);
    EXPECT_EQ(offense().GetRunnerAI(Role::ePP_BATTER), nullptr);
}

}  // namespace

}  // namespace RunnerPlayTestLocal
