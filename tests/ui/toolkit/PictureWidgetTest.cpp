/*
 * Checks how sprite, atlas and texture widgets turn colour units into a colour, a grey-scale
 * effect and a sprite, and adds a scroll rect and a bar graph test. Widgets that need settings at
 * start are built on an inactive object, filled in, then activated, because waking is when the
 * Normal units are applied. Later changes go through UpdateState, and the tests read back the
 * colour, the effect component, the sprite name or the mesh's vertex count. Ids are looked up in
 * the theme loaded by the fixture, where 1 gives red and 2 gives green.
 */
#include "ui/toolkit/UISpriteAtlas.h"

#include "ThemeFixture.h"
#include "engine/asset/Sprite.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/asset/Texture2D.h"
#include "engine/loop/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEffect.h"
#include "ui/toolkit/BarGraphEx.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UIScrollRect.h"
#include "ui/toolkit/UISprite.h"
#include "ui/toolkit/UITexture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PictureWidgetTestLocal {

namespace {

using Engine::Color;
using UITest::ThemeFixture;
using Vesk::UI::ColorUnit;
using Vesk::UI::State;
using Vesk::UI::UISprite;
using Vesk::UI::UISpriteAtlas;
using Vesk::UI::UITexture;

ColorUnit Unit(State state, int id, bool gray = false) {
    ColorUnit unit(state);
    unit.mID = id;
    unit.mGrayScale = gray;
    return unit;
}

// The sprites share one texture and one rectangle, so tests can tell them apart by name alone.
std::shared_ptr<Engine::SpriteAtlas> MakeAtlas(const std::vector<std::string>& names) {
    auto texture = std::make_shared<Engine::Texture2D>(64, 64, "Sheet");
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    for (const std::string& name : names) {
        sprites.push_back(std::make_shared<Engine::Sprite>(texture, Engine::Rect(0, 0, 16, 8), Engine::Vector2(0.5f, 0.5f),
                                                           100.0f, Engine::Vector4(), name));
    }
    return std::make_shared<Engine::SpriteAtlas>("Atlas", std::move(sprites));
}

class PictureWidgetTest : public ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        // Ids get their colours from the theme, so it has to be loaded before a test wakes its
        // first widget.
        LoadBasicTheme();
    }

    template <class W>
    W* MakeWidget(std::vector<ColorUnit> colors) {
        Engine::GameObject* go = MakeUIObject("Widget");
        // The object is switched off before the component is added. Otherwise the widget would
        // wake with an empty mColors and miss its starting colour.
        go->SetActive(false);
        W* widget = go->AddComponent<W>();
        widget->mColors = std::move(colors);
        go->SetActive(true);
        return widget;
    }

    // A missing effect and a disabled one both read as false. A test that must tell them apart has
    // to look at the component itself.
    static bool Gray(const Engine::Component* widget) {
        auto* effect = widget->GetComponent<Engine::UIEffect>();
        return effect && effect->enabled();
    }
};

