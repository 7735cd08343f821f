/*
 * Checks the state machine behaviours that move, turn and equip batters and runners. Most tests
 * build a behaviour by hand, bind it with Initialize and call its enter, move or exit method
 * directly; the root motion and home run tests let an animator drive the behaviours through its
 * controller. Results are read from the model's position and rotation and from the journal of the
 * fakes. Offence rebuilds the hub with a runner whose state a test can set, so that state and the
 * hit result have to be written after it and before the behaviour is called.
 */
#include "engine/object/Transform.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/actors/PlayerBatterEventStates.h"
#include "mechanism/actors/PlayerBatterState_BatOtherHand.h"
#include "mechanism/actors/PlayerMoveBehaviours.h"
#include "mechanism/actors/Utility.h"
#include "tests/mechanism/actors/ActorFixture.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace PlayerBehaviourTestLocal {

using namespace ActorTest;

namespace {

using Role = E_PLAYER_POSITION;
using Engine::Quaternion;

// Seconds per simulated frame, used for each animator update in this file.
constexpr float Step = 0.02f;

class PlayerBehaviours : public ActorFixture {
protected:
    // A batter or runner on the sample model, its runner component one whose state tests set.
    Actor* Offence(int id, Role role) {
        // The runner factory can only be swapped by building the hub again, so the one from SetUp
        // is destroyed first. The action fake was given to that old hub and has to be set once
        // more on the new one.
        Instance::Destroy();
        Instance::ManagerFactories parts = Fakes();
        parts.makeRunner = [this](Actor&) {
            auto r = std::make_shared<StatedRunner>();
            // A plain pointer beside the shared one that the actor receives. It refers to the
            // runner made last, so a further Offence call redirects it.
            runner = r.get();
            return std::shared_ptr<IRunnerAI>(r);
        };
        Instance::Initialize({}, std::move(parts));
        Instance::CALLBACK_MANAGER()->SetAction(&action);
        Actor* a = SampleActor(id, role, "PlayerAttacker");
        a->SetActive(true);  // binds the controller's behaviours to the actor
        return a;
    }
    static void Run(Engine::Animator& animator, float seconds) {
        // The small margin absorbs rounding in the summed time. Half a second gives 25 steps;
        // without the margin a sum slightly under 0.5 would add one more.
        for (float t = 0.0f; t < seconds - 1e-4f; t += Step) animator.Update(Step);
    }
    static float Yaw(const Engine::Transform* t) { return t->rotation().eulerAngles().y; }

    StatedRunner* runner = nullptr;
};

TEST_F(PlayerBehaviours, MoveByAnimationFollowsTheRootByItsFlags) {
    // A clip that walks 2 m forward and turns a quarter over one second.
    const std::string doc = R"({
      "clips": [ { "name": "walk", "length": 1, "loop": true, "rootMotion": { "position": [0, 0, 2], "rotation": [0, 90, 0] } } ],
      "layers": [ { "name": "L", "stateMachine": { "states": [ { "name": "walk", "clip": "walk",
        "behaviours": [ { "type": "Vesk.Mechanism.MoveByAnimation", "fields": { "move": MOVE, "rotate": ROTATE } } ] } ] } } ] })";
    struct Case {
        bool move;
        bool rotate;
    };
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(B(c.move)) + "," + B(c.rotate));
        std::string json = doc;
        // MOVE and ROTATE are placeholders in the text, which is not valid JSON until both are
        // replaced by true or false. The lengths 4 and 6 are those of the two words.
        json.replace(json.find("MOVE"), 4, B(c.move));
        json.replace(json.find("ROTATE"), 6, B(c.rotate));
        Engine::GameObject* go = Engine::GameObject::Create("Figure");
        auto* animator = go->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Engine::AnimatorController::FromJson(nlohmann::json::parse(json), "Walk"));
        Run(*animator, 0.5f);
        const Vector3 p = go->transform()->position();
        // The walk runs for half of its one second. The bounds of 0.5 m and 10 degrees lie well
        // below half of the clip's 2 m and 90 degrees, so the test judges whether a flag has an
        // effect, not the exact path.
        EXPECT_EQ(p.z > 0.5f, c.move);
        EXPECT_EQ(Yaw(go->transform()) > 10.0f, c.rotate);
    }
}

