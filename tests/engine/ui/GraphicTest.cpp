/*
 * Builds small overlay canvases, changes one graphic or scaler at a time, and checks the numbers
 * that come out: scale factors, vertex counts, positions, UVs and colours. Most checks follow a
 * Frame() call, which lets the canvas rebuild meshes and apply scaling. Expected values are worked
 * out by hand from the sizes set in each test. The last test also covers fading over time and the
 * request and register events of the sprite atlases.
 */
#include "UiFixture.h"

#include "engine/asset/Texture2D.h"
#include "engine/loop/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteAtlasManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "engine/ui/UIGradient.h"

#include <cmath>

namespace GraphicTestLocal {

using namespace Engine;
using GraphicTest = UiTest::UiFixture;

namespace {

// The sprite takes a 40 x 20 corner of a 64 x 32 texture, so its UVs end at 40/64 and 20/32 rather
// than at 1. That lets a test tell sprite-relative UVs from texture-relative ones. Without a
// border argument there is nothing to slice.
std::shared_ptr<Sprite> MakeSprite(Vector4 border = Vector4()) {
    auto texture = std::make_shared<Texture2D>(64, 32, "Sheet");
    return std::make_shared<Sprite>(texture, Rect(0, 0, 40, 20), Vector2(0.5f, 0.5f), 100.0f, border, "Frame");
}

}  // namespace

TEST_F(GraphicTest, CanvasScalerFactorFollowsModeAndScreen) {
    // The factor comes from the two ratios screen / reference. At 2560 x 1080 these are 2560 /
    // 1280 = 2 and 1080 / 720 = 1.5: weight 0 picks the width, weight 1 the height, Expand the
    // smaller and Shrink the larger. At 2560 x 720 the ratios are 2 and 1, and a weight of 0.5
    // averages their logarithms, giving the square root of 2 and not 1.5.
    struct Case {
        const char* what;
        CanvasScaler::ScaleMode mode;
        CanvasScaler::ScreenMatchMode match;
        float matchWeight;
        int width, height;
        float factor;
    };
    // Reference resolution 1280 x 720.
    const Case cases[] = {
        {"constant", CanvasScaler::ScaleMode::ConstantPixelSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1920, 1080, 1.0f},
        {"width", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2560, 1080, 2.0f},
        {"height", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 2560, 1080, 1.5f},
        {"halfway in log space", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2560, 720, std::sqrt(2.0f)},
        {"expand", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0, 2560, 1080, 1.5f},
        {"shrink", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0, 2560, 1080, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen::SetSize(c.width, c.height);
        Canvas* canvas = OverlayCanvas();
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1280, 720});
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.matchWeight);
        scaler->SetUiScaleMode(c.mode);
        Frame();
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
        const Rect r = canvas->rectTransform()->rect();
        // The canvas measures itself in scaled units: 2560 pixels at factor 2 make a rect 1280
        // wide, and 1080 pixels make it 540 high.
        EXPECT_NEAR(r.width, c.width / c.factor, 1e-2f);
        EXPECT_NEAR(r.height, c.height / c.factor, 1e-2f);
        // The position stays in screen pixels whatever the factor, so the centre is half the
        // screen width.
        EXPECT_NEAR(canvas->transform()->position().x, c.width * 0.5f, 1e-3f);
        // The canvas goes at once, so that the next case does not run beside a canvas left from
        // this one.
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(GraphicTest, ImageMeshFollowsTypeAndFill) {
    Canvas* canvas = OverlayCanvas();
    RectTransform* rt = Place(Ui("Image", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50});
    auto* image = rt->gameObject()->AddComponent<Image>();
    // Vertices come in quads of four. Sliced draws a 3 x 3 grid, 9 x 4 = 36, and leaving out the
    // centre gives 8 x 4 = 32. A radial fill of 0.25 stays within one quadrant, hence 4, while 0.8
    // reaches into all four quadrants, hence 16. A fill of 0 produces no geometry.
    struct Case {
        const char* what;
        Image::Type type;
        Image::FillMethod method;
        float amount;
        bool fillCenter;
        int vertices;
    };
    const Case cases[] = {
        {"simple", Image::Type::Simple, Image::FillMethod::Horizontal, 1, true, 4},
        {"sliced", Image::Type::Sliced, Image::FillMethod::Horizontal, 1, true, 36},
        {"sliced, hollow", Image::Type::Sliced, Image::FillMethod::Horizontal, 1, false, 32},
        {"filled, nothing", Image::Type::Filled, Image::FillMethod::Horizontal, 0, true, 0},
        {"filled horizontally", Image::Type::Filled, Image::FillMethod::Horizontal, 0.5f, true, 4},
        {"radial, a quarter", Image::Type::Filled, Image::FillMethod::Radial360, 0.25f, true, 4},
        {"radial, most", Image::Type::Filled, Image::FillMethod::Radial360, 0.8f, true, 16},
    };
    // The border of 4 on each side is what gives the sliced cases their nine parts; it also
    // decides the sliced preferred width at the end.
    image->SetSprite(MakeSprite({4, 4, 4, 4}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->SetType(c.type);
        image->SetFillMethod(c.method);
        image->SetFillAmount(c.amount);
        image->SetFillCenter(c.fillCenter);
        Frame();
        EXPECT_EQ(image->mesh().currentVertCount(), c.vertices);
    }
    // Half a horizontal fill from the left covers the left half, with half the UVs.
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    Frame();
    const auto& v = image->mesh().vertices();
    // The count is asserted, not just expected, because the lines below index into the vertices.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[2].position.x, 50.0f);
    // Half of the sprite's 40 pixels is 20, divided by the texture width of 64.
    EXPECT_FLOAT_EQ(v[2].uv0.x, 20.0f / 64.0f);

    image->SetNativeSize();
    // The native size is that of the sprite's rect, 40 x 20, and replaces the 100 x 50 set above.
    EXPECT_EQ(rt->sizeDelta(), Vector2(40, 20));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 40.0f);
    image->SetType(Image::Type::Sliced);
    // A sliced image can shrink until only its borders remain, so it asks for left plus right, 4 +
    // 4 = 8.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 8.0f);
}

TEST_F(GraphicTest, TextMeshHasAQuadPerShownCharacterAndBestFitShrinks) {
    Canvas* canvas = OverlayCanvas();
    RectTransform* rt = Place(Ui("Label", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 48});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("<color=#FF0000>ab</color> cd\nefghij klmn");
    Frame();
    // "ab cd" / "efghij" / "klmn" wrap to three lines; two fit in 48.
    EXPECT_EQ(text->GetLines(), (std::vector<std::string>{"ab cd", "efghij"}));
    // Spaces and colour tags get no quad: "ab cd" shows 4 characters and "efghij" 6, so 10 quads
    // of 4 vertices. The dropped third line adds nothing.
    EXPECT_EQ(text->mesh().currentVertCount(), (4 + 6) * 4);
    // VisibleText strips the tags but, unlike GetLines, keeps the text that did not fit and
    // ignores wrapping.
    EXPECT_EQ(text->VisibleText(), "ab cd\nefghij klmn");

    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(5);
    text->SetResizeTextMaxSize(40);
    // Wrapped, two lines of 24 fit 48 high at size 20; on one line, 11 characters fit 100 wide
    // only at size 18 (9 each).
    text->SetText("Home runner");
    // No Frame() runs between the setters and this read, so the size in use has to be current
    // without a canvas pass.
    EXPECT_EQ(text->fontSizeUsed(), 20);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // At size 19 the 11 characters would need 11 x 9.5 = 104.5, more than 100; at 18 they need 99.
    EXPECT_EQ(text->fontSizeUsed(), 18);
}

// Effects are added one after another to the same image, so each count builds on the state left by
// the steps before it.
TEST_F(GraphicTest, MeshEffectsAndMaterialEffectsAreRecorded) {
    Canvas* canvas = OverlayCanvas();
    RectTransform* rt = Place(Ui("Badge", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(Color(1, 1, 1, 0.5f));
    Frame();
    // The baseline is one indexed quad: 4 vertices and 6 indices for two triangles.
    EXPECT_EQ(image->mesh().currentIndexCount(), 6);

    auto* shadow = rt->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectDistance({3, -4});
    Frame();
    // With a mesh effect the quad is written out as triangles, 6 vertices instead of 4. The shadow
    // copy and the image itself make 2 x 6 = 12.
    ASSERT_EQ(image->mesh().currentVertCount(), 12);
    // The shadow comes first, moved and tinted, with the graphic's alpha.
    const UIVertex first = image->mesh().vertices()[0];
    EXPECT_FLOAT_EQ(first.position.x, 3.0f);
    EXPECT_FLOAT_EQ(first.position.y, -4.0f);
    // The image's alpha of 0.5 is multiplied into the shadow's own half alpha: 0.25 x 255 rounds
    // to 64.
    EXPECT_EQ(first.color, Color32(0, 0, 0, 64));

    // The shadow is switched off first so that its copy does not multiply with the outline's.
    shadow->SetEnabled(false);
    rt->gameObject()->AddComponent<Outline>();
    Frame();
    // The outline adds four shifted copies to the original: 5 x 6 = 30.
    EXPECT_EQ(image->mesh().currentVertCount(), 30);

    auto* gradient = rt->gameObject()->AddComponent<UIGradient>();
    gradient->SetColor1(Color::red);
    gradient->SetColor2(Color::blue);
    auto* effect = rt->gameObject()->AddComponent<UIEffect>();
    effect->SetEffectFactor(0.5f);
    Frame();
    EXPECT_FLOAT_EQ(image->renderedMaterial()->GetFloat("_EffectMode"), 1.0f);
    EXPECT_FLOAT_EQ(image->renderedMaterial()->GetFloat("_EffectFactor"), 0.5f);
    // The effect's properties belong to the material rendered for this image; the shared default
    // must stay without them, or other graphics would change too.
    EXPECT_FALSE(Graphic::defaultGraphicMaterial()->HasProperty("_EffectMode"));
    // Vertical: the bottom takes the first colour, the top the second. The last six vertices
    // are the image's own quad (bottom left, top left, ...).
    const auto& v = image->mesh().vertices();
    // The gradient multiplies the image's colour and so keeps its alpha of 0.5, which is 128 in
    // bytes.
    EXPECT_EQ(v[v.size() - 6].color, Color32(255, 0, 0, 128));
    EXPECT_EQ(v[v.size() - 5].color, Color32(0, 0, 255, 128));
}

TEST_F(GraphicTest, CrossFadeRunsOnTheClockAndAtlasesAnswerRequests) {
    Canvas* canvas = OverlayCanvas();
    auto* image = Ui("Fader", canvas->transform())->gameObject()->AddComponent<Image>();
    image->CrossFadeAlpha(0.0f, 1.0f, true);
    Frames(30);
    // Thirty frames take the one-second fade halfway, so a frame stands for about 1/60 second. The
    // tolerance of 0.02 leaves room for about one frame either way.
    EXPECT_NEAR(image->canvasRendererAlpha(), 0.5f, 0.02f);
    Frames(40);
    // After 70 frames the fade is past its end, and the alpha rests at exactly 0 without running
    // below it.
    EXPECT_FLOAT_EQ(image->canvasRendererAlpha(), 0.0f);

    std::vector<std::string> requested;
    std::vector<std::string> registered;
    const EventToken onRequest = SpriteAtlasManager::atlasRequested().Add(
        [&](const std::string& tag, const SpriteAtlasManager::AtlasCallback& done) {
            requested.push_back(tag);
            // The handler answers before it returns, which is why RequestAtlas below can hand back
            // the atlas directly.
            done(std::make_shared<SpriteAtlas>(tag, std::vector<std::shared_ptr<Sprite>>{MakeSprite()}));
        });
    const EventToken onRegister = SpriteAtlasManager::atlasRegistered().Add(
        [&](const std::shared_ptr<SpriteAtlas>& atlas) { registered.push_back(atlas->name); });
    auto atlas = SpriteAtlasManager::RequestAtlas("Icons");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(SpriteAtlasManager::RequestAtlas("Icons"), atlas);
    // A single entry after two requests shows that the second was served from the registered atlas
    // without raising the event again.
    EXPECT_EQ(requested, std::vector<std::string>{"Icons"});
    EXPECT_EQ(registered, std::vector<std::string>{"Icons"});
    // GetSprite hands out a copy marked by its name, not the sprite stored in the atlas.
    EXPECT_EQ(atlas->GetSprite("Frame")->name, "Frame(Clone)");
    // The handlers refer to vectors local to this test, while the events are reached through
    // static functions, so the handlers have to come off before those vectors go away.
    SpriteAtlasManager::atlasRequested().Remove(onRequest);
    SpriteAtlasManager::atlasRegistered().Remove(onRegister);
}

}  // namespace GraphicTestLocal
