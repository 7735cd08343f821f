/*
 * Checks that a renderer makes its own material instances, that the shader registry lists and
 * levels shaders, and that a post-process profile holds one bloom at most. Application and
 * ShaderRegistry are static state shared by the tests, so the fixture resets the first around each
 * test and empties the second after it.
 */
#include "engine/asset/Material.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace RendererTestLocal {

namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Application::Reset(); }
    void TearDown() override {
        Engine::ShaderRegistry::Clear();
        Engine::Application::Reset();
    }
};

TEST_F(RendererTest, MaterialsAreOwnInstancesMadeOnceAndTheSharedAssetStays) {
    auto shared = std::make_shared<Engine::Material>("Seat", "Vesk Shader/Stadium");
    auto* a = Engine::GameObject::Create("A")->AddComponent<Engine::MeshRenderer>();
    auto* b = Engine::GameObject::Create("B")->AddComponent<Engine::MeshRenderer>();
    // The null slot keeps its place, so materials() must give two entries with the second still
    // null.
    a->SetSharedMaterials({shared, nullptr});
    b->SetSharedMaterial(shared);
    const auto first = a->materials();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1], nullptr);
    EXPECT_NE(first[0], shared);
    EXPECT_EQ(first[0]->name, "Seat (Instance)");
    EXPECT_EQ(a->materials()[0], first[0]);  // made once
    EXPECT_EQ(a->sharedMaterial(), first[0]);  // the instance now stands in the list
    // A write through the instance must not reach the asset. b never asked for its own materials,
    // so it still points at the shared one.
    first[0]->SetFloat("_LTBlend", 0.5f);
    EXPECT_FALSE(shared->HasProperty("_LTBlend"));
    EXPECT_EQ(b->sharedMaterial(), shared);
    // With an empty list there is no first slot to copy, so material() gives null.
    b->SetSharedMaterials({});
    EXPECT_EQ(b->material(), nullptr);
}

TEST_F(RendererTest, ShaderRegistryEnumeratesLiveShadersOnceAndKeepsTheirLevels) {
    auto one = std::make_shared<Engine::Shader>("Vesk Shader/One");
    auto two = std::make_shared<Engine::Shader>("Other/Two");
    Engine::ShaderRegistry::Register(one);
    // Registered twice on purpose: the count below must still be 1.
    Engine::ShaderRegistry::Register(one);
    Engine::ShaderRegistry::Register(two);
    EXPECT_EQ(Engine::ShaderRegistry::Find("Vesk Shader/One"), one);
    const auto all = Engine::ShaderRegistry::GetAllLoaded();
    // the registered ones first, each once; the built-in resources may follow
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ((std::vector<std::shared_ptr<Engine::Shader>>{all[0], all[1]}),
              (std::vector<std::shared_ptr<Engine::Shader>>{one, two}));
    EXPECT_EQ(std::count(all.begin(), all.end(), one), 1);
    // -1 is the level of a shader that was given none. Setting 150 on one leaves two at -1.
    EXPECT_EQ(Engine::ShaderRegistry::GetMaximumLOD(one), -1);
    Engine::ShaderRegistry::SetMaximumLOD(one, 150);
    EXPECT_EQ(Engine::ShaderRegistry::GetMaximumLOD(one), 150);
    EXPECT_EQ(Engine::ShaderRegistry::GetMaximumLOD(two), -1);
}

TEST_F(RendererTest, AProfileHoldsAtMostOneBloom) {
    Engine::PostProcessProfile profile;
    EXPECT_EQ(profile.GetBloom(), nullptr);
    // The second AddBloom must return the bloom already there: it reads back the 3.0 set through
    // the first call, not a fresh default.
    profile.AddBloom().intensity = 3.0f;
    EXPECT_FLOAT_EQ(profile.AddBloom().intensity, 3.0f);
    profile.RemoveBloom();
    EXPECT_EQ(profile.GetBloom(), nullptr);
}

}  // namespace

}  // namespace RendererTestLocal
