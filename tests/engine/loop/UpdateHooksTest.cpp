/*
 * Checks which behaviours the engine calls in the fixed, normal and late update steps, and in what
 * order. The behaviours here replace different hooks and note each call in the fixture's journal,
 * where "|" opens a frame. Callbacks stored in some of them change the scene or throw in the
 * middle of a pass. The table-driven tests reset the engine for each case, run a frame or two so
 * that everything has started, empty the journal, and then compare two frames with the expected
 * lines.
 */
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Object.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace EngineTest {
namespace {

using Engine::Application;
using Engine::Behaviour;
using Engine::GameObject;
using Engine::Object;
using Lines = std::vector<std::string>;

// Behaviours that each replace a different set of the per-frame hooks, in the ways a class can.
class Updates : public Engine::MonoBehaviour {
public:
    // Runs after the note, so a callback that throws still leaves its Update line in the journal.
    std::function<void()> onUpdate;
    void Update() override {
        Note(gameObject()->name() + ".Update");
        if (onUpdate) onUpdate();
    }
};
// Declares no hook itself: the Update it inherits must count as replaced all the same.
class UpdatesBelow : public Updates {};
// The override is private here, yet it must be found and called through the public base like any
// other.
class LatesPrivately : public Engine::MonoBehaviour {
    void LateUpdate() override { Note(gameObject()->name() + ".LateUpdate"); }
};
// Overrides a single hook, which makes it the plain case for comparing masks in the last test.
class Fixes : public Engine::MonoBehaviour {
public:
    void FixedUpdate() override { Note(gameObject()->name() + ".FixedUpdate"); }
};
class FixesAndCalls : public Engine::MonoBehaviour {
public:
    // A one-shot callback, unlike onUpdate, which runs on each Update while it is set.
    std::function<void()> onFixed;
    void FixedUpdate() override {
        Note(gameObject()->name() + ".FixedUpdate");
        // The exchange empties the member before the call, so the callback is used up even when it
        // throws, and it may not run again in the next frame.
        if (onFixed) std::exchange(onFixed, nullptr)();
    }
};
// Replaces both steps but works in one, by a setting of its own.
class Switches : public Engine::MonoBehaviour {
public:
    void Update() override { Note(gameObject()->name() + ".Update"); }
    void FixedUpdate() override { Note(gameObject()->name() + ".FixedUpdate"); }
    // The setting must change before RetakeHooks(), because TakenHooks() reads it to say which
    // step is wanted.
    void SetFixed(bool value) {
        fixed_ = value;
        RetakeHooks();
    }

protected:
    // Clears the bit of the step that is not wanted and leaves all others set: with fixed_ true
    // the Update bit is off, otherwise the FixedUpdate bit.
    std::uint32_t TakenHooks() const override { return fixed_ ? ~std::uint32_t{UpdateHook} : ~std::uint32_t{FixedUpdateHook}; }

private:
    bool fixed_ = false;
};
// Takes part in none of the frame's steps, so it must be absent from a frame's journal and still
// hear of a pause.
class PausesOnly : public Engine::MonoBehaviour {
public:
    void OnApplicationPause(bool) override { Note(gameObject()->name() + ".Pause"); }
};

class UpdateHooks : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Application::SetTargetFrameRate(50);  // one fixed step a frame
    }
    template <class T>
    static T* Add(const std::string& name) {
        // Each behaviour gets an object of its own, whose name becomes the prefix of its journal
        // lines.
        return GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(UpdateHooks, EachHookReachesTheBehavioursThatReplaceItInStartOrder) {
    Add<Updates>("A");
    Add<LatesPrivately>("B");
    Add<Fixes>("C");
    Add<UpdatesBelow>("D");
    // With recordFixed off, E leaves no FixedUpdate line, unlike the other Recorder, G.
    Add<Recorder>("E")->recordFixed = false;
    Add<PausesOnly>("F");
    // Known to the engine only as a component: every hook is called on it.
    auto unknown = std::unique_ptr<Engine::Component>(new Recorder());
    GameObject::Create("G")->AddComponent(std::move(unknown));
    // The first frame lets everything start; its notes are dropped so that the second shows only
    // the steady order.
    Frame();
    TakeJournal();
    Frame();
    // Lines are grouped by step first and by start order within a step: C and G in the fixed step,
    // then A, D, E and G, then B, E and G. F is in none of them.
    EXPECT_EQ(TakeJournal(), (Lines{"|", "C.FixedUpdate", "G.FixedUpdate", "A.Update", "D.Update", "E.Update",
                                    "G.Update", "B.LateUpdate", "E.LateUpdate", "G.LateUpdate"}));
    // Pause is delivered at once, outside a frame, so no "|" comes before its lines.
    Application::Pause(true);
    EXPECT_EQ(TakeJournal(), (Lines{"E.Pause(true)", "F.Pause", "G.Pause(true)"}));
}

TEST_F(UpdateHooks, AnExceptionIsLoggedWithItsCallAndThePassGoesOnAfterIt) {
    Engine::LogCapture log;
    std::vector<Updates*> u;
    for (const char* name : {"U0", "U1", "U2", "U3"}) u.push_back(Add<Updates>(name));
    u[1]->onUpdate = [] { throw std::runtime_error("broken"); };
    u[3]->onUpdate = [] { throw 7; };  // the pass's last, and not a std::exception
    // Throws in the first frame only, since onFixed is one-shot; the two Update callbacks throw in
    // both.
    Add<FixesAndCalls>("F")->onFixed = [] { throw std::logic_error("off"); };
    Add<FixesAndCalls>("G");
    Frame();
    Frame();
    // Both frames look the same: a throw neither ends the pass nor takes the behaviour out of
    // later ones.
    const Lines frame = {"|", "F.FixedUpdate", "G.FixedUpdate", "U0.Update", "U1.Update", "U2.Update", "U3.Update"};
    Lines both = frame;
    both.insert(both.end(), frame.begin(), frame.end());
    EXPECT_EQ(TakeJournal(), both);
    // The message names the class and the hook. The text of what() is added for a std::exception;
    // the thrown 7 has none, so its message is this prefix alone.
    const std::string updates = "Exception in EngineTest::(anonymous namespace)::Updates.Update";
    // Five errors: "off", "broken" and the bare prefix from the first frame, then "broken" and the
    // bare prefix from the second.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (Lines{"Exception in EngineTest::(anonymous namespace)::FixesAndCalls.FixedUpdate: off", updates + ": broken", updates,
                     updates + ": broken", updates}));
}

