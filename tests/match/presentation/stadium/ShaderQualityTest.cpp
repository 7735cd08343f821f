/*
 * Checks the conversion of old shader slot arrays to the current layout, the writing of flagged
 * slots to a material, and the quality levels passed to shaders. Converters are looked up by
 * version number and fill a caller's array, returning false when the source length is wrong.
 * SetMaterial pairs a set of flags with a set of values, slot by slot. The last tests cover the
 * detail limit set on registered shaders and the mapping from the game's quality setting.
 */
#include "tests/match/presentation/EnvTestSupport.h"

#include "base/assets/Resource.h"
#include "engine/asset/Material.h"
#include "engine/asset/Texture2D.h"
#include "engine/render/ShaderRegistry.h"
#include "match/presentation/stadium/Graphics.h"
#include "match/presentation/stadium/ShaderConvert.h"
#include "match/presentation/stadium/ShaderMaterial.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ShaderQualityTestLocal {

namespace G = Vesk::Models::Graphics;
using Engine::Color32;
using Engine::LogType;
using EnvTest::Lines;

namespace {

TEST(ShaderConvert, VersionZeroMovesSlotsUpAndTakesSlotThreeFromTheDefault) {
    auto v0 = G::GetShaderConvert(0);
    ASSERT_NE(v0, nullptr);
    EXPECT_EQ((std::vector<int>{v0->shaderVersion(), v0->shaderTextureCount(), v0->shaderColorCount(),
                                v0->shaderValueCount()}),
              (std::vector<int>{0, 7, 7, 18}));
    const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255), white(255, 255, 255, 255);
    const Color32 c3(3, 3, 3, 3), c4(4, 4, 4, 4), c5(5, 5, 5, 5), c6(6, 6, 6, 6);
    // Distinct values in the slots make a misplaced one visible. Old slots 0 to 2 stay, new slot 3
    // takes the default, and old slots 3 to 6 become 4 to 7.
    const std::array<Color32, 7> old{red, green, blue, c3, c4, c5, c6};
    std::array<Color32, 8> out{};
    ASSERT_TRUE(v0->ConvertShaderColor<Color32>(old, out, white));
    EXPECT_EQ(out, (std::array<Color32, 8>{red, green, blue, white, c3, c4, c5, c6}));

    const std::array<std::string, 7> oldTex{"a", "b", "c", "d", "e", "f", "g"};
    std::array<std::string, 8> tex{};
    ASSERT_TRUE(v0->ConvertShaderTexture<std::string>(oldTex, tex, ""));
    EXPECT_EQ(tex, (std::array<std::string, 8>{"a", "b", "c", "", "d", "e", "f", "g"}));

    std::array<float, 18> values{};
    std::array<float, 18> oldValues{};
    for (int i = 0; i < 18; ++i) oldValues[static_cast<size_t>(i)] = static_cast<float>(i);
    // The value count is 18 on both sides, so nothing moves and the default of -1 must not appear.
    ASSERT_TRUE(v0->ConvertShaderValue<float>(oldValues, values, -1.0f));
    EXPECT_EQ(values, oldValues);
    const std::array<float, 17> shortValues{};
    // The source must have exactly the length the version declares: 17 values for 18, and 8
    // colours for 7, are refused.
    EXPECT_FALSE(v0->ConvertShaderValue<float>(shortValues, values, -1.0f));
    EXPECT_FALSE(v0->ConvertShaderColor<Color32>(std::array<Color32, 8>{}, out, white));
}

TEST(ShaderConvert, VersionOneCopiesAndRefusesAnotherLength) {
    auto v1 = G::GetShaderConvert(1);
    ASSERT_NE(v1, nullptr);
    EXPECT_EQ(v1->shaderVersion(), 1);
    const std::array<int, 8> old{1, 2, 3, 4, 5, 6, 7, 8};
    std::array<int, 8> out{};
    ASSERT_TRUE(v1->ConvertShaderColor<int>(old, out, 0));
    EXPECT_EQ(out, old);
    std::array<std::string, 8> tex{"keep", "", "", "", "", "", "", ""};
    const std::array<std::string, 7> seven{};
    EXPECT_FALSE(v1->ConvertShaderTexture<std::string>(seven, tex, "x"));
    EXPECT_EQ(tex[0], "keep");  // a refused conversion writes nothing
}

class ShaderQualityTest : public EnvTest::EnvFixture {
protected:
    // The shader registry and the texture table are global, so entries left behind would reach the
    // next test.
    void TearDown() override {
        Engine::ShaderRegistry::Clear();
        Vesk::Models::Resource::TextureTable().Clear();
        EnvFixture::TearDown();
    }
};

