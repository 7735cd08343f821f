/*
 * Checks that shaders are looked up by the name they declare: a registered object comes back as
 * is, a name nobody registered can still be found with the resource root set, and an unknown name
 * gives null and a warning. The library and the resource root are shared by the whole process, so
 * the fixture clears the one and swaps the other around each test.
 */
#include "engine/asset/Resources.h"
#include "engine/asset/ShaderLibrary.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ShaderLibraryTestLocal {

using namespace Engine;

namespace {

class ShaderLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShaderLibrary::Clear();
        // Has to be read before SetRoot overwrites it, or TearDown could not put the old root
        // back.
        previous_ = Resources::root();
        Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data" / "resources");
    }
    void TearDown() override {
        ShaderLibrary::Clear();
        Resources::SetRoot(previous_);
    }

    std::filesystem::path previous_;
};

}  // namespace

TEST_F(ShaderLibraryTest, FindsRegisteredThenBuiltInShadersByDeclaredName) {
    auto own = std::make_shared<Shader>("Custom/Own");
    ShaderLibrary::Register(own);
    EXPECT_EQ(ShaderLibrary::Find("Custom/Own"), own);

    auto blend = ShaderLibrary::Find("Vesk Shader/UIFX/Blend_Comp");
    ASSERT_NE(blend, nullptr);
    EXPECT_GE(blend->FindPropertyIndex("_SubTex"), 0);
    EXPECT_GE(blend->FindPropertyIndex("_VarCont1"), 0);
    EXPECT_EQ(ShaderLibrary::Find("Vesk Shader/UIFX/Blend_Comp"), blend);  // kept

    auto replacement = std::make_shared<Shader>("Vesk Shader/UIFX/Blend_Comp");
    // The name is already held by the shader found above, so this shows that a later registration
    // wins over a kept result.
    ShaderLibrary::Register(replacement);
    EXPECT_EQ(ShaderLibrary::Find("Vesk Shader/UIFX/Blend_Comp"), replacement);
}

TEST_F(ShaderLibraryTest, AMissingShaderIsNoneWithAWarning) {
    LogCapture log;
    EXPECT_EQ(ShaderLibrary::Find("Nowhere/Shader"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Nowhere/Shader"));
    EXPECT_EQ(ShaderLibrary::Find(""), nullptr);
}

}  // namespace ShaderLibraryTestLocal