// The turn needs either isForce, or both a hit that is no home run and a runner in the Reach
// state. The move of the model under its body happens in each of the four cases, so position and
// yaw are checked apart.
TEST_F(PlayerBehaviours, BodyTransformOnExitTurnsOnlyWhenForcedOrTheRunnerIsInItsState) {
    struct Case {
        bool isForce;
        bool homerun;
        RunnerState state;
        bool turns;
    };
    const Case cases[] = {
        {true, true, RunnerState::Run, true},  // forced: even on a home run
        {false, true, RunnerState::Reach, false},
        {false, false, RunnerState::Reach, true},
        {false, false, RunnerState::Run, false},
    };
    int id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        Actor* a = Offence(id++, Role::ePP_RUNNER_1B);
        runner->state = c.state;
        // Strike merely serves as a result that is not a home run.
        Instance::INFO_CONTAINER()->SetHitResult(c.homerun ? HitResult::Homerun : HitResult::Strike);
        // The yaw starts from zero, so a skipped turn reads 0 and a completed one reads 90.
        a->model->SetRotation(Quaternion::identity);
        a->model->body()->SetPosition({4.0f, 0.9f, 5.0f});
        PlayerObjectSetBodyTransform behaviour;
        behaviour.rotateYAngle = 90.0f;
        behaviour.isForce = c.isForce;
        behaviour.Initialize(a);
        behaviour.OnStateExit(*a->animator(), {}, 0);
        const Vector3 p = a->model->GetPosition();
        EXPECT_NEAR(p.x, 4.0f, 1e-4f);
        EXPECT_NEAR(p.z, 5.0f, 1e-4f);
        EXPECT_NEAR(Yaw(a->model->gameObject()->transform()), c.turns ? 90.0f : 0.0f, 1e-3f);
    }
}

TEST_F(PlayerBehaviours, BodyPositionOnEnterNeedsNoHomeRun) {
    Actor* a = Offence(50, Role::ePP_RUNNER_2B);
    runner->state = RunnerState::Reach;
    Instance::INFO_CONTAINER()->SetHitResult(HitResult::Homerun);
    PlayerSetBodyPositionOnEnter behaviour;
    behaviour.rotateYAngle = 45.0f;
    behaviour.Initialize(a);
    behaviour.OnStateEnter(*a->animator(), {}, 0);
    // The runner is in the fitting state, so the home run alone holds back the turn.
    EXPECT_NEAR(Yaw(a->model->gameObject()->transform()), 0.0f, 1e-3f);
    Instance::INFO_CONTAINER()->SetHitResult(HitResult::None);
    // The same behaviour is entered again after the hit result has changed. It turns by 45 degrees
    // this time, so the result has to be read on each entry and not once in Initialize.
    behaviour.OnStateEnter(*a->animator(), {}, 0);
    EXPECT_NEAR(Yaw(a->model->gameObject()->transform()), 45.0f, 1e-3f);
}

