/*
 * Runs the stadium lighting components on the TestStadium_Lighting prefab from the real data
 * folder, so prefab, tables and assets are tested together with the code. Each test picks a child
 * of the prefab, passes its setter an EnvKey or lets frames run, and reads the result from the
 * light, material or global render settings. Timed changes are advanced by calling Changing with
 * steps that add up to the change time. Where a test captures the log, any warning or error fails
 * it, which also catches assets that do not resolve.
 */
#include "tests/match/presentation/EnvTestSupport.h"

#include "base/assets/Resource.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/Cubemap.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/serialize/Prefab.h"
#include "match/presentation/environment/EnvKey.h"
#include "match/presentation/stadium/Graphics_ActionSetter.h"
#include "match/presentation/stadium/Graphics_LightSetter.h"
#include "match/presentation/stadium/Graphics_SkyBoxSetter.h"
#include "match/presentation/stadium/Graphics_SwapLight.h"
#include "match/presentation/stadium/TileUVAnimator.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace TestStadiumLightingTestLocal {

namespace G = Vesk::Models::Graphics;

namespace {

class LightingScene : public EnvTest::EnvFixture {
protected:
    void SetUp() override {
        EnvFixture::SetUp();
        previousRoot_ = Engine::Resources::root();
        // The resource root must point at the source tree before the prefab is loaded, since the
        // load path is relative to it.
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        auto prefab = Engine::Resources::Load<Engine::PrefabAsset>("Stadium/TestStadium/TestStadium_Lighting");
        ASSERT_NE(prefab, nullptr);
        root = Engine::Prefab::Instantiate(*prefab);
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        // The instance goes first, while the assets and settings it uses still exist. The check is
        // needed because TearDown also runs when an ASSERT in SetUp has failed and root is still
        // null.
        if (root) Engine::Object::DestroyImmediate(root);
        Vesk::Models::Resource::TextureTable().Clear();
        AssetLoader::UnLoadResc();
        Engine::RenderSettings::Reset();
        Engine::LightmapSettings::Reset();
        Engine::ShaderRegistry::Clear();
        Engine::Resources::SetRoot(previousRoot_);
        EnvFixture::TearDown();
    }

    // The name must exist in the prefab, as the result of Find is used directly.
    Engine::GameObject* Child(const char* name) const { return root->transform()->Find(name)->gameObject(); }

    Engine::GameObject* root = nullptr;
    std::filesystem::path previousRoot_;
};

TEST_F(LightingScene, SunFadesToTheNightRowOfTheSecondHalf) {
    Engine::LogCapture log;
    auto* setter = Child("Sun")->GetComponent<Graphics_LightSetter>();
    ASSERT_NE(setter, nullptr);
    // The third part of the key selects the half and the fourth the time index. Three one-second
    // steps then use up the three-second change, so the intensity must have arrived at 1.2 - 0.45
    // - 0.4 = 0.35.
    setter->Setting(G::EnvKey::MakeKey(0, 0, 1, 3), 0.0f, 3.0f);
    for (int i = 0; i < 3; ++i) setter->Changing(1.0f);
    EXPECT_FLOAT_EQ(Child("Sun")->GetComponent<Engine::Light>()->intensity, 1.2f - 0.45f - 0.4f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0u);
}

TEST_F(LightingScene, AdBoardStepsThroughItsSheet) {
    // The rate is set before the first frame so that the animation is timed by it from the start.
    Engine::Application::SetTargetFrameRate(8);
    Engine::Application::RunFrames(4);
    auto* renderer = Child("AdBoardTiles")->GetComponent<Engine::MeshRenderer>();
    // The sheet is stepped by moving the texture offset. Frames 0 to 3 fill row 0, so frame 4
    // wraps back to x = 0 and moves on in y.
    const Engine::Vector2 offset = renderer->material()->GetTextureOffset("_MainTex");
    EXPECT_FLOAT_EQ(offset.x, 0.0f);  // frame 4: column 0 of row 1
    EXPECT_FLOAT_EQ(offset.y, 0.5f);
}

TEST_F(LightingScene, SkyCrossFadesFromTheDayToTheDuskCubeMap) {
    Engine::LogCapture log;
    Engine::Application::RunFrame();  // the setter installs its own copy of the sky
    auto* setter = Child("Sky")->GetComponent<Graphics_SkyBoxSetter>();
    ASSERT_NE(setter, nullptr);
    // Fetched after the frame above, because the setter writes to its own copy and a material
    // taken earlier would not show the changes.
    const auto sky = Engine::RenderSettings::skybox();
    ASSERT_NE(sky, nullptr);
    setter->Setting(G::EnvKey::MakeKey(0, 0, 0, 3));
    const auto day = sky->GetTexture("_Tex");
    ASSERT_NE(std::dynamic_pointer_cast<Engine::Cubemap>(day), nullptr);
    setter->Setting(G::EnvKey::MakeKey(0, 0, 0, 4), 0.0f, 2.0f);
    // When the fade begins, the outgoing day texture is in _SubTex1.
    EXPECT_EQ(sky->GetTexture("_SubTex1"), day);
    for (int i = 0; i < 4; ++i) setter->Changing(0.5f);
    // Four half-second steps complete the two seconds. The blend is then back at 0 and _Tex itself
    // holds the dusk cube map, ready for another fade.
    EXPECT_FLOAT_EQ(sky->GetFloat("_Blend"), 0.0f);
    EXPECT_NE(sky->GetTexture("_Tex"), day);
    EXPECT_EQ(sky->GetTexture("_Tex")->name, "SkyDusk");
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 40.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0u);
}

TEST_F(LightingScene, SecondHalfFloodlightsTakeTheDarkBakedSet) {
    Engine::LogCapture log;
    // This frame lets the swap component take the scene's own light maps, here an empty list,
    // before the action installs the dark ones.
    Engine::Application::RunFrame();
    auto* actions = Child("FloodlightActions")->GetComponent<Graphics_ActionSetter>();
    auto* swap = Child("BakedLighting")->GetComponent<Graphics_SwapLight>();
    ASSERT_NE(actions, nullptr);
    ASSERT_NE(swap, nullptr);
    // The test never calls the swap component itself: the action setter's row for the second half
    // triggers it.
    actions->Setting(G::EnvKey::MakeKey(0, 0, 1, 0));
    ASSERT_EQ(Engine::LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(Engine::LightmapSettings::lightmaps()[0].lightmapColor->name, "Dark_0");
    EXPECT_EQ(Engine::LightmapSettings::lightProbes()->name, "ProbesDark");
    EXPECT_EQ(Child("BakedLighting")->GetComponent<Engine::ReflectionProbe>()->bakedTexture->name, "ReflectionDark");
    // Going back to the first half restores the captured empty list, while the bright probes come
    // from the component's own array.
    actions->Setting(G::EnvKey::MakeKey(0, 0, 0, 0));
    EXPECT_TRUE(Engine::LightmapSettings::lightmaps().empty()) << "the scene was baked without light maps";
    EXPECT_EQ(Engine::LightmapSettings::lightProbes()->name, "ProbesBright");
    EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0u);
}

}  // namespace

}  // namespace TestStadiumLightingTestLocal
