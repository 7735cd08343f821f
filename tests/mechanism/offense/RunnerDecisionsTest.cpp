/*
 * Places runners and a batter on a field, feeds the offense a batted ball, a catch result or a
 * pitch that got away, and checks where each runner heads next. A scene is built first: runners
 * are placed, the contact is described, a catch may be planned, and only then is the rule called,
 * through offense() or directly through RunnerAIFunc. Outcomes are compared as short strings for
 * the pending decision and for a runner's state and target. Tests with several scenes call Again
 * between them and place the runners anew.
 */
#include "tests/mechanism/offense/RunnerRulesFixture.h"

namespace RunnerDecisionsTestLocal {

namespace {

using namespace OffenseTest;
using S = RunnerState;
using Role = E_PLAYER_POSITION;
using B = MBaseType;
using H = HITBALL_CATCH_TYPE;
using D = RunnerDecisionType;
using RF = RunnerAIFunc;

// The runner pointers are null until Corners or a test sets them. They are set again after each
// Again, before anything reads them.
class RunnerDecisions : public RunnerRulesFixture {
protected:
    // Runners on first and third and a batter in the box.
    void Corners() {
        batter = On(Role::ePP_BATTER, B::None);
        first = On(Role::ePP_RUNNER_1B, B::Base1);
        third = On(Role::ePP_RUNNER_3B, B::Base3);
        // Not quick enough for a fake second lead.
        MoveOf(first).speed = MoveOf(third).speed = 6.0f;
    }
    std::string Decision() const {
        if (!offense().decisionSetup()) return "none";
        return EnumName(offense().decisionType()) + "@" + F(offense().decisionTime());
    }
    // The base after the arrow is the target, not where the runner stands: "Returnbase>Base1" is
    // the runner from first going back, "Run>Base2" the same man going on.
    static std::string Runner(const RunnerAI* r) { return EnumName(r->currState()) + ">" + EnumName(r->targetBase()); }

