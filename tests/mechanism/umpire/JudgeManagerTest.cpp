/*
 * Raises judging events on the umpire manager and checks which call each of the four umpires
 * receives. A test describes the play through the fixture's objects (info, defense, hitCatch,
 * throwM, loseBall), raises an event and reads the outcome with Records() and Motions(), whose
 * four slots run home, first, second, third base. formation().Reset() clears the calls between
 * cases, while the play's values stay until a test sets them again. The tests at the start build a
 * manager of their own from the shipped models and check the umpires it makes.
 */
#include "mechanism/umpire/JudgeManager.h"

#include "engine/math/Mathf.h"
#include "mechanism/hub/DDefine.h"
#include "tables/GameGlobal.h"
#include "tests/mechanism/umpire/UmpireFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace UmpireTest {

namespace JudgeManagerTestLocal {

namespace {

// A first bounce at a signed angle from the line to second base, positive toward third.
Vector3 BounceAt(float angle, float distance) {
    // Home is the origin and second base lies along +z, so third base is on the negative x side;
    // that is why the sine is negated. An angle of 30 and a distance of 10 give (-5, 0, 8.66).
    const float r = angle * Engine::Mathf::Deg2Rad;
    return {-std::sin(r) * distance, 0.0f, std::cos(r) * distance};
}

// The umpires' own errors; the shipped models' render parts are not the umpires' concern.
std::vector<std::string> UmpireErrors(const Engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const std::string& m : log.Messages(Engine::LogType::Error)) {
        // rfind with start position 0 can match only at the very beginning, so a message that
        // merely contains "prefab " further on is kept.
        if (m.rfind("prefab ", 0) != 0) out.push_back(m);
    }
    return out;
}

// Expected lists have four entries because Records() returns one call per umpire; comparing the
// whole list also proves that the umpires who should not react stayed silent.
class JudgeManagerTest : public UmpireFixture {
protected:
    void Bounce(float angle, float distance) {
        defense->impact = IDefenseManager::Impact{BounceAt(angle, distance), 1.0f};
        info->SetHitDistance(distance);
    }
    void GroundBall(Role fielder, float angle, float distance) {
        info->SetHit(true);
        info->SetHitResult(HitResult::GroundBall);
        SetFielding(fielder, false);
        Bounce(angle, distance);
    }
    std::vector<Type> All(Type t) const { return {t, t, t, t}; }
    const std::vector<Type> nothing{Type::NONE, Type::NONE, Type::NONE, Type::NONE};
};

TEST_F(JudgeManagerTest, MakesTheFourUmpiresOnceFromTheShippedModelsUnderTheJudgeParent) {
    Instance::Destroy();
    Engine::GameObject* parent = Engine::GameObject::Create("[JUDGE]");
    Instance::Initialize({}, Hub());
    auto* manager = static_cast<JudgeManager*>(Instance::JUDGE_MANAGER());
    Engine::LogCapture log;
    manager->Initialize();
    std::vector<Judge*> first;
    for (int i = 0; i < 4; ++i) {
        // The umpire roles are consecutive numbers from 14, and slot i of Instance::GetJudgement
        // holds role 14 + i. This arithmetic breaks if the enum is renumbered.
        Judge* umpire = manager->GetJudge(static_cast<Role>(14 + i));
        ASSERT_NE(umpire, nullptr);
        EXPECT_EQ(Instance::GetJudgement(i), umpire);
        EXPECT_EQ(umpire->playerRole(), static_cast<Role>(14 + i));
        EXPECT_EQ(umpire->playerObject()->transform()->parent(), parent->transform());
        ASSERT_NE(umpire->animator(), nullptr);
        EXPECT_NE(umpire->playerFootStep(), nullptr);
        first.push_back(umpire);
    }
    EXPECT_EQ(UmpireErrors(log), std::vector<std::string>{});
    manager->Initialize();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(manager->GetJudge(static_cast<Role>(14 + i)), first[static_cast<size_t>(i)]);
    EXPECT_EQ(manager->GetJudge(Role::ePP_SS), nullptr);
    EXPECT_EQ(manager->GetJudge(Role::ePP_COACH_1B), nullptr);

    // The shipped controllers carry every parameter and basic state the umpires use.
    Raise(JUDGE_EVENT_TYPE::Reset);
    for (Judge* umpire : first) {
        Engine::Animator* a = umpire->animator();
        // Walks the enum from 1 up to bLeft and looks each value up by its name. A parameter
        // numbered after bLeft would not be checked here.
        for (int v = 1; v <= static_cast<int>(P::bLeft); ++v) {
            const std::string name = EnumName(static_cast<P>(v));
            bool found = false;
            for (const auto& p : a->parameters()) found = found || p.name == name;
            EXPECT_TRUE(found) << name;
        }
        a->Update(0.02f);
        const char* basic = umpire->playerRole() == Role::ePP_JUDGE_H ? "JUDGEMENT.Process.CH_basic"
                                                                      : "JUDGEMENT.Process.JD_basic";
        EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).fullPathHash, Engine::Animator::StringToHash(basic)) << basic;
    }
    EXPECT_EQ(log.Messages(Engine::LogType::Warning), std::vector<std::string>{});
}

