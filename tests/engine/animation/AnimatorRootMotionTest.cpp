#include "tests/engine/animation/AnimationTestSupport.h"

#include "engine/math/SameBits.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

#include <limits>
#include <sstream>
#include <vector>

using namespace AnimationTest;
using Engine::Animator;
using Engine::Quaternion;
using Engine::Vector3;

namespace AnimationTest {

// Takes the root motion over: lifts the object to the root position plus one metre.
class MoveTaker : public Engine::StateMachineBehaviour {
public:
    void OnStateMove(Animator& animator, const Engine::AnimatorStateInfo&, int) override {
        animator.transform()->SetPosition(animator.rootPosition() + Vector3(0, 1, 0));
    }
};

VESK_TYPE(MoveTaker, "AnimationTest.MoveTaker", Engine::StateMachineBehaviour) {}

// Sets the root position during the move call, when told to, and leaves the motion to the animator.
class RootNudger : public Engine::StateMachineBehaviour {
public:
    static inline const Vector3* to = nullptr;
    void OnStateMove(Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override {
        if (to) animator.SetRootPosition(*to);
        StateMachineBehaviour::OnStateMove(animator, info, layer);
    }
};

VESK_TYPE(RootNudger, "AnimationTest.RootNudger", Engine::StateMachineBehaviour) {}

// Reads the whole root pose during the move call and leaves the motion to the animator.
class RootReader : public Engine::StateMachineBehaviour {
public:
    void OnStateMove(Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override {
        read = animator.rootPosition() + animator.deltaPosition();
        turn = animator.rootRotation() * animator.deltaRotation();
        StateMachineBehaviour::OnStateMove(animator, info, layer);
    }
    Vector3 read;
    Quaternion turn;
};

VESK_TYPE(RootReader, "AnimationTest.RootReader", Engine::StateMachineBehaviour) {}

// Takes the motion over and leaves the object where it stands, so it is never called.
class StillHolder : public Engine::StateMachineBehaviour {
public:
    static constexpr bool HoldsRootStill = true;
    void OnStateMove(Animator&, const Engine::AnimatorStateInfo&, int) override { Note("StillHolder.OnStateMove"); }
};

VESK_TYPE(StillHolder, "AnimationTest.StillHolder", Engine::StateMachineBehaviour) {}

// A component that takes the motion over and hears the IK passes.
class MotionReceiver : public Engine::MonoBehaviour {
public:
    void OnAnimatorMove() { Note("Move"); }
    void OnAnimatorIK(int layer) { Note("IK(" + std::to_string(layer) + ")"); }
};

[[maybe_unused]] const bool receiverMethods = [] {
    Engine::Methods<MotionReceiver>::Register("OnAnimatorMove", &MotionReceiver::OnAnimatorMove);
    Engine::Methods<MotionReceiver>::Register("OnAnimatorIK", &MotionReceiver::OnAnimatorIK);
    return true;
}();

}  // namespace AnimationTest

namespace {

const char* RunnerController = R"({
  "parameters": [ { "name": "Mirror", "type": "Bool" } ],
  "clips": [
    { "name": "run", "length": 1, "loop": true, "rootMotion": { "position": [0, 0, 2] } },
    { "name": "dash", "length": 1, "rootMotion": { "position": [1, 0, 0], "rotation": [0, 90, 0] } },
    { "name": "hop", "length": 1, "rootMotion": { "keys": [ { "time": 0, "position": [0, 0, 0] },
                                                            { "time": 0.5, "position": [0, 1, 1] },
                                                            { "time": 1, "position": [0, 0, 2], "rotation": [0, 180, 0] } ] } },
    { "name": "spin", "length": 1, "loop": true, "rootMotion": { "rotation": [0, 270, 0] } } ],
  "layers": [ { "name": "BASE", "stateMachine": { "states": [
    { "name": "Run", "clip": "run" },
    { "name": "Dash", "clip": "dash", "mirrorParameter": "Mirror" },
    { "name": "Hop", "clip": "hop" },
    { "name": "Spin", "clip": "spin" },
    { "name": "Taken", "clip": "run", "behaviours": [ { "type": "AnimationTest.MoveTaker" } ] },
    { "name": "Watched", "clip": "run", "behaviours": [ { "type": "AnimationTest.JournalBehaviour", "fields": { "label": "w" } } ] },
    { "name": "Held", "clip": "run", "behaviours": [ { "type": "AnimationTest.StillHolder" } ] },
    { "name": "HeldAndTaken", "clip": "run", "behaviours": [ { "type": "AnimationTest.StillHolder" }, { "type": "AnimationTest.MoveTaker" } ] },
    { "name": "HeldAndNudged", "clip": "run", "behaviours": [ { "type": "AnimationTest.RootNudger" }, { "type": "AnimationTest.StillHolder" } ] } ] } } ]
})";

::testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
    if ((actual - expected).magnitude() < 1e-3f) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << actual << " is not " << expected;
    return ::testing::AssertionFailure() << out.str();
}