    RunnerAI* batter = nullptr;
    RunnerAI* first = nullptr;
    RunnerAI* third = nullptr;
};

TEST_F(RunnerDecisions, ContactByCatchClass) {
    struct Case {
        const char* name;
        H type;
        int outs;
        float catchTime;  // planned and remaining; < 0 for no plan
        std::string decision;
        std::string first, third;
        bool catchHold, tagup, batterWaits;
    };
    // The ball needs 0.3 s for the expected-hit distance; a throw home beats the runner on third.
    const Case cases[] = {
        {"infield fly", H::EasyInfieldFly, 0, 0.8f, "CatchTime@0.8", "Returnbase>Base1", "Returnbase>Base3", true, true,
         true},
        {"infield fly caught as fast as a liner", H::HardInfieldFly, 0, 0.5f, "CatchTime@0.5", "Turn>Base1", "Turn>Base3",
         true, true, true},
        {"line drive", H::InfieldLineDrive, 1, 0.4f, "CatchTime@0.4", "Turn>Base1", "Turn>Base3", true, false, true},
        {"infield fly with two outs", H::EasyInfieldFly, 2, 0.8f, "none", "Run>Base2", "Run>BaseH", false, false, true},
        {"line drive with two outs", H::InfieldLineDrive, 2, 0.4f, "none", "Run>Base2", "Run>BaseH", false, false, true},
        {"grounder", H::EasyInfieldGround, 0, 1.2f, "CatchTime@1.2", "Run>Base2", "Returnbase>Base3", false, false, false},
        {"grounder with two outs", H::HardInfieldGround, 2, 1.2f, "CatchTime@1.2", "Run>Base2", "Run>BaseH", false, false,
         false},
        {"infield hit", H::InfieldGroundHit, 0, 1.2f, "none", "Run>Base2", "Run>BaseH", false, false, false},
        {"short outfield fly", H::EasyOutfieldFly_Short, 0, 2.0f, "BallDistTime@0.3", "HalfWay>Base2", "TagUp>Base3", true,
         true, true},
        {"outfield fly caught at once", H::HardOutfieldFly, 1, 0.05f, "CatchTime@0.25", "HalfWay>Base2", "TagUp>Base3",
         true, true, true},
        {"outfield fly at the boundary", H::EasyOutfieldFly_Long, 0, 0.1f, "BallDistTime@0.3", "HalfWay>Base2",
         "TagUp>Base3", true, true, true},
        {"outfield fly, no catch plan", H::EasyOutfieldFly_Long, 0, -1.0f, "BallDistTime@0.3", "HalfWay>Base2",
         "TagUp>Base3", true, true, true},
        {"outfield fly, two outs", H::HardOutfieldFly, 2, 2.0f, "none", "Run>Base2", "Run>BaseH", false, false, true},
        {"outfield hit", H::OutfieldHit_Long, 0, 2.0f, "BallDistTime@0.3", "Run>Base2", "Run>BaseH", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Again();
        Corners();
        // The time for home shows in the grounder rows: with none out the runner on third goes
        // back, with two outs he runs anyway.
        defense->SetTime(B::BaseH, 1.0f);
        // Set beforehand, so that a false in the table proves the call cleared it. It stays set
        // for flies and liners, even with two outs, and is cleared for grounders and hits.
        batter->SetJudgeResultWait(true);
        Contact(c.type, c.outs);
        // The comparison relies on the order of the enumerators: values up to HardOutfieldFly pass
        // true. A new catch class put in the wrong place would change the plan for its row. A
        // negative time skips the plan altogether.
        if (c.catchTime >= 0.0f) PlanCatch(c.catchTime, c.type <= H::HardOutfieldFly, c.catchTime);
        offense().OnHitRunnerState(false);
        EXPECT_EQ(Decision(), c.decision);
        EXPECT_EQ(Runner(first), c.first);
        EXPECT_EQ(Runner(third), c.third);
        EXPECT_EQ(offense().isCatchHold(), c.catchHold);
        // The catch hold and the tag-up scene are separate flags: the line drive with one out sets
        // the hold alone.
        EXPECT_EQ(offense().isTagupScene(), c.tagup);
        EXPECT_EQ(batter->isJudgeResultWait(), c.batterWaits);
    }
}

TEST_F(RunnerDecisions, HomeRunsAndFouls) {
    Corners();
    Contact(H::HomeRun, 0, HitResult::Homerun);
    info().SetHitDistance(131.0f);
    offense().OnHitRunnerState(false);
    EXPECT_EQ(Decision(), "none") << "a big home run is settled at contact";
    EXPECT_EQ(Runner(first), "Run>Base2");
    EXPECT_EQ(Runner(third), "Run>BaseH");

    Again();
    Corners();
    Contact(H::HomeRun, 0, HitResult::Homerun);
    // At 120 the runners are not sent at contact as they are at 131. The runner on first waits
    // while a decision stands at 2.5 s.
    info().SetHitDistance(120.0f);
    offense().OnHitRunnerState(false);
    EXPECT_EQ(Decision(), "BallDistTime@2.5") << "at the home-run distance";
    EXPECT_EQ(Runner(first), "Wait>Base1");
    // The cap of 200 steps keeps a decision that never fires from hanging the test; the check for
    // "none" below then fails instead.
    for (int i = 0; i < 200 && offense().decisionSetup(); ++i) Step();
    EXPECT_EQ(Decision(), "none");
    EXPECT_GT(offense().curTime(), 2.5f);
    EXPECT_EQ(Runner(first), "Run>Base2") << "the decision sends on whoever still stands on his base";
    EXPECT_EQ(Runner(third), "Run>BaseH");

    // A foul not caught on the fly: everybody back, a stealing runner stops.
    Again();
    Corners();
    info().SetIsSteal(Role::ePP_RUNNER_1B, true);
    // The steal has already moved his target to second, so the Base1 expected below shows that the
    // foul turned it back.
    first->SetTargetBase(B::Base2, false);
    first->SetRunnerState(S::Steal, 0.0f, false);
    Contact(H::EasyInfieldFly);
    info().SetFoul(true);
    // The foul is told twice, by the flag on info and by this argument. With no catch planned, no
    // decision is stored.
    offense().OnHitRunnerState(true);
    EXPECT_EQ(Runner(first), "MoveStop>Base1");
    EXPECT_EQ(Runner(third), "Returnbase>Base3");
    EXPECT_TRUE(batter->isJudgeResultWait()) << "a fly-class foul waits for the ruling";
    EXPECT_EQ(Decision(), "none");

    // A foul fly with a catch plan waits for the catch, the runners going back.
    Again();
    Corners();
    Contact(H::EasyInfieldFly);
    info().SetFoul(true);
    PlanCatch(1.5f, true, 1.5f);
    offense().OnHitRunnerState(true);
    EXPECT_EQ(Decision(), "CatchTime@1.5");
    EXPECT_EQ(Runner(first), "Wait>Base1") << "already bound for his base";
    // He never left first, so his state stays Wait and only this flag shows that the order to
    // return reached him.
    EXPECT_TRUE(first->isMustReturn());
}

TEST_F(RunnerDecisions, StealingRunnerIsSentOnAtContact) {
    Corners();
    info().SetHit(false);
    info().SetIsSteal(Role::ePP_RUNNER_1B, true);
    first->SetRunnerState(S::Steal, 0.0f, false);
    // The scene needs a Run already queued behind the steal when the ball is hit. ASSERT ends the
    // test here if it is missing, since the later checks would then prove something else.
    ASSERT_EQ(first->stateList()->Count(), 3) << "Wait, Steal and the queued Run";
    Contact(H::InfieldGroundHit);
    offense().OnHitRunnerState(false);
    EXPECT_EQ(Runner(first), "Run>Base2");
    EXPECT_FALSE(info().IsStealState()) << "contact clears the steal flags";
}

TEST_F(RunnerDecisions, BallDistanceDecisionOnAFly) {
    Corners();
    // Corners leaves second base empty, so this runner is added by the test and kept in a local.
    RunnerAI* second = On(Role::ePP_RUNNER_2B, B::Base2);
    Contact(H::EasyOutfieldFly_Short);
    // First has reached third, two bases past his own; second has reached third too.
    first->SetCurrentBase(B::Base3);
    first->SetTargetBase(B::BaseH, true);
    first->SetRunnerState(S::Run, 0.0f, true);
    second->SetCurrentBase(B::Base3);
    second->SetTargetBase(B::BaseH, true);
    second->SetRunnerState(S::Run, 0.0f, true);
    third->SetRunnerState(S::HalfWay, 0.0f, true);
    defense->catchRemain = 0.7f;
    // Called directly, so the scene need not be stepped until the decision time.
    RF::OnExpectRunnerState();
    // Both men stand on third, but the distance from their own base differs: 3 - 1 = 2 bases makes
    // the first one out, 3 - 2 = 1 only turns the second one back.
    EXPECT_TRUE(first->isOut());
    EXPECT_EQ(Runner(second), "Turn>Base2") << "turned back";
    EXPECT_EQ(second->reserveBase(), B::Base2);
    EXPECT_EQ(Runner(third), "HalfWayReturn>Base3");
    EXPECT_TRUE(first->isJudgeResultWait() && second->isJudgeResultWait() && third->isJudgeResultWait());
    EXPECT_TRUE(offense().isCatchHold());
    EXPECT_EQ(Decision(), "CatchTime@0.7");

    // With two outs everybody still on his base goes.
    Again();
    Corners();
    Contact(H::EasyOutfieldFly_Short, 2);
    RF::OnExpectRunnerState();
    EXPECT_EQ(Runner(first), "Run>Base2");
    EXPECT_EQ(Decision(), "none");

    // On a hit the holds are lifted.
    Again();
    Corners();
    Contact(H::OutfieldHit_Short);
    // All three holds are put on by hand, so the checks below prove that the call lifted them and
    // not that they were never set.
    offense().SetTagupScene(true);
    offense().SetCatchHold(true);
    offense().SetEnableRun(false, Role::ePP_NONE);
    RF::OnExpectRunnerState();
    EXPECT_FALSE(offense().isTagupScene() || offense().isCatchHold());
    EXPECT_TRUE(first->isEnableRun());
    EXPECT_EQ(Runner(first), "Run>Base2");
}

TEST_F(RunnerDecisions, CatchDecisionOnAnOutfieldFly) {
    Corners();
    RunnerAI* second = On(Role::ePP_RUNNER_2B, B::Base2);
    Contact(H::HardOutfieldFly);
    third->SetRunnerState(S::TagUp, 0.0f, true);
    second->SetRunnerState(S::HalfWay, 0.0f, true);
    first->SetCurrentBase(B::Base3);  // two bases past his own
    first->SetRunnerState(S::Run, 0.0f, true);
    // The argument says whether the ball was caught. Each runner is answered by the state he was
    // put in: the one tagging up goes, the one halfway returns.
    RF::OnCatchRunnerState(true);
    EXPECT_EQ(Runner(third), "Run>BaseH") << "tags and goes: the defence is slow";
    EXPECT_FALSE(third->isJudgeResultWait());
    EXPECT_EQ(Runner(second), "HalfWayReturn>Base2");
    EXPECT_TRUE(first->isOut());
    EXPECT_TRUE(first->isMustReturn());

    // Dropped: the ground-ball check decides.
    Again();
    Corners();
    Contact(H::HardOutfieldFly);
    first->SetRunnerState(S::HalfWay, 0.0f, true);
    // With a time of zero at home the runner on third has no chance and stays. The one on first
    // has no such choice, because the batter needs his base.
    defense->SetTime(B::BaseH, 0.0f);
    RF::OnCatchRunnerState(false);
    EXPECT_EQ(Runner(first), "Run>Base2") << "forced";
    EXPECT_EQ(Runner(third), "Wait>Base3") << "no chance at home: stays";
}

TEST_F(RunnerDecisions, CatchDecisionOnInfieldBallsAndHits) {
    Corners();
    Contact(H::EasyInfieldFly);
    first->SetRunnerState(S::HalfWay, 0.0f, true);
    RF::OnCatchRunnerState(true);
    EXPECT_EQ(Runner(first), "HalfWayReturn>Base1");
    EXPECT_EQ(Runner(third), "Wait>Base3");

    Again();
    Corners();
    Contact(H::EasyInfieldGround);
    defense->SetTime(B::BaseH, 0.0f);
    RF::OnCatchRunnerState(false);
    EXPECT_EQ(Runner(first), "Run>Base2") << "a fumble sends the forced runner on";
    EXPECT_EQ(Runner(third), "Wait>Base3");

    Again();
    Corners();
    Contact(H::OutfieldHit_Short);
    batter->SetTargetBase(B::Base1, false);
    batter->SetRunnerState(S::Run, 0.0f, true);
    // The argument is true as for the caught fly, but the ball is a hit, so nobody is sent back.
    RF::OnCatchRunnerState(true);
    EXPECT_EQ(Runner(first), "Run>Base2");
    EXPECT_EQ(Runner(third), "Run>BaseH");
    EXPECT_EQ(Runner(batter), "Run>Base1");
}

TEST_F(RunnerDecisions, FailedCatchWithTwoOutsSendsTheBatterOn) {
    batter = On(Role::ePP_BATTER, B::Base1, S::Reach);
    Contact(H::EasyInfieldFly, 2);
    offense().OnHitRunnerState(false);  // stores two outs
    ASSERT_EQ(offense().currOutCount(), 2);
    batter->SetJudgeResultWait(true);
    // The result is dropped on purpose: the exact comparison below must see only what the failed
    // catch writes.
    TakeJournal();
    RF::OnCatchRunnerState(false);
    EXPECT_FALSE(batter->isJudgeResultWait());
    EXPECT_EQ(batter->targetBase(), B::Base2);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"motion.ClearReserveMotion(false)"}));
    // The list must match exactly, so a second report for the same batter would fail too.
    EXPECT_EQ(reports.reached, (std::vector<std::string>{"ePP_BATTER"}));

