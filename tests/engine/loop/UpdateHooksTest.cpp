#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Object.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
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
    std::function<void()> onUpdate;
    void Update() override {
        Note(gameObject()->name() + ".Update");
        if (onUpdate) onUpdate();
    }
};
class UpdatesBelow : public Updates {};
class LatesPrivately : public Engine::MonoBehaviour {
    void LateUpdate() override { Note(gameObject()->name() + ".LateUpdate"); }
};
class Fixes : public Engine::MonoBehaviour {
public:
    void FixedUpdate() override { Note(gameObject()->name() + ".FixedUpdate"); }
};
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
        return GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(UpdateHooks, EachHookReachesTheBehavioursThatReplaceItInStartOrder) {
    Add<Updates>("A");
    Add<LatesPrivately>("B");
    Add<Fixes>("C");
    Add<UpdatesBelow>("D");
    Add<Recorder>("E")->recordFixed = false;
    Add<PausesOnly>("F");
    // Known to the engine only as a component: every hook is called on it.
    auto unknown = std::unique_ptr<Engine::Component>(new Recorder());
    GameObject::Create("G")->AddComponent(std::move(unknown));
    Frame();
    TakeJournal();
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"|", "C.FixedUpdate", "G.FixedUpdate", "A.Update", "D.Update", "E.Update",
                                    "G.Update", "B.LateUpdate", "E.LateUpdate", "G.LateUpdate"}));
    Application::Pause(true);
    EXPECT_EQ(TakeJournal(), (Lines{"E.Pause(true)", "F.Pause", "G.Pause(true)"}));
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
    EXPECT_EQ(TakeJournal(), (Lines{"|", "A.Update", "A2.Update", "B.LateUpdate", "B2.LateUpdate"}));
}

TEST_F(UpdateHooks, ChangesDuringAPassKeepTheOrderOfTheRest) {
    struct Case {
        const char* name;
        std::function<void(std::vector<Updates*>&)> change;
        Lines expected;
    };
    const Case cases[] = {
        {"a later one destroyed",
         [](auto& u) { Object::DestroyImmediate(u[2]->gameObject()); },
         {"|", "U0.Update", "U1.Update", "U3.Update", "|", "U0.Update", "U1.Update", "U3.Update"}},
        {"an earlier one disabled and enabled again: next frame at the back",
         [](auto& u) {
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
        Application::Reset();
        Application::SetTargetFrameRate(50);
        // One started behaviour leaves first, so the slots of the rest move before the change runs.
        Updates* gone = Add<Updates>("Gone");
        std::vector<Updates*> u;
        for (int i = 0; i < 4; ++i) u.push_back(Add<Updates>("U" + std::to_string(i)));
        Frame();
        Object::DestroyImmediate(gone->gameObject());
        Frame();
        bool done = false;
        u[1]->onUpdate = [&] {
            if (std::exchange(done, true)) return;
            c.change(u);
        };
        TakeJournal();
        Frame();
        Frame();
        EXPECT_EQ(TakeJournal(), c.expected);
        u[1]->onUpdate = nullptr;
    }
}

// Extra calls to an empty base hook cannot be seen in a journal; a behaviour that lost its
// class's hooks on the way in would be called for everything again.
TEST_F(UpdateHooks, EveryWayOfMakingABehaviourKnowsItsClassHooks) {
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
