/*
 * Plays blends between the sprites of a list and reads the result from the one material that all
 * blends share. Make builds a blend with sprites named s0, s1 and so on; a test then starts it
 * with Play or PlayTo and runs frames. Pair and Amount read the two textures and the blend amount
 * back from the material, and Steps follows a blend of several steps to its end. Material, shader
 * library and resource root are static state, which the fixture sets up before each test and puts
 * back after it.
 */
#include "ui/anim/UnitTextureBlend.h"

#include "engine/asset/Material.h"
#include "engine/asset/Resources.h"
#include "engine/asset/ShaderLibrary.h"
#include "engine/asset/Sprite.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/math/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TextureBlendTestLocal {

using namespace Engine;
using Unit::UnitTextureBlend;

namespace {

// Fixed steps of an eighth of a second and a speed of 2: a blend moves a quarter per frame.
class TextureBlendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Application::Reset();
        // The amount moves by 0.125 * 2 = 0.25 a frame. These values are exact in binary, so the
        // tests may compare the amounts for equality.
        Time::SetFixedDeltaTime(0.125f);
        // The material outlives the objects that use it. Dropping it together with the cached
        // shaders makes the next Init load them from the root set below, not reuse what an earlier
        // test left.
        UnitTextureBlend::ResetSharedMaterial();
        ShaderLibrary::Clear();
        previousRoot_ = Resources::root();
        Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data" / "resources");
    }
    void TearDown() override {
        UnitTextureBlend::ResetSharedMaterial();
        ShaderLibrary::Clear();
        Resources::SetRoot(previousRoot_);
        Application::Reset();
        Debug::SetConsoleEnabled(true);
    }

    static std::shared_ptr<Sprite> MakeSprite(const std::string& name) {
        // Pair cuts off the first four characters of the texture name, so this prefix must stay
        // four characters long.
        auto texture = std::make_shared<Texture2D>(4, 4, "tex_" + name);
        return std::make_shared<Sprite>(texture, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 100.0f, Vector4(), name);
    }

    // Target and sprites are in place before Init is called. The image member follows the latest
    // call, so after a second Make it no longer belongs to the first blend.
    UnitTextureBlend* Make(int count) {
        GameObject* go = GameObject::Create("Blend");
        go->AddComponent<RectTransform>();
        image = go->AddComponent<Image>();
        auto* blend = go->AddComponent<UnitTextureBlend>();
        blend->target = image;
        for (int i = 0; i < count; ++i) blend->AddSprite(MakeSprite("s" + std::to_string(i)));
        blend->Init();
        return blend;
    }

    // "from>to" of the shared material's two textures.
    static std::string Pair() {
        // Pair and Amount dereference the shared material, so they may be called only after an
        // Init that succeeded.
        const auto& m = UnitTextureBlend::targetMtrl();
        auto name = [&](const char* p) {
            auto t = m->GetTexture(p);
            return t ? t->name.substr(4) : std::string("-");
        };
        return name("_MainTex") + ">" + name("_SubTex");
    }
    static float Amount() { return UnitTextureBlend::targetMtrl()->GetFloat("_VarCont1"); }

    // Runs until the blend stops and writes down the pair at each step's start.
    std::vector<std::string> Steps(UnitTextureBlend* blend) {
        // The first pair is written when the play starts, before any frame, so it is taken down
        // here. The loop adds a pair only when it differs from the last one and the blend is still
        // playing. The limit of 100 frames keeps a blend that never stops from hanging the test.
        std::vector<std::string> steps{Pair()};
        std::string last = steps.back();
        for (int i = 0; i < 100 && blend->setting().isPlaying; ++i) {
            Application::RunFrame();
            if (blend->setting().isPlaying && Pair() != last) steps.push_back(last = Pair());
        }
        return steps;
    }

    Image* image = nullptr;
    std::filesystem::path previousRoot_;
};

}  // namespace

TEST_F(TextureBlendTest, InitGivesEveryBlendTheOneSharedMaterial) {
    UnitTextureBlend* a = Make(2);
    UnitTextureBlend* b = Make(2);
    ASSERT_TRUE(a->isInit());
    ASSERT_NE(UnitTextureBlend::targetMtrl(), nullptr);
    EXPECT_EQ(UnitTextureBlend::targetMtrl()->shaderName(), "Vesk Shader/UIFX/Blend_Comp");
    EXPECT_EQ(a->target->material(), UnitTextureBlend::targetMtrl());
    // Both images hold the same material, so its textures and amount are those of the blend that
    // wrote last.
    EXPECT_EQ(b->target->material(), UnitTextureBlend::targetMtrl());
}

