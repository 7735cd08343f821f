/*
 * Runs GMFX_Anim_Manual, GUFX_Animation and ScrollingUV on graphics and checks what a frame writes
 * into their material. Tests that need a material clone the shipped one, hang it on an Image
 * through Animate, set animator fields, run a frame and read the values back from the animator or
 * the material. Animator fields reach the material with the frame, so the order of setting,
 * running and reading matters.
 */
#include "../UIFixture.h"

#include "engine/asset/Material.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Shader.h"
#include "engine/asset/ShaderLibrary.h"
#include "engine/loop/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/decor/GMFX_Anim_Manual.h"
#include "ui/decor/GUFX_Animation.h"
#include "ui/decor/ScrollingUV.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ShaderAnimatorTestLocal {

using namespace Engine;

namespace {

// Gives a clone, so values written by one test do not reach the loaded asset. Call it after SetUp
// has set the resource root; a failed load comes back as null, which the callers assert on.
std::shared_ptr<Material> ShippedMaterial() {
    auto shipped = Resources::Load<Material>("Shaders/UIFX/UIFX_Anim");
    return shipped ? std::static_pointer_cast<Material>(shipped->Clone()) : nullptr;
}

// The shipped resources are the built-in ones.
class ShaderAnimatorTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Saved after the base SetUp, so TearDown can put back exactly the root the base left
        // before the base cleans up.
        previous_ = Resources::root();
        Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data" / "resources");
    }
    void TearDown() override {
        Resources::SetRoot(previous_);
        UIFixture::TearDown();
    }

    // An animator on an image that holds the material.
    template <class T>
    static T* Animate(const std::string& name, const std::shared_ptr<Material>& material) {
        // The image and its material are in place before the animator is added, so it finds both
        // whenever it looks for them.
        auto* image = MakeObject(name)->AddComponent<Image>();
        image->SetMaterial(material);
        return image->gameObject()->AddComponent<T>();
    }

private:
    std::filesystem::path previous_;
};

}  // namespace

TEST_F(ShaderAnimatorTest, ShippedMaterialCarriesEveryAnimatedProperty) {
    auto material = ShippedMaterial();
    ASSERT_NE(material, nullptr);
    auto shader = ShaderLibrary::Find(material->shaderName());
    ASSERT_NE(shader, nullptr);
    // A listed name counts as present when its index is 0 or more. The list is kept by hand, so a
    // newly animated property has to be added here.
    for (const char* property : {"_BldPosX", "_BldPosY", "_BldRot", "_BldScl", "_BldSha", "_BldBrt", "_FlowTm", "_SubCol1",
                                 "_SubVect1", "_VarCol1", "_VarVect1", "_VarCont2", "_VarCont3", "_WayCont1", "_TexScrollX",
                                 "_TexScrollY", "_Tiling"}) {
        SCOPED_TRACE(property);
        EXPECT_GE(shader->FindPropertyIndex(property), 0);
    }
}

TEST_F(ShaderAnimatorTest, DefaultsAreWrittenEveryFrame) {
    auto material = ShippedMaterial();
    ASSERT_NE(material, nullptr);
    // 7 and red differ from the defaults 1 and white, so the checks below pass only if the frame
    // overwrote them.
    material->SetFloat("_BldScl", 7);
    material->SetColor("_VarCol1", Color::red);
    auto* blend = Animate<GMFX_Anim_Manual>("Blend", material);
    auto* tail = Animate<GUFX_Animation>("Tail", material);
    Application::RunFrame();
    const std::vector<float> blendValues{blend->BldPosX(), blend->BldPosY(), blend->BldRot(), blend->BldScl(),
                                         blend->BldSha(),  blend->BldBrt(),  blend->FlowTm()};
    // Scale, _BldSha and _BldBrt rest at 1, the other four at 0.
    EXPECT_EQ(blendValues, (std::vector<float>{0, 0, 0, 1, 1, 1, 0}));
    EXPECT_EQ(tail->SubCol1(), Color::white);
    EXPECT_EQ(tail->VarCol1(), Color::white);
    EXPECT_EQ(tail->SubVect1(), Vector4::zero);
    EXPECT_EQ(tail->VarVect1(), Vector4::zero);
    const std::vector<float> tailValues{tail->VarCont2(), tail->VarCont3(), tail->WayCont1()};
    EXPECT_EQ(tailValues, (std::vector<float>{0, 1, 0}));

    // What an animation clip sets lands at the next frame; a value written by hand is overwritten.
    blend->AnimFlowtime = 0.75f;
    tail->TailOffsetAndScale = Vector4(1, 2, 3, 4);
    // The setter writes 9 straight to the material; the next frame puts the animator's own 1 back.
    tail->SetVarCont3(9);
    Application::RunFrame();
    EXPECT_FLOAT_EQ(material->GetFloat("_FlowTm"), 0.75f);
    EXPECT_EQ(material->GetVector("_VarVect1"), Vector4(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(tail->VarCont3(), 1.0f);
}

TEST_F(ShaderAnimatorTest, WithoutAMaterialReadsGiveNothingAndNothingIsWritten) {
    LogCapture log;
    // Bare has no graphic at all, while Plain has an Image that was given no material. The two
    // cases log different errors.
    auto* bare = MakeObject("Bare")->AddComponent<GUFX_Animation>();
    auto* plain = MakeObject("Plain")->AddComponent<Image>()->gameObject()->AddComponent<GMFX_Anim_Manual>();
    Application::RunFrames(2);
    EXPECT_TRUE(log.Contains(LogType::Error, "[UIFX] Bare : Not found Graphic"));
    EXPECT_TRUE(log.Contains(LogType::Error, "[UIFX] Plain : Not found Material"));
    // Without a material the getters fall back to clear and zero, not to the animators' defaults:
    // VarCont3 reads 0 here but 1 with a material.
    EXPECT_EQ(bare->VarCol1(), Color::clear);
    EXPECT_EQ(bare->SubVect1(), Vector4::zero);
    EXPECT_FLOAT_EQ(bare->WayCont1(), 0.0f);
    bare->SetVarCont3(5);
    EXPECT_FLOAT_EQ(bare->VarCont3(), 0.0f);
    EXPECT_FLOAT_EQ(plain->BldScl(), 0.0f);
    // The shared default UI material is never written.
    EXPECT_FALSE(Graphic::defaultGraphicMaterial()->HasProperty("_BldScl"));
}

TEST_F(ShaderAnimatorTest, GraphicsSharingAMaterialChangeTogether) {
    auto material = ShippedMaterial();
    ASSERT_NE(material, nullptr);
    auto* first = Animate<GMFX_Anim_Manual>("First", material);
    auto* second = Animate<ScrollingUV>("Second", material);
    first->AnimPosX = 0.4f;
    Application::RunFrame();
    // Each value is read through the other animator's image, which shows that both write to one
    // material and that neither works on a copy.
    EXPECT_FLOAT_EQ(second->GetComponent<Image>()->material()->GetFloat("_BldPosX"), 0.4f);
    EXPECT_GT(first->GetComponent<Image>()->material()->GetFloat("_TexScrollX"), 0.0f);
}

}  // namespace ShaderAnimatorTestLocal
