/*
 * Renders short texts through an off-screen camera into textures and checks the result, first with
 * a plain builder, then with one that keeps its textures in a table, and last with the shipped
 * templates. A fixture template lays out the same small scene for both component types. Each test
 * calls Build or GetTexture and then reads the texture's recorded contents, which hold the text,
 * font, size, best-fit flag and scale of what was drawn. The active render texture and the
 * resource root are set through static functions, so the code that changes them puts them back.
 */
#include "appearance/RenderTextureManager.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/Prefab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace RenderTextureBuilderTestLocal {

using Engine::RenderedText;
using Engine::Vector3;

namespace {

// A bit index, not a mask. The camera's mask is 1 << 30, which still fits a positive 32-bit int.
constexpr int TextLayer = 30;

// A builder as its template lays it out: an inactive root with an off-screen camera that sees
// only the text's layer, the text, and a decoy text elsewhere in the scene.
template <class Builder>
class BuilderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        root = Engine::GameObject::Create("Builder");
        builder = root->template AddComponent<Builder>();
        Engine::GameObject* cameraObject = Child("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetCullingMask(1 << TextLayer);
        Engine::GameObject* textObject = Child("Text");
        text = textObject->AddComponent<Engine::Text>();
        text->SetFont(defaultFont);
        // The 512 by 128 size is read back from the built texture, so the new texture has to take
        // its dimensions from this one.
        nameTexture = std::make_shared<Engine::RenderTexture>(512, 128, 0, Engine::RenderTextureFormat::ARGB32, "RT");
        camera->SetTargetTexture(nameTexture);
        cameraObject->SetActive(false);
        builder->targetCamera = camera;
        builder->nameTexture = nameTexture;
        builder->textObject = text;
        builder->defaultFont = defaultFont;
        // The root goes inactive after the wiring is done, as the camera object did above. Build
        // has to switch on what it needs and leave both inactive again.
        root->SetActive(false);
        // The decoy is active, sits outside the builder and gets no SetLayer call. If the camera
        // drew it, the contents would have a second entry and the exact comparisons would fail.
        Engine::GameObject::Create("Decoy")->AddComponent<Engine::Text>()->SetText("not seen");
    }
    void TearDown() override {
        // Build leaves its result as the active texture, so the static reference is cleared here
        // and does not reach the next test.
        Engine::RenderTexture::SetActive(nullptr);
        Engine::Application::Reset();
    }

    Engine::GameObject* Child(const char* name) {
        Engine::GameObject* child = Engine::GameObject::Create(name);
        child->transform()->SetParent(root->transform(), false);
        child->SetLayer(TextLayer);
        return child;
    }

    RenderedText Drawn(const std::string& shown, const std::string& font, Vector3 scale = Vector3(1, 1, 1),
                       bool bestFit = false) const {
        // The size is read from the live text element when this is called, so call it after Build.
        // The size is therefore compared with the element's own value, not with a fixed number.
        return {shown, font, text->fontSizeUsed(), bestFit, scale};
    }

    std::shared_ptr<Engine::Font> defaultFont = std::make_shared<Engine::Font>("Font_Default", 64);
    std::shared_ptr<Engine::Font> teamFont = std::make_shared<Engine::Font>("Font_Team", 64);
    Engine::GameObject* root = nullptr;
    Builder* builder = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Text* text = nullptr;
    std::shared_ptr<Engine::RenderTexture> nameTexture;
};

using RenderTextureBuilderTest = BuilderFixture<Vesk::RenderTextureBuilder>;
using RenderTextureManagerTest = BuilderFixture<Vesk::RenderTextureManager>;

TEST_F(RenderTextureBuilderTest, BuildRendersIntoANewTextureAndRestoresEverything) {
    // A null font means the builder's default font, as the expected contents show.
    const auto first = builder->Build("KIM D", nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, nameTexture);
    EXPECT_EQ(first->width(), 512);
    EXPECT_EQ(first->height(), 128);
    EXPECT_EQ(first->contents(), (std::vector<RenderedText>{Drawn("KIM D", "Font_Default")}));
    EXPECT_EQ(Engine::RenderTexture::active(), first);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    EXPECT_EQ(camera->targetTexture(), nameTexture);
    // A count of zero shows that the camera was pointed at the new texture during the render, not
    // at the template's.
    EXPECT_EQ(nameTexture->renderCount(), 0);
    EXPECT_EQ(text->font(), defaultFont);

    // The plain builder keeps no table: the same text gives a second texture, and the first is not
    // drawn into again.
    const auto second = builder->Build("KIM D", nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->renderCount(), 1);
}