using RootMotion = AnimatorFixture;

TEST_F(RootMotion, AStateMovesItsObjectByTheClipsMotionInTheObjectsFacing) {
    struct Case {
        const char* state;
        float yaw;
        bool mirror;
        float seconds;
        Vector3 position;
        float endYaw;
    };
    const Case cases[] = {
        {"Run", 0, false, 2.5f, {0, 0, 5}, 0},        // 2.5 plays of a looping 2 m run
        {"Run", 90, false, 2.5f, {5, 0, 0}, 90},      // the same, facing +x
        {"Dash", 0, false, 2.0f, {1, 0, 0}, 90},      // turning on the way does not bend the clip's path; stops at its end
        {"Dash", 0, true, 2.0f, {-1, 0, 0}, 270},     // mirrored left to right
        {"Hop", 0, false, 0.5f, {0, 1, 1}, 0},        // keyed: halfway
        {"Hop", 0, false, 1.0f, {0, 0, 2}, 180},
        {"Spin", 0, false, 0.5f, {0, 0, 0}, 135},     // an even turn of more than half a turn keeps its sense
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.seconds));
        Animator* a = Actor(Controller(RunnerController));
        a->SetApplyRootMotion(true);
        a->SetBool("Mirror", c.mirror);
        a->transform()->SetRotation(Quaternion::Euler(0, c.yaw, 0));
        a->Play(c.state, 0, 0.0f);
        for (int i = 0; i < static_cast<int>(c.seconds / 0.05f + 0.5f); ++i) a->Update(0.05f);
        EXPECT_TRUE(Near(a->transform()->position(), c.position));
        EXPECT_NEAR(Quaternion::Angle(a->transform()->rotation(), Quaternion::Euler(0, c.endYaw, 0)), 0.0f, 0.05f);
        Engine::Application::Reset();
    }
}

TEST_F(RootMotion, TheStepsMotionIsReportedWhetherOrNotItIsApplied) {
    Animator* a = Actor(Controller(RunnerController));
    a->transform()->SetPosition({3, 0, 0});
    a->Update(0.25f);
    EXPECT_TRUE(Near(a->deltaPosition(), {0, 0, 0.5f}));
    EXPECT_TRUE(Near(a->rootPosition(), {3, 0, 0.5f}));
    EXPECT_TRUE(Near(a->transform()->position(), {3, 0, 0}));
}

TEST_F(RootMotion, TheRootPoseIsThatOfTheStepEvenWhenReadAfterTheObjectMoved) {
    Animator* a = Actor(Controller(RunnerController));
    a->transform()->SetPosition({3, 0, 0});
    a->Update(0.25f);
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Near(a->deltaPosition(), {0, 0, 0.5f}));
    EXPECT_TRUE(Near(a->rootPosition(), {3, 0, 0.5f}));
    EXPECT_NEAR(Quaternion::Angle(a->rootRotation(), Quaternion::identity), 0.0f, 1e-3f);

    // A root position set by hand stays, and the rest of the step's pose with it.
    a->SetRootPosition({7, 7, 7});
    EXPECT_TRUE(Near(a->rootPosition(), {7, 7, 7}));
    EXPECT_TRUE(Near(a->deltaPosition(), {0, 0, 0.5f}));
    a->ApplyBuiltinRootMotion();
    EXPECT_TRUE(Near(a->transform()->position(), {7, 7, 7}));
    EXPECT_NEAR(Quaternion::Angle(a->transform()->rotation(), Quaternion::identity), 0.0f, 1e-3f);
}

