/*
 * Checks the static runner rules against small base situations: walks, home runs, steals,
 * pick-offs, close tags at home and the end of a turn. A test places runners through Bases or On,
 * sets play data such as hit result, out count or steal flags, calls a rule function and reads the
 * runners back by role number. Runners, play data and recorded reports are shared through the
 * fixture and the offense object, so a test that needs a fresh situation calls Again first and
 * then places its runners anew. Several checks build on what earlier lines of the same test left
 * behind, so the order of statements inside a test matters.
 */
#include "mechanism/hub/DDefine.h"
#include "tests/mechanism/offense/RunnerRulesFixture.h"

#include <set>

namespace RunnerRulesTestLocal {

namespace {

using namespace OffenseTest;
using S = RunnerState;
using Role = E_PLAYER_POSITION;
using B = MBaseType;
using H = HITBALL_CATCH_TYPE;
using F = RunnerAIFunc;
using T = HOME_BASE_TAG_TYPE;

class RunnerRules : public RunnerRulesFixture {
protected:
    // Runners on the listed bases and a batter in the box, each not quick enough for a fake lead.
    void Bases(std::initializer_list<B> bases) {
        // The batter gets no base, which State prints as 0; after a walk he therefore reads "Wait
        // 0>1".
        On(Role::ePP_BATTER, B::None);
        for (B b : bases) {
            // Base number plus 10 gives the runner's role: Base1 is 1, so its runner has role 11,
            // and R(11) finds him again.
            RunnerAI* r = On(static_cast<Role>(static_cast<int>(b) + 10), b);
            // 6.0 lies below the 7.5 that later tests give a runner who may fake. Such a test must
            // set its own speed after Bases, or this line overwrites it.
            MoveOf(r).speed = 6.0f;
        }
    }
    static RunnerAI* R(int role) { return offense().GetRunnerAI(static_cast<Role>(role)); }
    // Renders a slot as state, current base and target base, with " scored" added once the run is
    // credited; home is base 4. A forced runner from third thus reads "Returnbase 3>4 scored", and
    // an empty slot reads "-".
    static std::string State(int role) {
        const RunnerAI* r = R(role);
        if (!r) return "-";
        return EnumName(r->currState()) + " " + std::to_string(static_cast<int>(r->currentBase())) + ">" +
               std::to_string(static_cast<int>(r->targetBase())) + (r->isScore() ? " scored" : "");
    }
    // The order is batter, first, second, third, so an expected list must keep "-" in the place of
    // each empty slot.
    static std::vector<std::string> All() { return {State(10), State(11), State(12), State(13)}; }
};

TEST_F(RunnerRules, WalksAndHitBatters) {
    Bases({B::Base1, B::Base3});
    F::OnBaseOnBalls();
    // The force runs from first and stops at the first empty base. With second open, the runner on
    // first moves to 1>2 while the one on third keeps 3>3. The batter gets first as his target but
    // stays in Wait.
    EXPECT_EQ(All(), (std::vector<std::string>{"Wait 0>1", "Returnbase 1>2", "-", "Wait 3>3"}))
        << "the runner on third is not forced";

    Again();
    Bases({B::Base1, B::Base2, B::Base3});
    F::OnBaseOnBalls();
    // With the bases full the force reaches home, and the run is credited at once, while the
    // runner is still on his way at 3>4.
    EXPECT_EQ(All(), (std::vector<std::string>{"Wait 0>1", "Returnbase 1>2", "Returnbase 2>3", "Returnbase 3>4 scored"}));

    // A runner already stealing stops at the base he is awarded.
    Again();
    Bases({B::Base1});
    info().SetIsSteal(Role::ePP_RUNNER_1B, true);
    // The steal is set up by hand in three parts: flag, target and Run state. The award then
    // changes just the state to MoveStop, because the stolen base and the awarded base are both
    // second.
    R(11)->SetTargetBase(B::Base2, false);
    R(11)->SetRunnerState(S::Run, 0.0f, false);
    F::OnBaseOnBalls();
    EXPECT_EQ(State(11), "MoveStop 1>2");

    // Hit by a pitch: a stealing runner with an empty base behind him goes back.
    Again();
    Bases({B::Base2});
    info().SetIsSteal(Role::ePP_RUNNER_2B, true);
    R(12)->SetTargetBase(B::Base3, false);
    R(12)->SetRunnerState(S::Run, 0.0f, false);
    F::OnHitByPitch();
    // First base is empty, so the runner on second is not forced. His target falls back from third
    // to second, giving 2>2 rather than 2>3.
    EXPECT_EQ(All(), (std::vector<std::string>{"Wait 0>1", "-", "MoveStop 2>2", "-"}));

    Again();
    Bases({B::Base1, B::Base2});
    F::OnHitByPitch();
    EXPECT_EQ(All(), (std::vector<std::string>{"Wait 0>1", "Returnbase 1>2", "Returnbase 2>3", "-"}));
}

TEST_F(RunnerRules, GroundRuleDoubleAndHomeRun) {
    Bases({B::Base1, B::Base2, B::Base3});
    F::OnGroundDouble();
    // Each runner gains two bases, and home is the limit: batter 0 to 2, first 1 to 3, second 2 to
    // 4, and third stops at 4 instead of 5. The slots stay as they were, so R(10) now describes a
    // man on second; roles change later, in OnTurnEnd.
    EXPECT_EQ(All(), (std::vector<std::string>{"Wait 2>2", "Wait 3>3", "Wait 4>4 scored", "Wait 4>4 scored"}));

    Again();
    Bases({B::Base1, B::Base3});
    F::OnHomerun();
    EXPECT_EQ(State(11), "Wait 4>4 scored");
    EXPECT_EQ(State(13), "Wait 4>4 scored");
    EXPECT_FALSE(R(11)->GetActor()->model->gameObject()->activeSelf()) << "base runners leave the field";
    // The batter is the exception: his bases go back to 0>0 although his run counts, so base and
    // score flag must not be derived from each other here.
    EXPECT_EQ(State(10), "Wait 0>0 scored") << "the batter is reset for his trot and keeps his run";
}

TEST_F(RunnerRules, RunsWaitForTheBattersReach) {
    Bases({B::Base3});
    Contact(H::HardInfieldGround);
    RunnerAI* batter = R(10);
    RunnerAI* third = R(13);
    batter->SetTargetBase(B::Base1, false);
    batter->SetRunnerState(S::Run, 0.0f, true);
    third->SetCurrentBase(B::BaseH);
    third->SetTargetBase(B::BaseH, true);
    third->SetRunnerState(S::Reach, 0.0f, true);
    // Drops whatever the setup reported, so that the list compared further down holds just the
    // reports made when the run is released.
    reports.reached.clear();

    // The reach itself is valid, yet the run is only noted: the runner goes into the waiting slot
    // for third base and becomes LastScoreRunner, while his score flag stays false.
    EXPECT_TRUE(F::IsValidBaseReach(third));
    EXPECT_FALSE(third->isScore()) << "withheld while the batter is running";
    EXPECT_EQ(offense().GetJudgewaitScoreRunner(3), Role::ePP_RUNNER_3B);
    EXPECT_EQ(info().LastScoreRunner, Role::ePP_RUNNER_3B);

    batter->SetCurrentBase(B::Base1);
    // The batter's arrival settles the waiting run within these calls, without a Step. The slot
    // for third is emptied, and the batter is reported before the runner who scored.
    batter->SetRunnerState(S::Reach, 0.0f, true);
    EXPECT_TRUE(third->isScore());
    EXPECT_EQ(offense().GetJudgewaitScoreRunner(3), Role::ePP_NONE);
    EXPECT_EQ(reports.reached, (std::vector<std::string>{"ePP_BATTER", "ePP_RUNNER_3B"}));

    // A batter out on a fly with two outs: the run never counts.
    Again();
    Bases({B::Base3});
    Contact(H::HardOutfieldFly, 2, HitResult::FlyOut);
    R(13)->SetCurrentBase(B::BaseH);
    // Being at home is not enough: with this result even the reach is refused, so the run is not
    // put on hold but denied.
    EXPECT_FALSE(F::IsValidBaseReach(R(13)));
    EXPECT_FALSE(R(13)->isScore());
}

TEST_F(RunnerRules, ScoreRules) {
    Bases({B::Base3});
    info().SetInning(9);
    info().SetInningType(static_cast<int>(InningType::Bottom));
    play.home = 3;
    play.away = 3;
    EXPECT_TRUE(F::IsValidScore(B::BaseH, false));
    // In the bottom of the ninth a run counts at 3-3, but at 4-3 the home side already leads and a
    // further run is refused.
    play.home = 4;
    EXPECT_FALSE(F::IsValidScore(B::BaseH, false)) << "the game is already over";
    // Puts the home side behind again, so that the refusals below come from the base, the flag or
    // the outs and not from the finished game.
    play.home = 0;
    EXPECT_FALSE(F::IsValidScore(B::Base3, false));
    EXPECT_FALSE(F::IsValidScore(B::BaseH, true));
    info().SetOutCount(3);
    EXPECT_FALSE(F::IsValidScore(B::BaseH, false));
    EXPECT_FALSE(F::IsValidScore(Role::ePP_RUNNER_2B)) << "nobody there";

    struct Case {
        HitResult result;
        bool force, out, infieldFly;
        bool expected;
    };
    // The columns are force, out, infield fly and expected answer. Under Balls the row with force
    // set is valid, while under GroundBall the row with force set is not. The other two GroundBall
    // rows have either out or infield fly set, and both count.
    const Case reach[] = {
        {HitResult::HitByPitch, false, false, false, true}, {HitResult::GroundDouble, false, false, false, true},
        {HitResult::Balls, true, false, false, true},       {HitResult::Balls, false, true, false, false},
        {HitResult::GroundBall, false, true, false, true},  {HitResult::GroundBall, false, false, true, true},
        {HitResult::GroundBall, true, false, false, false},
    };
    for (const Case& c : reach) {
        SCOPED_TRACE(EnumName(c.result));
        info().SetHitResult(c.result);
        // The infield fly is read from the play data and not passed in, so it is rewritten for
        // every row; otherwise the GroundBall row that sets it would leak into the next one.
        info().IsInfieldFly = c.infieldFly;
        EXPECT_EQ(F::CheckVaildBaseReach(c.force, c.out), c.expected);
    }
}

TEST_F(RunnerRules, ForceOutsWithdrawRunsAndCompleteTheWaitList) {
    Bases({B::Base1, B::Base3});
    R(13)->SetCurrentBase(B::BaseH);
    R(13)->SetScore(true);
    // The second argument decides whether the out takes the run away: the same call leaves the
    // credited run alone with false and withdraws it with true.
    F::Verify_NotScore_OnRunnerOut(Role::ePP_RUNNER_1B, false);
    EXPECT_TRUE(R(13)->isScore());
    F::Verify_NotScore_OnRunnerOut(Role::ePP_RUNNER_1B, true);
    EXPECT_FALSE(R(13)->isScore());

    // Third is entered before first, yet the reports below come out as first, then third: the
    // waiting runners are handled in base order, not in the order of entry.
    offense().SetJudgewaitScoreRunner(Role::ePP_RUNNER_3B);
    offense().SetJudgewaitScoreRunner(Role::ePP_RUNNER_1B);
    reports.reached.clear();
    F::Verify_CompleteRunner();
    // Completing the list reports both waiting runners but credits only the one whose current base
    // is home. The slot of the other is emptied as well, so he does not keep waiting for a run.
    EXPECT_TRUE(R(13)->isScore());
    EXPECT_FALSE(R(11)->isScore()) << "not home";
    EXPECT_EQ(reports.reached, (std::vector<std::string>{"ePP_RUNNER_1B", "ePP_RUNNER_3B"}));
    EXPECT_EQ(offense().GetJudgewaitScoreRunner(1), Role::ePP_NONE);

    EXPECT_FALSE(F::IsDoublePlay());
    R(11)->SetOut(true);
    EXPECT_TRUE(F::IsDoublePlay()) << "forced runner out";
}

TEST_F(RunnerRules, TurnEndMovesRunnersIntoTheirNewRoles) {
    Bases({B::Base1, B::Base2});
    RunnerAI* batter = R(10);
    RunnerAI* first = R(11);
    RunnerAI* second = R(12);
    // Current bases decide the new roles: the batter on first takes slot 11, the runner from first
    // now on third takes slot 13, and the one who came home gets none.
    batter->SetCurrentBase(B::Base1);
    batter->SetTargetBase(B::Base1, true);
    first->SetCurrentBase(B::Base3);
    first->SetTargetBase(B::Base3, true);
    second->SetCurrentBase(B::BaseH);
    second->SetTargetBase(B::BaseH, true);
    info().SetOutCount(1);
    F::OnTurnEnd();
    EXPECT_EQ(R(10), nullptr);
    // The same runner objects change slots. The batter enters slot 11 while its old owner moves on
    // to 13, so a change to the order of the moves must not let one overwrite the other.
    EXPECT_EQ(R(11), batter);
    EXPECT_EQ(R(12), nullptr);
    EXPECT_EQ(R(13), first);
    EXPECT_EQ(first->playerRole(), Role::ePP_RUNNER_3B);
    // He has left the slots, so he can be reached only through the pointer taken before the turn
    // ended.
    EXPECT_FALSE(second->GetActor()->model->gameObject()->activeSelf());

    // With three outs nobody changes role.
    Again();
    Bases({B::Base1});
    RunnerAI* out = R(11);
    out->SetTargetBase(B::Base2, true);
    info().SetOutCount(3);
    F::OnTurnEnd();
    EXPECT_EQ(R(11), out);

    struct Case {
        int outs;
        HitResult result;
        bool expected;
    };
    // A strikeout counts as the coming out before the out count has risen: 2 outs plus a strikeout
    // make 3 and change the inning, 1 plus a strikeout make 2 and do not. A ground ball adds
    // nothing to the count.
    const Case inning[] = {{3, HitResult::GroundBall, true}, {2, HitResult::StrikeOut, true},
                           {2, HitResult::GroundBall, false}, {1, HitResult::StrikeOut, false}};
    for (const Case& c : inning) {
        info().SetOutCount(c.outs);
        info().SetHitResult(c.result);
        EXPECT_EQ(F::CheckInningChange(), c.expected) << c.outs << " " << EnumName(c.result);
    }
}

TEST_F(RunnerRules, PitchStartAndThrowEnd) {
    Bases({B::Base1, B::Base2});
    offense().SetTime(3.0f);
    R(11)->SetRunnerState(S::Lead, 0.0f, true);
    // Entering the pitch starts the clock from 0 again and takes the leading runner back to Wait,
    // so times from before this call no longer fit the clock.
    F::OnEnterPitchAndSteal();
    EXPECT_FLOAT_EQ(offense().curTime(), 0.0f);
    EXPECT_EQ(R(11)->currState(), S::Wait);

    // After the pitch: the over-leading runner dives back, a fake second lead stays, the rest return.
    info().SetRunnerOverLead(Role::ePP_RUNNER_2B, true);
    RunnerAI* third = On(Role::ePP_RUNNER_3B, B::Base3, S::Lead);
    // Quick enough to fake, as the runner on first is further down, so his return shows that the
    // base and not the speed decides.
    MoveOf(third).speed = 7.5f;
    info().SetOutCount(1);
    F::OnThrowEnd();
    EXPECT_EQ(R(11)->currState(), S::Returnbase);
    EXPECT_EQ(R(12)->currState(), S::OverLeadReturn);
    EXPECT_EQ(third->currState(), S::Returnbase) << "never a fake lead at third";

    Again();
    Bases({B::Base1});
    MoveOf(R(11)).speed = 7.5f;
    R(11)->SetRunnerState(S::Lead, 0.0f, true);
    F::OnThrowEnd();
    EXPECT_EQ(R(11)->currState(), S::Lead) << "a fake second lead is not called back";

    Again();
    Bases({B::Base1});
    // With three outs the end of the throw no longer sends runners back to their bases but off to
    // the dugout.
    info().SetOutCount(3);
    F::OnThrowEnd();
    EXPECT_EQ(R(11)->currState(), S::MoveDugOut);
    EXPECT_EQ(R(10)->currState(), S::Wait) << "the batter is not sent off by the throw";
}

TEST_F(RunnerRules, StealStartFollowsTheFrontRunner) {
    struct Case {
        const char* name;
        std::vector<Role> stealing;
        bool hold;
        std::vector<std::string> states;  // first, second, third
        std::vector<bool> flags;
    };
    // A runner may steal only if the base ahead of him is being vacated. When second goes and
    // third stays, second's flag is cleared and he merely leads; when third goes alone, the
    // runners behind him just lead.
    const Case cases[] = {
        {"second alone, third not stealing", {Role::ePP_RUNNER_2B}, false, {"Lead", "Lead", "Lead"}, {false, false, false}},
        {"third alone", {Role::ePP_RUNNER_3B}, false, {"Lead", "Lead", "Steal"}, {false, false, true}},
        {"double steal", {Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}, true, {"Lead", "Steal", "Steal"}, {false, true, true}},
        {"triple steal", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}, false,
         {"Steal", "Steal", "Steal"}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Again();
        Bases({B::Base1, B::Base2, B::Base3});
        info().RunnerHoldDelay = 0.4f;
        for (Role r : c.stealing) {
            info().SetIsSteal(r, true);
            info().SetStealDelayTime(r, 0.1f);
        }
        // With hold set, the delay of the front runner stealing from third is replaced by
        // RunnerHoldDelay, 0.4 instead of his own 0.1. Without hold he keeps 0.1.
        F::OnPitcherThrowMotionStart(c.hold);
        EXPECT_EQ((std::vector<std::string>{EnumName(R(11)->currState()), EnumName(R(12)->currState()),
                                            EnumName(R(13)->currState())}),
                  c.states);
        EXPECT_EQ((std::vector<bool>{info().GetIsSteal(Role::ePP_RUNNER_1B), info().GetIsSteal(Role::ePP_RUNNER_2B),
                                     info().GetIsSteal(Role::ePP_RUNNER_3B)}),
                  c.flags);
        if (c.flags[2]) {
            EXPECT_FLOAT_EQ(info().GetStealDelayTime(Role::ePP_RUNNER_3B), c.hold ? 0.4f : 0.1f);
        }
    }
}

TEST_F(RunnerRules, FakeStealGoesBackAtTheDelivery) {
    Bases({B::Base1, B::Base2});
    MoveOf(R(11)).speed = 7.5f;  // quick enough to fake
    F::FakeStealAction();
    // The quick runner ends on his way back and not in a steal, while the runner on second at 6.0
    // is not touched.
    EXPECT_EQ(R(11)->currState(), S::Returnbase);
    EXPECT_EQ(R(12)->currState(), S::Wait);
}

TEST_F(RunnerRules, PickOffHolds) {
    Bases({B::Base1, B::Base2, B::Base3});
    F::OnHold_RunnerSet();
    EXPECT_EQ(R(11)->currState(), S::Lead);
    EXPECT_EQ(R(13)->currState(), S::Lead);

    info().HoldBase = B::Base1;
    info().SetRunnerOverLead(Role::ePP_RUNNER_2B, true);
    F::OnHold_RunnerRun();
    EXPECT_EQ(R(11)->currState(), S::Hold);
    // This is not the 6.0 that Bases gave the mover, so the hold uses a different speed from the
    // one that decides on a fake.
    EXPECT_FLOAT_EQ(info().holdRunnerSpeed, 8.0f) << "not over-leading: his run speed";
    EXPECT_EQ(R(12)->currState(), S::OverLeadReturn);
    EXPECT_EQ(R(13)->currState(), S::Returnbase);

    // The throw got away: runners beyond the held base go on.
    Again();
    Bases({B::Base1, B::Base2});
    info().HoldBase = B::Base1;
    // Bases are compared by number: with 1 held, the runner on second goes to third and the one on
    // first stays.
    F::OnHold_Error();
    EXPECT_EQ(State(12), "Run 2>3");
    EXPECT_EQ(State(11), "Wait 1>1");
    // None counts as 0, so first base now lies beyond the held base and its runner goes as well.
    info().HoldBase = B::None;
    F::OnHold_Error();
    EXPECT_EQ(State(11), "Run 1>2");

    // An over-leading runner's dive back covers the distance less the slide in the return time;
    // without a safe-return chance he takes the slower return.
    info().SetRunnerOverLead(Role::ePP_RUNNER_1B, true);
    const Vector3 from = Utility::GetBasePos(B::Base1) + Vector3{0, 0, 6};
    // The expected speed is built from the same tables the rule reads, so tuning the data does not
    // break the check. The runner stands 6 units from the base, and the slide length comes off
    // that distance.
    const float expected = (6.0f - RunnerMotionConstTBL::GetData(RunnerMotionConstType::HoldSlidingCalibDist)) /
                           DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::OverLeadHoldOutReturnTime);
    EXPECT_FLOAT_EQ(F::CalcHoldReturnRunSpeed(R(11), from, Utility::GetBasePos(B::Base1)), expected);
    EXPECT_FLOAT_EQ(F::CalcHoldReturnRunSpeed(nullptr, from, from), 0.0f);
}

TEST_F(RunnerRules, RunnerQueries) {
    Bases({B::Base1, B::Base3});
    EXPECT_EQ(F::GetBaseRunnerState(), BaseRunnerState::Base1B3B);
    EXPECT_FALSE(F::IsEmptyRunner());
    RunnerAI* batter = R(10);
    RunnerAI* first = R(11);
    RunnerAI* third = R(13);
    batter->SetTargetBase(B::Base1, false);
    batter->SetRunnerState(S::Run, 0.0f, true);
    // From here the batter heads for first, the runner from first heads for second, and the one
    // from third is home with his run. The counts and lookups below all rest on this picture.
    first->SetTargetBase(B::Base2, false);
    first->SetRunnerState(S::Run, 0.0f, true);
    third->SetCurrentBase(B::BaseH);
    third->SetTargetBase(B::BaseH, true);
    third->SetScore(true);
    info().SetHit(true);

    struct Count {
        RunnerCountType type;
        int expected;
    };
    // Normal counts the two base runners, including the one who scored, but not the batter. Alive
    // leaves out the scorer, and the batter brings it back to 2. Running is 1 although batter and
    // first both run, so it too skips the batter.
    const Count counts[] = {{RunnerCountType::normal, 2}, {RunnerCountType::alive, 1},
                            {RunnerCountType::alive_include_batter, 2}, {RunnerCountType::dead, 0},
                            {RunnerCountType::score, 1}, {RunnerCountType::running, 1}};
    for (const Count& c : counts) EXPECT_EQ(F::GetRunnerCount(c.type), c.expected) << EnumName(c.type);
    batter->SetOut(true);
    // The dead count does include the batter, unlike normal and running.
    EXPECT_EQ(F::GetRunnerCount(RunnerCountType::dead), 1);
    batter->SetOut(false);

    // The runner already home no longer counts as the front runner, so the answer is the target of
    // the one from first.
    EXPECT_EQ(F::GetFrontRunnerTargetBase(), B::Base2);
    // The lookup goes by target base, not by the base a runner left: asking for first finds the
    // batter on his way there.
    EXPECT_EQ(F::GetBaseAheadRunner(B::Base1, false), batter);
    EXPECT_EQ(F::GetBaseAheadRunner(B::Base2, false), first);
    EXPECT_EQ(F::GetBaseAheadRunner(B::None, false), nullptr);
    // From his foot point at his run speed.
    EXPECT_FLOAT_EQ(F::GetRunnerRemainTime(B::Base2),
                    Vector3::Distance(first->GetFootStepPos(), Utility::GetBasePos(B::Base2)) / 8.0f);
    // No one is heading for third. The -1 is a marker and not a time, so a caller must test for it
    // before comparing times.
    EXPECT_FLOAT_EQ(F::GetRunnerRemainTime(B::Base3), -1.0f);
    EXPECT_TRUE(F::IsRunnerOut(Role::ePP_RUNNER_2B)) << "an empty slot";
    EXPECT_FALSE(F::IsRunnerOut(Role::ePP_RUNNER_1B));

    EXPECT_FALSE(F::IsRunnerTurnEnd()) << "runners still moving";
    info().SetHitResult(HitResult::BuntOut);
    // This result ends the turn even though the batter and the runner from first are still in Run.
    EXPECT_TRUE(F::IsRunnerTurnEnd());

    EXPECT_FALSE(F::IsNoRunner_NoBlock());
    // Now the runner from first is out and the one from third is home, which leaves the batter to
    // decide the answer.
    first->SetOut(true);
    info().SetStrikeCount(2);
    info().SetHitResult(HitResult::Ball);
    EXPECT_FALSE(F::IsNoRunner_NoBlock());
    // With two strikes on him a further strike makes three and the answer turns true; a ball at
    // the same count leaves it false.
    info().SetHitResult(HitResult::Strike);
    EXPECT_TRUE(F::IsNoRunner_NoBlock());

    struct Index {
        Role role;
        int expected;
    };
    // Batter and runners map to 0 through 3. The two negative answers differ: -2 for no position
    // at all, -1 for a position that is neither batter nor runner.
    const Index indexes[] = {{Role::ePP_NONE, -2}, {Role::ePP_RF, -1}, {Role::ePP_BATTER, 0},
                             {Role::ePP_RUNNER_3B, 3}, {Role::ePP_JUDGE_H, -1}};
    for (const Index& i : indexes) EXPECT_EQ(F::ConvertPositionToRunnerIndex(i.role), i.expected);

    struct Occupancy {
        std::vector<B> bases;
        BaseRunnerState expected;
    };
    const Occupancy occupancy[] = {{{}, BaseRunnerState::None},
                                   {{B::Base2}, BaseRunnerState::Base2B},
                                   {{B::Base1, B::Base2}, BaseRunnerState::Base1B2B},
                                   {{B::Base2, B::Base3}, BaseRunnerState::Base2B3B},
                                   {{B::Base1, B::Base2, B::Base3}, BaseRunnerState::BaseFull}};
    for (const Occupancy& o : occupancy) {
        Again();
        // Runners are placed without Bases, so no batter is added and the first row tests a field
        // with no one on it.
        for (B b : o.bases) On(static_cast<Role>(static_cast<int>(b) + 10), b);
        EXPECT_EQ(F::GetBaseRunnerState(), o.expected);
        EXPECT_EQ(F::IsEmptyRunner(), o.bases.empty());
    }
}

TEST_F(RunnerRules, CloseTagPlayAtHome) {
    RunnerAI* third = On(Role::ePP_RUNNER_3B, B::Base3, S::Run, B::BaseH);
    // A runner who is still accelerating gets no close play, as the end of this test shows, so the
    // rows need a linear move.
    MoveOf(third).currentType = RMoveType::Linear;
    const float s = DDefine::Bang_Bang_Play_Short_Tag_MotionTime;  // 0.333
    const float l = DDefine::Bang_Bang_Play_Long_Tag_MotionTime;
    const float plus = DDefine::Bang_Bang_Play_Plus_Margin;
    const float minus = DDefine::Bang_Bang_Play_Minus_Margin;
    // A throw that leaves the long tag exactly 1 s, so the margins compare exact values.
    const float throwTime = 1.0f - l;
    // Both times are the throw plus the tag motion: the long tag lands at l + (1 - l) = 1 s, the
    // short one at 0.333 + (1 - l).
    const float ts = s + throwTime, tl = 1.0f;
    const std::set<T> shorts{T::Home_Base_Tag_Short_1, T::Home_Base_Tag_Short_2, T::Home_Base_Tag_Short_3};
    const std::set<T> longs{T::Home_Base_Tag_Long_1, T::Home_Base_Tag_Long_2, T::Home_Base_Tag_Long_3};
    const std::set<T> none{T::None};
    std::set<T> either = shorts;
    either.insert(longs.begin(), longs.end());
    struct Case {
        const char* name;
        float remain;
        // The variant is drawn at random, so a row names the set of allowed answers and the check
        // asks for membership.
        const std::set<T>* answers;
    };
    // Remaining times run from late to early arrival. Exactly at the plus margin there is no close
    // play, so that limit is exclusive. A lead over the long tag larger than the minus margin
    // leaves only the short tags, and a very early runner gets none.
    const Case cases[] = {
        {"behind a long tag within the margin", tl + plus - 0.05f, &longs},
        {"behind a long tag at the margin", tl + plus, &none},
        {"between the tags", (ts + tl) / 2.0f, &shorts},
        {"ahead of both, both within the margin", ts - 0.01f, &either},
        {"ahead of the long tag by more than the margin", tl - minus - 0.01f, &shorts},
        {"far ahead of both", 0.1f, &none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveOf(third).remain = c.remain;
        RunnerAI* toHome = nullptr;
        EXPECT_EQ(c.answers->count(F::IsBangBangPlayAtHomeTag(B::BaseH, false, throwTime, toHome)), 1u);
        // The runner is handed back even in the rows that answer None, so a non-null runner does
        // not mean a close play.
        EXPECT_EQ(toHome, third);
    }
    // The same seed replays the same answers.
    MoveOf(third).remain = ts - 0.01f;
    const auto draw = [&] {
        std::vector<T> out;
        RunnerAI* toHome = nullptr;
        for (int i = 0; i < 8; ++i) out.push_back(F::IsBangBangPlayAtHomeTag(B::BaseH, false, throwTime, toHome));
        return out;
    };
    Engine::Random::InitState(11);
    const auto first = draw();
    Engine::Random::InitState(11);
    EXPECT_EQ(draw(), first);
    // Guards the comparison above: if all eight draws were equal, matching sequences would prove
    // nothing about the seed.
    EXPECT_GT(std::set<T>(first.begin(), first.end()).size(), 1u);

    // Starts out non-null, so the null check shows that the call clears the pointer instead of
    // leaving the old runner in it.
    RunnerAI* toHome = third;
    EXPECT_EQ(F::IsBangBangPlayAtHomeTag(B::BaseH, true, 0.0f, toHome), T::None) << "wide throw";
    EXPECT_EQ(toHome, nullptr);
    EXPECT_EQ(F::IsBangBangPlayAtHomeTag(B::Base3, false, 0.0f, toHome), T::None);
    MoveOf(third).currentType = RMoveType::Accel;
    EXPECT_EQ(F::IsBangBangPlayAtHomeTag(B::BaseH, false, 0.0f, toHome), T::None) << "still accelerating";
}

TEST_F(RunnerRules, FielderTurnTimings) {
    // The pitcher's delay needs both inputs: his position with 31 gets the ordinary delay, and so
    // does a shortstop with 1.
    EXPECT_FLOAT_EQ(F::GetRunStartRotateDelay(Role::ePP_P, 1), DDefine::Pitcher_Run_Rotate_Delay);
    EXPECT_FLOAT_EQ(F::GetRunStartRotateDelay(Role::ePP_P, 31), DDefine::Run_Rotate_Delay);
    EXPECT_FLOAT_EQ(F::GetRunStartRotateDelay(Role::ePP_SS, 1), DDefine::Run_Rotate_Delay);
    // The duration goes by the number alone, without a position, and neighbouring numbers differ:
    // 134 gives the pitcher's value, 135 the ordinary one.
    EXPECT_FLOAT_EQ(F::GetRunStartRotateDuration(32), DDefine::Fast_Run_Rotate_Duration);
    EXPECT_FLOAT_EQ(F::GetRunStartRotateDuration(134), DDefine::Pitcher_Run_Rotate_Duration);
    EXPECT_FLOAT_EQ(F::GetRunStartRotateDuration(135), DDefine::Run_Rotate_Duration);
}

TEST_F(RunnerRules, ThrowReactionOfTheRunnerHeadingThere) {
    Bases({B::Base1});
    RunnerAI* first = R(11);
    first->SetTargetBase(B::Base2, false);
    first->SetRunnerState(S::Run, 0.0f, true);
    // Set by hand so that the check below can show the batter is left alone: he is not heading for
    // second, the base thrown to.
    R(10)->SetEnableRun(true);
    F::SetRunnerMotionOnThrow(B::Base2);
    EXPECT_FALSE(first->isEnableRun());
    EXPECT_TRUE(R(10)->isEnableRun());
    info().HoldBase = B::Base2;
    // The first throw cleared the flag, so it has to be set again before the pick-off case can
    // show that it survives.
    first->SetEnableRun(true);
    F::SetRunnerMotionOnThrow(B::Base2);
    EXPECT_TRUE(first->isEnableRun()) << "a pick-off throw to that base";
}

}  // namespace

}  // namespace RunnerRulesTestLocal
