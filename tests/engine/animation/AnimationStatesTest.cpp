/*
 * Checks which states an animation component lists after clips are set, added, added again under a
 * name already in use, and removed.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/object/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace AnimationStatesTestLocal {

namespace {

TEST(AnimationStates, ListEveryClipInTheOrderAddedAndFollowRemovalsAndReplacements) {
    Engine::GameObject* go = Engine::GameObject::Create("Fx");
    auto* animation = go->AddComponent<Engine::Animation>();
    EXPECT_TRUE(animation->GetStates().empty());
    animation->SetClip(std::make_shared<Engine::AnimationClip>("open", 1.5f));
    animation->AddClip(std::make_shared<Engine::AnimationClip>("glow", 2.0f), "glow");
    animation->AddClip(std::make_shared<Engine::AnimationClip>("tail", 0.5f), "tail");
    animation->AddClip(std::make_shared<Engine::AnimationClip>("glow2", 2.5f), "glow");  // replaces "glow"
    animation->RemoveClip("tail");
    std::vector<std::string> names;
    std::vector<float> lengths;
    for (const Engine::AnimationState* state : animation->GetStates()) {
        names.push_back(state->name());
        lengths.push_back(state->length());
    }
    // States go by the name given to AddClip, not by the clip's own "glow2". The length 2.5
    // instead of 2.0 shows that the later clip is the one kept.
    EXPECT_EQ(names, (std::vector<std::string>{"open", "glow"}));
    EXPECT_EQ(lengths, (std::vector<float>{1.5f, 2.5f}));
    // No fixture resets the engine around this test, so it destroys its object itself.
    Engine::Object::DestroyImmediate(go);
}

}  // namespace

}  // namespace AnimationStatesTestLocal