TEST_F(PlayerBehaviours, FootStepRecentringAndUprightRootRotation) {
    Actor* a = Offence(51, Role::ePP_BATTER);
    TestGraphic graphic;
    a->SetActorGraphic(&graphic);
    Engine::Animator& animator = *a->animator();
    animator.SetRootPosition({1.0f, 0.0f, 2.0f});
    RepositionFootStepStateMachine recentre;
    recentre.Initialize(a);
    TakeJournal();
    recentre.OnStateMove(animator, {}, 0);
    // The foot step is recentred without force here, whereas Actor::Reset asks for it with force.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"graphic.RepositionFootStep(false)"}));
    // The behaviour also has to carry the animator's root position over to the transform, since
    // nothing else in this test applies it.
    EXPECT_EQ(animator.transform()->position(), (Vector3{1.0f, 0.0f, 2.0f}));

    animator.SetBodyRotation(Quaternion::Euler(20.0f, 70.0f, 10.0f));
    SetRootRotation upright;
    upright.OnStateEnter(animator, {}, 0);
    const Vector3 e = animator.transform()->eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    // Only the heading of the tilted body rotation is kept; pitch and roll become zero. The
    // expected yaw is read back from the animator and not written as a number, so it has gone
    // through the same conversion to angles.
    EXPECT_NEAR(e.y, animator.bodyRotation().eulerAngles().y, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
}

TEST_F(PlayerBehaviours, WalkStatesCarryTheModelAndOthersDoNot) {
    Actor* a = Offence(52, Role::ePP_BATTER);
    Engine::Animator& animator = *a->animator();
    // The behaviour's hash is the one the animator reports for the state.
    animator.Play("ATTACKER.EVENT.BB.right", 0, 0.0f);
    // One update lets the animator enter the state, so that the info read below is the animator's
    // own and not one made up by the test.
    animator.Update(Step);
    PlayerBatterStateBB walk;
    walk.Initialize(a);
    const Engine::AnimatorStateInfo right = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(right.fullPathHash, walk.bb_right);
    EXPECT_EQ(walk.FindHash(walk.bb_left), "left");

    a->model->SetPosition({0, 0, 0});
    animator.SetRootPosition({3.0f, 0.0f, 3.0f});
    // A copy of the real state info in which just the path hash differs, so the hash is the sole
    // reason for the behaviour to ignore it.
    Engine::AnimatorStateInfo other = right;
    other.fullPathHash = Engine::Animator::StringToHash("ATTACKER.EVENT.BB.other");
    walk.OnStateMove(animator, other, 0);
    walk.OnStateExit(animator, other, 0);
    // Neither move nor exit of the foreign state may touch the model, although the root position
    // is already 3 m away. The height is the 0.0001 that SetPosition keeps above the ground.
    EXPECT_EQ(a->model->GetPosition(), (Vector3{0.0f, 0.0001f, 0.0f}));
    walk.OnStateMove(animator, right, 0);
    EXPECT_EQ(a->model->GetPosition(), (Vector3{3.0f, 0.0001f, 3.0f}));
}

TEST_F(PlayerBehaviours, HomeRunTrotPlacesTheBatterOnEachBaseWithItsCamera) {
    Actor* a = Offence(53, Role::ePP_BATTER);
    Engine::Animator& animator = *a->animator();
    // These two parameters start the home run sequence in the sample controller, which then passes
    // through its states as the loop advances time.
    AniParamFunc::SetInt(a, "nEventType", 5);
    AniParamFunc::SetTrigger(a, "tEvent");
    std::vector<Vector3> placed;
    std::vector<std::string> seen;
    TakeJournal();
    // Stops at the fourth journal line, or after 500 frames, which is 10 s of animation, so a
    // controller that never gets there fails the comparison below instead of looping for ever.
    for (int i = 0; i < 500 && seen.size() < 4; ++i) {
        // The model is turned away before each frame. A yaw of zero in the frame of a camera call
        // therefore shows that the state on that base set the rotation, and is not left over from
        // an earlier one.
        a->model->gameObject()->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
        animator.Update(Step);
        for (const std::string& line : TakeJournal()) {
            seen.push_back(line);
            // The position is taken in the same frame as the camera call, so entry i in placed
            // belongs to entry i in seen.
            placed.push_back(a->model->GetPosition());
            EXPECT_NEAR(Yaw(a->model->gameObject()->transform()), 0.0f, 1e-3f);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"action.Camera(HomeRun_Base1)", "action.Camera(HomeRun_Base2)",
                                              "action.Camera(HomeRun_Base3)", "action.Camera(HomeRun_Score1)"}));
    const MBaseType bases[] = {MBaseType::Base1, MBaseType::Base2, MBaseType::Base3, MBaseType::BaseH};
    ASSERT_EQ(placed.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        Vector3 expected = Utility::GetBasePos(bases[i]);
        // Setting a position lifts the model to at least 0.0001, so the expected base position
        // needs the same lower limit before the exact comparison.
        expected.y = std::max(expected.y, 0.0001f);
        EXPECT_EQ(placed[i], expected) << i;
    }
}

