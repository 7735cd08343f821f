#include "tests/engine/animation/AnimationTestSupport.h"

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Transform.h"

#include <functional>

namespace AnimatorQuietStateTestLocal {

using namespace AnimationTest;
using Engine::Animator;

namespace {

// Idle's ways out all wait for parameters, so steps in Idle find nothing to take until one changes.
const char* Waiting = R"({
  "parameters": [ { "name": "Run", "type": "Bool" }, { "name": "Go", "type": "Trigger" },
                  { "name": "Pace", "type": "Float" }, { "name": "Late", "type": "Bool" },
                  { "name": "Hit", "type": "Bool" }, { "name": "Count", "type": "Int" } ],
  "clips": [ { "name": "loop", "length": 1, "loop": true } ],
  "layers": [ { "name": "BASE", "stateMachine": {
    "anyStateTransitions": [ { "to": "Hurt", "conditions": [ ["Hit"] ] } ],
    "states": [
      { "name": "Idle", "clip": "loop", "transitions": [
          { "to": "Run", "conditions": [ ["Run"] ] },
          { "to": "Go", "conditions": [ ["Go"] ] },
          { "to": "Fast", "conditions": [ ["Pace", "Greater", 1] ] },
          { "to": "Many", "conditions": [ ["Count", "Equals", 3] ] },
          { "to": "Late", "exitTime": 0.5, "conditions": [ ["Late"] ] } ] },
      { "name": "Run", "clip": "loop" }, { "name": "Go", "clip": "loop" }, { "name": "Fast", "clip": "loop" },
      { "name": "Many", "clip": "loop" }, { "name": "Late", "clip": "loop" }, { "name": "Hurt", "clip": "loop" } ] } } ]
})";

using QuietStates = AnimatorFixture;

TEST_F(QuietStates, AParameterChangedAfterStepsThatFoundNothingIsSeenByTheNextStep) {
    const struct {
        const char* what;
        std::function<void(Animator&)> change;
        int steps;
        const char* state;
    } cases[] = {
        {"nothing", [](Animator&) {}, 3, "Idle"},
        {"bool", [](Animator& a) { a.SetBool("Run", true); }, 1, "Run"},
        {"trigger", [](Animator& a) { a.SetTrigger("Go"); }, 1, "Go"},
        {"float over", [](Animator& a) { a.SetFloat("Pace", 2.0f); }, 1, "Fast"},
        {"float still under", [](Animator& a) { a.SetFloat("Pace", 0.5f); }, 1, "Idle"},
        {"int", [](Animator& a) { a.SetInteger("Count", 3); }, 1, "Many"},
        {"any-state gate", [](Animator& a) { a.SetBool("Hit", true); }, 1, "Hurt"},
        {"set and reset", [](Animator& a) { a.SetBool("Run", true); a.SetBool("Run", false); }, 1, "Idle"},
        // The exit time at 0.5 is still ahead: the transition waits for it.
        {"at an exit time", [](Animator& a) { a.SetBool("Late", true); }, 1, "Idle"},
        {"at an exit time, reached", [](Animator& a) { a.SetBool("Late", true); }, 3, "Late"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Animator* a = Actor(Controller(Waiting));
        for (int i = 0; i < 3; ++i) a->Update(0.1f);
        ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        c.change(*a);
        for (int i = 0; i < c.steps; ++i) a->Update(0.1f);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(c.state));
        Engine::Object::DestroyImmediate(a->gameObject());
    }
}

}  // namespace

namespace {

// Walk ends into Done at 0.9 and may turn into Alt at 0.5; Circle loops and leaves at 0.5 of a
// play once Alt is set. Steps between the exit times find only ways that wait for their time.
const char* Ending = R"({
  "parameters": [ { "name": "Alt", "type": "Bool" }, { "name": "Pace", "type": "Float", "default": 1 } ],
  "clips": [ { "name": "once", "length": 1 }, { "name": "loop", "length": 1, "loop": true } ],
  "layers": [ { "name": "BASE", "stateMachine": {
    "states": [
      { "name": "Walk", "clip": "once", "speedParameter": "Pace", "transitions": [
          { "to": "Done", "exitTime": 0.9 },
          { "to": "Alt", "exitTime": 0.5, "conditions": [ ["Alt"] ] } ] },
      { "name": "Circle", "clip": "loop", "transitions": [
          { "to": "Done", "exitTime": 0.5, "conditions": [ ["Alt"] ] } ] },
      { "name": "Done", "clip": "loop" }, { "name": "Alt", "clip": "loop" } ] } } ]
})";

