/*
 * Drives the stadium setters for light, light map, bloom, emission, ambient, reflection, rotation
 * and actions, and checks what reaches their targets and the log. A test builds a small table,
 * edits its rows, then calls Setting with a key, optionally with a lerp toward the next row and a
 * change time in seconds. Without a change time the row applies at the call; with one, Changing
 * must be called with elapsed time to move the fade. Setters that copy materials or look up
 * settings need Start before that, and the tests call it by hand.
 */
#include "tests/match/presentation/EnvTestSupport.h"

#include "engine/asset/Material.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "match/presentation/environment/EnvColor.h"
#include "match/presentation/environment/EnvKey.h"
#include "match/presentation/stadium/Graphics_ActionSetter.h"
#include "match/presentation/stadium/Graphics_AmbientSetter.h"
#include "match/presentation/stadium/Graphics_BloomSetter.h"
#include "match/presentation/stadium/Graphics_EmissionSetter.h"
#include "match/presentation/stadium/Graphics_LightMapSetter.h"
#include "match/presentation/stadium/Graphics_LightSetter.h"
#include "match/presentation/stadium/Graphics_ReflectionSetter.h"
#include "match/presentation/stadium/Graphics_RotationSetter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace EnvSettersTestLocal {

namespace G = Vesk::Models::Graphics;
using Engine::LogType;

namespace {

int TimeKey(int time) { return G::EnvKey::MakeKey(0, 0, 0, time); }

// Pointwise also requires equal lengths, so a missing or extra frame fails too.
auto Near(std::vector<float> expected) { return ::testing::Pointwise(::testing::FloatNear(1e-5f), expected); }

// Gives the key as eight upper-case hex digits with leading zeros, the form the warning texts use.
// The cast is there because %X reads an unsigned value.
std::string Hex(int key) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(key));
    return text;
}

class SetterFixture : public EnvTest::EnvFixture {
protected:
    // Objects are destroyed before the base fixture is torn down. Make records what it creates, so
    // tests leave destruction to this loop.
    void TearDown() override {
        for (auto* go : made) Engine::Object::DestroyImmediate(go);
        EnvFixture::TearDown();
    }

    Engine::GameObject* Make(const char* name) {
        made.push_back(Engine::GameObject::Create(name));
        return made.back();
    }

    // A light setter whose rows at time 0, 1 and 2 have intensities 1, 3 and 5.
    Graphics_LightSetter* LightSetter(float startIntensity) {
        auto* go = Make("Sun");
        go->AddComponent<Engine::Light>()->intensity = startIntensity;
        auto* setter = go->AddComponent<Graphics_LightSetter>();
        EXPECT_TRUE(setter->table.Build(G::EnvKey(0, 0, 0, 3), nullptr));
        EXPECT_EQ(setter->table.datas.size(), 3u);
        for (int t = 0; t < 3; ++t) setter->table.datas[t].intensity = 1.0f + 2.0f * static_cast<float>(t);
        return setter;
    }

    // Steps the setter and reads after each step, so entry 0 is the value after one step and not
    // the starting value. Intensity, the reader used with it, looks at the light component and not
    // at the setter's own state.
    template <class S>
    static std::vector<float> Frames(S* setter, int count, float step, float (*read)(S*)) {
        std::vector<float> seen;
        for (int i = 0; i < count; ++i) {
            setter->Changing(step);
            seen.push_back(read(setter));
        }
        return seen;
    }
    static float Intensity(Graphics_LightSetter* s) { return s->gameObject()->GetComponent<Engine::Light>()->intensity; }

    std::vector<Engine::GameObject*> made;
};

TEST_F(SetterFixture, ChangeImmediatelyAppliesTheInterpolatedRowAtOnce) {
    auto* setter = LightSetter(0.0f);
    setter->changeImmediately = true;
    // Half way between rows 0 and 1 is (1 + 3) / 2 = 2. The flag makes the setter ignore the 3
    // second change time, so no fade is left running.
    setter->Setting(TimeKey(0), 0.5f, 3.0f);
    EXPECT_FLOAT_EQ(Intensity(setter), 2.0f);
    EXPECT_FALSE(setter->dataLerp.isActive());
}

