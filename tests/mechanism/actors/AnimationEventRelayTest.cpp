/*
 * Checks the two components that turn animation events into listener calls. AnimationEventHandler
 * writes events onto the clip of the Animation beside it when it wakes, and the playing clip then
 * calls back into the handlers; AnimationEventHelper picks one of its lists by index. Listeners
 * append labels to a shared list, so the tests can compare order as well as number. Handlers have
 * to be filled in while their object is inactive, because time and group are read on waking.
 */
#include "engine/animation/Animation.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/Prefab.h"
#include "mechanism/actors/AnimationEventHandler.h"
#include "mechanism/actors/AnimationEventHelper.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace AnimationEventRelayTestLocal {

namespace {

// An empty engine before and after each test, with a quiet console.
class AnimationEventRelay : public EngineTest::EngineFixture {
protected:

    // An inactive object with a 2 s clip, so handlers get their fields before they wake.
    Engine::GameObject* Figure() {
        Engine::GameObject* go = Engine::GameObject::Create("Figure");
        go->SetActive(false);
        auto* animation = go->AddComponent<Engine::Animation>();
        clip = std::make_shared<Engine::AnimationClip>("cheer", 2.0f);
        animation->SetClip(clip);
        // Playback has to begin with the explicit Play in the test, or the activation that wakes
        // the handlers would already start the clip.
        animation->playAutomatically = false;
        return go;
    }
    AnimationEventHandler* Handler(Engine::GameObject* go, float time, int group, std::string label) {
        auto* h = go->AddComponent<AnimationEventHandler>();
        h->eventTime = time;
        h->groupNo = group;
        // The label is captured by value because the listener runs long after this function has
        // returned.
        h->aniEvent.AddListener([this, label] { calls.push_back(label); });
        return h;
    }

    // Kept so that a test can look at the events the handlers wrote onto the clip; Figure replaces
    // it on each call.
    std::shared_ptr<Engine::AnimationClip> clip;
    std::vector<std::string> calls;
};

TEST_F(AnimationEventRelay, HandlerPutsOneEventPerGroupOnTheClip) {
    Engine::GameObject* go = Figure();
    Handler(go, 0.25f, 3, "a");
    Handler(go, 0.75f, 3, "b");  // same group: no second event
    Handler(go, 0.75f, 4, "c");
    go->SetActive(true);
    const auto events = clip->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].functionName, "OnEvent");
    // eventTime is a fraction of the clip length: 0.25 of 2 s is 0.5 s, and 0.75 gives 1.5 s for
    // group 4. The 0.75 of the second handler is dropped because group 3 already has its event.
    EXPECT_FLOAT_EQ(events[0].time, 0.5f);
    EXPECT_EQ(events[0].intParameter, 3);
    EXPECT_FLOAT_EQ(events[1].time, 1.5f);

    auto* animation = go->GetComponent<Engine::Animation>();
    ASSERT_TRUE(animation->Play());
    // 90 steps of 0.02 s make 1.8 s, which is past the second event at 1.5 s but short of the end
    // at 2 s, so each event fires once.
    for (int i = 0; i < 90; ++i) animation->Update(0.02f);
    // Each clip event reaches every handler of the object.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
}

TEST_F(AnimationEventRelay, HandlerWithoutAnAnimationDoesNothing) {
    Engine::GameObject* go = Engine::GameObject::Create("Plain");
    go->SetActive(false);
    auto* h = go->AddComponent<AnimationEventHandler>();
    go->SetActive(true);
    EXPECT_EQ(h->animation.get(), nullptr);
}

TEST_F(AnimationEventRelay, HelperRunsTheListAtTheIndexOnly) {
    Engine::GameObject* go = Engine::GameObject::Create("Helper");
    auto* helper = go->AddComponent<AnimationEventHelper>();
    helper->eventLists.resize(2);
    helper->eventLists[0].AddListener([this] { calls.push_back("zero"); });
    helper->eventLists[1].AddListener([this] { calls.push_back("one"); });
    // With two lists, -1 and 2 lie just outside the range and must be ignored without a call.
    // Asking for 1 before 0 shows that the order comes from the requests, not from the lists.
    for (int index : {1, -1, 2, 0}) helper->OnEvent(index);
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "zero"}));
}

TEST_F(AnimationEventRelay, ActionListsComeFromTheObjectsDocument) {
    Engine::GameObject* go = Engine::Prefab::Instantiate(nlohmann::json::parse(R"({
      "name": "Crowd",
      "components": [ { "type": "AnimationEventHelper", "fields": { "eventLists": [
        { "calls": [] },
        { "calls": [ { "target": "path:Wave", "method": "SetActive", "mode": "Bool", "bool": true } ] } ] } } ],
      "children": [ { "name": "Wave", "active": false } ] })"));
    ASSERT_NE(go, nullptr);
    auto* helper = go->GetComponent<AnimationEventHelper>();
    ASSERT_NE(helper, nullptr);
    ASSERT_EQ(helper->eventLists.size(), 2u);
    Engine::GameObject* wave = go->transform()->Find("Wave")->gameObject();
    // The first list has no calls, so the child must stay inactive. It starts inactive in the
    // document, which makes the effect of the second list visible.
    helper->OnEvent(0);
    EXPECT_FALSE(wave->activeSelf());
    helper->OnEvent(1);
    EXPECT_TRUE(wave->activeSelf());
}

}  // namespace

}  // namespace AnimationEventRelayTestLocal
