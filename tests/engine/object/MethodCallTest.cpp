/*
 * Checks calls made by method name: delayed and repeated ones through Invoke, and messages sent to
 * an object, its descendants or its ancestors. A Pinger registers its methods under names when it
 * is constructed, and each method writes its object's name and argument, or the current frame, to
 * the journal. The delayed tests run frames and compare the frame numbers; the message tests need
 * no frames, because the calls arrive before the send returns.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EngineTest {
namespace {

using Engine::GameObject;
using Engine::MessageArg;
using Engine::Object;
using Lines = std::vector<std::string>;

// Notes each call with the frame it ran in.
class Pinger : public Engine::MonoBehaviour {
public:
    // Every construction registers the names again, a derived class's included, so they are known
    // before a call can be made on the instance.
    Pinger() {
        Engine::Methods<Pinger>::Register("Ping", &Pinger::Ping);
        Engine::Methods<Pinger>::Register("Count", &Pinger::Count);
        Engine::Methods<Pinger>::Register("Say", &Pinger::Say);
        Engine::Methods<Pinger>::Register("Scale", &Pinger::Scale);
        Engine::Methods<Pinger>::Register("Touch", &Pinger::Touch);
    }
    void Ping() { Note(name() + ".Ping@" + std::to_string(Engine::Time::frameCount())); }
    void Count(int n) { Note(name() + ".Count(" + std::to_string(n) + ")"); }
    void Say(const std::string& s) { Note(name() + ".Say(" + s + ")"); }
    // Written in tenths as an integer to keep the text short: 2.0 becomes "20".
    void Scale(float f) { Note(name() + ".Scale(" + std::to_string(static_cast<int>(f * 10)) + ")"); }
    void Touch(Object* o) { Note(name() + ".Touch(" + (o ? o->name() : "null") + ")"); }
};

// A class derived from a registered one finds its base's methods.
class LoudPinger : public Pinger {};

using DelayedCalls = EngineFixture;
using Messages = EngineFixture;

TEST_F(DelayedCalls, InvokeRunsWhenItsScaledTimeHasCome) {
    Pinger* p = GameObject::Create("P")->AddComponent<Pinger>();
    p->Invoke("Ping", 0.5f);
    EXPECT_TRUE(p->IsInvoking("Ping"));
    // Half a second falls on frame 30, which makes a frame 1/60 s here. The ten frames beyond it
    // show that the call runs only once.
    Engine::Application::RunFrames(40);
    EXPECT_EQ(TakeJournal(), (Lines{"P.Ping@30"}));
    EXPECT_FALSE(p->IsInvoking());
}

TEST_F(DelayedCalls, InvokeRepeatingKeepsItsRateUntilCancelled) {
    // At 10 frames a second a frame lasts 0.1 s: the first call is due at 0.2 s, frame 2, and the
    // next ones 0.3 s apart, at frames 5 and 8.
    Engine::Application::SetTargetFrameRate(10);
    Pinger* p = GameObject::Create("P")->AddComponent<Pinger>();
    p->InvokeRepeating("Ping", 0.2f, 0.3f);
    Engine::Application::RunFrames(9);
    p->CancelInvoke("Ping");
    // Without the cancel, another call would be due at 1.1 s, which is frame 11 and within these
    // ten frames.
    Engine::Application::RunFrames(10);
    EXPECT_EQ(TakeJournal(), (Lines{"P.Ping@2", "P.Ping@5", "P.Ping@8"}));
    EXPECT_FALSE(p->IsInvoking("Ping"));
}

TEST_F(DelayedCalls, HostStateDecidesWhetherCallsRun) {
    struct Case {
        const char* name;
        // Applied after the call is scheduled and before any frame has run.
        std::function<void(Pinger*)> action;
        Lines expected;
    };
    const Case cases[] = {
        {"disabled host still runs", [](Pinger* p) { p->SetEnabled(false); }, {"P.Ping@6"}},
        {"inactive host still runs", [](Pinger* p) { p->gameObject()->SetActive(false); }, {"P.Ping@6"}},
        {"destroyed host is dropped", [](Pinger* p) { Object::Destroy(p->gameObject()); }, {}},
        {"time scale 0 holds it", [](Pinger*) { Engine::Time::SetTimeScale(0.0f); }, {}},
        {"cancel all", [](Pinger* p) { p->CancelInvoke(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame count starts again too, so a 0.1 s delay ends at frame 6 in both cases that
        // run.
        Engine::Application::Reset();
        Pinger* p = GameObject::Create("P")->AddComponent<Pinger>();
        p->Invoke("Ping", 0.1f);
        c.action(p);
        Engine::Application::RunFrames(10);
        EXPECT_EQ(TakeJournal(), c.expected);
    }
}

TEST_F(DelayedCalls, MissingMethodLogsClassAndMethod) {
    Engine::LogCapture log;
    Pinger* p = GameObject::Create("P")->AddComponent<Pinger>();
    p->Invoke("Nope", 0.0f);
    Engine::Application::RunFrame();
    // A call that can't be made is dropped, not kept for another try.
    EXPECT_FALSE(p->IsInvoking("Nope"));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (Lines{"Trying to Invoke method: EngineTest::(anonymous namespace)::Pinger.Nope couldn't be called."}));
}

TEST_F(Messages, SendMessagePassesItsArgumentToEveryReceiver) {
    GameObject* go = GameObject::Create("P");
    go->AddComponent<Pinger>();
    // With two receivers on one object, each message shows up twice in the journal.
    go->AddComponent<LoudPinger>();
    GameObject* other = GameObject::Create("O");
    go->SendMessage("Count", 3);
    go->SendMessage("Say", "hi");
    go->SendMessage("Scale", 2);  // an int reaches a float parameter
    go->SendMessage("Touch", MessageArg(other));
    // No frame has run yet, so the journal says frame 0.
    go->SendMessage("Ping");
    EXPECT_EQ(TakeJournal(), (Lines{"P.Count(3)", "P.Count(3)", "P.Say(hi)", "P.Say(hi)", "P.Scale(20)", "P.Scale(20)",
                                    "P.Touch(O)", "P.Touch(O)", "P.Ping@0", "P.Ping@0"}));
}

TEST_F(Messages, BadCallsLogAndCallNothing) {
    Engine::LogCapture log;
    GameObject* go = GameObject::Create("P");
    go->AddComponent<Pinger>();
    // The method exists, but text doesn't convert to its int parameter, so it isn't called and an
    // error is logged.
    go->SendMessage("Count", "three");
    go->SendMessage("Missing");
    // This option silences the missing receiver, which is why three failed sends leave only two
    // errors.
    go->SendMessage("Missing", Engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(TakeJournal(), Lines{});
    const Lines errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Failed to call function Count of class"), std::string::npos);
    EXPECT_EQ(errors[1], "SendMessage Missing has no receiver! (on 'P')");
}

TEST_F(Messages, BroadcastReachesActiveDescendantsAndUpwardsReachesAncestors) {
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<Pinger>();
    auto child = [](const char* name, GameObject* parent) {
        // The parent is set before the component is added, so the message walks find each Pinger
        // in its final place in the tree.
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->AddComponent<Pinger>();
        return go;
    };
    GameObject* mid = child("Mid", top);
    child("Low", mid);
    // Off is switched off after its Pinger was added, so it has a receiver that the broadcast must
    // pass over.
    child("Off", top)->SetActive(false);
    top->BroadcastMessage("Count", 1);
    // The walk upwards starts with Mid itself and goes on to Top; Low, below it, gets nothing.
    mid->SendMessageUpwards("Count", 2);
    EXPECT_EQ(TakeJournal(), (Lines{"Top.Count(1)", "Mid.Count(1)", "Low.Count(1)", "Mid.Count(2)", "Top.Count(2)"}));
}

}  // namespace
}  // namespace EngineTest
