/*
 * Tests how stadium shadows, objects and renderer flags are switched on and off, at once or over a
 * change time. A shadow object fades the _MainCol of its own material between white and the shared
 * shadow colour, and the fade moves on when Graphics_ShadowSetter::Changing works through the
 * static list the object is registered in. Plain objects and receive-shadows flags have nothing to
 * fade, so they flip past the middle of the change time. Graphics_ActiveSetter builds one of these
 * kinds by type and sets its state from the row an EnvKey selects. Tests pass fixed steps by hand,
 * which makes the in-between states exact.
 */
#include "tests/match/presentation/EnvTestSupport.h"

#include "engine/asset/Material.h"
#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "match/presentation/environment/EnvColor.h"
#include "match/presentation/environment/EnvKey.h"
#include "match/presentation/stadium/Graphics_ActiveSetter.h"
#include "match/presentation/stadium/Graphics_ShadowSetter.h"
#include "match/presentation/stadium/ObjectActive.h"
#include "match/presentation/stadium/ReceiveShadows.h"
#include "match/presentation/stadium/ShadowObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ShadowSwitchTestLocal {

namespace G = Vesk::Models::Graphics;
using Engine::Color32;

namespace {

// White is the invisible end of a fade and Dark the full shadow. They lie 200 apart, so half a
// fade gives 155 in each colour channel.
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Dark{55, 55, 55, 255};

class ShadowFixture : public EnvTest::EnvFixture {
protected:
    void SetUp() override {
        EnvFixture::SetUp();
        // The shadow colour is static and outlives a test, and Setting overwrites it, so each test
        // starts by putting Dark back.
        G::ShadowObject::tblData.color = Dark;
    }
    void TearDown() override {
        // The pointer is null in tests that never call MakeSetter. A test that destroys the setter
        // itself must null the pointer, or the object would be destroyed twice here.
        if (setter) Engine::Object::DestroyImmediate(setter->gameObject());
        EnvFixture::TearDown();
    }

    // A shadow mesh with a material of its own.
    Engine::GameObject* ShadowMesh(const char* name) {
        auto* go = Engine::GameObject::Create(name);
        auto material = std::make_shared<Engine::Material>(std::string(name) + "_Mat", "Vesk Shader/Shadow");
        // Grey 10 is neither White, Dark nor a mix of the two, so a test can tell an untouched
        // material from one the shadow code has written.
        material->SetColor("_MainCol", G::ToColor(Color32(10, 10, 10, 255)));
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
        return go;
    }
    // Reads the shadow's own material, not the mesh's shared one, so the shadow must be valid.
    static Color32 MainCol(const G::ShadowObject& shadow) { return G::ToColor32(shadow.mtrl->GetColor("_MainCol")); }

    // Advances the shadow setter's frames and records the colour after each.
    std::vector<Color32> Frames(const G::ShadowObject& shadow, int count, float step) {
        std::vector<Color32> seen;
        for (int i = 0; i < count; ++i) {
            setter->Changing(step);
            seen.push_back(MainCol(shadow));
        }
        return seen;
    }

    // Registered shadows fade only while something calls Changing on this component, so tests that
    // expect a fade to advance call this first.
    Graphics_ShadowSetter* MakeSetter() {
        setter = Engine::GameObject::Create("Shadows")->AddComponent<Graphics_ShadowSetter>();
        return setter;
    }

