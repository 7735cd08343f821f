/*
 * Checks how the sky box writes to, reads from and turns the material held by RenderSettings, and
 * how a setter drives it from table rows. The fixture installs a fresh blend material and
 * registers two cube maps, and results are mostly read back from the material's properties. Speed
 * and angle are statics that outlive a test, so they are zeroed before the next one. A fade test
 * applies row 0, starts the fade to row 1 with Setting, then steps it with Changing.
 */
#include "tests/match/presentation/EnvTestSupport.h"

#include "base/assets/Resource.h"
#include "engine/asset/Cubemap.h"
#include "engine/asset/Material.h"
#include "engine/asset/Texture2D.h"
#include "engine/render/RenderSettings.h"
#include "match/presentation/environment/EnvColor.h"
#include "match/presentation/stadium/Graphics_SkyBoxSetter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SkyBoxTestLocal {

namespace G = Vesk::Models::Graphics;

namespace {

int TimeKey(int time) { return G::EnvKey::MakeKey(0, 0, 0, time); }

class SkyBoxFixture : public EnvTest::EnvFixture {
protected:
    void SetUp() override {
        EnvFixture::SetUp();
        // These statics keep their values from the previous test; a leftover speed would make a
        // sky turn that should stand still.
        G::SkyBox::_force = 0.0f;
        G::SkyBox::_rotation = 0.0f;
        sky = std::make_shared<Engine::Material>("Sky", "Skybox/Vesk Blend");
        Engine::RenderSettings::SetSkybox(sky);
        day->name = "Day";
        night->name = "Night";
        Vesk::Models::Resource::TextureTable().Add("Day", day, true);
        Vesk::Models::Resource::TextureTable().Add("Night", night, true);
    }
    void TearDown() override {
        // Stays null in tests that do not call Setter().
        if (go) Engine::Object::DestroyImmediate(go);
        Vesk::Models::Resource::TextureTable().Clear();
        Engine::RenderSettings::Reset();
        EnvFixture::TearDown();
    }

    // Rows at time 0 and 1: still day sky at 30 degrees, turning night sky at 20 degrees/s.
    Graphics_SkyBoxSetter* Setter() {
        go = Engine::GameObject::Create("Sky");
        auto* setter = go->AddComponent<Graphics_SkyBoxSetter>();
        // EXPECT is used because ASSERT needs a function returning void. The key's 2 asks for two
        // rows, times 0 and 1.
        EXPECT_TRUE(setter->table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
        auto& rows = setter->table.datas;
        rows[0].rotation = 30.0f;
        rows[0].tintColor = {100, 100, 100, 255};
        rows[0].cubemapPath = "Sky/Day";
        rows[1].force = 20.0f;
        rows[1].rotation = 350.0f;
        rows[1].tintColor = {200, 0, 100, 255};
        rows[1].cubemapPath = "Sky/Night";
        return setter;
    }

    std::shared_ptr<Engine::Material> sky;
    std::shared_ptr<Engine::Cubemap> day = std::make_shared<Engine::Cubemap>(16);
    std::shared_ptr<Engine::Cubemap> night = std::make_shared<Engine::Cubemap>(16);
    Engine::GameObject* go = nullptr;
};

TEST_F(SkyBoxFixture, StillAnglesWrapOnceAndTinySpeedsCountAsStill) {
    struct Case {
        float force, angle, written;
    };
    // A still sky takes off one full turn at most: 400 becomes 40, 800 becomes 440 and -370
    // becomes -10. The speed 0.000005 counts as zero, which shows in 90 being written, since a
    // turning sky would keep its old angle.
    for (const Case c : {Case{0.0f, 400.0f, 40.0f}, Case{0.0f, 800.0f, 440.0f}, Case{0.0f, -370.0f, -10.0f},
                         Case{0.000005f, 90.0f, 90.0f}}) {
        G::SkyBox::SetRotForce(c.force, c.angle);
        EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), c.written) << c.angle;
        ASSERT_TRUE(G::SkyBox::SetRotation(1.0f));
        EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), c.written) << "a still sky does not turn";
    }
}