TEST_F(RenderTextureBuilderTest, AnotherFontIsUsedForOneRender) {
    const auto texture = builder->Build("23", 1.5f, 1.5f, 1.0f, teamFont);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->contents(), (std::vector<RenderedText>{Drawn("23", "Font_Team", Vector3(1.5f, 1.5f, 1.0f))}));
    EXPECT_EQ(text->font(), defaultFont);
}

TEST_F(RenderTextureBuilderTest, TheElementsOwnFontKeepsItsBestFit) {
    // The flag is set on the element once, and the three builds then differ only in the font
    // passed. The element's own font leaves the flag as it is, while another font replaces it with
    // that font's dynamic setting for the render.
    text->SetResizeTextForBestFit(true);
    const auto same = builder->Build("7", defaultFont);
    EXPECT_TRUE(same->contents().at(0).bestFit);
    // A font that is not dynamic turns best fit off.
    const auto other = builder->Build("7", teamFont);
    EXPECT_FALSE(other->contents().at(0).bestFit);
    // A dynamic one turns it on.
    auto dynamicFont = std::make_shared<Engine::Font>("Font_Dynamic", 64);
    dynamicFont->SetDynamic(true);
    const auto scaled = builder->Build("7", dynamicFont);
    EXPECT_TRUE(scaled->contents().at(0).bestFit);
}

TEST_F(RenderTextureBuilderTest, MissingPartsRenderNothing) {
    // An empty camera reference ends the build with an error and a null result, and the root must
    // still be inactive afterwards.
    builder->targetCamera = Engine::Ref<Engine::Camera>();
    Engine::LogCapture log;
    EXPECT_EQ(builder->Build("KIM D", nullptr), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[ERROR] : RenderTexture objects is null pointer."));
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(RenderTextureManagerTest, LongTextsRenderSmallerAndOnce) {
    // The limit lies between six and seven UTF-16 units: six draw at scale 1, seven at 0.8. Each
    // Hangul syllable is one unit but three UTF-8 bytes, so this text is 21 bytes long and its
    // length must not be taken from the byte count.
    const auto seven = builder->GetTexture("김도윤김도윤김");  // seven UTF-16 units
    const auto six = builder->GetTexture("LEE SJ");
    ASSERT_NE(seven, nullptr);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(seven->contents().at(0).scale, Vector3(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(six->contents().at(0).scale, Vector3(1, 1, 1));
    EXPECT_EQ(seven->contents().at(0).font, "Font_Default");

    EXPECT_EQ(builder->GetTexture("LEE SJ"), six);
    // The text alone is the key. Adding a known text with another font neither redraws it nor
    // makes a new entry, so the table stays at two.
    builder->AddRenderTexture("LEE SJ", teamFont);
    EXPECT_EQ(builder->table().size(), 2u);
    EXPECT_EQ(six->renderCount(), 1);
}

TEST_F(RenderTextureManagerTest, AFailedRenderIsKeptAsNone) {
    builder->textObject = Engine::Ref<Engine::Text>();
    Engine::LogCapture log;
    EXPECT_EQ(builder->GetTexture("23"), nullptr);
    EXPECT_EQ(builder->GetTexture("23"), nullptr);
    // Two lookups but one error: the null result was stored under "23", and the second call did
    // not try to render again.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST(RenderTextureTemplates, ShippedBuildersRenderWithTheirFonts) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    const auto previous = Engine::Resources::root();
    // The templates come from the source tree, so this test also fails when one of those prefabs
    // is renamed or its font or texture width changes.
    Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
    struct Case {
        const char* name;
        const char* font;
        int width;
    };
    for (const Case c :
         {Case{"Quenx3_RTTX_Name", "Font_Name_Default", 512}, Case{"Quenx3_RTTX_NumB", "Font_Num_Default", 256},
          Case{"Quenx3_RTTX_NumF", "Font_Num_Default", 256}}) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        const auto prefab = Engine::Resources::Load<Engine::PrefabAsset>(std::string("RenderTexture/") + c.name);
        ASSERT_NE(prefab, nullptr);
        Engine::GameObject* copy = Engine::Prefab::Instantiate(*prefab);
        ASSERT_NE(copy, nullptr);
        auto* builder = copy->GetComponent<Vesk::RenderTextureBuilder>();
        ASSERT_NE(builder, nullptr);
        const auto texture = builder->Build("51", nullptr);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width);
        // Exactly one entry means that the template's camera sees its own text and nothing else.
        ASSERT_EQ(texture->contents().size(), 1u);
        EXPECT_EQ(texture->contents()[0].text, "51");
        EXPECT_EQ(texture->contents()[0].font, c.font);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
        // The copy is removed within its own turn, so the next template renders in a scene without
        // this one's text.
        Engine::Object::DestroyImmediate(copy);
    }
    Engine::Resources::SetRoot(previous);
    Engine::RenderTexture::SetActive(nullptr);
}

}  // namespace

}  // namespace RenderTextureBuilderTestLocal