class JudgeManagerWithoutBaseModel : public JudgeManagerTest {
protected:
    JudgeManagerWithoutBaseModel() { cacheModels = false; }
};

TEST_F(JudgeManagerWithoutBaseModel, AMissingModelSkipsItsUmpires) {
    Instance::Destroy();
    Vesk::Models::Resource::ModelTable().Load<Engine::PrefabAsset>("judge_ch", "Player/Model", "Judgment_A_01_H", true);
    Instance::Initialize({}, Hub());
    auto* manager = static_cast<JudgeManager*>(Instance::JUDGE_MANAGER());
    Engine::LogCapture log;
    manager->Initialize();
    EXPECT_NE(manager->GetJudge(Role::ePP_JUDGE_H), nullptr);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(manager->GetJudge(static_cast<Role>(14 + i)), nullptr);
        EXPECT_EQ(Instance::GetJudgement(i), nullptr);
    }
    // No controller cached either: the home umpire is kept, without animator.
    EXPECT_EQ(UmpireErrors(log),
              std::vector<std::string>{"Player.Initialize() Not found Animator Component! : Judgment_A_01_H(Clone) / eRole(ePP_JUDGE_H)"});
    // Events must still run through with three umpires absent: the inning end and five steps reach
    // a home umpire without an animator and leave no behaviour for second base.
    Instance::EVENT_MANAGER()->OnEvent_Judgement(JUDGE_EVENT_TYPE::InningEnd, MBaseType::None, false);
    for (int i = 0; i < 5; ++i) Instance::EVENT_MANAGER()->OnEvent_Judgement(JUDGE_EVENT_TYPE::FixedUpdate, MBaseType::None, false);
    const JudgementFormationManager& f = *manager->JUDGE_FORMATION_MANAGER();
    EXPECT_NE(f.GetBehaviour(Role::ePP_JUDGE_H), nullptr);
    EXPECT_EQ(f.GetBehaviour(Role::ePP_JUDGE_2B), nullptr);
}

TEST_F(JudgeManagerTest, ResetIsFollowedByTheReadyStandOfEveryUmpire) {
    Step(10);
    // Everyone is moved off his spot first, so the positions checked below can only come from the
    // reset.
    for (Role r : Umpires) Umpire(r).SetPos({5.0f, 0.0f, 5.0f});
    Raise(JUDGE_EVENT_TYPE::Reset);
    EXPECT_EQ(Records(), All(Type::Ready_Stand));
    // Ten steps of 0.02 s put the clock at 0.2. The reset does not rewind it, so the stand is due
    // one action start time after 0.2.
    EXPECT_FLOAT_EQ(formation().GetBehaviour(Role::ePP_JUDGE_2B)->StartBehavTime,
                    0.2f + DDefine::Judgement_Action_Start_Time);
    Step(16);
    EXPECT_EQ(Positions(), (std::vector<Vector3>{{0.0f, 0.0f, -2.6f}, {23.0f, 0.0f, 22.0f}, {7.0f, 0.0f, 50.0f},
                                                 {-23.0f, 0.0f, 22.0f}}));
    for (Role r : Umpires) EXPECT_TRUE(Umpire(r).animator()->GetBool("tReady_Stand")) << EnumName(r);
}