    // Not for a user who runs his own batter.
    Again();
    batter = On(Role::ePP_BATTER, B::Base1, S::Reach);
    Contact(H::EasyInfieldFly, 2);
    offense().OnHitRunnerState(false);
    // Under Player control the batter's target stays at first, where the scene above moved it to
    // second.
    info().SetOffenseControlType(MControlType::Player);
    RF::OnCatchRunnerState(false);
    EXPECT_EQ(batter->targetBase(), B::Base1);
}

TEST_F(RunnerDecisions, WildPitchAndDroppedThirdStrike) {
    Corners();
    // There is no contact in this scene; the pitch is marked only by its catch class, and both
    // runners move up one base.
    info().SetHit(false);
    info().SetHitBallCatchType(H::WildPitch, H::WildPitch);
    offense().OnWildPitchRunnerState();
    EXPECT_EQ(Runner(third), "Run>BaseH");
    EXPECT_EQ(Runner(first), "Run>Base2");

    Again();
    Corners();
    info().SetOutCount(2);
    batter->SetTargetBase(B::Base1, false);
    batter->SetRunnerState(S::Run, 0.0f, true);
    // The batter running to first forces the man there to second. Second was empty, so the force
    // ends there and the runner on third may stay.
    offense().OnNotOutRunnerState();
    EXPECT_EQ(Runner(first), "Run>Base2") << "forced by the batter";
    EXPECT_EQ(Runner(third), "Wait>Base3");
}

}  // namespace

}  // namespace RunnerDecisionsTestLocal
