/*
 * Checks which life-cycle calls a behaviour gets, and when, as objects are created, switched,
 * destroyed or cloned into a running loop. Recorders write their calls to the shared journal and
 * Frame adds a "|" before each frame, so an expected list also tells whether a call came inside a
 * frame or between two. Tests take the journal to compare it, which also empties it for the next
 * step.
 */
#include "engine/loop/Time.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace EngineTest {

namespace LifecycleTestLocal {

namespace {

using Engine::GameObject;
using Engine::Object;
using Lines = std::vector<std::string>;

class Lifecycle : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // This comes after the base SetUp, because that one resets the application.
        Engine::Time::SetFixedDeltaTime(1000.0f);  // no fixed steps: these cases are about the rest
    }
};

TEST_F(Lifecycle, CallOrderFollowsActivationEnableAndDestroy) {
    // Each case is a script run against an empty engine, with the whole journal it must leave.
    struct Case {
        const char* name;
        std::function<void()> script;
        Lines expected;
    };
    const Case cases[] = {
        {"created active",
         [] {
             Make("A");
             Frame();
             Frame();
         },
         {"A.Awake", "A.OnEnable", "|", "A.Start", "A.Update", "A.LateUpdate", "|", "A.Update", "A.LateUpdate"}},
        {"created inactive, woken at first activation, once",
         [] {
             GameObject* go = GameObject::Create("A");
             go->SetActive(false);
             go->AddComponent<Recorder>();
             // The component sits on an inactive object, so this frame leaves only its "|" and not
             // even Awake.
             Frame();
             go->SetActive(true);
             go->SetActive(false);
             // The second activation brings OnEnable again but no Awake. Start is still due, and
             // comes once in the next frame.
             go->SetActive(true);
             Frame();
         },
         {"|", "A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "|", "A.Start", "A.Update", "A.LateUpdate"}},
        {"disabled gets no updates and no second Start",
         [] {
             Recorder* r = Make("A");
             Frame();
             // OnDisable runs inside this call, which is why it stands before the next "|".
             r->SetEnabled(false);
             Frame();
             r->SetEnabled(true);
             Frame();
         },
         {"A.Awake", "A.OnEnable", "|", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "|", "A.OnEnable", "|",
          "A.Update", "A.LateUpdate"}},
        {"disabled before its first activation: Awake only, Start waits for enable",
         [] {
             GameObject* go = GameObject::Create("A");
             go->SetActive(false);
             Recorder* r = go->AddComponent<Recorder>();
             r->SetEnabled(false);
             // The object becomes active while the component is disabled, so Awake runs without
             // OnEnable.
             go->SetActive(true);
             Frame();
             r->SetEnabled(true);
             Frame();
         },
         {"A.Awake", "|", "A.OnEnable", "|", "A.Start", "A.Update", "A.LateUpdate"}},
        {"destroyed during Update: gone at the frame's end",
         [] {
             Recorder* r = Make("A");
             // Destroy only marks the object: LateUpdate still runs in this frame, and OnDisable
             // and OnDestroy follow before the second "|".
             r->onUpdate = [](Recorder& self) { Object::Destroy(self.gameObject()); };
             Frame();
             Frame();
         },
         {"A.Awake", "A.OnEnable", "|", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy", "|"}},
        {"child follows its inactive parent",
         [] {
             GameObject* parent = GameObject::Create("P");
             parent->SetActive(false);
             // Make sets the parent before it adds the recorder, so the recorder is inactive from
             // the start and isn't woken here.
             Make("C", parent->transform());
             Frame();
             parent->SetActive(true);
             Frame();
             parent->SetActive(false);
             // The child was already disabled with its parent, so the destroy adds OnDestroy but
             // no second OnDisable.
             Object::DestroyImmediate(parent);
         },
         {"|", "C.Awake", "C.OnEnable", "|", "C.Start", "C.Update", "C.LateUpdate", "C.OnDisable", "C.OnDestroy"}},
        {"created during Update: Start before its first Update, next frame",
         [] {
             Recorder* a = Make("A");
             a->onUpdate = [](Recorder& self) {
                 // B is woken inside A.Update, but it gets neither Update nor LateUpdate in the
                 // frame that created it.
                 Make("B");
                 self.onUpdate = nullptr;
             };
             Frame();
             Frame();
         },
         {"A.Awake", "A.OnEnable", "|", "A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate", "|", "B.Start",
          "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}},
        {"never activated: destroyed without any call",
         [] {
             GameObject* go = GameObject::Create("A");
             go->SetActive(false);
             go->AddComponent<Recorder>();
             Object::DestroyImmediate(go);
             Frame();
         },
         {"|"}},
        {"component destroyed alone",
         [] {
             Recorder* r = Make("A");
             Frame();
             // Called between frames, the destroy still waits for the end of the next one, so the
             // component gets one more Update and LateUpdate.
             Object::Destroy(r);
             Frame();
         },
         {"A.Awake", "A.OnEnable", "|", "A.Start", "A.Update", "A.LateUpdate", "|", "A.Update", "A.LateUpdate",
          "A.OnDisable", "A.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        EXPECT_EQ(TakeJournal(), c.expected);
        Engine::Application::Reset();
        // The fixed step is set again after each Reset, as in SetUp, so that every case runs under
        // the same conditions.
        Engine::Time::SetFixedDeltaTime(1000.0f);
        // Emptied after the Reset, so that nothing written during teardown can show up in the next
        // case.
        TakeJournal();
    }
}

TEST_F(Lifecycle, DisablingItselfInOnEnableKeepsItOutOfTheLoop) {
    class SelfDisabling : public Recorder {
    public:
        void OnEnable() override {
            Recorder::OnEnable();
            // OnDisable runs at once, nested in OnEnable. The base call above has already written
            // its line, so the journal keeps the two in order.
            SetEnabled(false);
        }
    };
    GameObject::Create("A")->AddComponent<SelfDisabling>();
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"A.Awake", "A.OnEnable", "A.OnDisable", "|"}));
}

TEST_F(Lifecycle, ExceptionInACallIsLoggedAndTheFrameGoesOn) {
    Engine::LogCapture log;
    Recorder* thrower = Make("A");
    // Recorder logs "Update" before it runs the action, so A.Update is in the journal although the
    // call throws.
    thrower->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Make("B");
    Frame();
    EXPECT_EQ(TakeJournal(),
              (Lines{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "|", "A.Start", "B.Start", "A.Update", "B.Update",
                     "A.LateUpdate", "B.LateUpdate"}));
    // The logged error names the class and the call before the exception's text.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Recorder.Update: boom"));
}

TEST_F(Lifecycle, DestroyImmediateOfAnotherDuringUpdateSkipsIt) {
    Recorder* a = Make("A");
    Recorder* b = Make("B");
    Frame();
    TakeJournal();
    // The action holds a Ref rather than a raw pointer, so the destroy can be observed through it
    // afterwards.
    Engine::Ref<GameObject> victim(b->gameObject());
    a->onUpdate = [victim](Recorder&) { Object::DestroyImmediate(victim.get()); };
    Frame();
    // B's last calls fall between A.Update and A.LateUpdate, and B gets no Update although its
    // turn was still to come in this frame.
    EXPECT_EQ(TakeJournal(), (Lines{"|", "A.Update", "B.OnDisable", "B.OnDestroy", "A.LateUpdate"}));
    EXPECT_FALSE(victim);
}

TEST_F(Lifecycle, ApplicationCallsReachEveryLiveBehaviour) {
    Make("A");
    GameObject* inactive = GameObject::Create("B");
    inactive->SetActive(false);
    inactive->AddComponent<Recorder>();
    Frame();
    TakeJournal();
    Engine::Application::Pause(true);
    Engine::Application::Focus(false);
    Engine::Application::Quit();
    // B, on an inactive object, gets none of the three calls. Quit outside a frame takes effect at
    // once, as its line is there without another frame.
    EXPECT_EQ(TakeJournal(), (Lines{"A.Pause(true)", "A.Focus(false)", "A.Quit"}));
    EXPECT_TRUE(Engine::Application::isQuitting());
}

TEST_F(Lifecycle, QuitInsideAFrameHappensAtItsEndAndStopsTheRun) {
    Recorder* a = Make("A");
    a->onUpdate = [](Recorder&) {
        // Ten frames are asked for, but the quit in the third ends the run, so the count stays at
        // 3.
        if (Engine::Time::frameCount() == 3) Engine::Application::Quit();
    };
    Engine::Application::RunFrames(10);
    EXPECT_EQ(Engine::Time::frameCount(), 3);
    const Lines journal = TakeJournal();
    ASSERT_GE(journal.size(), 2u);
    // Only the last two lines matter: the frame is finished with LateUpdate before Quit is
    // delivered.
    EXPECT_EQ((Lines{journal[journal.size() - 2], journal.back()}), (Lines{"A.LateUpdate", "A.Quit"}));
}

}  // namespace

}  // namespace LifecycleTestLocal

}  // namespace EngineTest