TEST_F(JudgeManagerTest, AGroundBallIsCalledByItsFirstBounceDistanceAndFielder) {
    const float fair = DDefine::Judgement_Fair_Angle;
    const float beyond = GameGlobal::inFieldDistance + 5.0f;
    const float inside = GameGlobal::inFieldDistance - 20.0f;
    struct Case {
        const char* name;
        Role fielder;
        float angle;
        float distance;
        Type expected;  // NONE: the clock restarts and nobody reacts
    };
    // A ball beyond the fair angle is down the line, and nobody reacts, when it lands past the
    // infield distance or an outfielder fields it. Otherwise the infielder's call is made. The
    // last case pins the edge: a distance exactly equal to inFieldDistance still counts as inside.
    const Case cases[] = {
        {"third-base line past the infield", Role::ePP_SS, fair + 0.5f, beyond, Type::NONE},
        {"third-base line, left fielder inside", Role::ePP_LF, fair + 1.0f, inside, Type::NONE},
        {"third-base line, third baseman", Role::ePP_3B, fair + 1.0f, inside, Type::Infield_Hit_3B},
        {"first-base line past the infield", Role::ePP_2B, -fair - 0.5f, beyond, Type::NONE},
        {"first-base line, right fielder inside", Role::ePP_RF, -fair - 1.0f, inside, Type::NONE},
        {"first-base line, first baseman", Role::ePP_1B, -fair - 1.0f, inside, Type::Infield_Hit_1B},
        {"up the middle past the infield", Role::ePP_CF, 5.0f, beyond, Type::Outfield_Hit_CF},
        {"third-base line at the infield distance", Role::ePP_3B, fair + 1.0f, GameGlobal::inFieldDistance,
         Type::Infield_Hit_3B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        formation().Reset();
        // Five steps from zero bring the clock to 0.1 in each case. The check after the event can
        // then tell a restarted clock (0) from one left running (0.1).
        formation().CurTime = 0.0f;
        Step(5);
        GroundBall(c.fielder, c.angle, c.distance);
        Raise(JUDGE_EVENT_TYPE::Hit);
        EXPECT_EQ(Records(), All(c.expected));
        EXPECT_FLOAT_EQ(formation().CurTime, c.expected == Type::NONE ? 0.0f : 0.1f);
    }
}

TEST_F(JudgeManagerTest, AHitThatIsAFlyOrAHomeRunOrUnfieldedIsCalledAsSuch) {
    GroundBall(Role::ePP_CF, 0.0f, 80.0f);
    hitCatch->fly = true;
    Raise(JUDGE_EVENT_TYPE::Hit);
    EXPECT_EQ(Records(), All(Type::Fly_Out));

    formation().Reset();
    // The test leaves hitCatch->fly set, so the home run also has to win over the fly.
    info->SetHitResult(HitResult::Homerun);
    Raise(JUDGE_EVENT_TYPE::Hit);
    EXPECT_EQ(Records(), All(Type::HomeRun));

    formation().Reset();
    // Two plays without a call: one with no fielder, then one with a fielder but the hit flag off.
    // Both are raised before the single check, so a call from either would show.
    GroundBall(Role::ePP_NONE, 0.0f, 30.0f);
    Raise(JUDGE_EVENT_TYPE::Hit);
    info->SetHit(false);
    SetFielding(Role::ePP_SS, false);
    Raise(JUDGE_EVENT_TYPE::Hit);
    EXPECT_EQ(Records(), nothing);
}

TEST_F(JudgeManagerTest, TheRewindCallsAFairBallDownALineFromTheStoredAngle) {
    struct Case {
        float angle;
        float distance;
        Role fielder;
        Type expected;
    };
    // 50 lies beyond the fair limit on both sides, 10 within it. Past the infield (80) the line
    // call is made even with the shortstop fielding; inside it (30) an outfielder still gives the
    // line call, but the baseman gives the plain rewind.
    const Case cases[] = {{50.0f, 80.0f, Role::ePP_SS, Type::Fair_3B}, {50.0f, 30.0f, Role::ePP_3B, Type::Rewind},
                          {50.0f, 30.0f, Role::ePP_LF, Type::Fair_3B}, {-50.0f, 30.0f, Role::ePP_RF, Type::Fair_1B},
                          {-50.0f, 30.0f, Role::ePP_1B, Type::Rewind}, {10.0f, 80.0f, Role::ePP_CF, Type::Rewind}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        formation().Reset();
        GroundBall(c.fielder, c.angle, c.distance);
        Raise(JUDGE_EVENT_TYPE::Hit);
        // The rewind reads the angle kept from the hit, not the ball.
        defense->impact.reset();
        Raise(JUDGE_EVENT_TYPE::HitRewind);
        // The hit may already have given a call, such as the infield hit for the third baseman at
        // 30, so the rewind's call has to replace it.
        EXPECT_EQ(Records(), All(c.expected));
    }
}

TEST_F(JudgeManagerTest, AFoulIsSignalledByItsSideAndDistance) {
    const float foul = DDefine::Judgement_Foul_Anlge;
    struct Case {
        float lr;
        float distance;
        bool fly;
        Type expected;
        P firstBase;
    };
    // The limit itself still belongs to the plain foul; only beyond it does the side matter. The
    // distance edge is the opposite of the ground ball's: exactly inFieldDistance counts as
    // outside. In the last case the fly overrides side and distance.
    const Case cases[] = {
        {foul, 80.0f, false, Type::Foul, P::tHit},
        {-foul, 80.0f, false, Type::Foul, P::tHit},
        {foul + 0.5f, GameGlobal::inFieldDistance, false, Type::Outside_Foul_1B, P::tFoul_1B},
        {foul + 0.5f, 20.0f, false, Type::Inside_Foul_1B, P::tFoul_Common},
        {-foul - 0.5f, 80.0f, false, Type::Outside_Foul_3B, P::tHit},
        {-foul - 0.5f, 20.0f, false, Type::Inside_Foul_3B, P::tHit},
        {foul + 5.0f, 20.0f, true, Type::Fly_Out, P::fTurn_Angle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lr);
        formation().Reset();
        SetFielding(Role::ePP_1B, c.fly);
        // LRValue is positive toward first base while BounceAt is positive toward third, so the
        // sign is flipped to describe the same ball.
        Bounce(-c.lr, c.distance);
        info->LRValue = c.lr;
        info->SetTurnResult(TurnResult::Foul);
        Raise(JUDGE_EVENT_TYPE::TurnResult);
        EXPECT_EQ(Records(), All(c.expected));
        // Apart from the fly, the first-base umpire gets a foul motion only for balls beyond the
        // limit on his own side; for the others he gets tHit.
        EXPECT_EQ(Motions()[1], c.firstBase);
        if (!c.fly) {
            EXPECT_EQ(Motions()[0], P::tFoul);
        }
    }
}

TEST_F(JudgeManagerTest, EveryTurnResultHasItsCallOrNone) {
    struct Case {
        TurnResult result;
        Type home;
        Type firstBase;
    };
    // The solo home run, the grand slam and the ground rule double share one call. The intentional
    // walk and the nice play are listed to prove that a result may leave all four without one.
    const Case cases[] = {
        {TurnResult::Strike, Type::Strike, Type::Strike},
        {TurnResult::StrikeOut, Type::StrikeOut, Type::StrikeOut},
        {TurnResult::Out, Type::Out, Type::Out},
        {TurnResult::Safe, Type::Safe, Type::Safe},
        {TurnResult::Ball, Type::Ball, Type::Ball},
        {TurnResult::BaseOnBalls, Type::BaseOnBall, Type::BaseOnBall},
        {TurnResult::HitByPitch, Type::HitByPitch, Type::HitByPitch},
        {TurnResult::GroundRuleDouble, Type::HomeRun, Type::HomeRun},
        {TurnResult::IntentionalWalk, Type::NONE, Type::NONE},
        {TurnResult::SoloHomerun, Type::HomeRun, Type::HomeRun},
        {TurnResult::Grandslam, Type::HomeRun, Type::HomeRun},
        {TurnResult::NicePlay, Type::NONE, Type::NONE},
    };
    info->SetStrikeCount(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.result));
        formation().Reset();
        info->SetTurnResult(c.result);
        Raise(JUDGE_EVENT_TYPE::TurnResult);
        EXPECT_EQ(Records(), (std::vector<Type>{c.home, c.firstBase, c.firstBase, c.firstBase}));
    }
}

