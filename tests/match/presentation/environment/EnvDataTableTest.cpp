/*
 * Checks the keyed tables of environment records, the lerps between records, and the records'
 * transfer to and from engine objects. Build makes one row for each combination of the dimensions
 * it is given and a mask that drops the others, and Bring masks a key, finds its row and blends
 * toward the next time index. The first tests need no scene and use light-map rows, whose single
 * blend number shows which row was read. The later ones create objects and run on a fixture that
 * resets the global render settings.
 */
#include "tests/match/presentation/EnvTestSupport.h"

#include "engine/asset/Material.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "match/presentation/environment/Action.h"
#include "match/presentation/environment/ActionTable.h"
#include "match/presentation/environment/Active.h"
#include "match/presentation/environment/ActiveTable.h"
#include "match/presentation/environment/Ambient.h"
#include "match/presentation/environment/BloomData.h"
#include "match/presentation/environment/BloomTable.h"
#include "match/presentation/environment/Emission.h"
#include "match/presentation/environment/EmissionTable.h"
#include "match/presentation/environment/EnvColor.h"
#include "match/presentation/environment/LightData.h"
#include "match/presentation/environment/LightMap.h"
#include "match/presentation/environment/LightMapLerp.h"
#include "match/presentation/environment/LightMapTable.h"
#include "match/presentation/environment/Reflection.h"
#include "match/presentation/environment/Rotation.h"
#include "match/presentation/environment/ShadowData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace EnvDataTableTestLocal {

namespace G = Vesk::Models::Graphics;
using Engine::Color32;