// Entering puts the bat into the other hand and writes the flags of the behaviour's own motion.
// Leaving gives it back unless a flag of another motion is set. With bSafeMotion, the Safe flag is
// the behaviour's own and does not count: flags true and false return the bat, false and true keep
// it.
TEST_F(PlayerBehaviours, BatReturnsToTheMainHandUnlessAnotherClearBoxMotionIsFlagged) {
    struct Case {
        bool safe;
        bool wait;
        bool flagSafe;
        bool flagWait;
        bool returns;
    };
    const Case cases[] = {
        {false, false, false, true, false},  // neither kind: either flag keeps the bat
        {false, false, true, false, false},
        {false, false, false, false, true},
        {true, false, true, false, true},    // a safe motion looks only at the wait flag
        {true, false, false, true, false},
        {false, true, true, false, false},   // a wait motion only at the safe flag
        {false, true, false, true, true},
    };
    Actor* a = Offence(54, Role::ePP_BATTER);
    Engine::Animator& animator = *a->animator();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(B(c.safe)) + B(c.wait) + B(c.flagSafe) + B(c.flagWait));
        PlayerBatterState_BatOtherHand b;
        b.bSafeMotion = c.safe;
        b.bWaitMotion = c.wait;
        b.Initialize(a);
        TakeJournal();
        b.OnStateEnter(animator, {}, 0);
        EXPECT_EQ(animator.GetBool("ClearBatterBoxSafe"), c.safe);
        // bSafeMotion has priority, so the wait flag is written as true only when bSafeMotion is
        // off.
        EXPECT_EQ(animator.GetBool("ClearBatterBoxWait"), !c.safe && c.wait);
        // Overwrites what entering wrote, as another state entered in between could do, so that
        // leaving is judged on the flags of the case alone.
        animator.SetBool("ClearBatterBoxSafe", c.flagSafe);
        animator.SetBool("ClearBatterBoxWait", c.flagWait);
        b.OnStateExit(animator, {}, 0);
        std::vector<std::string> expected{"action.Bat_To_OtherHand"};
        if (c.returns) expected.push_back("action.Bat_To_MainHand");
        EXPECT_EQ(TakeJournal(), expected);
    }
}

TEST_F(PlayerBehaviours, BatterHeadingForTheDugOutChangesIntoRunnerParts) {
    Actor* a = Offence(55, Role::ePP_BATTER);
    TestGraphic graphic;
    a->SetActorGraphic(&graphic);
    runner->state = RunnerState::MoveDugOut;
    PlayerBatterState_BatOtherHand b;
    b.Initialize(a);
    b.OnStateEnter(*a->animator(), {}, 0);
    // Drops the line for the bat going to the other hand, which belongs to entering, so that only
    // the calls made on leaving are compared. Their order counts: the bat returns first, then the
    // parts change.
    TakeJournal();
    b.OnStateExit(*a->animator(), {}, 0);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"action.Bat_To_MainHand", "graphic.SwitchBatter2RunnerParts"}));
}

// Needs no fixture, because paths and hashes are computed from text alone, without a hub, actor or
// model.
TEST(PlayerStateMachine, PathsHashesAndTheTextComparison) {
    PlayerBatterStateAdmission admission;
    PlayerBatterStateBB bb;
    PlayerBatterStateHBP hbp;
    PlayerBatterStateSO so;
    PlayerBatterStateHR1B hr1;
    PlayerBatterStateHRHB hrhb;
    const std::vector<const PlayerStateMachineBase*> all{&admission, &bb, &hbp, &so, &hr1, &hrhb};
    std::vector<bool> strikeOut;
    // The comparison takes the whole path of a state group. Of the six behaviours only the
    // strikeout one may match, although the paths share the ATTACKER.EVENT prefix.
    for (const auto* b : all) strikeOut.push_back(b->IsEqualHash("ATTACKER.EVENT.SO"));
    EXPECT_EQ(strikeOut, (std::vector<bool>{false, false, false, true, false, false}));

    EXPECT_EQ(admission.GetHashPath("RIGHT.STRETCH_15"), "ATTACKER.EVENT.ADMISSION.RIGHT.STRETCH_15");
    // The stretch arrays start at 0 while the state names start at 1, so index 14 belongs to
    // STRETCH_15 and index 0 to STRETCH_1.
    EXPECT_EQ(admission.stretch_left[14], Engine::Animator::StringToHash("ATTACKER.EVENT.ADMISSION.LEFT.STRETCH_15"));
    EXPECT_EQ(admission.FindHash(admission.stretch_right[0]), "RIGHT.STRETCH_1");
    EXPECT_EQ(hrhb.FindHash(Engine::Animator::StringToHash("ATTACKER.EVENT.HR.HB.HR_HB_MULTI_WITH_PREV_2")),
              "HR_HB_MULTI_WITH_PREV_2");
    // A hash that belongs to none of the behaviour's states gives an empty name, not an error.
    EXPECT_EQ(hr1.FindHash(12345), "");
}

}  // namespace

}  // namespace PlayerBehaviourTestLocal