TEST_F(JudgeManagerTest, UmpiresTurnTowardAThrowOnTheNextStepButNeverForAPickOff) {
    for (Role r : Umpires) Umpire(r).ClearActList();
    // With hold set, the step uses up the request without turning anyone, so the request cannot
    // take effect on a later throw.
    throwM->target = MBaseType::Base1;
    throwM->hold = true;
    judges->Set_Addtional_Rotate_Behav(true);
    Step(1);
    EXPECT_EQ(Records(), nothing);
    EXPECT_FALSE(judges->need_Addtional_Rotate_Behav);

    throwM->hold = false;
    throwM->target = MBaseType::Base3;
    Step(1);
    EXPECT_EQ(Records(), nothing) << "the request is used once";
    judges->Set_Addtional_Rotate_Behav(true);
    Step(1);
    EXPECT_EQ(Records(), All(Type::Rotate_To_3Base));
}

TEST_F(JudgeManagerTest, TheNearestUmpireCallsACaughtFlyAndATieKeepsThePreviousOne) {
    // The catch at (30, 25) is about 7.6 from the first-base umpire at (23, 22), nearer than from
    // the others. The event names third base and passes false for out, yet he calls the out: while
    // the fly is pending, neither argument decides.
    SetFielding(Role::ePP_RF, true, {30.0f, 0.0f, 25.0f});
    Raise(JUDGE_EVENT_TYPE::BaseJudgement, MBaseType::Base3, false);
    EXPECT_EQ(Records(), (std::vector<Type>{Type::NONE, Type::Out, Type::NONE, Type::NONE}));
    EXPECT_EQ(Motions()[1], P::tFly_Out);
    EXPECT_TRUE(formation().GetBehaviour(Role::ePP_JUDGE_1B)->IsFlyOut);

    // Equally far from the first- and third-base umpires, nearer than the others.
    formation().Reset();
    hitCatch->catchPos = {0.0f, 0.0f, 22.0f};
    Raise(JUDGE_EVENT_TYPE::BaseJudgement, MBaseType::Base3, false);
    // Both line umpires are 23 away, the home umpire 24.6 and the second-base umpire about 28.9.
    // First base was chosen by the call above, so the tie stays with him.
    EXPECT_EQ(judges->additionalJudgement_Role, Role::ePP_JUDGE_1B);
    EXPECT_EQ(Records(), (std::vector<Type>{Type::NONE, Type::Out, Type::NONE, Type::NONE}));

    hitCatch->catchPos = {-20.0f, 0.0f, 20.0f};
    formation().Reset();
    Raise(JUDGE_EVENT_TYPE::BaseJudgement, MBaseType::Base1, true);
    EXPECT_EQ(Records(), (std::vector<Type>{Type::NONE, Type::NONE, Type::NONE, Type::Out}));
}

