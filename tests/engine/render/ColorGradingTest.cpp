/*
 * Checks that colour grading settings are found through their volume only while it has a profile.
 * Adding them supplies the profile, and adding again returns the same object.
 */
#include "engine/render/ColorGrading.h"

#include "engine/object/GameObject.h"
#include "engine/render/PostProcessVolume.h"

#include <gtest/gtest.h>

namespace ColorGradingTestLocal {

TEST(ColorGrading, LivesBesideTheVolumeOnlyWhenItHasAProfile) {
    Engine::GameObject* go = Engine::GameObject::Create("Volume");
    auto* volume = go->AddComponent<Engine::PostProcessVolume>();
    EXPECT_EQ(Engine::GetColorGrading(*volume), nullptr);
    Engine::ColorGrading& added = Engine::AddColorGrading(*volume);
    // Changed from the added state so the later lookup shows that the second add didn't reset the
    // settings.
    added.active = false;
    // A second add finds the same settings.
    EXPECT_EQ(&Engine::AddColorGrading(*volume), &added);
    ASSERT_EQ(Engine::GetColorGrading(*volume), &added);
    EXPECT_FALSE(Engine::GetColorGrading(*volume)->active);
    volume->hasProfile = false;
    EXPECT_EQ(Engine::GetColorGrading(*volume), nullptr);
    Engine::Object::DestroyImmediate(go);
}

}  // namespace ColorGradingTestLocal