    Graphics_ShadowSetter* setter = nullptr;
};

TEST_F(ShadowFixture, TurningOffFadesToWhiteThenSwitchesOff) {
    MakeSetter();
    auto shadow = std::make_shared<G::ShadowObject>(ShadowMesh("Blob"), false);
    ASSERT_TRUE(shadow->isValid());
    // The instance suffix shows that the shadow works on a copy, so fading it leaves the shared
    // material of other meshes alone.
    EXPECT_EQ(shadow->mtrl->name, "Blob_Mat (Instance)");
    Graphics_ShadowSetter::Register(shadow);
    shadow->SetActive(true, 0.0f);
    EXPECT_EQ(MainCol(*shadow), Dark);
    shadow->SetActive(false, 1.0f);
    // The object has to stay active while it fades, or the fade could not be seen.
    EXPECT_TRUE(shadow->go->activeSelf());
    // Halfway from 55 to 255 is 155, and the second half-second step reaches 255.
    EXPECT_EQ(Frames(*shadow, 2, 0.5f), (std::vector<Color32>{Color32(155, 155, 155, 255), White}));
    EXPECT_FALSE(shadow->go->activeSelf());  // off in the refresh that ends the fade
}

TEST_F(ShadowFixture, TurningOnFromOffStartsWhiteAndFadesToTheShadowColour) {
    MakeSetter();
    auto* mesh = ShadowMesh("Mesh");
    mesh->SetActive(false);
    auto shadow = std::make_shared<G::ShadowObject>(mesh, false);
    Graphics_ShadowSetter::Register(shadow);
    shadow->SetShadow(0.0f);  // off: ignored
    EXPECT_EQ(MainCol(*shadow), Color32(10, 10, 10, 255));
    // The fade starts from White and not from the material's 10: the first step gives (255 + 55) /
    // 2 = 155, where a start at 10 would give about 32.
    shadow->SetActive(true, 1.0f);
    EXPECT_TRUE(mesh->activeSelf());
    EXPECT_EQ(Frames(*shadow, 2, 0.5f), (std::vector<Color32>{Color32(155, 155, 155, 255), Dark}));
}

TEST_F(ShadowFixture, TheSetterAppliesTheRowsColourToEveryRegisteredShadow) {
    MakeSetter();
    // The last part of the key given to Build is the number of time indexes, here two, which
    // yields datas[0] and datas[1].
    ASSERT_TRUE(setter->table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
    setter->table.datas[0].color = Color32(100, 100, 100, 255);
    setter->table.datas[1].color = Color32(20, 20, 20, 255);
    auto a = std::make_shared<G::ShadowObject>(ShadowMesh("A"), false);
    auto b = std::make_shared<G::ShadowObject>(ShadowMesh("B"), false);
    Graphics_ShadowSetter::Register(a);
    Graphics_ShadowSetter::Register(b);
    setter->Setting(G::EnvKey::MakeKey(0, 0, 0, 0));
    EXPECT_EQ((std::vector<Color32>{MainCol(*a), MainCol(*b)}),
              (std::vector<Color32>(2, Color32(100, 100, 100, 255))));
    // The third argument spreads the change over two seconds. The target is 100 + (20 - 100) * 0.5
    // = 60, so one-second steps pass through 80.
    setter->Setting(G::EnvKey::MakeKey(0, 0, 0, 0), 0.5f, 2.0f);  // half way to the next time: 60
    EXPECT_EQ(Frames(*a, 2, 1.0f), (std::vector<Color32>{Color32(80, 80, 80, 255), Color32(60, 60, 60, 255)}));
    setter->Setting(G::EnvKey::MakeKey(0, 0, 0, 9));  // no row: the last colour stays
    EXPECT_EQ(G::ShadowObject::tblData.color, Color32(60, 60, 60, 255));
    // With this flag set, the five seconds asked for below are ignored and the row's colour is
    // there without a call to Changing.
    setter->changeImmediately = true;
    setter->Setting(G::EnvKey::MakeKey(0, 0, 0, 1), 0.0f, 5.0f);
    EXPECT_EQ(MainCol(*b), Color32(20, 20, 20, 255));
    Graphics_ShadowSetter::Remove(a);
    EXPECT_EQ(Graphics_ShadowSetter::objList().size(), 1u);
}

// No setter exists here, so a change time of 0 takes effect inside SetActive, while a timed change
// starts and then waits for a Changing call that never comes. Even 120 frames leave the object on
// and Dark.
TEST_F(ShadowFixture, WithoutAShadowSetterSwitchesAreImmediateAndFadesNeverAdvance) {
    auto shadow = std::make_shared<G::ShadowObject>(ShadowMesh("Lone"), false);
    shadow->SetActive(false, 0.0f);
    EXPECT_FALSE(shadow->go->activeSelf());
    shadow->SetActive(true, 0.0f);
    EXPECT_EQ(MainCol(*shadow), Dark);
    shadow->SetActive(false, 1.0f);
    Engine::Application::RunFrames(120);
    EXPECT_TRUE(shadow->go->activeSelf());
    EXPECT_EQ(MainCol(*shadow), Dark);
}

TEST_F(ShadowFixture, WithoutRendererOrMaterialAShadowObjectDoesNothing) {
    auto* bare = Engine::GameObject::Create("Bare");
    G::ShadowObject none(bare, false);
    EXPECT_FALSE(none.isValid());
    // An object that is not valid ignores the switch altogether: the game object stays on although
    // no renderer is there to fade.
    none.SetActive(false, 0.0f);
    EXPECT_TRUE(bare->activeSelf());
    G::ShadowObject missing(nullptr, true);
    EXPECT_FALSE(missing.isValid());
}

// Uses no fixture, so the application is reset at both ends to keep its objects out of other
// tests.
TEST(SwitchLerp, ObjectsAndRendererFlagsSwitchAfterHalfTheChangeTime) {
    Engine::Application::Reset();
    auto* go = Engine::GameObject::Create("Lamp");
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    G::ObjectActive object(go);
    G::ReceiveShadows receive(go);
    object.SetActive(true, 2.0f);  // already on: nothing starts
    // isActive tells whether a change is running, while GetActive further down gives the on or off
    // state.
    EXPECT_FALSE(object.isActive());
    object.SetActive(false, 2.0f);
    receive.SetActive(false, 2.0f);
    std::vector<bool> on, receiving;
    for (int i = 0; i < 4; ++i) {
        object.Update(0.5f);
        receive.Update(0.5f);
        on.push_back(go->activeSelf());
        receiving.push_back(renderer->receiveShadows);
    }
    // Half of two seconds is one. After the second step exactly 1.0 has passed and the state still
    // holds; the third step, at 1.5, flips it. The switch needs more than half the time, not just
    // half.
    EXPECT_EQ(on, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(receiving, on);
    EXPECT_FALSE(object.GetActive());
    object.SetActive(true, 0.0f);
    EXPECT_TRUE(go->activeSelf());
    G::ReceiveShadows without(nullptr);
    EXPECT_FALSE(without.GetActive());
    Engine::Application::Reset();
}

class ActiveSetterTest : public ShadowFixture {
protected:
    // Rows of two time indexes: on at 0, off at 1.
    Graphics_ActiveSetter* MakeSwitch(Engine::GameObject* go, Graphics_ActiveSetter::ActiveType type) {
        // The component sits on the object it switches. The table check is an EXPECT because an
        // ASSERT cannot be used in a function that returns a value.
        auto* s = go->AddComponent<Graphics_ActiveSetter>();
        s->actType = type;
        EXPECT_TRUE(s->table.Build(G::EnvKey(0, 0, 0, 2), nullptr));
        s->table.datas[1].inactive = true;
        return s;
    }
};

TEST_F(ActiveSetterTest, SwitchesItsObjectHalfWayThroughTheChangeTime) {
    auto* go = Engine::GameObject::Create("Banner");
    auto* s = MakeSwitch(go, Graphics_ActiveSetter::ActiveType::None);
    Engine::Application::RunFrame();  // Start builds the switch object
    s->Setting(G::EnvKey::MakeKey(0, 0, 0, 1), 0.0f, 2.0f);
    EXPECT_TRUE(go->activeSelf());
    s->Changing(0.9f);
    EXPECT_TRUE(go->activeSelf());
    s->Changing(0.2f);
    EXPECT_FALSE(go->activeSelf());  // after one second, not at the call
    s->Setting(G::EnvKey::MakeKey(0, 0, 0, 0));
    EXPECT_TRUE(go->activeSelf());
    s->Setting(G::EnvKey::MakeKey(0, 0, 0, 5));  // no row: nothing changes
    EXPECT_TRUE(go->activeSelf());
    s->changeImmediately = true;
    s->Setting(G::EnvKey::MakeKey(0, 0, 0, 1), 0.0f, 2.0f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(ActiveSetterTest, ReceiveShadowsTypeSwitchesTheRendererFlag) {
    auto* go = Engine::GameObject::Create("Field");
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    auto* s = MakeSwitch(go, Graphics_ActiveSetter::ActiveType::ReceiveShadows);
    // No frame has run yet, so Setting has to work before Start. The flag changes and the object
    // itself stays on.
    s->Setting(G::EnvKey::MakeKey(0, 0, 0, 1));
    EXPECT_FALSE(renderer->receiveShadows);
    EXPECT_TRUE(go->activeSelf());
    G::Active record;
    // GET copies the current state into the record and SET applies a record at once, with no key
    // or change time.
    s->GET(record);
    EXPECT_TRUE(record.inactive);
    record.inactive = false;
    s->SET(record);
    EXPECT_TRUE(renderer->receiveShadows);
}

TEST_F(ActiveSetterTest, AShadowTypeRegistersItsShadowObjectAndDestroyingTakesItOut) {
    MakeSetter();
    auto* go = ShadowMesh("StandShadow");
    auto* s = MakeSwitch(go, Graphics_ActiveSetter::ActiveType::Shadow);
    Engine::Application::RunFrame();
    ASSERT_EQ(Graphics_ShadowSetter::objList().size(), 1u);
    // The list and the component share one shadow object, so a state set through the component is
    // faded by the shadow setter.
    EXPECT_EQ(Graphics_ShadowSetter::objList()[0], s->actObject);
    s->Setting(G::EnvKey::MakeKey(0, 0, 0, 1), 0.0f, 1.0f);
    // The shadow setter advances this fade, not the active setter, whose Changing is not called
    // here.
    setter->Changing(0.5f);
    EXPECT_TRUE(go->activeSelf());
    setter->Changing(0.5f);
    EXPECT_FALSE(go->activeSelf());  // faded to white, then off
    // Asking for the type already in use keeps the object; changing to None drops it and takes it
    // off the list.
    s->OnChangeActiveObject(Graphics_ActiveSetter::ActiveType::Shadow, false);
    EXPECT_NE(s->actObject, nullptr);
    s->OnChangeActiveObject(Graphics_ActiveSetter::ActiveType::None, false);
    EXPECT_EQ(s->actObject, nullptr);
    EXPECT_TRUE(Graphics_ShadowSetter::objList().empty());
    s->OnChangeActiveObject(Graphics_ActiveSetter::ActiveType::Shadow, true);
    s->BuildActiveObject();
    // Calling BuildActiveObject after the type change must not register a second entry, or one
    // shadow would be faded twice per step.
    EXPECT_EQ(Graphics_ShadowSetter::objList().size(), 1u);
    Engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(Graphics_ShadowSetter::objList().empty());
}

TEST_F(ActiveSetterTest, DestroyingTheShadowSetterEmptiesTheList) {
    MakeSetter();
    Graphics_ShadowSetter::Register(std::make_shared<G::ShadowObject>(ShadowMesh("P1"), false));
    Engine::Object::DestroyImmediate(setter->gameObject());
    // Keeps TearDown from destroying the setter again.
    setter = nullptr;
    EXPECT_TRUE(Graphics_ShadowSetter::objList().empty());
}

}  // namespace

}  // namespace ShadowSwitchTestLocal