TEST_F(RootMotion, AStepThatCrossesIntoOrOutOfAMotionlessStateMovesByItsMovingPartOnly) {
    const char* doc = R"({
      "clips": [ { "name": "still", "length": 1 }, { "name": "go", "length": 1, "rootMotion": { "position": [0, 0, 2] } } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [
        { "name": "Still", "clip": "still", "transitions": [ { "to": "Go", "exitTime": 1, "duration": 0 } ] },
        { "name": "Go", "clip": "go", "transitions": [ { "to": "Still", "exitTime": 1, "duration": 0 } ] } ] } } ]
    })";
    struct Case {
        const char* state;
        float from;
        float seconds;
        Vector3 delta;
    };
    const Case cases[] = {
        {"Still", 0.0f, 1.25f, {0, 0, 0.5f}},  // still for 1 s, then 0.25 s on the move
        {"Go", 0.5f, 1.0f, {0, 0, 1.0f}},      // 0.5 s on the move, then still
        {"Still", 0.0f, 0.5f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.seconds));
        Animator* a = Actor(Controller(doc));
        a->Play(c.state, 0, c.from);
        a->Update(c.seconds);
        EXPECT_TRUE(Near(a->deltaPosition(), c.delta));
        Engine::Application::Reset();
    }
}

TEST_F(RootMotion, AnOnAnimatorMoveMethodTakesTheMotionOverAndOnAnimatorIKHearsEachIKLayer) {
    Animator* a = Actor(Controller(R"({
      "clips": [ { "name": "run", "length": 1, "loop": true, "rootMotion": { "position": [0, 0, 2] } } ],
      "layers": [ { "name": "BASE", "ikPass": true, "stateMachine": { "states": [ { "name": "Run", "clip": "run" } ] } },
                  { "name": "ARMS", "stateMachine": { "states": [ { "name": "Swing", "clip": "run" } ] } },
                  { "name": "HEAD", "ikPass": true, "stateMachine": { "states": [ { "name": "Look", "clip": "run" } ] } } ]
    })"));
    a->gameObject()->AddComponent<MotionReceiver>();
    a->SetApplyRootMotion(true);
    Steps(*a, 2, 0.25f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"|", "Move", "IK(0)", "IK(2)", "|", "Move", "IK(0)", "IK(2)"}));
    EXPECT_TRUE(Near(a->transform()->position(), {0, 0, 0}));
    EXPECT_TRUE(Near(a->rootPosition(), {0, 0, 0.5f}));
}

// A state that plays in place, without events or transitions, still calls them at every step.
TEST_F(RootMotion, TheMoveAndIKMethodsAreCalledInAStateThatStandsStill) {
    Animator* a = Actor(Controller(R"({
      "clips": [ { "name": "stand", "length": 1, "loop": true } ],
      "layers": [ { "name": "BASE", "ikPass": true, "stateMachine": { "states": [ { "name": "Stand", "clip": "stand" } ] } } ]
    })"));
    a->gameObject()->AddComponent<MotionReceiver>();
    Steps(*a, 3, 0.25f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"|", "Move", "IK(0)", "|", "Move", "IK(0)", "|", "Move", "IK(0)"}));
}

TEST_F(RootMotion, ABehaviourThatHandlesMovesReplacesTheBuiltInMotion) {
    struct Case {
        const char* state;
        Vector3 after;
    };
    // MoveTaker puts the object a metre above the root; a behaviour without OnStateMove leaves the
    // motion be; StillHolder holds the object where it stands, uncalled, beside a behaviour that
    // moves it or one that leaves the motion to the animator.
    const Case cases[] = {{"Taken", {0, 1, 0.5f}},
                          {"Watched", {0, 0, 0.5f}},
                          {"Held", {0, 0, 0}},
                          {"HeldAndTaken", {0, 1, 0.5f}},
                          {"HeldAndNudged", {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Animator* a = Actor(Controller(RunnerController));
        a->SetApplyRootMotion(true);
        a->Play(c.state, 0, 0.0f);
        a->Update(0.25f);
        EXPECT_TRUE(Near(a->transform()->position(), c.after));
        for (const std::string& line : TakeJournal()) EXPECT_EQ(line.find("StillHolder"), std::string::npos) << line;
        Engine::Application::Reset();
    }
}

TEST_F(RootMotion, EachStepWorksItsRootPoseOutAfreshEvenFromTheSamePose) {
    // A motionless state: every step starts from the same source unless something moves.
    const char* doc = R"({
      "clips": [ { "name": "still", "length": 1, "loop": true } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [ { "name": "Still", "clip": "still" } ] } } ]
    })";
    struct Case {
        const char* between;
        void (*change)(Animator&);
        Vector3 position;
        float yaw;
    };
    const Case cases[] = {
        {"nothing", [](Animator&) {}, {3, 0, 0}, 0},
        {"root position set", [](Animator& a) { a.SetRootPosition({7, 7, 7}); }, {3, 0, 0}, 0},
        {"root rotation set", [](Animator& a) { a.SetRootRotation(Quaternion::Euler(0, 45, 0)); }, {3, 0, 0}, 0},
        {"object moved", [](Animator& a) { a.transform()->SetPosition({5, 0, 0}); }, {5, 0, 0}, 0},
        {"object turned", [](Animator& a) { a.transform()->SetRotation(Quaternion::Euler(0, 90, 0)); }, {3, 0, 0}, 90},
        {"rebound", [](Animator& a) { a.Rebind(); }, {3, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between);
        Animator* a = Actor(Controller(doc));
        a->transform()->SetPosition({3, 0, 0});
        for (int round = 0; round < 2; ++round) {
            a->Update(0.25f);
            EXPECT_TRUE(Near(a->rootPosition(), {3, 0, 0}));
        }
        c.change(*a);
        a->Update(0.25f);
        EXPECT_TRUE(Near(a->rootPosition(), c.position));
        EXPECT_NEAR(Quaternion::Angle(a->rootRotation(), Quaternion::Euler(0, c.yaw, 0)), 0.0f, 1e-3f);
        EXPECT_TRUE(Near(a->deltaPosition(), {0, 0, 0}));
        Engine::Application::Reset();
    }
}

