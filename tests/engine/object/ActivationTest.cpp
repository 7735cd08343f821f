/*
 * Checks that a component destroyed by a sibling during an activation pass drops out of the rest
 * of that pass, while the components after it still get their calls. The breaker is added first,
 * so it acts before its victim's turn comes, and the shared journal shows which calls got through.
 */
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Object.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace EngineTest {

namespace ActivationTestLocal {

namespace {

using Engine::GameObject;
using Engine::Object;
using Lines = std::vector<std::string>;

// Destroys another component of its object when it is switched on or off.
class Breaker : public Engine::MonoBehaviour {
public:
    Engine::Component* victim = nullptr;
    bool onEnable = true;
    void OnEnable() override { Break("OnEnable", onEnable); }
    void OnDisable() override { Break("OnDisable", !onEnable); }

private:
    void Break(const char* call, bool now) {
        Note(std::string("Breaker.") + call);
        // The pointer is cleared before the destroy, so a second matching call finds null and does
        // nothing.
        if (now && victim) Object::DestroyImmediate(std::exchange(victim, nullptr));
    }
};

using Activation = EngineFixture;

TEST_F(Activation, ABehaviourDestroyedByAnEarlierOneIsSkipped) {
    struct Case {
        const char* name;
        bool onEnable;
        Lines expected;
    };
    const Case cases[] = {
        {"while switching on", true,
         {"Breaker.OnEnable", "Go.Awake", "Go.OnEnable", "Breaker.OnDisable", "Go.OnDisable"}},
        {"while switching off", false,
         {"Breaker.OnEnable", "Go.Awake", "Go.OnEnable", "Go.Awake", "Go.OnEnable", "Breaker.OnDisable", "Go.OnDisable",
          "Go.OnDestroy", "Go.OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, so each case calls it again to start with an
        // empty engine and journal.
        SetUp();
        GameObject* go = GameObject::Create("Go");
        go->SetActive(false);
        auto* breaker = go->AddComponent<Breaker>();
        breaker->onEnable = c.onEnable;
        breaker->victim = go->AddComponent<Recorder>();
        // This recorder outlives the victim. With onEnable false, the last two lines of the
        // expected journal are the victim's OnDestroy, then this one's OnDisable.
        go->AddComponent<Recorder>();
        go->SetActive(true);
        go->SetActive(false);
        EXPECT_EQ(TakeJournal(), c.expected);
    }
}

}  // namespace

}  // namespace ActivationTestLocal

}  // namespace EngineTest