TEST_F(JudgeManagerTest, APlayAtABaseIsCalledByThatBasesUmpire) {
    struct Case {
        MBaseType base;
        bool out;
        std::vector<Type> expected;
    };
    const Case cases[] = {
        {MBaseType::Base2, true, {Type::NONE, Type::NONE, Type::Out, Type::NONE}},
        {MBaseType::BaseH, false, {Type::Safe, Type::NONE, Type::NONE, Type::NONE}},
        {MBaseType::Relay, true, {Type::NONE, Type::NONE, Type::NONE, Type::NONE}},
    };
    SetFielding(Role::ePP_CF, true);
    // Without this the fly set just above would still be pending, and the nearest umpire would
    // call it instead of the base's own.
    hitCatch->PlayDone = true;  // the fly has been caught already
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.base));
        formation().Reset();
        Raise(JUDGE_EVENT_TYPE::BaseJudgement, c.base, c.out);
        EXPECT_EQ(Records(), c.expected);
        // The motion has to be the normal out and not tFly_Out, although the fielding is still set
        // up as a fly.
        if (const auto* b = formation().GetBehaviour(Role::ePP_JUDGE_2B)) {
            EXPECT_EQ(b->MotionParameter, P::tOut_Normal);
        }
    }
}

TEST_F(JudgeManagerTest, HoldsStealsAndWildPitchesGoToTheirUmpires) {
    Raise(JUDGE_EVENT_TYPE::HoldBase, MBaseType::Base1);
    EXPECT_EQ(Records(), (std::vector<Type>{Type::NONE, Type::Hold1B, Type::NONE, Type::NONE}));
    formation().Reset();
    Raise(JUDGE_EVENT_TYPE::Steal, MBaseType::Base3);
    EXPECT_EQ(Records(), (std::vector<Type>{Type::NONE, Type::NONE, Type::NONE, Type::StealTo3B}));

    // A steal during a loose ball still pending is a wild pitch for all, then the steal call.
    formation().Reset();
    info->SetStealOrHoldOrWildPitch(true);
    loseBall->SetupDone = true;
    loseBall->catcher = Role::ePP_C;
    Raise(JUDGE_EVENT_TYPE::Steal, MBaseType::Base2);
    // All four get the wild pitch first; the steal then replaces it for the second-base umpire
    // alone.
    EXPECT_EQ(Records(), (std::vector<Type>{Type::WildPitch, Type::WildPitch, Type::StealTo2B, Type::WildPitch}));

    formation().Reset();
    Raise(JUDGE_EVENT_TYPE::WildPitch);
    EXPECT_EQ(Records(), All(Type::WildPitch));
    formation().Reset();
    // Taking away the catcher is enough to silence the wild pitch; SetupDone is left as it was.
    loseBall->catcher = Role::ePP_NONE;
    Raise(JUDGE_EVENT_TYPE::WildPitch);
    EXPECT_EQ(Records(), nothing);
}

}  // namespace

}  // namespace JudgeManagerTestLocal

}  // namespace UmpireTest
