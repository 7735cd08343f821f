/*
 * Checks textures that record which texts a camera drew instead of holding pixels. One test clones
 * a texture, one renders a small scene to the screen and to a target, and one passes a texture
 * description through JSON in both directions. The camera test depends on order: each render
 * replaces or keeps the target's record depending on its layers and on whether drawing is held.
 */
#include "engine/asset/Font.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/serialize/Prefab.h"
#include "engine/ui/Camera.h"
#include "engine/ui/DrawingHold.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace Engine {

namespace RenderTextureTestLocal {

namespace {

class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Application::Reset();
    }
    void TearDown() override {
        // The active texture is static state, so it is cleared here before the application is
        // reset.
        RenderTexture::SetActive(nullptr);
        Application::Reset();
    }

    static Text* MakeText(const char* shown, int layer, std::shared_ptr<Font> font = nullptr) {
        GameObject* object = GameObject::Create(shown);
        object->SetLayer(layer);
        Text* text = object->AddComponent<Text>();
        text->SetText(shown);
        if (font) text->SetFont(std::move(font));
        return text;
    }
};

TEST_F(RenderTextureTest, CloneKeepsSizeAndFormatButNothingDrawn) {
    RenderTexture original(256, 64, 16, RenderTextureFormat::RGB565, "Name_RT");
    // Something must be recorded first, or an empty clone would prove nothing.
    original.Record({{"x", "", 14, false, Vector3(1, 1, 1)}});
    const auto copy = std::static_pointer_cast<RenderTexture>(original.Clone());
    EXPECT_EQ(copy->name, "Name_RT(Clone)");
    EXPECT_EQ((std::vector<int>{copy->width(), copy->height(), copy->depth()}), (std::vector<int>{256, 64, 16}));
    EXPECT_EQ(copy->format(), RenderTextureFormat::RGB565);
    EXPECT_TRUE(copy->contents().empty());
    EXPECT_EQ(copy->renderCount(), 0);
}

// A render records the shown texts of the camera's layers; while drawing is held (a scene nobody
// watches) it records nothing.
TEST_F(RenderTextureTest, CameraRecordsTheTextsOfItsLayers) {
    auto font = std::make_shared<Font>("Big", 40);
    Text* seen = MakeText("23", 30, font);
    seen->transform()->SetLocalScale(Vector3(0.8f, 0.8f, 0.8f));
    // These two texts must not be recorded: the first is on a layer outside the mask, the second
    // is on the right layer but inactive.
    MakeText("other layer", 0);
    MakeText("hidden", 30)->gameObject()->SetActive(false);
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The mask has one bit per layer, so only layer 30 is drawn.
    camera->SetCullingMask(1 << 30);

    camera->Render();  // no target: the screen
    EXPECT_EQ(camera->screenRenderCount(), 1);

    auto target = std::make_shared<RenderTexture>(128, 128);
    camera->SetTargetTexture(target);
    camera->Render();
    EXPECT_EQ(target->contents(),
              (std::vector<RenderedText>{{"23", "Big", seen->fontSizeUsed(), false, Vector3(0.8f, 0.8f, 0.8f)}}));
    EXPECT_EQ(target->renderCount(), 1);

    // While drawing is held, a render records nothing, into the texture or onto the screen.
    seen->SetText("24");
    {
        const DrawingHold hold;
        camera->Render();
        camera->SetTargetTexture(nullptr);
        camera->Render();
        // The target is put back before the hold ends, so the next render after the block goes to
        // the texture and not to the screen.
        camera->SetTargetTexture(target);
    }
    // Neither counter moved and the old text is still there, although the text itself already
    // reads "24". Only the render after the hold picks up the change.
    EXPECT_EQ(target->renderCount(), 1);
    EXPECT_EQ(target->contents().front().text, "23");
    EXPECT_EQ(camera->screenRenderCount(), 1);
    camera->Render();
    EXPECT_EQ(target->contents().front().text, "24");
}

TEST_F(RenderTextureTest, DescriptorsReadAndWriteThroughDocuments) {
    RenderTextureDescriptor d;
    const nlohmann::json doc = {{"name", "RT"}, {"width", 512}, {"height", 128}, {"depth", 0}, {"format", "ARGBHalf"}};
    ReadContext ctx("test");
    ReadFieldValue(doc, d, ctx);
    EXPECT_EQ(ctx.errorCount(), 0);
    const auto texture = d.Make();
    EXPECT_EQ((std::vector<int>{texture->width(), texture->height(), texture->depth()}),
              (std::vector<int>{512, 128, 0}));
    EXPECT_EQ(texture->format(), RenderTextureFormat::ARGBHalf);
    nlohmann::json written;
    WriteContext out("test");
    WriteFieldValue(RenderTextureDescriptor::Of(*texture), written, out);
    // Writing back must give the same document, including the depth of 0 and the format by its
    // name.
    EXPECT_EQ(written, doc);

    LogCapture log;
    RenderTextureDescriptor kept;
    // Zero, an oversized height and a value that isn't an object are each refused with one error.
    // The context is the one used above with no errors so far, so the count ends at 3.
    ReadFieldValue(nlohmann::json{{"width", 0}}, kept, ctx);
    ReadFieldValue(nlohmann::json{{"height", 100000}}, kept, ctx);
    ReadFieldValue(nlohmann::json("big"), kept, ctx);
    EXPECT_EQ(ctx.errorCount(), 3);
    // Refused values leave the fields as they were, here the default 256 by 256.
    EXPECT_EQ((std::vector<int>{kept.width, kept.height}), (std::vector<int>{256, 256}));
}

}  // namespace

}  // namespace RenderTextureTestLocal

}  // namespace Engine