TEST_F(UpdateHooks, CopiesAndLateJoinersKeepTheirHooks) {
    Updates* a = Add<Updates>("A");
    GameObject* b = Add<LatesPrivately>("B")->gameObject();
    // The copies start a frame after their originals, so they come after them.
    Frame();
    Object::Instantiate(b)->SetName("B2");
    Object::Instantiate(a->gameObject())->SetName("A2");
    TakeJournal();
    Frame();
    // Each copy is called for its original's hook and nothing else, and stands directly behind the
    // original in that step.
    EXPECT_EQ(TakeJournal(), (Lines{"|", "A.Update", "A2.Update", "B.LateUpdate", "B2.LateUpdate"}));
}

TEST_F(UpdateHooks, ChangesDuringAPassKeepTheOrderOfTheRest) {
    struct Case {
        const char* name;
        // Called once from inside U1's Update, with U0 already called in this pass and U2 and U3
        // still to come. The expected lines cover that frame and the next.
        std::function<void(std::vector<Updates*>&)> change;
        Lines expected;
    };
    const Case cases[] = {
        {"a later one destroyed",
         [](auto& u) { Object::DestroyImmediate(u[2]->gameObject()); },
         {"|", "U0.Update", "U1.Update", "U3.Update", "|", "U0.Update", "U1.Update", "U3.Update"}},
        {"an earlier one disabled and enabled again: next frame at the back",
         [](auto& u) {
             // U0 has had its call in this pass, so rejoining at the back must not earn it a
             // second one: the first frame still shows four updates, and the next one ends with
             // U0.
             u[0]->SetEnabled(false);
             u[0]->SetEnabled(true);
         },
         {"|", "U0.Update", "U1.Update", "U2.Update", "U3.Update", "|", "U1.Update", "U2.Update", "U3.Update",
          "U0.Update"}},
        {"a later one disabled: not called until enabled",
         [](auto& u) { u[3]->SetEnabled(false); },
         {"|", "U0.Update", "U1.Update", "U2.Update", "|", "U0.Update", "U1.Update", "U2.Update"}},
        {"a new one added: first called after its Start next frame",
         [](auto&) { Add<Updates>("N"); },
         {"|", "U0.Update", "U1.Update", "U2.Update", "U3.Update", "|", "U0.Update", "U1.Update", "U2.Update",
          "U3.Update", "N.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the objects of the case before; the frame rate is then set anew for this
        // case.
        Application::Reset();
        Application::SetTargetFrameRate(50);
        // One started behaviour leaves first, so the slots of the rest move before the change runs.
        Updates* gone = Add<Updates>("Gone");
        std::vector<Updates*> u;
        for (int i = 0; i < 4; ++i) u.push_back(Add<Updates>("U" + std::to_string(i)));
        // All five start in this frame, so the removal below hits a behaviour that is already in
        // the update order.
        Frame();
        Object::DestroyImmediate(gone->gameObject());
        // A whole frame with U0 to U3 alone, so the change below meets an order that has settled
        // after the removal.
        Frame();
        bool done = false;
        u[1]->onUpdate = [&] {
            // exchange returns the old value: false on the first call, which lets the change run,
            // and true from then on, so the second frame runs without another change.
            if (std::exchange(done, true)) return;
            c.change(u);
        };
        TakeJournal();
        Frame();
        Frame();
        EXPECT_EQ(TakeJournal(), c.expected);
        // The callback holds references to done, u and c, which end with this turn of the loop,
        // while U1 lives on until the engine is reset.
        u[1]->onUpdate = nullptr;
    }
}

TEST_F(UpdateHooks, ABehaviourThatRetakesItsHooksMovesStepsAtItsPlace) {
    struct Case {
        const char* name;
        // Gets the behaviours created before, at and after the place under test. It either acts at
        // once, between frames, or leaves a callback in onFixed that fires during the next fixed
        // pass.
        std::function<void(FixesAndCalls& before, Switches& s, FixesAndCalls& after)> change;
        Lines expected;
    };
    const Case cases[] = {
        {"switched between frames: in the fixed step from the next frame",
         [](auto&, auto& s, auto&) { s.SetFixed(true); },
         {"|", "F0.FixedUpdate", "S.FixedUpdate", "F1.FixedUpdate", "U.Update", "|", "F0.FixedUpdate",
          "S.FixedUpdate", "F1.FixedUpdate", "U.Update"}},
        {"switched by one before it during the fixed pass: called in that pass",
         [](auto& before, auto& s, auto&) { before.onFixed = [&s] { s.SetFixed(true); }; },
         {"|", "F0.FixedUpdate", "S.FixedUpdate", "F1.FixedUpdate", "U.Update", "|", "F0.FixedUpdate",
          "S.FixedUpdate", "F1.FixedUpdate", "U.Update"}},
        {"switched by one after it during the fixed pass: from the next pass, no update meanwhile",
         [](auto&, auto& s, auto& after) { after.onFixed = [&s] { s.SetFixed(true); }; },
         {"|", "F0.FixedUpdate", "F1.FixedUpdate", "U.Update", "|", "F0.FixedUpdate", "S.FixedUpdate",
          "F1.FixedUpdate", "U.Update"}},
        {"switched there and back between frames: the update at its place again",
         [](auto&, auto& s, auto&) {
             // Leaving and rejoining the update step must not cost S its place: it is still called
             // ahead of U, which started later.
             s.SetFixed(true);
             s.SetFixed(false);
         },
         {"|", "F0.FixedUpdate", "F1.FixedUpdate", "S.Update", "U.Update", "|", "F0.FixedUpdate",
          "F1.FixedUpdate", "S.Update", "U.Update"}},
        {"switched back and forth during the fixed pass: ahead of the pass, then behind it",
         [](auto& before, auto& s, auto& after) {
             // S stands between F0 and F1 when the pass begins. F0 takes it out before its turn,
             // and F1 puts it back when its place has been passed. In the first frame S therefore
             // gets no FixedUpdate, and no Update either, as it is in the fixed step again by
             // then.
             s.SetFixed(true);
             before.onFixed = [&s] { s.SetFixed(false); };
             after.onFixed = [&s] { s.SetFixed(true); };
         },
         {"|", "F0.FixedUpdate", "F1.FixedUpdate", "U.Update", "|", "F0.FixedUpdate", "S.FixedUpdate",
          "F1.FixedUpdate", "U.Update"}},
        {"switched while disabled: enabled again, at the back",
         [](auto&, auto& s, auto&) {
             // Enabling counts as joining anew, so S now follows F1, whereas a switch made while
             // enabled keeps it between F0 and F1.
             s.SetEnabled(false);
             s.SetFixed(true);
             s.SetEnabled(true);
         },
         {"|", "F0.FixedUpdate", "F1.FixedUpdate", "S.FixedUpdate", "U.Update", "|", "F0.FixedUpdate",
          "F1.FixedUpdate", "S.FixedUpdate", "U.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::Reset();
        Application::SetTargetFrameRate(50);
        auto* before = Add<FixesAndCalls>("F0");
        auto* s = Add<Switches>("S");
        auto* after = Add<FixesAndCalls>("F1");
        Add<Updates>("U");
        Frame();
        // The starting point for all cases: S works in Update, ahead of U, and is absent between
        // F0 and F1.
        EXPECT_EQ(TakeJournal(), (Lines{"|", "F0.FixedUpdate", "F1.FixedUpdate", "S.Update", "U.Update"}));
        c.change(*before, *s, *after);
        Frame();
        Frame();
        EXPECT_EQ(TakeJournal(), c.expected);
    }
}

// With none after it in the step, its place is the end of the pass's list: still ahead of the pass.
TEST_F(UpdateHooks, ABehaviourSwitchedIntoAPassAtItsEndIsCalledInThatPass) {
    Application::SetTargetFrameRate(50);
    auto* before = Add<FixesAndCalls>("F0");
    auto* s = Add<Switches>("S");
    Add<Updates>("U");
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"|", "F0.FixedUpdate", "S.Update", "U.Update"}));
    // F0 is the only entry when the pass begins, so S joins while the last entry is running. A
    // pass that had settled its end beforehand would miss it in the first frame.
    before->onFixed = [s] { s->SetFixed(true); };
    Frame();
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"|", "F0.FixedUpdate", "S.FixedUpdate", "U.Update", "|", "F0.FixedUpdate",
                                    "S.FixedUpdate", "U.Update"}));
}

// Extra calls to an empty base hook cannot be seen in a journal; a behaviour that lost its
// class's hooks on the way in would be called for everything again.
TEST_F(UpdateHooks, EveryWayOfMakingABehaviourKnowsItsClassHooks) {
    // The masks are read while the table is being built. AddComponent and Instantiate both yield
    // the FixedUpdate bit alone, while a Recorder constructed directly reports all hooks, which
    // fits G in the first test being called in every step.
    const struct {
        const char* name;
        std::uint32_t hooks;
        std::uint32_t expected;
    } cases[] = {
        {"made by AddComponent", Add<Fixes>("F")->replacedHooks(), Behaviour::FixedUpdateHook},
        {"copied by Instantiate", Object::Instantiate(Add<Fixes>("F")->gameObject())->GetComponent<Fixes>()->replacedHooks(),
         Behaviour::FixedUpdateHook},
        {"made elsewhere", Recorder().replacedHooks(), Behaviour::AllHooks},
    };
    for (const auto& c : cases) EXPECT_EQ(c.hooks, c.expected) << c.name;
}

}  // namespace
}  // namespace EngineTest
