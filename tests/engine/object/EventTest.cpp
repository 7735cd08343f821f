/*
 * Checks what an event does when its handler list changes during a raise, how handlers are
 * identified for removal, and what becomes of a handler whose object is destroyed. Handlers append
 * to a vector, so one list shows who ran, in which order and with which value. The factors 10 and
 * 100, or a sign, tell the handlers apart.
 */
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Object.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace EngineTest {

namespace EventTestLocal {

namespace {

struct Listener {
    std::vector<int>* seen = nullptr;
    int scale = 1;
    void OnValue(int v) { seen->push_back(v * scale); }
    void OnOther(int v) { seen->push_back(-v); }
};

TEST(Event, HandlerMayRemoveItselfWhileRaised) {
    Engine::Event<int> changed;
    std::vector<int> seen;
    Engine::EventToken once;
    // The lambda captures the token by reference, because its value is known only once Add has
    // returned.
    once = changed.Add([&](int v) {
        seen.push_back(v);
        changed.Remove(once);
    });
    changed.Add([&](int v) { seen.push_back(v * 10); });
    changed.Invoke(1);
    changed.Invoke(2);
    // The first raise gives 1 and 10, so removing the running handler doesn't skip the next one;
    // the second gives only 20.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(changed.Count(), 1);
}

TEST(Event, HandlersAddedOrRemovedDuringARaiseWaitForTheNext) {
    Engine::Event<int> changed;
    std::vector<int> seen;
    Engine::EventToken second;
    changed.Add([&](int v) {
        seen.push_back(v);
        // The guard limits the change to the first raise; otherwise the second would add one more
        // handler.
        if (v == 1) {
            changed.Remove(second);
            changed.Add([&](int w) { seen.push_back(w * 100); });
        }
    });
    second = changed.Add([&](int v) { seen.push_back(v * 10); });
    changed.Invoke(1);
    changed.Invoke(2);
    // There is no 10: the second handler was removed before its turn in the same raise. The added
    // handler first runs on the second raise, giving 200.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 200}));
}

TEST(Event, MemberHandlersHaveObjectAndMethodIdentity) {
    std::vector<int> seen;
    Listener a{&seen, 1};
    Listener b{&seen, 2};
    Engine::Event<int> changed;
    changed.Add(&a, &Listener::OnValue);
    changed.Add(&a, &Listener::OnValue);  // twice, like a delegate +=
    changed.Add(&b, &Listener::OnValue);
    changed.Add(&a, &Listener::OnOther);
    changed.Invoke(1);
    EXPECT_TRUE(changed.Remove(&a, &Listener::OnValue));  // one of the two
    EXPECT_FALSE(changed.Remove(&b, &Listener::OnOther));
    changed.Invoke(3);
    // The raise with 1 gives 1, 1, 2, -1. After one of a's two entries is gone, the raise with 3
    // gives 3, 6, -3.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, -1, 3, 6, -3}));
    changed.Clear();
    EXPECT_FALSE(changed);
}

class Subscriber : public Engine::MonoBehaviour {
public:
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
};

TEST(Event, HandlerOfADestroyedObjectIsDropped) {
    Engine::Application::Reset();
    Engine::Event<int> changed;
    Subscriber* s = Engine::GameObject::Create("S")->AddComponent<Subscriber>();
    std::vector<int> others;
    changed.Add(s, &Subscriber::OnValue);
    changed.Add([&](int v) { others.push_back(v); });
    changed.Invoke(1);
    // The subscriber's own list has to be read here, since the object is destroyed on the next
    // line.
    EXPECT_EQ(s->seen, (std::vector<int>{1}));
    Engine::Object::DestroyImmediate(s->gameObject());
    changed.Invoke(2);
    EXPECT_EQ(others, (std::vector<int>{1, 2}));
    EXPECT_EQ(changed.Count(), 1);
    Engine::Application::Reset();
}

}  // namespace

}  // namespace EventTestLocal

}  // namespace EngineTest
