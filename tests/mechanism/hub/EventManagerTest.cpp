#include "mechanism/actors/ActorGraphic.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Option.h"
#include "tests/mechanism/MechanismFixture.h"

#include "engine/object/Transform.h"

#include <functional>

namespace MechanismTest {

namespace EventManagerTestLocal {

namespace {

using D = DEFENSE_EVENT_TYPE;
using O = OFFENSE_EVENT_TYPE;
using J = JUDGE_EVENT_TYPE;
using S = std::vector<std::string>;
using Role = E_PLAYER_POSITION;

class Events : public MechanismFixture {
protected:
    EventManager& events() { return *Instance::EVENT_MANAGER(); }
    InfoContainer& info() { return *Instance::INFO_CONTAINER(); }
};

TEST_F(Events, DefenseRowsCallTheirHandlers) {
    struct Case {
        D event;
        int param;
        S calls;
    };
    // A parameter of -1 stands for an event sent without one. Where the parameter names a base, it
    // can decide whether a call is made: HoldBase with 2 adds a throw to Base2 but with 4 does
    // not, and DefenseBase maps 5 to Relay and drops 6. The final row casts a number outside the
    // handled events and expects silence.
    const Case cases[] = {
        {D::None, -1, {}},
        {D::Setup, -1, {"judge.Initialize", "defense.SetupDefensePlayer"}},
        {D::Clear, -1, {}},
        {D::Reset, -1, {"defense.Reset"}},
        {D::SetFormation, -1, {"defense.SetFormationShift(7,false)"}},
        {D::Catcher_Camera_Parts_Set, 1, {}},
        {D::PitcherThrowWait, -1, {"defense.OnEnterThrowWait(false)"}},
        {D::HoldBase, 2, {"defense.OnHold_Event", "defense.OnHold_Throw(Base2)"}},
        {D::HoldBase, 4, {"defense.OnHold_Event"}},
        {D::Ready2Hit, -1, {"defense.OnEnterThrowWait(true)"}},
        {D::PitcherThrowMotionStart, -1, {"defense.OnEnterThrowStart(1.500000)"}},
        {D::PitcherThrowBall, -1, {}},
        {D::PitcherHoldMotionStart, -1, {}},
        {D::PitcherThrowEnd, -1, {"defense.AttachBall(ePP_C,Glove)"}},
        {D::RunnerSteal, -1, {"defense.OnSteal"}},
        {D::Pitching_Catcher_Catch_Ready, -1, {"defense.OnCatcherCatchSetup"}},
        {D::Pitching_Catcher_Return, 3, {"defense.OnCatcherReturnBall(3)"}},
        {D::StrikeOut, -1, {"defense.OnStrikeOut"}},
        {D::WildPitch, -1, {"defense.OnWildPitch"}},
        {D::Hit, -1, {"defense.OnHit"}},
        {D::Hit_Defense_Setup, -1, {"defense.OnHitDefenseSetup"}},
        {D::HitRewind, -1, {"defense.OnRewind(Timing_Ball_Hit)"}},
        {D::RunnerRun, 2, {"defense.OnRunnerRun(2)"}},
        {D::RunnerArrive, 3, {"defense.OnRunnerArrive(3)"}},
        {D::HomeRun, -1, {"defense.OnHomeRun"}},
        {D::DefenseBase, 5, {"defense.OnBaseButton(Relay)"}},
        {D::DefenseBase, 1, {"defense.OnBaseButton(Base1)"}},
        {D::DefenseBase, 6, {}},
        {D::Update, -1, {"defense.DUpdate(false)"}},
        {D::FixedUpdate, -1, {"defense.DUpdate(true)"}},
        {D::Hit_Pitcher_Reaction, -1, {"formation.OnEvent(30)"}},
        {D::NotOut_Blocked, -1, {"defense.OnNotOut_Blocked"}},
        {D::NotOut_WildPitch, -1, {"defense.OnNotOut_WildPitch"}},
        {static_cast<D>(30), -1, {}},
    };
    // This is the 7 expected in the SetFormationShift call.
    info().SetFormationID(7);
    // PitcherThrowMotionStart passes on the third value, 1.5. Three different values make a wrong
    // index visible.
    events().SetEventParamterVector({0.1f, 0.8f, 1.5f});
    for (const Case& c : cases) {
        events().OnEvent_Defense(c.event, c.param);
        EXPECT_EQ(TakeJournal(), c.calls) << EnumName(c.event) << " " << c.param;
    }
}

TEST_F(Events, HitSetupRunsTheRewindAtOnceOnlyWithoutARewindToWaitFor) {
    struct Case {
        bool foul, disableRewind;
        S calls;
    };
    // Setup alone is expected when a rewind will follow later and trigger OnRewind itself. A foul
    // or a disabled rewind leaves nothing to wait for, so OnRewind must run straight after the
    // setup.
    const Case cases[] = {
        {false, false, {"defense.OnHitDefenseSetup"}},
        {true, false, {"defense.OnHitDefenseSetup", "defense.OnRewind(Timing_Ball_Hit)"}},
        {false, true, {"defense.OnHitDefenseSetup", "defense.OnRewind(Timing_Ball_Hit)"}},
    };
    for (const Case& c : cases) {
        // Both conditions are written on each pass, so the foul of the second row is gone again in
        // the third.
        info().SetFoul(c.foul);
        Instance::OPTION()->AddFlag(Option::Flag::Disable_HitRewind, c.disableRewind);
        events().OnEvent_Defense(D::Hit_Defense_Setup, -1);
        EXPECT_EQ(TakeJournal(), c.calls);
    }
}

TEST_F(Events, PitchEndAttachesOnlyAPitchAndBuntOutWithTwoOutsEndsTheInning) {
    // With this ball type the throw end leaves no entry, whereas the table test expects AttachBall
    // for the fixture's default ball.
    ball->type = 2;
    events().OnEvent_Defense(D::PitcherThrowEnd, -1);
    info().SetHitResult(HitResult::BuntOut);
    info().SetOutCount(1);
    events().OnEvent_Defense(D::Hit_Pitcher_Reaction, -1);
    info().SetOutCount(2);
    events().OnEvent_Defense(D::Hit_Pitcher_Reaction, -1);
    // The first entry belongs to the bunt out with one out, the other two to the one with two
    // outs. Event 25 follows event 30 and must not replace it.
    EXPECT_EQ(TakeJournal(), (S{"formation.OnEvent(30)", "formation.OnEvent(30)", "formation.OnEvent(25)"}));
}

// Notes the graphic calls that matter to the fielder test and swallows the others, so they do not
// clutter the journal. One instance serves both actors, so an entry does not tell which actor
// caused it.
class RecordingGraphic : public ActorGraphic {
public:
    void RepositionFootStep(bool f) override { Note("graphic.RepositionFootStep(" + B(f) + ")"); }
    void SwitchPartsRole(E_PLAYER_POSITION) override {}
    void SwitchBatter2RunnerParts() override {}
    void ActiveCacherParts_Camera(bool a) override { Note("graphic.CatcherParts(" + B(a) + ")"); }
    // No expected list contains this entry, so putting a runner's helmet on a fielder makes the
    // comparison fail.
    void ActiveRunnerHelmet(bool) override { Note("graphic.Helmet"); }
    void ActiveCatcherHelmet(bool) override {}
    void ActiveDefenderCap(bool) override { Note("graphic.Cap"); }
    void ActiveHair(bool) override {}
};

TEST_F(Events, FielderEventsReachTheFieldersActors) {
    RecordingGraphic graphic;
    Actor* catcher = Player(2, Role::ePP_C, Model("c"));
    Actor* second = Player(4, Role::ePP_2B, Model("2b"));
    catcher->SetActorGraphic(&graphic);
    second->SetActorGraphic(&graphic);
    // Faces him away from home plate first; otherwise the check after Reset could pass without any
    // turn.
    second->model->gameObject()->transform()->LookAt(Vector3{100, 0, 36});

    events().OnEvent_Defense(D::Catcher_Camera_Parts_Set, 1);
    events().OnEvent_Defense(D::Catcher_Camera_Parts_Set, 0);
    events().OnEvent_Defense(D::Reset, -1);
    // Two fielders give two foot-step entries but a single cap entry. The fielders are handled
    // before defense.Reset is called.
    EXPECT_EQ(TakeJournal(), (S{"graphic.CatcherParts(true)", "graphic.CatcherParts(false)",
                                "graphic.RepositionFootStep(true)", "graphic.RepositionFootStep(true)",
                                "graphic.Cap", "defense.Reset"}));
    // Reset turned the second baseman toward home plate.
    const Vector3 toHome = (Vector3{} - second->model->GetPosition());
    // The height is removed before normalizing, so the fielder is expected to turn on the level
    // and not tilt toward the plate.
    EXPECT_EQ(second->model->gameObject()->transform()->forward(), (Vector3{toHome.x, 0, toHome.z}.normalized()));

    // The table test sees no handler call for Clear; its effect shows here, where both models
    // become inactive.
    events().OnEvent_Defense(D::Clear, -1);
    EXPECT_FALSE(catcher->model->gameObject()->activeSelf());
    EXPECT_FALSE(second->model->gameObject()->activeSelf());
}

TEST_F(Events, OffenseRowsCallTheirHandlers) {
    FakeRunner runner;
    Actor runnerActor;
    runnerActor.SetPlayerPosition(Role::ePP_RUNNER_2B);
    runner.Initialize(runnerActor);
    offense->SetRunner(runner);
    // Throws away whatever the preparation wrote, so the first row starts with an empty journal.
    TakeJournal();
    struct Case {
        O event;
        int param;
        S calls;
    };
    // There is one runner, on second, whose role has the number 12. Out and safe events with 12
    // reach him, while 10, 11 and 13 find nobody and stay silent. Some parameters act as switches:
    // Reset passes false just for 0 and true for -1 and 1, and TurnEnd reacts to 0 but not to 1.
    const Case cases[] = {
        {O::None, -1, {}},
        {O::Reset, 0, {"offense.Reset(false)"}},
        {O::Reset, -1, {"offense.Reset(true)"}},
        {O::Reset, 1, {"offense.Reset(true)"}},
        {O::EnterPitchAndSteal, 4, {"play.OnEnterPitchAndSteal"}},
        {O::CalcRunnerLead, -1, {"play.SetAILeadPosition(1)", "play.SetAILeadPosition(2)", "play.SetAILeadPosition(3)"}},
        {O::PitcherThrowMotionStart, -1, {"play.OnPitcherThrowMotionStart(false)"}},
        {O::PitcherThrowMotionStart, 1, {"play.OnPitcherThrowMotionStart(true)"}},
        {O::EnterThrow, -1, {"play.SetBatterHitStep(ready,false)", "play.FakeStealAction"}},
        {O::RunnerWait, 11, {}},
        {O::Pitching_End, -1, {}},
        {O::BatterWait, -1, {"play.SetBatterHitStep(wait,false)"}},
        {O::PressBunt, -1, {"offense.OnBunt(true)"}},
        {O::ReleaseBunt, -1, {"offense.OnBunt(false)"}},
        {O::BatterHitCancel, -1, {"play.SetBatterHitStep(cancel,false)"}},
        {O::WildPitch, -1, {"offense.OnWildPitchRunnerState", "play.SetBatterOnWildPitch"}},
        {O::BaseOnBalls, -1, {"play.OnBaseOnBalls"}},
        {O::HitByPitch, -1, {"play.OnHitByPitch"}},
        {O::ThrowEnd, -1, {"play.OnThrowEnd"}},
        {O::BatterHit, -1, {"play.SetBatterHitStep(hit,false)"}},
        {O::HitRewind, -1, {"offense.OnRewind"}},
        {O::ChangeBatter2Runner, -1, {"play.SwitchBatterToRunnerParts"}},
        {O::OnBaseOut, 12, {"offense.OnOut(ePP_RUNNER_2B,false)"}},
        {O::OnBaseOut, 13, {}},
        {O::OnBaseSafe, 12, {"offense.OnSafe(ePP_RUNNER_2B)"}},
        {O::OnBaseSafe, 11, {}},
        {O::HomeRun, -1, {"play.OnHomerun"}},
        {O::GroundDouble, -1, {"play.OnGroundDouble"}},
        {O::Update, -1, {"offense.OUpdate(false)"}},
        {O::FixedUpdate, -1, {"offense.OUpdate(true)"}},
        {O::ClearRunner, -1, {"offense.ClearRunner(false)"}},
        {O::ClearRunner, 1, {"offense.ClearRunner(true)"}},
        {O::DeactiveRunner, -1, {"offense.DeactiveRunner"}},
        {O::TurnEnd, 0, {"play.OnTurnEnd"}},
        {O::TurnEnd, 1, {}},
        {O::ChangeInning, -1, {"play.ReactiveCapAndHelmet", "play.OnDugOutMove(true)"}},
        {O::StrikeOut, -1, {}},
        {O::OnFlyOut, 12, {"offense.OnOut(ePP_RUNNER_2B,true)"}},
        {O::OnFlyOut, 10, {}},
        {O::NotOut, -1, {"offense.OnNotOutRunnerState", "play.SetBatterNotOut"}},
        {static_cast<O>(33), -1, {}},
    };
    for (const Case& c : cases) {
        events().OnEvent_Offense(c.event, c.param);
        EXPECT_EQ(TakeJournal(), c.calls) << EnumName(c.event) << " " << c.param;
    }
    // The 4 came in with EnterPitchAndSteal, and none of the later rows may overwrite it.
    EXPECT_EQ(info().LastBatterOrder, 4);
}

TEST_F(Events, BatterStepsGiveWayToStealsAndWildPitches) {
    // The steal and the wild pitch are switched on and off one after the other, so the events see
    // a steal, then both, then the wild pitch alone, then neither.
    info().SetIsSteal(StealType::Base1ToBase2, true);
    events().OnEvent_Offense(O::BatterHitCancel, -1);
    events().OnEvent_Offense(O::ThrowEnd, -1);
    info().SetHitBallCatchType(HITBALL_CATCH_TYPE::WildPitch, HITBALL_CATCH_TYPE::None);
    events().OnEvent_Offense(O::ThrowEnd, -1);
    info().ResetStealInfo();
    events().OnEvent_Offense(O::BatterHitCancel, -1);
    info().SetHitBallCatchType(HITBALL_CATCH_TYPE::None, HITBALL_CATCH_TYPE::None);
    events().OnEvent_Offense(O::BatterHitCancel, -1);
    // BatterHitCancel is sent three times but the cancel step appears once, at the end, when
    // neither a steal nor a wild pitch is left. OnThrowEnd appears for both throw ends, so those
    // conditions do not suppress it.
    EXPECT_EQ(TakeJournal(), (S{"play.SetBatterOnHomeSteal", "play.OnThrowEnd", "play.OnThrowEnd",
                                "play.SetBatterHitStep(cancel,false)"}));
}

TEST_F(Events, OffenseHitRunsItsStepsInOrder) {
    Actor* pitcher = Player(1, Role::ePP_P, Model("p"));
    Actor* catcher = Player(2, Role::ePP_C, Model("c"));
    TakeJournal();
    // Sets the state that the hit event reads, so it has to be complete before the event is sent.
    info().SetHitBallCatchType(HITBALL_CATCH_TYPE::OutfieldHit_Long, HITBALL_CATCH_TYPE::None);
    info().SetHit(true);
    info().SetFoul(false);
    info().SetHitResult(HitResult::Homerun);
    play.firstDecision = HITBALL_CATCH_TYPE::EasyOutfieldFly_Long;
    events().OnEvent_Offense(O::Hit, -1);
    // The first decision comes before the runners react, the home-run step comes after them, and
    // the runner record closes the sequence.
    EXPECT_EQ(TakeJournal(), (S{"play.Hit_Catch_Type_First_Decision(OutfieldHit_Long)",
                                "offense.OnHitRunnerState(false)", "play.OnHitHomerun", "offense.RunnerRecord"}));
    EXPECT_EQ(info().hitBallCatchType, HITBALL_CATCH_TYPE::OutfieldHit_Long);
    EXPECT_EQ(info().hitBallCatchType_FirstDecision, HITBALL_CATCH_TYPE::EasyOutfieldFly_Long);
    // The hit must also reach the animators of the pitcher and the catcher.
    EXPECT_TRUE(pitcher->animator()->GetBool("bHit"));
    EXPECT_TRUE(catcher->animator()->GetBool("bHit"));

    // An answer of None makes the container fall back to the catch type itself, so the first
    // decision becomes OutfieldHit_Long. The foul also passes true to the runner state and drops
    // the home-run step.
    play.firstDecision = HITBALL_CATCH_TYPE::None;
    info().SetFoul(true);
    info().SetHitResult(HitResult::Foul);
    events().OnEvent_Offense(O::Hit, -1);
    EXPECT_EQ(TakeJournal(), (S{"play.Hit_Catch_Type_First_Decision(OutfieldHit_Long)",
                                "offense.OnHitRunnerState(true)", "offense.RunnerRecord"}));
    EXPECT_EQ(info().hitBallCatchType_FirstDecision, HITBALL_CATCH_TYPE::OutfieldHit_Long);
}

TEST_F(Events, JudgementRowsCallTheUmpires) {
    struct Case {
        J event;
        MBaseType base;
        bool isOut;
        S calls;
    };
    // The base is passed on for HoldBase, Steal and BaseJudgement, and the out flag for
    // BaseJudgement. Reset also sets up the positions again, after the reset itself. HomeRun and
    // TurnResult end in the same call.
    const Case cases[] = {
        {J::Setup, MBaseType::None, false, {"judge.SetupPosition"}},
        {J::Reset, MBaseType::None, false, {"judge.Reset", "judge.SetupPosition"}},
        {J::PitcherThrowWait, MBaseType::None, false, {"judge.OnEnterThrowEnd"}},
        {J::WildPitch, MBaseType::None, false, {"judge.OnWildPitch"}},
        {J::Hit, MBaseType::None, false, {"judge.OnHit"}},
        {J::HitRewind, MBaseType::None, false, {"judge.OnHit_Rewind"}},
        {J::HoldBase, MBaseType::Base1, false, {"judge.OnHold(Base1)"}},
        {J::Steal, MBaseType::Base3, false, {"judge.OnSteal(Base3)"}},
        {J::HomeRun, MBaseType::None, false, {"judge.OnTurnResult"}},
        {J::FixedUpdate, MBaseType::None, false, {"judge.FiexedUpdate"}},
        {J::BaseJudgement, MBaseType::BaseH, true, {"judge.OnBaseJudgement(BaseH,true)"}},
        {J::TurnResult, MBaseType::None, false, {"judge.OnTurnResult"}},
        {J::InningEnd, MBaseType::None, false, {"judge.OnInningEnd"}},
        {J::DeActive, MBaseType::None, false, {"judge.SetAllActvie(false)"}},
        {static_cast<J>(14), MBaseType::None, false, {}},
    };
    for (const Case& c : cases) {
        events().OnEvent_Judgement(c.event, c.base, c.isOut);
        EXPECT_EQ(TakeJournal(), c.calls) << EnumName(c.event);
    }
}

TEST_F(Events, TheRunnerFormJudgesAtTheRunnersTargetBase) {
    FakeRunner runner;
    Actor runnerActor;
    runnerActor.SetPlayerPosition(Role::ePP_RUNNER_1B);
    runner.Initialize(runnerActor);
    offense->SetRunner(runner);
    TakeJournal();
    // This form takes a runner's role instead of a base and looks up where that runner is heading.
    // Base2 and BaseH are judged, while None and Relay are no bases to judge at and give no call.
    for (MBaseType target : {MBaseType::Base2, MBaseType::None, MBaseType::Relay, MBaseType::BaseH}) {
        runner.target = target;
        events().OnEvent_Judgement(J::BaseJudgement, Role::ePP_RUNNER_1B, false);
    }
    // No runner holds this role, so the event must pass without a call. Five events therefore
    // leave two entries.
    events().OnEvent_Judgement(J::BaseJudgement, Role::ePP_RUNNER_3B, true);
    EXPECT_EQ(TakeJournal(), (S{"judge.OnBaseJudgement(Base2,false)", "judge.OnBaseJudgement(BaseH,false)"}));
}

TEST_F(Events, ControlTypesCountAutoOnlyForAControlledSide) {
    struct Case {
        bool control, ai, autoPlay;
        MControlType type;
    };
    // Auto play turns a controlled side into AI, and control without it gives Player even if the
    // AI flag is set. Without control the AI flag gives AI, and auto play alone counts for
    // nothing, so the result is None.
    const Case cases[] = {{true, false, true, MControlType::AI},   {true, true, false, MControlType::Player},
                          {false, true, false, MControlType::AI},  {false, false, true, MControlType::None},
                          {false, false, false, MControlType::None}};
    for (const Case& c : cases) {
        // The first three arguments describe the defence and the last three the offence. The loop
        // checks just the defence; the call after it covers the offence.
        events().OnSetup_ControlType(c.control, c.ai, c.autoPlay, !c.control, c.ai, c.autoPlay);
        EXPECT_EQ(info().DefenseControlType, c.type);
    }
    events().OnSetup_ControlType(false, false, false, true, false, false);
    EXPECT_EQ(info().OffenseControlType, MControlType::Player);
}

TEST_F(Events, AttachBallHelpersMeanTheCurrentHolder) {
    events().OnAttachBall2Hand();
    events().OnAttachBall2Glove();
    // The helpers name no fielder: they pass ePP_NONE and leave it to the defence to find the
    // holder.
    EXPECT_EQ(TakeJournal(), (S{"defense.AttachBall(ePP_NONE,Hand)", "defense.AttachBall(ePP_NONE,Glove)"}));
}

}  // namespace

}  // namespace EventManagerTestLocal

}  // namespace MechanismTest
