/*
 * Tests how Graphics_SwapLight exchanges the global baked lighting, that is light maps, light
 * probes and a reflection cube map, between a scene's own set and a dark one. The component takes
 * over the scene's light maps at Start, or through EditInit if a swap is asked for earlier, and
 * must do so before it installs the dark maps, or there would be nothing to go back to. Since
 * LightmapSettings is global, the fixture fills it before the component exists and resets it
 * afterwards.
 */
#include "tests/match/presentation/EnvTestSupport.h"

#include "engine/asset/Cubemap.h"
#include "engine/asset/LightProbes.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/Methods.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "match/presentation/stadium/Graphics_SwapLight.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SwapLightTestLocal {

namespace {

std::shared_ptr<Engine::Texture2D> Tex(const char* name) { return std::make_shared<Engine::Texture2D>(2, 2, name); }

// A scene baked bright with two light maps, and a swap component holding the dark set.
class SwapLightFixture : public EnvTest::EnvFixture {
protected:
    void SetUp() override {
        EnvFixture::SetUp();
        bright = {{Tex("B0"), Tex("B0dir")}, {Tex("B1"), Tex("B1dir")}};
        Engine::LightmapSettings::SetLightmaps(bright);
        Engine::LightmapSettings::SetLightProbes(probes[0]);
        go = Engine::GameObject::Create("Stadium");
        probe = go->AddComponent<Engine::ReflectionProbe>();
        probe->bakedTexture = cubes[0];
        swap = go->AddComponent<Graphics_SwapLight>();
        // Entries of lightMap and dir belong together by index and hold the dark set alone. The
        // two probe arrays below hold both sets, bright at 0 and dark at 1.
        swap->lightMap = {Tex("D0"), Tex("D1")};
        swap->dir = {Tex("D0dir"), Tex("D1dir")};
        swap->lightProbe = {probes[0], probes[1]};
        swap->reflectionProbe = {cubes[0], cubes[1]};
        swap->probeComponent = probe;
    }
    void TearDown() override {
        Engine::Object::DestroyImmediate(go);
        Engine::LightmapSettings::Reset();
        EnvFixture::TearDown();
    }

    // Returns bare pointers so that tests compare which textures are installed, not what they
    // contain.
    static std::vector<const Engine::Texture2D*> Colours() {
        std::vector<const Engine::Texture2D*> out;
        for (const auto& m : Engine::LightmapSettings::lightmaps()) out.push_back(m.lightmapColor.get());
        return out;
    }

    std::vector<Engine::LightmapData> bright;
    std::shared_ptr<Engine::LightProbes> probes[2] = {std::make_shared<Engine::LightProbes>("Bright", 4),
                                                      std::make_shared<Engine::LightProbes>("Dark", 4)};
    std::shared_ptr<Engine::Cubemap> cubes[2] = {std::make_shared<Engine::Cubemap>(8, "BrightCube"),
                                                 std::make_shared<Engine::Cubemap>(8, "DarkCube")};
    Engine::GameObject* go = nullptr;
    Engine::ReflectionProbe* probe = nullptr;
    Graphics_SwapLight* swap = nullptr;
};

TEST_F(SwapLightFixture, SwapTogglesBetweenTheDarkAndTheSceneOwnSet) {
    Engine::Application::RunFrame();  // Start takes the scene's own maps
    swap->SwapLightmapData();
    EXPECT_TRUE(swap->swapLight);
    EXPECT_EQ(Colours(), (std::vector<const Engine::Texture2D*>{swap->lightMap[0].get(), swap->lightMap[1].get()}));
    EXPECT_EQ(Engine::LightmapSettings::lightmaps()[1].lightmapDir, swap->dir[1]);
    EXPECT_EQ(Engine::LightmapSettings::lightProbes(), probes[1]);
    EXPECT_EQ(probe->bakedTexture, cubes[1]);

    // The second call goes back to the textures captured at Start, the same objects as in bright.
    swap->SwapLightmapData();
    EXPECT_FALSE(swap->swapLight);
    EXPECT_EQ(Colours(), (std::vector<const Engine::Texture2D*>{bright[0].lightmapColor.get(), bright[1].lightmapColor.get()}));
    EXPECT_EQ(Engine::LightmapSettings::lightProbes(), probes[0]);
    EXPECT_EQ(probe->bakedTexture, cubes[0]);
}

TEST_F(SwapLightFixture, BrightBeforeStartReinstallsTheSceneOwnMapsWithoutTouchingTheFlag) {
    // No frame has run. Had the capture come after the dark maps went in, BrightLightmap would
    // bring back D0 and D1 instead of B0 and B1.
    swap->DarkLightmap();  // before Start: EditInit captures the bright set first
    EXPECT_FALSE(swap->swapLight);
    swap->BrightLightmap();
    EXPECT_EQ(Colours(), (std::vector<const Engine::Texture2D*>{bright[0].lightmapColor.get(), bright[1].lightmapColor.get()}));
    EXPECT_FALSE(swap->swapLight);
}

TEST_F(SwapLightFixture, ShortArraysDoNotCrash) {
    // There are still two colour maps but one direction map and no dark probe set. Both light maps
    // are installed, the second with a null direction, and the lack is logged as a warning.
    swap->dir.resize(1);
    swap->lightProbe.resize(1);
    Engine::LogCapture log;
    swap->DarkLightmap();
    ASSERT_EQ(Engine::LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(Engine::LightmapSettings::lightmaps()[1].lightmapDir, nullptr);
    EXPECT_EQ(Engine::LightmapSettings::lightProbes(), probes[0]) << "a missing dark probe set leaves the probes";
    EXPECT_FALSE(log.Messages(Engine::LogType::Warning).empty());
}

TEST_F(SwapLightFixture, TheFourOperationsAreBindableByName) {
    for (const char* name : {"SwapLightmapData", "DarkLightmap", "BrightLightmap", "EditInit"}) {
        EXPECT_NE(Engine::MethodTable::Find(*swap, name), nullptr) << name;
    }
    // Start is absent from the method table, so looking it up by name gives null.
    EXPECT_EQ(Engine::MethodTable::Find(*swap, "Start"), nullptr);
}

}  // namespace

}  // namespace SwapLightTestLocal