namespace {

// The key and blend are set by hand so that a test can tell a row's own values from those that
// Build or Bring puts in.
G::LightMap Blend(int key, float blend) {
    G::LightMap row;
    row.key = key;
    row.blend = blend;
    return row;
}

// A light-map table over (quality 0, weather 0, period 2, time 3): blend = 10 * period + time.
G::LightMapTable PeriodTimeTable() {
    // The numbers in the key given to Build are counts, not indexes: 2 periods by 3 times make 6
    // rows. The blend spells out the row, so period 1, time 2 holds 12.
    G::LightMapTable table;
    G::LightMap zero;
    EXPECT_TRUE(table.Build(G::EnvKey(0, 0, 2, 3), &zero));
    for (auto& row : table.datas) row.blend = static_cast<float>(10 * row.period() + row.time());
    return table;
}

TEST(DataTable, BuildSetsKeyAndMaskAndCopiesTheDefaultIntoNewRows) {
    G::LightMapTable table;
    // One row exists before Build: time 1 with blend 7. It has to survive, while times 0 and 2 are
    // added with the default's 0.5.
    table.datas = {Blend(G::EnvKey::MakeKey(0, 0, 0, 1), 7.0f)};
    const G::LightMap fallback = Blend(0x3F, 0.5f);
    ASSERT_TRUE(table.Build(G::EnvKey(1, 0, 0, 3), &fallback));
    EXPECT_EQ(table.key, G::EnvKey(1, 0, 0, 3).key);
    // The top 0F covers quality and the low 3F covers time, the two dimensions with a count above
    // zero. Weather and period have a count of 0 and are masked out.
    EXPECT_EQ(table.mask, 0x0F00003F);
    std::vector<float> blends;
    std::vector<int> keys;
    for (const auto& row : table.datas) {
        blends.push_back(row.blend);
        keys.push_back(row.key);
    }
    EXPECT_EQ(keys, (std::vector<int>{0, 1, 2}));  // new rows keep their own keys, not the default's
    EXPECT_EQ(blends, (std::vector<float>{0.5f, 7.0f, 0.5f}));
}

TEST(DataTable, BringMasksTheKeyAndLerpsTowardTheNextTimeIndex) {
    const G::LightMapTable table = PeriodTimeTable();
    struct Case {
        int key;
        float lerp;
        bool found;
        float blend;
    };
    const Case cases[] = {
        {G::EnvKey::MakeKey(0, 0, 1, 1), 0.0f, true, 11.0f},
        {G::EnvKey::MakeKey(0, 0, 1, 1), 0.5f, true, 11.5f},
        {G::EnvKey::MakeKey(3, 5, 1, 0), 0.25f, true, 10.25f},  // quality and weather take no part
        {G::EnvKey::MakeKey(0, 0, 1, 2), 0.5f, true, 12.0f},    // the last time index: the row itself
        {G::EnvKey::MakeKey(0, 0, 1, 7), 0.0f, false, -1.0f},   // no such time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The -1 marks a destination that was not written: a key without a row must leave it
        // untouched.
        G::LightMap out = Blend(0, -1.0f);
        EXPECT_EQ(table.Bring(c.key, c.lerp, out), c.found);
        EXPECT_FLOAT_EQ(out.blend, c.blend);
        EXPECT_EQ(out.key, 0);  // the destination keeps its key
    }
}

TEST(DataTable, ACountOfOneMatchesExactlyAndAMaskOfZeroAnswersEveryKey) {
    G::LightMapTable one;
    // A count of 1 differs from a count of 0: quality stays in the mask, so only quality 0
    // matches, while the 3s given for the other dimensions are dropped.
    ASSERT_TRUE(one.Build(G::EnvKey(1, 0, 0, 0), nullptr));
    G::LightMap out;
    EXPECT_TRUE(one.Bring(G::EnvKey::MakeKey(0, 3, 3, 3), 0.0f, out));
    EXPECT_FALSE(one.Bring(G::EnvKey::MakeKey(1, 0, 0, 0), 0.0f, out));

    G::LightMapTable all;
    ASSERT_TRUE(all.Build(G::EnvKey(0), nullptr));
    all.datas[0].blend = 4.0f;
    EXPECT_EQ(all.mask, 0);
    // This key has every bit set that a dimension can use. The zero mask turns it into 0, the key
    // of the single row.
    EXPECT_TRUE(all.Bring(0x0F0F0F3F, 0.0f, out));
    EXPECT_FLOAT_EQ(out.blend, 4.0f);
}

TEST(DataTable, WithoutTimeRowsALerpCopiesTheRow) {
    G::LightMapTable table;
    ASSERT_TRUE(table.Build(G::EnvKey(0, 0, 2, 0), nullptr));
    // The values lie far apart, so blending by mistake with the row of period 1 would give 5 and
    // not 1.
    table.datas[0].blend = 1.0f;
    table.datas[1].blend = 9.0f;
    G::LightMap out;
    // key + 1 would be time 1 of period 0, which the mask drops to period 0 again
    EXPECT_TRUE(table.Bring(G::EnvKey::MakeKey(0, 0, 0, 0), 0.5f, out));
    EXPECT_FLOAT_EQ(out.blend, 1.0f);
}

class Fade : public G::LightMapLerp {};

TEST(DataLerp, RunsFromStartToEndInTimeAndEndsExactly) {
    Fade fade;
    G::LightMap out;
    // A duration of zero starts nothing, so the caller has to apply the end value itself in that
    // case.
    EXPECT_FALSE(fade.Active(Blend(0, 0.0f), Blend(0, 8.0f), 0.0f));
    EXPECT_FALSE(fade.isActive());
    ASSERT_TRUE(fade.Active(Blend(0, 0.0f), Blend(0, 8.0f), 2.0f));
    // lerp() counts down: it is 1 at the start and 0 once the fade has ended.
    EXPECT_FLOAT_EQ(fade.lerp(), 1.0f);
    std::vector<float> seen;
    while (fade.isActive()) {
        // Each step is a quarter of the 2 s, so the blend rises by 2. The call that ends the fade
        // still writes the end value; otherwise 8 would be missing from the list. All these
        // numbers are exact in binary, which is why they can be compared without a tolerance.
        fade.Update(0.5f, out);
        seen.push_back(out.blend);
    }
    EXPECT_EQ(seen, (std::vector<float>{2.0f, 4.0f, 6.0f, 8.0f}));
    EXPECT_FLOAT_EQ(fade.lerp(), 0.0f);
}

TEST(EnvColor, BytesTruncateAndLerpPerChannel) {
    // Half of 255 is 127.5 and becomes 127, because the fraction is cut off. The next line shows
    // that a factor of 2 is held at 1 and gives the second color.
    EXPECT_EQ(G::LerpBytes(Color32(0, 0, 0, 255), Color32(255, 255, 255, 255), 0.5f), Color32(127, 127, 127, 255));
    EXPECT_EQ(G::LerpBytes(Color32(200, 10, 0, 0), Color32(100, 20, 0, 0), 2.0f), Color32(100, 20, 0, 0));
    // 0.999 x 255 is 254.7 and becomes 254. Values outside 0 to 1 are clamped first, so -1 gives 0
    // and 2 gives 255.
    EXPECT_EQ(G::ToColor32(Engine::Color(0.999f, 0.5f, -1.0f, 2.0f)), Color32(254, 127, 0, 255));
    // Cutting off fractions must not lose a step when bytes go to floats and back, or a color
    // would darken with each pass.
    EXPECT_EQ(G::ToColor32(G::ToColor(Color32(1, 128, 254, 255))), Color32(1, 128, 254, 255));
}

TEST(EnvRecords, SwitchedRecordsKeepTheFirstValueUntilTheEnd) {
    G::Active on, off;
    // The record stores the inverted flag, so one left at its defaults is active.
    off.inactive = true;
    G::ActiveTable table;
    G::Active out;
    // A switch has no halfway value: at 0.99 the first record still holds, and only a factor of 1
    // brings in the second.
    table.xLerp(out, off, on, 0.99f);
    EXPECT_FALSE(out.active());
    table.xLerp(out, off, on, 1.0f);
    EXPECT_TRUE(out.active());
}

TEST(EnvRecords, RotationLerpIsNormalized) {
    G::Rotation a, b, out;
    b.value = Engine::Quaternion::Euler({0.0f, 90.0f, 0.0f});
    // Mixing the four components alone would leave a length of about 0.92 halfway between 0 and 90
    // degrees, so the result has to be scaled back to 1 to remain a pure rotation.
    out.LerpBy(a, b, 0.5f);
    const auto q = out.value;
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    EXPECT_NEAR(out.value.eulerAngles().y, 45.0f, 1e-3f);
}

class EnvTargetTest : public EnvTest::EnvFixture {
protected:
    // The ambient color is written to global render settings that do not go away with the scene's
    // objects, so they are reset before the fixture ends.
    void TearDown() override {
        Engine::RenderSettings::Reset();
        EnvFixture::TearDown();
    }
};

TEST_F(EnvTargetTest, EachRecordReadsAndWritesItsEngineState) {
    auto* go = Engine::GameObject::Create("Lamp");
    auto* light = go->AddComponent<Engine::Light>();
    G::LightData l;
    l.intensity = 1.5f;
    l.strength = 0.25f;
    l.color = Color32(255, 0, 51, 255);
    ASSERT_TRUE(G::LightData::Set(go, l));
    EXPECT_FLOAT_EQ(light->intensity, 1.5f);
    EXPECT_FLOAT_EQ(light->shadowStrength, 0.25f);
    G::LightData back;
    ASSERT_TRUE(G::LightData::Get(light, back));
    EXPECT_EQ(back.color, l.color);
    // The cast chooses the overload for a light; a bare nullptr would fit the overload for an
    // object as well. A null light and an object without a light both answer false.
    EXPECT_FALSE(G::LightData::Set(static_cast<Engine::Light*>(nullptr), l));
    EXPECT_FALSE(G::LightData::Get(Engine::GameObject::Create("Dark"), back));

    G::Ambient amb;
    amb.ambientColor = Color32(10, 20, 30, 255);
    ASSERT_TRUE(G::Ambient::Set(amb));
    G::Ambient ambBack;
    ASSERT_TRUE(G::Ambient::Get(ambBack));
    EXPECT_EQ(ambBack.ambientColor, amb.ambientColor);

    auto* probeGo = Engine::GameObject::Create("Probe");
    probeGo->AddComponent<Engine::ReflectionProbe>();
    G::Reflection refl;
    refl.intensity = 0.75f;
    ASSERT_TRUE(G::Reflection::Set(probeGo, refl));
    EXPECT_FLOAT_EQ(probeGo->GetComponent<Engine::ReflectionProbe>()->intensity, 0.75f);

    G::Rotation rot;
    rot.value = Engine::Quaternion::Euler({0.0f, 30.0f, 0.0f});
    ASSERT_TRUE(G::Rotation::Set(go, rot));
    EXPECT_NEAR(go->transform()->eulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(EnvTargetTest, BloomIsFoundThroughTheVolumesProfile) {
    auto* go = Engine::GameObject::Create("Post");
    Engine::Bloom* bloom = nullptr;
    // The search fails at three points in this test: no volume on the object, a profile without
    // bloom, and, at the end, a volume marked as having no profile even though the bloom was
    // added.
    EXPECT_FALSE(G::BloomData::GetBloom(go, bloom));
    auto* volume = go->AddComponent<Engine::PostProcessVolume>();
    EXPECT_FALSE(G::BloomData::GetBloom(go, bloom));  // a profile without bloom
    volume->profile.AddBloom().intensity = 2.0f;
    ASSERT_TRUE(G::BloomData::GetBloom(go, bloom));
    G::BloomTable table;
    ASSERT_TRUE(table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
    table.datas[1].intensity = 5.0f;
    EXPECT_TRUE(table.Apply(bloom, G::EnvKey::MakeKey(0, 0, 0, 1)));
    EXPECT_FLOAT_EQ(bloom->intensity, 5.0f);
    // Only times 0 and 1 have rows, so time 3 applies nothing and reports it.
    EXPECT_FALSE(table.Apply(bloom, G::EnvKey::MakeKey(0, 0, 0, 3)));
    volume->hasProfile = false;
    EXPECT_FALSE(G::BloomData::GetBloom(go, bloom));
}

TEST_F(EnvTargetTest, MaterialRecordsUseTheRenderersOwnInstancesAndTheSlotNames) {
    auto shared = std::make_shared<Engine::Material>("Stand_Emit", "Vesk Shader/Stadium");
    auto other = std::make_shared<Engine::Material>("Stand_Base", "Vesk Shader/Stadium");
    auto* go = Engine::GameObject::Create("Stand");
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    // The empty slot in the middle checks that a search by name passes over a null material and
    // still reaches the slot behind it.
    renderer->SetSharedMaterials({other, nullptr, shared});

    std::shared_ptr<Engine::Material> found;
    // The slot is named by a part of the material's name: Emit finds Stand_Emit. What comes back
    // is the renderer's own copy, so changes to it do not reach other objects that share the
    // asset.
    ASSERT_TRUE(G::Emission::GetMtrl(go, "Emit", found));
    EXPECT_EQ(found->name, "Stand_Emit (Instance)");
    EXPECT_FALSE(G::Emission::GetMtrl(go, "Glass", found));

    G::EmissionTable table;
    table.mtrl = "Emit";
    ASSERT_TRUE(table.Build(G::EnvKey(0), nullptr));
    table.datas[0].intensity = 3.0f;
    table.datas[0].useColor = 1.0f;
    table.datas[0].color1 = Color32(255, 0, 0, 255);
    table.datas[0].color2 = Color32(0, 0, 255, 255);
    ASSERT_TRUE(table.Apply(0, go));
    EXPECT_FLOAT_EQ(found->GetFloat("_VarCont2"), 3.0f);
    EXPECT_FLOAT_EQ(found->GetFloat("_SubCont1"), 1.0f);
    // The two colors cross over: color1 goes to _VarCol2 and color2 to _VarCol1. Red and blue are
    // used so that a straight mapping would fail.
    EXPECT_EQ(G::ToColor32(found->GetColor("_VarCol2")), Color32(255, 0, 0, 255));
    EXPECT_EQ(G::ToColor32(found->GetColor("_VarCol1")), Color32(0, 0, 255, 255));
    EXPECT_FALSE(shared->HasProperty("_VarCont2"));  // the shared asset stays as it was

    G::LightMap lm = Blend(0, 0.6f);
    G::MaterialList all;
    ASSERT_TRUE(G::LightMap::GetMtrls(go, all));
    ASSERT_TRUE(G::LightMap::Set(all, lm));
    // The blend goes to each material in the list, slots 0 and 2 here, unlike the emission, which
    // is written to one named material.
    EXPECT_FLOAT_EQ(renderer->materials()[0]->GetFloat("_LTBlend"), 0.6f);
    EXPECT_FLOAT_EQ(renderer->materials()[2]->GetFloat("_LTBlend"), 0.6f);
    G::LightMap back;
    EXPECT_TRUE(G::LightMap::Get(all, back));
    EXPECT_FLOAT_EQ(back.blend, 0.6f);
    // Writing to a list that holds only a null material counts as done, but reading from it fails
    // because there is no material to take a value from.
    EXPECT_TRUE(G::LightMap::Set(G::MaterialList{nullptr}, lm));
    EXPECT_FALSE(G::LightMap::Get(G::MaterialList{nullptr}, back));
    EXPECT_FALSE(G::LightMap::GetMtrls(Engine::GameObject::Create("Bare"), all));

    G::ShadowData sd;
    sd.color = Color32(40, 40, 40, 128);
    ASSERT_TRUE(G::ShadowData::Set(found.get(), sd));
    EXPECT_EQ(G::ToColor32(found->GetColor("_MainCol")), sd.color);
}

TEST_F(EnvTargetTest, ActionEventsCountOnlyRuntimeListenersAndTheTableInvokesTheExactRow) {
    G::ActionTable table;
    ASSERT_TRUE(table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
    std::vector<int> fired;
    // This listener belongs to the row of key 0 and must never appear in fired; it would show that
    // Apply picked the wrong row.
    table.datas[0].onAction.AddListener([&] { fired.push_back(0); });
    const auto token = table.datas[1].onAction.AddListener([&] { fired.push_back(1); });
    table.datas[1].onAction.AddListener([&] { fired.push_back(11); });
    EXPECT_EQ(table.datas[1].onAction.count, 2);
    table.datas[1].onAction.RemoveListener(token);
    // The first removal took the listener out. This one and the next find nothing to remove but
    // still lower the count, from 2 over 1 to 0, where it stays.
    table.datas[1].onAction.RemoveListener(token);
    table.datas[1].onAction.RemoveListener(token);
    EXPECT_EQ(table.datas[1].onAction.count, 0);  // each removal counts down, never below zero
    // The count has reached 0, yet the second listener is still attached and runs, so Apply does
    // not depend on the count. Key 5 has no row and answers false.
    EXPECT_TRUE(table.Apply(1));
    EXPECT_FALSE(table.Apply(5));
    // Set replaces the listeners instead of adding one: the count starts again at 1 and the next
    // Apply fires 21 without another 11.
    table.datas[1].onAction.Set([&] { fired.push_back(21); });
    EXPECT_EQ(table.datas[1].onAction.count, 1);
    EXPECT_TRUE(table.Apply(1));
    EXPECT_EQ(fired, (std::vector<int>{11, 21}));
}

}  // namespace

}  // namespace EnvDataTableTestLocal