TEST_F(ShaderQualityTest, AnUnknownVersionHasNoConverter) {
    Engine::LogCapture log;
    // An unknown version gives null, so a caller has to check the result. The log names the
    // current version first, then the one asked for.
    EXPECT_EQ(G::GetShaderConvert(2), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "ShaderConvert find failed! Now.Ver(1), Find.Ver(2)"));
}

TEST_F(ShaderQualityTest, SetMaterialWritesOnlyFlaggedSlotsAndWarnsForAMissingTexture) {
    auto grass = std::make_shared<Engine::Texture2D>(4, 4);
    grass->name = "Grass";
    Vesk::Models::Resource::TextureTable().Add("Grass", grass, true);
    // The material starts without these properties, so HasProperty can tell a skipped slot from
    // one written with zero.
    Engine::Material material("Part", "Vesk Shader/Parts");
    G::ShaderProperty used;
    G::ShaderMaterial values;
    used.textures[0] = true;  // found
    values.textures[0] = "Grass";
    used.textures[2] = true;  // not in the cache
    values.textures[2] = "Lost";
    used.textures[3] = true;  // empty name: skipped quietly
    values.textures[4] = "Unflagged";
    used.colors[2] = true;  // all zero, still written
    values.colors[5] = Color32(9, 9, 9, 9);
    used.values[11] = true;
    values.values[11] = 0.5f;
    values.values[12] = 7.0f;
    Engine::LogCapture log;
    EXPECT_TRUE(G::SetMaterial(&material, &used, &values));
    EXPECT_EQ(material.GetTexture("_MainTex"), grass);
    EXPECT_EQ(material.GetTexture("_SubTex1"), nullptr);
    EXPECT_FALSE(material.HasProperty("_VarTex1"));
    EXPECT_TRUE(material.HasProperty("_SubCol2"));
    EXPECT_EQ(material.GetColor("_SubCol2"), Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(material.HasProperty("_VarCol2"));
    EXPECT_FLOAT_EQ(material.GetFloat("_VarCont2"), 0.5f);
    EXPECT_FALSE(material.HasProperty("_VarCont3"));
    // One warning, for Lost: the empty name in slot 3 and the unflagged one in slot 4 give none.
    EXPECT_EQ(Lines(log, LogType::Warning), (std::vector<std::string>{"texture find failed! : Lost"}));

    // A null material and null flags are both refused, with one error for each call.
    EXPECT_FALSE(G::SetMaterial(nullptr, &used, &values));
    EXPECT_FALSE(G::SetMaterial(&material, nullptr, &values));
    EXPECT_EQ(Lines(log, LogType::Error), (std::vector<std::string>(2, "material set failed!")));
}

TEST_F(ShaderQualityTest, ShaderLevelOfDetailReachesOnlyTheProgramsShaders) {
    auto ours = std::make_shared<Engine::Shader>("Vesk Shader/Stadium");
    // "Vesk Shader" stands after a folder here and the shader must still be matched, so comparing
    // just the start of the name would not do.
    auto parts = std::make_shared<Engine::Shader>("Hidden/Vesk Shader Parts");
    auto foreign = std::make_shared<Engine::Shader>("Standard");
    for (const auto& s : {ours, parts, foreign}) Engine::ShaderRegistry::Register(s);
    G::SetShaderQuality(static_cast<int>(G::shaderQuality::_Medium));
    // The -1 shows that no limit was set on the foreign shader.
    EXPECT_EQ((std::vector<int>{Engine::ShaderRegistry::GetMaximumLOD(ours), Engine::ShaderRegistry::GetMaximumLOD(parts),
                                Engine::ShaderRegistry::GetMaximumLOD(foreign)}),
              (std::vector<int>{200, 200, -1}));
}

}  // namespace

namespace {

TEST(ShaderQuality, FollowsTheSettingsQuality) {
    using Q = GameSetting::QUALITY;
    struct Case {
        Q quality;
        int shader;
        int env;
    };
    // From LOW to HIGH the two numbers run opposite ways: shader rises from 100 to 250 while env
    // falls from 2 to 0. LOBBY mixes them, with the shader level of MEDIUM (200) and the env level
    // of HIGH (0).
    const Case cases[] = {{Q::LOW, 100, 2}, {Q::MEDIUM, 200, 1}, {Q::HIGH, 250, 0}, {Q::LOBBY, 200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.quality));
        EXPECT_EQ(static_cast<int>(G::ShaderQualityFor(c.quality)), c.shader);
        EXPECT_EQ(G::EnvQualityFor(c.quality), c.env);
    }
}

}  // namespace

}  // namespace ShaderQualityTestLocal