// A behaviour may read one part of the root pose (its position, say) and leave the rest: every
// part read in a later step, and the placing of the object, are those of that step, as with an
// animator whose whole pose is read every step.
TEST_F(RootMotion, EachPartOfTheRootPoseReadIsThatOfItsOwnStep) {
    const char* doc = R"({
      "clips": [ { "name": "curve", "length": 1, "loop": true, "rootMotion": { "position": [0, 0, 2], "rotation": [0, 90, 0] } } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [ { "name": "Curve", "clip": "curve" } ] } } ]
    })";
    enum Read { Position, DeltaPosition, Rotation, DeltaRotation, Nothing };
    struct Case {
        const char* name;
        std::vector<Read> steps;
    };
    const Case cases[] = {
        {"position, then rotation", {Position, Rotation}},
        {"position, then change of rotation", {Position, DeltaRotation}},
        {"rotation, then position", {Rotation, DeltaPosition}},
        {"change of rotation, then rotation", {DeltaRotation, Rotation}},
        {"rotation, then change of rotation", {Rotation, DeltaRotation}},
        {"nothing, then each", {Nothing, Position, Nothing, Rotation, Nothing, DeltaRotation}},
    };
    for (const bool applied : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (applied ? ", applied" : ", not applied"));
            Animator* partial = Actor(Controller(doc), "Partial");
            Animator* whole = Actor(Controller(doc), "Whole");
            for (Animator* a : {partial, whole}) {
                a->SetApplyRootMotion(applied);
                a->transform()->SetPosition({3, 0, 0});
            }
            for (size_t step = 0; step < c.steps.size(); ++step) {
                SCOPED_TRACE(step);
                partial->Update(0.1f);
                whole->Update(0.1f);
                const Quaternion wholeDelta = whole->deltaRotation();
                const Vector3 wholeDeltaPosition = whole->deltaPosition();
                // A tenth of a second of the curve: 9 degrees and 0.2 m, whatever the facing.
                EXPECT_NEAR(Quaternion::Angle(wholeDelta, Quaternion::Euler(0, 9, 0)), 0.0f, 1e-2f);
                EXPECT_NEAR(wholeDeltaPosition.magnitude(), 0.2f, 1e-4f);
                switch (c.steps[step]) {
                    case Position: EXPECT_TRUE(Engine::SameBits(partial->rootPosition(), whole->rootPosition())); break;
                    case DeltaPosition: EXPECT_TRUE(Engine::SameBits(partial->deltaPosition(), wholeDeltaPosition)); break;
                    case Rotation: EXPECT_TRUE(Engine::SameBits(partial->rootRotation(), whole->rootRotation())); break;
                    case DeltaRotation: EXPECT_TRUE(Engine::SameBits(partial->deltaRotation(), wholeDelta)); break;
                    case Nothing: break;
                }
                EXPECT_TRUE(Engine::SameBits(partial->transform()->position(), whole->transform()->position()));
                EXPECT_TRUE(Engine::SameBits(partial->transform()->rotation(), whole->transform()->rotation()));
            }
            // The step after, read whole.
            partial->Update(0.1f);
            whole->Update(0.1f);
            EXPECT_TRUE(Engine::SameBits(partial->deltaRotation(), whole->deltaRotation()));
            EXPECT_TRUE(Engine::SameBits(partial->rootRotation(), whole->rootRotation()));
            EXPECT_TRUE(Engine::SameBits(partial->rootPosition(), whole->rootPosition()));
            EXPECT_TRUE(Engine::SameBits(partial->deltaPosition(), whole->deltaPosition()));
            Engine::Application::Reset();
        }
    }
}

