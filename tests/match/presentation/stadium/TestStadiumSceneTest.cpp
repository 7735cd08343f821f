/*
 * Instantiates the sample stadium prefab in a running engine, drives it through the free functions
 * of the graphics namespace, and reads back what the setters did to its children. The fixture
 * keeps the instantiated root, and its helpers look up children and material colours under it.
 * Quality and weather are set first, Search then collects the setters, and Change moves the scene
 * between steps. A last test, without the scene, checks that the component registry knows the type
 * names used by scene files.
 */
#include "tests/match/presentation/EnvTestSupport.h"

#include "engine/asset/Material.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Prefab.h"
#include "match/presentation/environment/EnvColor.h"
#include "match/presentation/environment/EnvSetting.h"
#include "match/presentation/stadium/Graphics.h"
#include "match/presentation/stadium/Graphics_ActiveSetter.h"
#include "match/presentation/stadium/Graphics_EnvSetting.h"
#include "match/presentation/stadium/Graphics_ShadowSetter.h"
#include "match/presentation/stadium/ShadowObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TestStadiumSceneTestLocal {

namespace G = Vesk::Models::Graphics;
using Engine::Color32;
using Engine::LogType;

namespace {

// The sample stadium's environment, as a match loads it: quality and weather, search, step 0
// at once, then half-inning steps that fade in over their own change times.
class TestStadiumScene : public EnvTest::EnvFixture {
protected:
    // The old resource root is stored before it is replaced, so TearDown can put it back even when
    // an assertion below ends SetUp early; gtest still runs TearDown in that case.
    void SetUp() override {
        EnvFixture::SetUp();
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
        auto prefab = Engine::Resources::Load<Engine::PrefabAsset>("Stadium/TestStadium/TestStadium_Environment");
        ASSERT_NE(prefab, nullptr);
        root = Engine::Prefab::Instantiate(*prefab);
        ASSERT_NE(root, nullptr);
        Engine::Application::RunFrame();
    }
    void TearDown() override {
        // root stays null when the prefab failed to load, hence the check.
        if (root) Engine::Object::DestroyImmediate(root);
        Engine::ShaderRegistry::Clear();
        Engine::Resources::SetRoot(previousRoot_);
        EnvFixture::TearDown();
    }

    Engine::GameObject* Child(const char* name) const {
        auto* t = root->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    // Expects StandShadow to carry a Graphics_ActiveSetter whose actObject is a ShadowObject, and
    // reads the colour from that object's material. Converting to Color32 lets the tests compare
    // whole byte values instead of floats.
    Color32 StandShadowColour() const {
        auto* s = Child("StandShadow")->GetComponent<Graphics_ActiveSetter>();
        auto shadow = std::dynamic_pointer_cast<G::ShadowObject>(s->actObject);
        return G::ToColor32(shadow->mtrl->GetColor("_MainCol"));
    }

    Engine::GameObject* root = nullptr;
    std::filesystem::path previousRoot_;
};

TEST_F(TestStadiumScene, LoadsItsStepsAndSettersAndAppliesHalfInnings) {
    const G::EnvSetting* setting = G::setting();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->stepCount(), 24);
    G::SetQuality(G::EnvQualityFor(GameSetting::QUALITY::HIGH));
    G::SetWeather(0);
    Engine::LogCapture log;
    G::Search();
    EXPECT_TRUE(log.Contains(LogType::Info, "Graphics setting : search setter count(3)"));
    ASSERT_EQ(Graphics_ShadowSetter::objList().size(), 1u);
    // Step 0 is applied at once: the checks follow with no frame in between.
    G::Change(0, 0.0f, true);
    EXPECT_FALSE(Child("NightLights")->activeSelf());
    EXPECT_EQ(StandShadowColour(), Color32(60, 60, 60, 255));

    // Top of the 7th: keyTime 3.0 in period 1, its own change time of 3 s.
    G::Change(12, -1.0f, false);
    EXPECT_EQ(G::period(), 1);
    // The -1 passed as time selects the step's own change time, which the message reports as
    // change(3).
    EXPECT_TRUE(log.Contains(LogType::Info, "step(12), key(00/00/1/003), lerp(0), change(3), count(3)"));
    EXPECT_FALSE(Child("NightLights")->activeSelf());  // switches half way
    // 1.6 s is past the middle of the 3 s change, at 1.5 s, so the lights are on; the next 1.6 s
    // makes 3.2 s and lets the colour reach its end value.
    Engine::Application::RunFor(1.6);
    EXPECT_TRUE(Child("NightLights")->activeSelf());
    Engine::Application::RunFor(1.6);
    EXPECT_EQ(StandShadowColour(), Color32(130, 130, 130, 255));

    // Top of the 9th: time 4, the stand's shadow fades to white and goes off.
    G::Change(16, -1.0f, false);
    EXPECT_TRUE(Child("StandShadow")->activeSelf());
    Engine::Application::RunFor(3.2);
    EXPECT_FALSE(Child("StandShadow")->activeSelf());
    EXPECT_EQ(StandShadowColour(), Color32(255, 255, 255, 255));
}

TEST_F(TestStadiumScene, TheSampleShadersTakeTheShaderLevel) {
    G::SetShaderQuality(static_cast<int>(G::ShaderQualityFor(GameSetting::QUALITY::LOW)));
    auto shadow = Engine::ShaderRegistry::Find("Vesk Shader/Stadium/Shadow");
    ASSERT_NE(shadow, nullptr);
    // LOW must arrive at the shader as a maximum LOD of 100, so this follows the value from the
    // game setting through ShaderQualityFor to the registry.
    EXPECT_EQ(Engine::ShaderRegistry::GetMaximumLOD(shadow), 100);
}

}  // namespace

namespace {

TEST(EnvRegistry, SceneFilesCanNameEveryEnvironmentType) {
    const char* names[] = {"Graphics_EnvSetting", "Graphics_ShadowSetter", "Graphics_ActiveSetter",
                           "Vesk.Models.Graphics.EnvSetting", "Vesk.Models.Graphics.EnvSetting.TimeStep",
                           "Vesk.Models.Graphics.GraphicEvent", "Vesk.Models.Graphics.ActionTable",
                           "Vesk.Models.Graphics.ActiveTable", "Vesk.Models.Graphics.AmbientTable",
                           "Vesk.Models.Graphics.BloomTable", "Vesk.Models.Graphics.EmissionTable",
                           "Vesk.Models.Graphics.LightTable", "Vesk.Models.Graphics.LightMapTable",
                           "Vesk.Models.Graphics.ReflectionTable", "Vesk.Models.Graphics.RotationTable",
                           "Vesk.Models.Graphics.ShadowTable", "Engine.MeshRenderer", "Engine.Light",
                           "Engine.ReflectionProbe", "Engine.PostProcessVolume"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_NE(Engine::ComponentRegistry::Inst().Find(name), nullptr);
    }
    const auto* table = Engine::ComponentRegistry::Inst().Find("Vesk.Models.Graphics.ShadowTable");
    ASSERT_NE(table, nullptr);
    // The comparison covers order as well as names, so adding, renaming or moving a field of
    // ShadowTable fails here.
    EXPECT_EQ(Engine::ComponentRegistry::Inst().FieldNames(*table),
              (std::vector<std::string>{"key", "mask", "datas", "obj", "mtrl"}));
}

}  // namespace

}  // namespace TestStadiumSceneTestLocal