TEST_F(PictureWidgetTest, SpriteAndAtlasTakeTheFirstUnitAndTextureTheLast) {
    const std::vector<ColorUnit> units = {Unit(State::Normal, 1), Unit(State::Normal, 2)};
    // Both units match Normal. Sprite and atlas stop at id 1 (red), while the texture ends on id 2
    // (green).
    EXPECT_EQ(MakeWidget<UISprite>(units)->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(MakeWidget<UISpriteAtlas>(units)->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(MakeWidget<UITexture>(units)->color(), Color(0, 1, 0, 1));
}

TEST_F(PictureWidgetTest, ACustomUnitFirstIsSkippedForColourButDecidesGreyScale) {
    ColorUnit custom = Unit(State::Normal, 3, true);
    custom.mCustom = true;
    // mState is still Normal, so the unit matches the grey-scale search by state, while the colour
    // search passes over it because of mCustom.
    custom.mCustomState = 6;
    for (auto* widget : std::vector<Engine::Graphic*>{MakeWidget<UISprite>({custom, Unit(State::Normal, 1)}),
                                                      MakeWidget<UISpriteAtlas>({custom, Unit(State::Normal, 1)}),
                                                      MakeWidget<UITexture>({custom, Unit(State::Normal, 1)})}) {
        SCOPED_TRACE(typeid(*widget).name());
        EXPECT_FALSE(Gray(widget));   // not applied at creation
        // The list holds Graphic pointers, so the state interface is reached by a cast across the
        // widget's base classes.
        dynamic_cast<Vesk::UI::IStateHandler*>(widget)->UpdateState(State::Normal, false);
        EXPECT_EQ(widget->color(), Color(1, 0, 0, 1));
        // The second unit has grey-scale off, so a true result can come only from the custom unit
        // in front of it.
        EXPECT_TRUE(Gray(widget));
    }
}

TEST_F(PictureWidgetTest, GreyScaleIsAddedOnceConfiguredAndOnlyDisabled) {
    UISprite* sprite = MakeWidget<UISprite>({Unit(State::Disabled, 1, true), Unit(State::Normal, 2)});
    sprite->UpdateState(State::Disabled, false);
    auto* effect = sprite->GetComponent<Engine::UIEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->effectMode(), Engine::UIEffect::EffectMode::Grayscale);
    EXPECT_EQ(effect->colorMode(), Engine::UIEffect::ColorMode::Multiply);
    EXPECT_EQ(effect->effectFactor(), 1.0f);
    EXPECT_EQ(effect->colorFactor(), 1.0f);
    sprite->UpdateState(State::Normal, false);
    // Going back to Normal keeps the same component and turns it off. The next Disabled finds and
    // enables it again, so the count stays at one.
    EXPECT_EQ(sprite->GetComponent<Engine::UIEffect>(), effect);
    EXPECT_FALSE(effect->enabled());
    sprite->UpdateState(State::Disabled, false);
    EXPECT_EQ(sprite->GetComponents<Engine::UIEffect>().size(), 1u);
    EXPECT_TRUE(effect->enabled());
}

TEST_F(PictureWidgetTest, AtlasWithoutAnAtlasReadsDashAndDrawsNothing) {
    UISpriteAtlas* atlas = MakeWidget<UISpriteAtlas>({});
    // A real size is set so that zero vertices can't be put down to an empty rectangle.
    atlas->rectTransform()->SetSizeDelta(Engine::Vector2(20, 20));
    EXPECT_EQ(atlas->spriteName(), "-");
    EXPECT_EQ(atlas->sprite(), nullptr);
    // The mesh is read after a frame has run, which gives the graphic its chance to rebuild.
    Engine::Application::RunFrame();
    EXPECT_EQ(atlas->mesh().currentVertCount(), 0);

    // A plain image without a sprite draws its rectangle.
    auto* plain = MakeUIObject("Plain")->AddComponent<Engine::Image>();
    plain->rectTransform()->SetSizeDelta(Engine::Vector2(20, 20));
    Engine::Application::RunFrame();
    EXPECT_EQ(plain->mesh().currentVertCount(), 4);
}

TEST_F(PictureWidgetTest, AtlasResolvesNamesAndStripsTheCloneSuffix) {
    UISpriteAtlas* widget = MakeWidget<UISpriteAtlas>({});
    widget->SetSpriteAtlas(MakeAtlas({"icon", "star"}));
    widget->SetSpriteName("icon");
    ASSERT_NE(widget->sprite(), nullptr);
    // The sprite handed out by the atlas carries a "(Clone)" suffix. spriteName() cuts it off, so
    // "icon(Clone)" reads as "icon".
    EXPECT_EQ(widget->sprite()->name, "icon(Clone)");
    EXPECT_EQ(widget->spriteName(), "icon");
    const auto resolved = widget->sprite();
    widget->SetSpriteName("icon");   // the same name: no new lookup
    EXPECT_EQ(widget->sprite(), resolved);

    // A failed lookup clears the sprite but keeps the requested name, and the widget then draws
    // nothing instead of a plain rectangle.
    widget->SetSpriteName("missing");
    EXPECT_EQ(widget->sprite(), nullptr);
    EXPECT_EQ(widget->spriteName(), "missing");
    widget->rectTransform()->SetSizeDelta(Engine::Vector2(20, 20));
    Engine::Application::RunFrame();
    EXPECT_EQ(widget->mesh().currentVertCount(), 0);

    // A sprite put on the image directly renames the widget.
    widget->SetSpriteName("icon");
    // This sprite comes from another atlas, so the new name must be taken from the sprite and not
    // from the widget's own atlas.
    widget->SetSprite(MakeAtlas({"star"})->GetSprite("star"));
    EXPECT_EQ(widget->spriteName(), "star");
    EXPECT_EQ(widget->sprite()->name, "star(Clone)");
}

TEST_F(PictureWidgetTest, AtlasUnitsSwitchSpritesPerStateAndKeepTheLastOne) {
    ColorUnit pressed = Unit(State::Pressed, 2);
    // With mUseAtlas set, the unit switches the sprite as well as the colour.
    pressed.mUseAtlas = true;
    pressed.mSpriteName = "star";
    Engine::GameObject* go = MakeUIObject("Atlas");
    go->SetActive(false);
    auto* widget = go->AddComponent<UISpriteAtlas>();
    // Atlas and name are set while the object is inactive, so both are in place when it wakes.
    widget->SetSpriteAtlas(MakeAtlas({"icon", "star"}));
    widget->SetSpriteName("icon");
    widget->mColors = {Unit(State::Normal, 1), pressed};
    go->SetActive(true);
    EXPECT_EQ(widget->spriteName(), "icon");
    widget->UpdateState(State::Pressed, false);
    EXPECT_EQ(widget->spriteName(), "star");
    EXPECT_EQ(widget->sprite()->name, "star(Clone)");
    EXPECT_EQ(widget->color(), Color(0, 1, 0, 1));
    // The Normal unit names no sprite, so the colour returns to red while "star" stays.
    widget->UpdateState(State::Normal, false);
    EXPECT_EQ(widget->spriteName(), "star");
    EXPECT_EQ(widget->color(), Color(1, 0, 0, 1));
}

TEST_F(PictureWidgetTest, ResetPositionGoesToTheTopLeft) {
    Engine::GameObject* go = MakeUIObject("Scroll");
    go->SetActive(false);
    auto* background = go->AddComponent<Engine::Image>();
    auto* scroll = go->AddComponent<Vesk::UI::UIScrollRect>();
    go->SetActive(true);
    // Waking the scroll rect leaves the image on the same object white but with alpha 0, so it
    // can't be seen.
    EXPECT_EQ(background->color(), Color(1, 1, 1, 0));

    auto* viewport = MakeUIObject("Viewport", go)->GetComponent<Engine::RectTransform>();
    auto* content = MakeUIObject("Content", viewport->gameObject())->GetComponent<Engine::RectTransform>();
    go->GetComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(100, 100));
    // Anchors from 0 to 1 with no size delta make the viewport fill its 100 by 100 parent. The 400
    // by 400 content then leaves 300 units to scroll on each axis.
    viewport->SetAnchorMin(Engine::Vector2(0, 0));
    viewport->SetAnchorMax(Engine::Vector2(1, 1));
    viewport->SetSizeDelta(Engine::Vector2(0, 0));
    content->SetSizeDelta(Engine::Vector2(400, 400));
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    // The start is away from both ends, so a reset that did nothing would fail. Horizontal 0 is
    // the left edge and vertical 1 is the top.
    scroll->SetNormalizedPosition(Engine::Vector2(0.7f, 0.3f));
    scroll->ResetPosition();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);
}

