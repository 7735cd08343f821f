/*
 * Checks the decorative components by setting their inputs, running frames and reading back
 * anchors, material values, colours and texts. The fixture fixes the frame rate, so the expected
 * movement can be worked out as rate times 0.2 seconds per frame. The screen size and safe area
 * are global and are reset around the tests. Cases also cover absent parts and empty areas, where
 * a component should fall back or report an error and stay still.
 */
#include "../toolkit/ThemeFixture.h"

#include "engine/asset/Material.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Shader.h"
#include "engine/loop/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/decor/BarGraph.h"
#include "ui/decor/SafeArea.h"
#include "ui/decor/ScrollingUV.h"
#include "ui/decor/TweenAlpha.h"
#include "ui/toolkit/ColorSetter.h"

#include <memory>
#include <vector>

namespace DecorTestLocal {

using namespace Engine;

namespace {

// Frames of 0.2 s; the screen back to its default after each test.
class DecorTest : public UITest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        Screen::Reset();
        // Five frames a second make one frame 0.2 s long, and the numbers in the scrolling and
        // alpha tests rest on that.
        Application::SetTargetFrameRate(5);
    }
    void TearDown() override {
        Screen::Reset();
        ThemeFixture::TearDown();
    }

    // Without a material argument the image is left on the default one that graphics share, so a
    // test that changes material values has to pass its own.
    static Image* MakeImage(const std::string& name, std::shared_ptr<Material> material = nullptr) {
        auto* image = MakeUIObject(name)->AddComponent<Image>();
        if (material) image->SetMaterial(std::move(material));
        return image;
    }
    static std::shared_ptr<Material> NewMaterial() { return std::make_shared<Material>("Scroll", "Vesk Shader/UIFX/Anim_Comp"); }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST_F(DecorTest, SafeAreaFitsInsideOrStretchesBeyondTheMargins) {
    struct Case {
        const char* what;
        Rect safe;
        bool inside;
        Vector2 min;
        Vector2 max;
    };
    // On a screen 2400 wide the safe area runs from 100 to 2300. Fitting inside gives anchors
    // 100/2400, about 0.042, and 2300/2400, about 0.958. Stretching goes outwards to -100/2400 on
    // the left and 2400/2300, about 1.043, on the right. An area lacking width or height falls
    // back to the full 0 to 1, which also avoids dividing by zero.
    const Case cases[] = {
        {"fit inside", {100, 0, 2200, 1080}, true, {100.0f / 2400, 0}, {2300.0f / 2400, 1}},
        {"stretch beyond", {100, 0, 2200, 1080}, false, {-100.0f / 2400, 0}, {2400.0f / 2300, 1}},
        {"empty, fit inside", {0, 0, 0, 0}, true, {0, 0}, {1, 1}},
        {"empty, stretch beyond", {0, 0, 0, 0}, false, {0, 0}, {1, 1}},
        {"no height", {100, 0, 2200, 0}, false, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen::SetSize(2400, 1080);
        Screen::SetSafeArea(c.safe);
        GameObject* go = MakeUIObject("Panel");
        // The flag is set after the component is added but before the frame runs, and the anchors
        // are read after that frame.
        go->AddComponent<SafeArea>()->isSafeArea = c.inside;
        Application::RunFrame();
        auto* rt = static_cast<RectTransform*>(go->transform());
        ExpectNear(rt->anchorMin(), c.min);
        ExpectNear(rt->anchorMax(), c.max);
        Object::DestroyImmediate(go);
    }
}

TEST_F(DecorTest, ScrollingUVScrollsByItsRateAndResetsWhenDisabled) {
    auto material = NewMaterial();
    Image* image = MakeImage("Sky", material);
    // The object is off while the component is added, so the offset is already in place when it
    // starts. Switching it on then initialises it and writes the offset at once, before any frame
    // has run.
    image->gameObject()->SetActive(false);
    auto* scroll = image->gameObject()->AddComponent<ScrollingUV>();
    scroll->offset = {0.25f, 0.5f};
    image->gameObject()->SetActive(true);
    ASSERT_TRUE(scroll->isInit());
    EXPECT_FLOAT_EQ(material->GetFloat("_TexScrollX"), 0.25f);
    // Five frames make one second. X moves from 0.25 to 1.25, a default rate of 1 per second,
    // while Y stays at its offset of 0.5.
    Application::RunFrames(5);
    EXPECT_NEAR(material->GetFloat("_TexScrollX"), 1.25f, 1e-4f);
    EXPECT_FLOAT_EQ(material->GetFloat("_TexScrollY"), 0.5f);
    EXPECT_EQ(material->GetVector("_Tiling"), Vector4(1, 1, 1, 1));
    // Disabling puts the starting offset back straight away, and the two frames after it show that
    // scrolling has really stopped.
    scroll->SetEnabled(false);
    EXPECT_FLOAT_EQ(material->GetFloat("_TexScrollX"), 0.25f);
    Application::RunFrames(2);
    EXPECT_FLOAT_EQ(material->GetFloat("_TexScrollX"), 0.25f);
}

TEST_F(DecorTest, ScrollingUVStaysInertWithoutGraphicOrMaterial) {
    struct Case {
        const char* what;
        bool graphic;
        const char* error;
    };
    for (const Case& c : {Case{"no graphic", false, "[ScrollingUV] Plain : Not found Graphic"},
                          Case{"only the shared default material", true, "[ScrollingUV] Plain : Not found Material"}}) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        GameObject* go = MakeUIObject("Plain");
        if (c.graphic) go->AddComponent<Image>();
        auto* scroll = go->AddComponent<ScrollingUV>();
        // Several frames run so that a component which failed to start also gets the chance to
        // write something by mistake.
        Application::RunFrames(3);
        EXPECT_FALSE(scroll->isInit());
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
        // Graphics without a material of their own share this one, so scrolling it would move them
        // all. The component must refuse it rather than add its values there.
        EXPECT_FALSE(Graphic::defaultGraphicMaterial()->HasProperty("_TexScrollX"));
        Object::DestroyImmediate(go);
    }
}

TEST_F(DecorTest, BarGraphShowsTheValueGivenOverTheClampedSlider) {
    GameObject* go = MakeUIObject("Bar");
    auto* graph = go->AddComponent<BarGraph>();
    graph->slider = MakeUIObject("Slider", go)->AddComponent<Slider>();
    graph->text_Value = MakeUIObject("Value", go)->AddComponent<Engine::Text>();
    // The text and the slider are expected separately, because they differ once the value leaves
    // the range.
    struct Case {
        float value;
        const char* shown;
        float slider;
    };
    // 62.7 is rounded to "63" in the text but kept exact on the slider. 150 shows as "150" with
    // the slider held at 100, and -3.5 shows as "-4" with the slider at 0.
    for (const Case& c : {Case{62.7f, "63", 62.7f}, Case{150, "150", 100}, Case{-3.5f, "-4", 0}}) {
        SCOPED_TRACE(c.value);
        graph->SetValue(0, 100, c.value);
        EXPECT_EQ(graph->text_Value->text(), c.shown);
        EXPECT_FLOAT_EQ(graph->value(), c.slider);
    }

    LogCapture log;
    auto* bare = MakeUIObject("Bare")->AddComponent<BarGraph>();
    // A graph without a slider logs an error with its object's name, and its value reads 0 instead
    // of failing.
    bare->SetValue(0, 100, 50);
    EXPECT_TRUE(log.Contains(LogType::Error, "slider is null : Bare"));
    EXPECT_FLOAT_EQ(bare->value(), 0.0f);
}

TEST_F(DecorTest, BarGraphPaintsItsNumberFillAndHandleInTheThemeState) {
    LoadBasicTheme();
    GameObject* go = MakeUIObject("Bar");
    auto* graph = go->AddComponent<BarGraph>();
    graph->slider = MakeUIObject("Slider", go)->AddComponent<Slider>();
    std::vector<Graphic*> parts;
    // Adds an image and a colour setter that paints the same object green for Custom2, and records
    // the image for the final check. It returns the rect because the slider takes its fill and
    // handle in that form.
    auto part = [&parts](GameObject* object) {
        parts.push_back(object->AddComponent<Image>());
        auto* setter = object->AddComponent<ColorSetter>();
        ColorSetter::ColorUnit unit;
        unit.mTarget = Ref<GameObject>(object);
        unit.mState = ColorSetter::State::Custom2;
        unit.mColor = Color::green;
        setter->mList.push_back(unit);
        return static_cast<RectTransform*>(object->transform());
    };
    graph->slider->SetFillRect(part(MakeUIObject("Fill", graph->slider->gameObject())));
    graph->slider->SetHandleRect(part(MakeUIObject("Handle", graph->slider->gameObject())));
    GameObject* value = MakeUIObject("Value", go);
    graph->text_Value = value->AddComponent<Engine::Text>();
    auto* setter = value->AddComponent<ColorSetter>();
    ColorSetter::ColorUnit unit;
    unit.mTarget = Ref<GameObject>(value);
    unit.mState = ColorSetter::State::Custom2;
    unit.mColor = Color::green;
    setter->mList.push_back(unit);
    // The number's text joins the fill and the handle, so the single SetColor call below has to
    // reach all three through their setters.
    parts.push_back(graph->text_Value.get());
    graph->SetColor(ColorSetter::State::Custom2);
    for (Graphic* g : parts) {
        SCOPED_TRACE(g->name());
        EXPECT_EQ(g->color(), Color::green);
    }
}

TEST_F(DecorTest, TweenAlphaClampsAtTheTopAndTurns) {
    Image* image = MakeImage("Pulse");
    image->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    Application::RunFrame();
    auto* tween = image->gameObject()->AddComponent<TweenAlpha>();
    // One frame adds 0.5 times 0.2, which is 0.1, so 0.95 would become 1.05. It is held at 1 and
    // the rate flips to -0.5.
    tween->alpha = 0.95f;
    Application::RunFrame();
    EXPECT_FLOAT_EQ(tween->alpha, 1.0f);
    EXPECT_FLOAT_EQ(tween->tweenMulti, -0.5f);
    // The tween changes just the alpha and must leave red, green and blue as they were set.
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 1));
    Application::RunFrame();
    // The next frame goes down from the clamped value: 1 minus 0.1 is 0.9.
    EXPECT_NEAR(image->color().a, 0.9f, 1e-5f);
    // At the bottom it turns upwards again, at 0.3.
    tween->alpha = 0.35f;
    // 0.35 minus 0.1 would be 0.25, below the floor, so the alpha stops at 0.3 and the rate turns
    // positive.
    Application::RunFrame();
    EXPECT_FLOAT_EQ(image->color().a, 0.3f);
    EXPECT_FLOAT_EQ(tween->tweenMulti, 0.5f);
}

}  // namespace DecorTestLocal