TEST_F(TextureBlendTest, WithoutTheShaderNothingIsSetUp) {
    // The root has to change before Make, because Init looks for the shader there.
    Resources::SetRoot(std::filesystem::temp_directory_path());
    UnitTextureBlend* blend = Make(2);
    EXPECT_FALSE(blend->isInit());
    EXPECT_EQ(UnitTextureBlend::targetMtrl(), nullptr);
    blend->Play(2.0f);  // no material to write: nothing breaks
    Application::RunFrames(8);
    // With a material this blend would have stopped after 4 frames; without one it does not
    // advance, and so it still counts as playing after 8.
    EXPECT_TRUE(blend->setting().isPlaying);
}

TEST_F(TextureBlendTest, PlayBlendsOneStepFromTheLastSpriteIntoTheFirst) {
    UnitTextureBlend* blend = Make(3);
    blend->PlayTo(1, 2, 2.0f);  // leaves it at sprite 2
    Application::RunFrames(4);
    ASSERT_FALSE(blend->setting().isPlaying);
    blend->Play(2.0f);
    // The step leads from the current index 2 to the one after it, which wraps to 0 in a list of
    // three.
    EXPECT_EQ(Pair(), "s2>s0");
    EXPECT_EQ(Amount(), 0.0f);
    std::vector<float> amounts;
    for (int i = 0; i < 4; ++i) {
        Application::RunFrame();
        amounts.push_back(Amount());
    }
    // The fourth frame brings the amount to 1, which ends the blend without writing that value, so
    // the material keeps 0.75.
    EXPECT_EQ(amounts, (std::vector<float>{0.25f, 0.5f, 0.75f, 0.75f}));
    EXPECT_FALSE(blend->setting().isPlaying);
    EXPECT_EQ(blend->setting().index, 0);
    EXPECT_EQ(image->sprite()->name, "s2");  // the step's start sprite stays under the last blend
}

TEST_F(TextureBlendTest, PlayToStepsUntilItReachesTheFinish) {
    struct Case {
        const char* what;
        int start, finish;
        std::vector<std::string> steps;
        int endIndex;
    };
    // The finish is compared after a step, not before it, so from 1 to 1 the blend goes 1, 2, 0,
    // 1. No index ever equals 7, so that blend ends when it is back at its start, after three
    // steps.
    const Case cases[] = {
        {"forward", 0, 2, {"s0>s1", "s1>s2"}, 2},
        {"all the way round", 1, 1, {"s1>s2", "s2>s0", "s0>s1"}, 1},
        {"a finish past the list: one round", 0, 7, {"s0>s1", "s1>s2", "s2>s0"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnitTextureBlend* blend = Make(3);
        blend->PlayTo(c.start, c.finish, 2.0f);
        EXPECT_EQ(Steps(blend), c.steps);
        EXPECT_EQ(blend->setting().index, c.endIndex);
        // Removes the finished blend, so that the next case is the only one working on the shared
        // material.
        Object::DestroyImmediate(blend->gameObject());
    }
}

TEST_F(TextureBlendTest, OneSpriteBlendsIntoItselfOnce) {
    UnitTextureBlend* blend = Make(1);
    blend->SetTexture(0);
    // In a list of one the sprite after index 0 is index 0 again, so both textures are the same.
    EXPECT_EQ(Pair(), "s0>s0");
    EXPECT_EQ(image->sprite()->name, "s0");
    blend->Play(2.0f);
    EXPECT_EQ(Steps(blend), (std::vector<std::string>{"s0>s0"}));
    EXPECT_EQ(blend->setting().index, 0);
}

TEST_F(TextureBlendTest, SpriteListEdits) {
    UnitTextureBlend* blend = Make(2);
    EXPECT_EQ(blend->NextIndex(0), 1);
    EXPECT_EQ(blend->NextIndex(1), 0);
    blend->ChangeTexture(5, MakeSprite("x"));
    blend->ChangeTexture(1, nullptr);
    blend->AddSprite(std::string("Atlas"), std::string("name"));
    // None of the three edits has changed the list: index 5 is outside it, a null sprite does not
    // replace an existing one, and the atlas name yields no sprite to add.
    ASSERT_EQ(blend->sprites.size(), 2u);
    EXPECT_EQ(blend->sprites[1]->name, "s1");
    blend->ChangeTexture(1, MakeSprite("x"));
    EXPECT_EQ(blend->sprites[1]->name, "x");
    blend->SetTexture(1);
    // SetTexture pairs the sprite with its successor, and the one after index 1 wraps to 0. The
    // replaced sprite is used straight away.
    EXPECT_EQ(Pair(), "x>s0");
}

}  // namespace TextureBlendTestLocal