TEST_F(PictureWidgetTest, BarGraphShowsTheValueAsAWholeNumberOrLogsWithoutASlider) {
    Engine::GameObject* go = MakeUIObject("Bar");
    auto* bar = go->AddComponent<Vesk::UI::BarGraphEx>();
    // The capture must exist before the first SetValue, which logs the error.
    Engine::LogCapture log;
    bar->SetValue(0, 100, 42.6f);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"slider is null : Bar"}));
    EXPECT_EQ(bar->value(), 0.0f);

    bar->slider = MakeUIObject("Slider", go)->AddComponent<Engine::Slider>();
    bar->SetValue(0, 100, 42.6f);   // no label: the text step is left out
    bar->label_Value = MakeUIObject("Value", go)->AddComponent<Vesk::UI::UILabel>();
    // The slider keeps the fraction and just the text is rounded: 150.5 shows "151", where
    // rounding halves to even would give "150".
    bar->SetValue(10, 200, 150.5f);
    EXPECT_EQ(bar->slider->minValue(), 10.0f);
    EXPECT_EQ(bar->slider->maxValue(), 200.0f);
    EXPECT_FLOAT_EQ(bar->value(), 150.5f);
    EXPECT_EQ(bar->label_Value->text(), "151");
    bar->SetValue(0, 100, 42.6f);
    EXPECT_EQ(bar->label_Value->text(), "43");
}

}  // namespace

}  // namespace PictureWidgetTestLocal