TEST_F(SkyBoxFixture, TurningSkyAdvancesWithGameTimeAndWraps) {
    // The angle has to be set by a still call first, because the turning call after it ignores its
    // own angle argument.
    G::SkyBox::SetRotForce(0.0f, 350.0f);
    G::SkyBox::SetRotForce(20.0f, 0.0f);  // the angle stays with the turning sky
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 350.0f);
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        G::SkyBox::SetRotation(0.5f);
        seen.push_back(sky->GetFloat("_Rotation"));
    }
    // A step adds 20 * 0.5 = 10 degrees. 360 itself is kept, and the wrap comes once the angle
    // passes it: 370 becomes 10.
    EXPECT_THAT(seen, ::testing::Pointwise(::testing::FloatNear(1e-4f), std::vector<float>{360.0f, 10.0f, 20.0f}));
}

TEST_F(SkyBoxFixture, EveryOperationFailsWithoutASkyMaterial) {
    Engine::RenderSettings::SetSkybox(nullptr);
    G::SkyBox record;
    EXPECT_FALSE(G::SkyBox::Set(&record));
    EXPECT_FALSE(G::SkyBox::Get(&record));
    EXPECT_FALSE(G::SkyBox::SetRotation(1.0f));
    EXPECT_FALSE(G::SkyBox::SetBlend(day, night));
    EXPECT_FALSE(G::SkyBox::SetBlend(&record, 0.5f));
    EXPECT_FALSE(G::SkyBox::Set(nullptr));
}

TEST_F(SkyBoxFixture, ImmediateSetWritesTheRowAndClearsTheSecondMap) {
    auto* setter = Setter();
    sky->SetTexture("_SubTex1", night);
    sky->SetFloat("_Blend", 1.0f);
    setter->Setting(TimeKey(0));
    EXPECT_EQ(sky->GetTexture("_Tex"), day);
    EXPECT_EQ(sky->GetTexture("_SubTex1"), nullptr);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Blend"), 0.0f);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 30.0f);
    EXPECT_EQ(G::ToColor32(sky->GetColor("_Tint")), (Engine::Color32{100, 100, 100, 255}));
}