TEST_F(QuietStates, AStateWaitingForAnExitTimeSeesEveryChangeThatMovesIt) {
    const struct {
        const char* what;
        const char* start;
        std::function<void(Animator&)> change;
        int steps;
        const char* state;
    } cases[] = {
        {"nothing, before the end", "Walk", [](Animator&) {}, 5, "Walk"},
        {"nothing, at the end", "Walk", [](Animator&) {}, 6, "Done"},
        // The way out at 0.5 opens: it is taken at 0.5, not the noted end at 0.9.
        {"parameter set, before its time", "Walk", [](Animator& a) { a.SetBool("Alt", true); }, 1, "Walk"},
        {"parameter set", "Walk", [](Animator& a) { a.SetBool("Alt", true); }, 2, "Alt"},
        {"speed parameter, before the end", "Walk", [](Animator& a) { a.SetFloat("Pace", 2.0f); }, 2, "Walk"},
        {"speed parameter", "Walk", [](Animator& a) { a.SetFloat("Pace", 2.0f); }, 3, "Done"},
        {"animator speed, before the end", "Walk", [](Animator& a) { a.SetSpeed(4.0f); }, 1, "Walk"},
        {"animator speed", "Walk", [](Animator& a) { a.SetSpeed(4.0f); }, 2, "Done"},
        {"played again, before the end", "Walk", [](Animator& a) { a.Play("Walk", 0, 0.1f); }, 7, "Walk"},
        {"played again", "Walk", [](Animator& a) { a.Play("Walk", 0, 0.1f); }, 8, "Done"},
        {"another state, before its end", "Circle", [](Animator& a) { a.Play("Walk", 0, 0.0f); }, 8, "Walk"},
        {"another state", "Circle", [](Animator& a) { a.Play("Walk", 0, 0.0f); }, 9, "Done"},
        // Past 0.5 of the first play: the next play's 0.5 is the one met.
        {"looping, opened past its time", "Circle", [](Animator& a) { a.SetBool("Alt", true); }, 6, "Circle"},
        {"looping, opened", "Circle", [](Animator& a) { a.SetBool("Alt", true); }, 7, "Done"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Animator* a = Actor(Controller(Ending));
        a->Play(c.start, 0, 0.0f);
        for (int i = 0; i < 3; ++i) a->Update(0.1f);
        if (std::string(c.start) == "Circle") {
            for (int i = 0; i < 5; ++i) a->Update(0.1f);
        }
        ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(c.start));
        c.change(*a);
        for (int i = 0; i < c.steps; ++i) a->Update(0.1f);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(c.state));
        Engine::Object::DestroyImmediate(a->gameObject());
    }
}

}  // namespace

namespace {

// Stand loops without events or motion in the base layer; the upper layer's Wave, at weight 0,
// has an event at three quarters of a play. Steps in Stand only move its time until something
// changes.
const char* Standing = R"({
  "clips": [ { "name": "stand", "length": 1, "loop": true },
             { "name": "wave", "length": 1, "loop": true, "events": [ { "time": 0.75, "function": "Tick" } ] } ],
  "layers": [ { "name": "BASE", "stateMachine": { "states": [ { "name": "Stand", "clip": "stand" } ] } },
              { "name": "UPPER", "weight": 0, "stateMachine": { "states": [ { "name": "Wave", "clip": "wave" } ] } } ]
})";

// A component that takes the motion over, added to a figure whose steps have gone quiet.
class LateMover : public Engine::MonoBehaviour {
public:
    void OnAnimatorMove() { Note("LateMover.Move"); }
};

[[maybe_unused]] const bool lateMoverMethods = [] {
    Engine::Methods<LateMover>::Register("OnAnimatorMove", &LateMover::OnAnimatorMove);
    return true;
}();

// One whose method is registered only once the figure has gone quiet.
class LateRegistered : public Engine::MonoBehaviour {
public:
    void OnAnimatorMove() { Note("LateRegistered.Move"); }
};