TEST_F(SetterFixture, FadeRunsFromTheLightsStateToTheRowOverTheChangeTime) {
    auto* setter = LightSetter(0.0f);
    setter->Setting(TimeKey(1), 0.0f, 3.0f);
    EXPECT_FLOAT_EQ(Intensity(setter), 0.0f);  // nothing written until the first frame
    // From 0 to 3 in 3 seconds is 1 a frame; the fourth frame comes after the end and must hold 3
    // rather than overshoot.
    EXPECT_THAT(Frames(setter, 4, 1.0f, &Intensity), Near({1.0f, 2.0f, 3.0f, 3.0f}));
    EXPECT_FALSE(setter->dataLerp.isActive());
}

TEST_F(SetterFixture, ASecondFadeRestartsFromTheStateReached) {
    auto* setter = LightSetter(0.0f);
    setter->Setting(TimeKey(1), 0.0f, 3.0f);  // toward 3
    setter->Changing(1.0f);
    ASSERT_FLOAT_EQ(Intensity(setter), 1.0f);
    setter->Setting(TimeKey(2), 0.0f, 3.0f);  // toward 5, from 1
    // The distance left is 5 - 1 = 4, spread over a new 3 seconds, so a frame adds 4/3. Starting
    // again from row 1's full 3, or from the first start of 0, would give other numbers.
    EXPECT_THAT(Frames(setter, 3, 1.0f, &Intensity), Near({2.0f + 1.0f / 3.0f, 3.0f + 2.0f / 3.0f, 5.0f}));
}

TEST_F(SetterFixture, ImmediateFormWarnsForAKeyWithoutARow) {
    auto* setter = LightSetter(0.0f);
    Engine::LogCapture log;
    setter->Setting(TimeKey(7));
    // A change time of 0 takes the immediate path, and with a lerp of 0 as well the warning is the
    // same short line.
    setter->Setting(TimeKey(7), 0.0f, 0.0f);
    const std::string line = "Light setting failed! name(Sun), key(" + Hex(TimeKey(7)) + ")";
    EXPECT_EQ(EnvTest::Lines(log, LogType::Warning), (std::vector<std::string>{line, line}));
}