TEST_F(SkyBoxFixture, CrossFadeStartsOnTheOldMapAndEndsOnTheNew) {
    auto* setter = Setter();
    setter->Setting(TimeKey(0));
    setter->Setting(TimeKey(1), 0.0f, 2.0f);
    EXPECT_TRUE(setter->cubeBlend);
    // The new map goes into _Tex at once and the old one into _SubTex1. With _Blend at 1 the old
    // map still shows, so the picture does not jump. Half a second of two then lowers _Blend by
    // 0.25 a frame.
    EXPECT_EQ(sky->GetTexture("_Tex"), night);
    EXPECT_EQ(sky->GetTexture("_SubTex1"), day);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Blend"), 1.0f);
    std::vector<float> blend;
    for (int i = 0; i < 4; ++i) {
        setter->Changing(0.5f);
        blend.push_back(sky->GetFloat("_Blend"));
    }
    EXPECT_THAT(blend, ::testing::Pointwise(::testing::FloatNear(1e-5f), std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(G::ToColor32(sky->GetColor("_Tint")), (Engine::Color32{200, 0, 100, 255}));
    // Once the night row is in force the sky turns at its speed.
    const float before = sky->GetFloat("_Rotation");
    setter->Changing(1.0f);
    EXPECT_NEAR(sky->GetFloat("_Rotation") - before, 20.0f, 1e-3f);
}

TEST_F(SkyBoxFixture, FadeBetweenRowsOfOneMapFadesTintAndAngleOnly) {
    auto* setter = Setter();
    // Both rows name one map and neither turns, so no maps are blended and the angle can fade:
    // half way from 30 to 90 is 60.
    setter->table.datas[1].cubemapPath = "Sky/Day";
    setter->table.datas[1].force = 0.0f;
    setter->table.datas[1].rotation = 90.0f;
    setter->Setting(TimeKey(0));
    setter->Setting(TimeKey(1), 0.0f, 1.0f);
    EXPECT_FALSE(setter->cubeBlend);
    setter->Changing(0.5f);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Blend"), 0.0f);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 60.0f);
    EXPECT_EQ(G::ToColor32(sky->GetColor("_Tint")).r, 150);
}

TEST_F(SkyBoxFixture, ReadingBackStateKeepsOnlyCubeMaps) {
    sky->SetFloat("_Rotation", 45.0f);
    sky->SetColor("_Tint", G::ToColor({10, 20, 30, 255}));
    sky->SetTexture("_Tex", day);
    G::SkyBox record;
    ASSERT_TRUE(G::SkyBox::Get(&record));
    EXPECT_FLOAT_EQ(record.rotation, 45.0f);
    EXPECT_EQ(record.tintColor, (Engine::Color32{10, 20, 30, 255}));
    EXPECT_EQ(record.cubemapPath, "Day");
    EXPECT_EQ(record.cubemap(), day);

    // The record still holds Day from the read above, so a texture that is not a cube map has to
    // clear the old path and map.
    sky->SetTexture("_Tex", std::make_shared<Engine::Texture2D>(4, 4, "Flat"));
    ASSERT_TRUE(G::SkyBox::Get(&record));
    EXPECT_EQ(record.cubemapPath, "");
    EXPECT_EQ(record.cubemap(), nullptr);
}

TEST_F(SkyBoxFixture, MissingCubeMapLeavesTheSkyEmptyAndClearsThePath) {
    Engine::LogCapture log;
    G::SkyBox record;
    record.cubemapPath = "Sky/Nowhere";
    sky->SetTexture("_Tex", day);
    // A map that cannot be found is not a failure: Set returns true, but it changes the caller's
    // record by emptying its path.
    ASSERT_TRUE(G::SkyBox::Set(&record));
    EXPECT_EQ(sky->GetTexture("_Tex"), nullptr);
    EXPECT_EQ(record.cubemapPath, "");
}

TEST_F(SkyBoxFixture, PathSwitchesAtTheLine) {
    G::SkyBox a, b, out;
    a.cubemapPath = "A";
    b.cubemapPath = "B";
    a.rotation = 0.0f;
    b.rotation = 100.0f;
    // The last argument is the switching line: below it the path comes from a, and from the line
    // onward it comes from b.
    out.LerpBy(a, b, 0.49f, 0.5f);
    EXPECT_EQ(out.cubemapPath, "A");
    out.LerpBy(a, b, 0.5f, 0.5f);
    EXPECT_EQ(out.cubemapPath, "B");
    out.LerpBy(a, b, 0.99f, 1.0f);
    EXPECT_EQ(out.cubemapPath, "A");
    // The share is held to 1, so 2.0 gives b's 100 degrees and not 200.
    out.LerpBy(a, b, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(out.rotation, 100.0f);
}

TEST_F(SkyBoxFixture, StartInstallsAPrivateCopyOfTheSky) {
    auto* setter = Setter();
    // Running a frame lets the setter's start code replace the sky with its own copy. The other
    // tests run no frame, which is why they can read results from sky directly.
    Engine::Application::RunFrame();
    ASSERT_NE(Engine::RenderSettings::skybox(), nullptr);
    EXPECT_NE(Engine::RenderSettings::skybox(), sky);
    setter->Setting(TimeKey(0));
    EXPECT_EQ(sky->GetTexture("_Tex"), nullptr) << "the shared material stays untouched";
    EXPECT_EQ(Engine::RenderSettings::skybox()->GetTexture("_Tex"), day);
}

}  // namespace

}  // namespace SkyBoxTestLocal