// A behaviour that reads the root pose before the animator places the figure: the placing is
// still that of the new pose, not skipped as if the figure stood where it was last put.
TEST_F(RootMotion, APoseReadBeforeThePlacingIsStillPlaced) {
    const char* doc = R"({
      "clips": [ { "name": "run", "length": 1, "loop": true, "rootMotion": { "position": [0, 0, 2] } } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [
        { "name": "Read", "clip": "run", "behaviours": [ { "type": "AnimationTest.RootReader" } ] } ] } } ]
    })";
    Animator* a = Actor(Controller(doc));
    a->SetApplyRootMotion(true);
    a->transform()->SetPosition({3, 0, 0});
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        a->Update(0.25f);
        EXPECT_TRUE(Near(a->transform()->position(), {3, 0, 0.5f * static_cast<float>(step)}));
    }
}

// A speed parameter set to NaN makes the state's time NaN: the keyed motion must not read past
// its last key, and the figure must not move to a NaN position.
TEST_F(RootMotion, ANaNTimeMovesTheFigureNowhere) {
    const char* doc = R"({
      "parameters": [ { "name": "fSpeed", "type": "Float", "default": 1.0 } ],
      "clips": [ { "name": "hop", "length": 1, "loop": true, "rootMotion": { "keys": [
        { "time": 0, "position": [0, 0, 0] }, { "time": 0.5, "position": [0, 1, 1] },
        { "time": 1, "position": [0, 0, 2] } ] } } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [
        { "name": "Hop", "clip": "hop", "speedParameter": "fSpeed" } ] } } ]
    })";
    Animator* a = Actor(Controller(doc));
    a->SetApplyRootMotion(true);
    a->transform()->SetPosition({3, 0, 0});
    a->Update(0.25f);
    const Vector3 before = a->transform()->position();
    a->SetFloat("fSpeed", std::numeric_limits<float>::quiet_NaN());
    for (int step = 0; step < 3; ++step) {
        a->Update(0.25f);
        EXPECT_TRUE(Near(a->deltaPosition(), {0, 0, 0}));
        EXPECT_TRUE(Near(a->transform()->position(), before));
    }

    Engine::AnimationClip clip("keys", 1.0f, false);
    clip.SetRootMotionKeys({{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 2}}});
    EXPECT_TRUE(Near(clip.SampleRoot(std::numeric_limits<double>::quiet_NaN()).position, {0, 0, 0}));
}

// A figure that stands places itself at the same root pose every step; what moves the pose or
// the object in between must still be placed.
TEST_F(RootMotion, AStandingFigureIsPlacedAgainOnceSomethingMovesItsRootOrItself) {
    const char* doc = R"({
      "clips": [ { "name": "still", "length": 1, "loop": true } ],
      "layers": [ { "name": "BASE", "stateMachine": { "states": [
        { "name": "Still", "clip": "still", "behaviours": [ { "type": "AnimationTest.RootNudger" } ] } ] } } ]
    })";
    static const Vector3 nudged{7, 7, 7};
    struct Case {
        const char* between;
        void (*change)(Animator&);
        Vector3 position;
    };
    const Case cases[] = {
        {"nothing", [](Animator&) {}, {3, 0, 0}},
        {"root set in the move call", [](Animator&) { RootNudger::to = &nudged; }, {7, 7, 7}},
        {"object moved", [](Animator& a) { a.transform()->SetPosition({5, 0, 0}); }, {5, 0, 0}},
        {"object moved and back", [](Animator& a) {
             a.transform()->SetPosition({5, 0, 0});
             a.transform()->SetPosition({3, 0, 0});
         }, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between);
        RootNudger::to = nullptr;
        Animator* a = Actor(Controller(doc));
        a->SetApplyRootMotion(true);
        a->transform()->SetPosition({3, 0, 0});
        for (int round = 0; round < 3; ++round) {
            a->transform()->SetHasChanged(false);
            a->Update(0.25f);
            EXPECT_TRUE(a->transform()->hasChanged());
            EXPECT_TRUE(Near(a->transform()->position(), {3, 0, 0}));
        }
        c.change(*a);
        a->transform()->SetHasChanged(false);
        a->Update(0.25f);
        EXPECT_TRUE(a->transform()->hasChanged());
        EXPECT_TRUE(Near(a->transform()->position(), c.position));
        RootNudger::to = nullptr;
        Engine::Application::Reset();
    }
}

}  // namespace