TEST_F(SetterFixture, FadingFormWithoutALightWarnsWithLerpAndTime) {
    auto* go = Make("NoLight");
    auto* setter = go->AddComponent<Graphics_LightSetter>();
    ASSERT_TRUE(setter->table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
    Engine::LogCapture log;
    // The row for time 1 exists, so the missing light is what fails here. The warning lists the
    // lerp, and adds the time when it is not 0.
    setter->Setting(TimeKey(1), 0.5f, 2.0f);
    setter->Setting(TimeKey(1), 0.5f, 0.0f);
    const std::string key = Hex(TimeKey(1));
    EXPECT_EQ(EnvTest::Lines(log, LogType::Warning),
              (std::vector<std::string>{"Light setting failed! name(NoLight), key(" + key + "), lerp(0.5), time(2)",
                                        "Light setting failed! name(NoLight), key(" + key + "), lerp(0.5)"}));
}

TEST_F(SetterFixture, LightMapFadeWritesEveryMaterialEachFrame) {
    auto* go = Make("Stand");
    std::vector<std::shared_ptr<Engine::Material>> shared;
    for (const char* n : {"StandA", "StandB", "StandC"}) {
        shared.push_back(std::make_shared<Engine::Material>(n, "Vesk Shader/Stadium"));
        shared.back()->SetFloat("_LTBlend", 0.0f);
    }
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(shared);
    auto* setter = go->AddComponent<Graphics_LightMapSetter>();
    ASSERT_TRUE(setter->table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
    setter->table.datas[1].blend = 1.0f;
    // Start fills mtrls with the setter's own copies of the renderer's materials, so it has to run
    // before Setting; no frame runs here to call it.
    setter->Start();
    ASSERT_EQ(setter->mtrls.size(), 3u);
    setter->Setting(TimeKey(1), 0.0f, 2.0f);
    std::vector<std::vector<float>> frames;
    for (int i = 0; i < 2; ++i) {
        setter->Changing(1.0f);
        std::vector<float> blends;
        for (const auto& m : setter->mtrls) blends.push_back(m->GetFloat("_LTBlend"));
        frames.push_back(blends);
    }
    EXPECT_EQ(frames, (std::vector<std::vector<float>>{{0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}}));
    EXPECT_FLOAT_EQ(shared[0]->GetFloat("_LTBlend"), 0.0f);  // the shared materials stay as they were
}

TEST_F(SetterFixture, BloomWithoutSettingsLogsAtStartAndAtEveryKey) {
    auto* go = Make("Post");
    go->AddComponent<Engine::PostProcessVolume>();
    auto* setter = go->AddComponent<Graphics_BloomSetter>();
    ASSERT_TRUE(setter->table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
    Engine::LogCapture log;
    setter->Start();
    // Start and both forms of Setting log one error each, which makes three. The usual "setting
    // failed" warning is not added on top.
    setter->Setting(TimeKey(1));
    setter->Setting(TimeKey(1), 0.0f, 2.0f);
    const auto errors = EnvTest::Lines(log, LogType::Error);
    ASSERT_EQ(errors.size(), 3u);
    // rfind with position 0 tests for a prefix.
    for (const auto& e : errors) EXPECT_EQ(e.rfind("BloomSetter : ", 0), 0u) << e;
    EXPECT_TRUE(EnvTest::Lines(log, LogType::Warning).empty());
}

TEST_F(SetterFixture, BloomSwitchedOffIsLeftAloneSilently) {
    auto* go = Make("Post");
    Engine::Bloom& bloom = go->AddComponent<Engine::PostProcessVolume>()->profile.AddBloom();
    bloom.intensity = 0.25f;
    bloom.active = false;
    auto* setter = go->AddComponent<Graphics_BloomSetter>();
    ASSERT_TRUE(setter->table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
    setter->table.datas[1].intensity = 4.0f;
    Engine::LogCapture log;
    setter->Start();
    // With the effect off, neither form writes row 1's 4.0, and after the full change time 0.25
    // still stands.
    setter->Setting(TimeKey(1));
    setter->Setting(TimeKey(1), 0.0f, 2.0f);
    setter->Changing(2.0f);
    EXPECT_FLOAT_EQ(bloom.intensity, 0.25f);
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0u);
    // Start is not run again, so the setter has to look at the active flag when Setting is called
    // rather than remember it from Start.
    bloom.active = true;
    setter->Setting(TimeKey(1));
    EXPECT_FLOAT_EQ(bloom.intensity, 4.0f);
}

TEST_F(SetterFixture, EmissionWithoutTheNamedMaterialLogsTheFindError) {
    auto* go = Make("Board");
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Engine::Material>("Board_Base", "Vesk Shader/Stadium"));
    auto* setter = go->AddComponent<Graphics_EmissionSetter>();
    setter->table.mtrl = "Emit";
    Engine::LogCapture log;
    setter->Start();
    // The message gives the name searched for, then the object's name.
    EXPECT_EQ(EnvTest::Lines(log, LogType::Error),
              (std::vector<std::string>{"EmissionSetter : Material find failed! : Emit, Board"}));
}

// Each kind: its value at time 0 is 0 and at time 1 is 100; the target starts at 40. The
// immediate form lands on the row, the fade goes half way in one of two seconds.
TEST_F(SetterFixture, EachKindAppliesAtOnceAndFadesFromItsTarget) {
    // make attaches the target at 40 with its setter and returns the setter as the common base;
    // read looks at the target. That lets one loop drive three unrelated kinds.
    struct Kind {
        const char* name;
        std::function<G::EnvSetter*(Engine::GameObject*)> make;
        std::function<float(Engine::GameObject*)> read;
    };
    auto grey = [](float v) { auto b = static_cast<std::uint8_t>(v); return Engine::Color32(b, b, b, 255); };
    const Kind kinds[] = {
        {"Ambient",
         [&](Engine::GameObject* go) {
             Engine::RenderSettings::SetAmbientLight(G::ToColor(grey(40.0f)));
             auto* s = go->AddComponent<Graphics_AmbientSetter>();
             EXPECT_TRUE(s->table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
             s->table.datas[1].ambientColor = grey(100.0f);
             return s;
         },
         [](Engine::GameObject*) {
             return static_cast<float>(G::ToColor32(Engine::RenderSettings::ambientLight()).r);
         }},
        {"Reflection",
         [](Engine::GameObject* go) {
             go->AddComponent<Engine::ReflectionProbe>()->intensity = 40.0f;
             auto* s = go->AddComponent<Graphics_ReflectionSetter>();
             EXPECT_TRUE(s->table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
             s->table.datas[1].intensity = 100.0f;
             return s;
         },
         [](Engine::GameObject* go) { return go->GetComponent<Engine::ReflectionProbe>()->intensity; }},
        {"Rotation",
         [](Engine::GameObject* go) {
             go->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 40.0f, 0.0f));
             auto* s = go->AddComponent<Graphics_RotationSetter>();
             EXPECT_TRUE(s->table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
             s->table.datas[1].value = Engine::Quaternion::Euler(0.0f, 100.0f, 0.0f);
             return s;
         },
         [](Engine::GameObject* go) { return go->transform()->rotation().eulerAngles().y; }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto* go = Make(kind.name);
        G::EnvSetter* setter = kind.make(go);
        setter->Setting(TimeKey(1), 0.0f, 2.0f);
        setter->Changing(1.0f);
        // Half way from 40 to 100 is 70. The tolerance of 1 leaves room for the ambient colour
        // being read back in whole bytes; the end values are checked to 0.01.
        EXPECT_NEAR(kind.read(go), 70.0f, 1.0f);
        setter->Changing(1.0f);
        EXPECT_NEAR(kind.read(go), 100.0f, 0.01f);
        setter->Setting(TimeKey(0));
        EXPECT_NEAR(kind.read(go), 0.0f, 0.01f);
    }
    // The ambient light is global state and would outlive this test.
    Engine::RenderSettings::Reset();
}

class ActionFixture : public SetterFixture {
protected:
    void SetUp() override {
        SetterFixture::SetUp();
        setter = Make("Lights")->AddComponent<Graphics_ActionSetter>();
        ASSERT_TRUE(setter->table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
        // The listener captures this; the object that holds it is destroyed in TearDown, while the
        // fixture still exists. Row 0 gets no listener, so fired counts row 1 alone.
        setter->table.datas[1].onAction.AddListener([this] { ++fired; });
    }

    Graphics_ActionSetter* setter = nullptr;
    int fired = 0;
};

TEST_F(ActionFixture, DelayedActionFiresOnceAtTheFirstFramePastHalfWay) {
    // In steps of 0.5 s the fourth frame leaves 2 s of 4, the fifth leaves 1.5 s and fires, and
    // the sixth must not fire again.
    setter->Setting(TimeKey(1), 0.0f, 4.0f);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        setter->Changing(0.5f);
        seen.push_back(fired);
    }
    // 2 s leaves exactly half: not below it yet
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 0, 1, 1}));
}

TEST_F(ActionFixture, ActionWithoutChangeTimeFiresAtTheCall) {
    setter->Setting(TimeKey(1), 0.0f, 0.0f);
    EXPECT_EQ(fired, 1);
    setter->Setting(TimeKey(0), 0.5f, 0.0f);  // lerp 0.5 of the way toward time 1: still time 0's event
    // Row 0 has no listener, so an unchanged count shows that row 1's event was not raised a
    // second time.
    EXPECT_EQ(fired, 1);
    Engine::LogCapture log;
    setter->Setting(TimeKey(5));
    EXPECT_EQ(EnvTest::Lines(log, LogType::Warning),
              (std::vector<std::string>{"Action setting failed! name(Lights), key(" + Hex(TimeKey(5)) + ")"}));
}

}  // namespace

}  // namespace EnvSettersTestLocal