// Steps that only move time see what changes in and around the animator: with the root motion
// applied each such step looks again; with the root left to the transform, the steps after a
// quiet one doze until something they rely on changes.
TEST_F(QuietStates, StepsThatOnlyMoveTimeSeeWhatChangesInAndAroundTheAnimator) {
    using Change = std::function<void(Animator&, Engine::AnimatorOverrideController&)>;
    const Change nothing = [](Animator&, auto&) {};
    const Change addEvent = [](Animator& a, auto&) {
        Engine::AnimationEvent e;
        e.time = 0.75f;
        e.functionName = "Tick";
        a.runtimeAnimatorController()->FindClip("stand")->AddEvent(e);
    };
    const Change raiseLayer = [](Animator& a, auto&) { a.SetLayerWeight(1, 1.0f); };
    const Change longerClip = [](Animator&, auto& over) {
        over.SetOverride("stand", std::make_shared<Engine::AnimationClip>("slow", 2.0f, true));
    };
    const std::vector<std::string> fiveMoves(5, "LateMover.Move");
    const struct {
        const char* what;
        bool applyRoot;
        Change change;
        std::vector<std::string> journal;
        float time;  // Stand's normalized time after the steps
        float z;     // the object's and the root's z
    } cases[] = {
        {"nothing", true, nothing, {}, 1.0f, 0.0f},
        {"an event added to the playing clip", true, addEvent, {"Tick()"}, 1.0f, 0.0f},
        {"the layer with events raised", true, raiseLayer, {"Tick()"}, 1.0f, 0.0f},
        {"the playing clip replaced by a longer one", true, longerClip, {}, 0.75f, 0.0f},
        {"the playing clip replaced by one that moves", true,
         [](Animator&, auto& over) {
             auto walk = std::make_shared<Engine::AnimationClip>("walk", 1.0f, true);
             walk->SetRootMotion({0, 0, 2});
             over.SetOverride("stand", walk);
         },
         {}, 1.0f, 1.0f},
        {"dozing, nothing", false, nothing, {}, 1.0f, 0.0f},
        {"dozing, an event added to the playing clip", false, addEvent, {"Tick()"}, 1.0f, 0.0f},
        {"dozing, the layer with events raised", false, raiseLayer, {"Tick()"}, 1.0f, 0.0f},
        {"dozing, the playing clip replaced by a longer one", false, longerClip, {}, 0.75f, 0.0f},
        {"dozing, the object moved", false, [](Animator& a, auto&) { a.transform()->SetPosition({0, 0, 3}); }, {}, 1.0f, 3.0f},
        {"dozing, the root set by hand", false, [](Animator& a, auto&) { a.SetRootPosition({0, 0, 5}); }, {}, 1.0f, 0.0f},
        {"dozing, a component that takes the motion added", false,
         [](Animator& a, auto&) { a.gameObject()->AddComponent<LateMover>(); }, fiveMoves, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto over = std::make_shared<Engine::AnimatorOverrideController>(Controller(Standing));
        Animator* a = Actor(over);
        a->SetApplyRootMotion(c.applyRoot);
        for (int i = 0; i < 5; ++i) a->Update(0.1f);
        TakeJournal();
        c.change(*a, *over);
        for (int i = 0; i < 5; ++i) a->Update(0.1f);
        EXPECT_EQ(TakeJournal(), c.journal);
        EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, c.time, 1e-5f);
        EXPECT_NEAR(a->transform()->position().z, c.z, 1e-5f);
        EXPECT_NEAR(a->rootPosition().z, c.z, 1e-5f);
        Engine::Object::DestroyImmediate(a->gameObject());
    }
}

// Each step of a figure that stands with its root applied places it, if only where it stands.
TEST_F(QuietStates, AFigureStandingWithItsRootAppliedIsPlacedAtEveryStep) {
    Animator* a = Actor(Controller(Standing));
    a->SetApplyRootMotion(true);
    for (int i = 0; i < 6; ++i) {
        a->transform()->SetHasChanged(false);
        a->Update(0.1f);
        EXPECT_TRUE(a->transform()->hasChanged()) << i;
    }
}

TEST_F(QuietStates, AMethodRegisteredWhileAFigureStandsIsCalledByItsNextSteps) {
    Animator* a = Actor(Controller(Standing));
    a->gameObject()->AddComponent<LateRegistered>();
    for (int i = 0; i < 5; ++i) a->Update(0.1f);
    TakeJournal();
    Engine::Methods<LateRegistered>::Register("OnAnimatorMove", &LateRegistered::OnAnimatorMove);
    for (int i = 0; i < 3; ++i) a->Update(0.1f);
    EXPECT_EQ(TakeJournal(), std::vector<std::string>(3, "LateRegistered.Move"));
}

// A quiet step adds its time as the whole step does, one step after another.
TEST_F(QuietStates, QuietStepsAddUpTheirTimeAsWholeStepsDo) {
    Animator* a = Actor(Controller(Standing));
    double expected = 0.0;
    for (int i = 0; i < 1000; ++i) {
        const float dt = 0.01f + 0.001f * static_cast<float>(i % 7);
        a->Update(dt);
        expected = expected + static_cast<double>(dt);
        ASSERT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, static_cast<float>(expected)) << i;
    }
}

}  // namespace

}  // namespace AnimatorQuietStateTestLocal
