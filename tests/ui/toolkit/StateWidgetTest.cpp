/*
 * Checks how labels, buttons and toggles recolour themselves when their state changes, from single
 * colour units up to a template loaded from JSON. A unit pairs a state with a theme id, and the
 * basic theme gives red, green, blue and mid grey for ids 1 to 4. Labels hold their own units,
 * while a button or toggle points at a label through a colour option and passes its state on. The
 * button and toggle fixtures build such a pair, and the tests then call the pointer handlers or
 * setters directly and compare the label's colour. Scale tweens need simulated time, so those
 * tests run the application loop before reading the scale.
 */
#include "ui/toolkit/UILabel.h"

#include "ThemeFixture.h"
#include "engine/loop/Application.h"
#include "engine/math/Vector3.h"
#include "engine/serialize/Prefab.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UIEffect.h"
#include "engine/ui/UIShadow.h"
#include "ui/toolkit/ColorUnitUtility.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UIColorGroup.h"
#include "ui/toolkit/UISprite.h"
#include "ui/toolkit/UITexture.h"
#include "ui/toolkit/UIToggle.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace StateWidgetTestLocal {

namespace {

using Engine::Color;
using UITest::ThemeFixture;
using Vesk::UI::ColorUnit;
using Vesk::UI::State;
using Vesk::UI::UIButton;
using Vesk::UI::UILabel;
using Vesk::UI::UIToggle;

// Alpha is given on a 0 to 255 scale, so 51 becomes 51 / 255 = 0.2 in the final colour.
ColorUnit Unit(State state, int id, int alpha = 255) {
    ColorUnit unit(state);
    unit.mID = id;
    unit.mAlpha = alpha;
    return unit;
}

// mState is left at its default, so a test that needs another state beside the custom number has
// to set it.
ColorUnit CustomUnit(int customState, int id) {
    ColorUnit unit;
    unit.mCustom = true;
    unit.mCustomState = customState;
    unit.mID = id;
    return unit;
}

class StateWidgetTest : public ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        LoadBasicTheme();
    }

    // A label made inactive, given its lists, then woken as a screen asset would be.
    UILabel* MakeLabel(const std::string& name, std::vector<ColorUnit> colors, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = MakeUIObject(name, parent);
        // The label must not wake before its units are in place, or it would miss its starting
        // colour. Under an inactive parent it stays asleep until the parent is activated as well.
        go->SetActive(false);
        auto* label = go->AddComponent<UILabel>();
        label->mColors = std::move(colors);
        go->SetActive(true);
        return label;
    }
};

TEST_F(StateWidgetTest, ColorUnitsLeaveColoursAloneWhileTheThemeIsEmpty) {
    auto* image = MakeUIObject("Image")->AddComponent<Engine::Image>();
    image->SetColor(Color(0.3f, 0.3f, 0.3f, 1));
    Unit(State::Normal, 1).Set(image->gameObject());
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    // With the theme gone id 2 can't be looked up, so the unit leaves the red from before instead
    // of writing a fallback colour.
    ColorRegister::Destroy();
    Unit(State::Normal, 2).Set(image->gameObject());
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    // The cast gives the null a type to choose the parameter by. The call has to return without
    // touching anything.
    Unit(State::Normal, 2).Set(static_cast<Engine::GameObject*>(nullptr));
}

TEST_F(StateWidgetTest, ALabelAppliesEveryMatchingUnitAtCreationSoTheLastDecides) {
    // The Pressed unit is skipped. Of the two Normal ones the second is applied last, giving green
    // with alpha 0.2.
    UILabel* label = MakeLabel("Label", {Unit(State::Normal, 1), Unit(State::Pressed, 3), Unit(State::Normal, 2, 51)});
    EXPECT_EQ(label->color(), Color(0, 1, 0, 0.2f));
}

TEST_F(StateWidgetTest, CustomUnitsAnswerOnlyTheirCustomNumber) {
    ColorUnit custom = CustomUnit(5, 3);   // mState left at Normal
    UILabel* label = MakeLabel("Label", {custom});
    EXPECT_EQ(label->color(), Color::white);
    label->UpdateState(State::Normal, false);
    EXPECT_EQ(label->color(), Color::white);
    // A plain number is compared with mCustomState. 5 matches and gives blue, while 4 below
    // matches nothing and leaves that blue in place.
    label->UpdateState(5, false);
    EXPECT_EQ(label->color(), Color(0, 0, 1, 1));
    label->UpdateState(4, false);
    EXPECT_EQ(label->color(), Color(0, 0, 1, 1));
}

TEST_F(StateWidgetTest, UpdateStateReachesHandlersBelowOnlyWithApplyChild) {
    UILabel* top = MakeLabel("Top", {Unit(State::Pressed, 1)});
    // This object has no state handler of its own, so the walk must carry on through it to reach
    // the deeper label.
    Engine::GameObject* plain = MakeUIObject("Plain", top->gameObject());
    UILabel* deep = MakeLabel("Deep", {Unit(State::Pressed, 2)}, plain);
    top->UpdateState(State::Pressed, false);
    EXPECT_EQ(top->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(deep->color(), Color::white);
    top->UpdateState(State::Pressed, true);
    EXPECT_EQ(deep->color(), Color(0, 1, 0, 1));
}

TEST_F(StateWidgetTest, UpdateStateAppliesTextSetsThenColours) {
    UILabel* label = MakeLabel("Label", {Unit(State::Disabled, 4)});
    Vesk::UI::TextSetUnit set;
    set.mState = State::Disabled;
    set.mEffect = Vesk::UI::TextSetUnit::TextEffect::Shadow_001;
    // The label ends up grey from unit id 4, so this colour number in the text set does not decide
    // the label's own colour.
    set.mColor = 1;
    label->mTextSets = {set};
    label->UpdateState(State::Normal, false);
    EXPECT_EQ(label->GetComponent<Engine::UIShadow>(), nullptr);
    label->UpdateState(State::Disabled, false);
    EXPECT_NE(label->GetComponent<Engine::UIShadow>(), nullptr);
    EXPECT_EQ(label->color(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(StateWidgetTest, SetColorAddsAUnitOnlyForARealId) {
    UILabel* label = MakeLabel("Label", {});
    // Id 0 neither adds a unit nor changes the colour.
    label->SetColor(0, static_cast<int>(State::Pressed));
    EXPECT_TRUE(label->mColors.empty());
    EXPECT_EQ(label->color(), Color::white);
    ColorUnit custom = CustomUnit(9, 1);
    custom.mState = State::Pressed;
    label->mColors = {custom};
    // The search goes by mState and ignores mCustom, unlike UpdateState. The unit found has its id
    // changed from 1 to 3, and the label turns blue at once.
    label->SetColor(3, static_cast<int>(State::Pressed));   // the custom unit of that state counts
    ASSERT_EQ(label->mColors.size(), 1u);
    EXPECT_EQ(label->mColors[0].mID, 3);
    EXPECT_EQ(label->color(), Color(0, 0, 1, 1));
    // No unit has the Disabled state yet, so one is appended and its colour is applied straight
    // away.
    label->SetColor(2, static_cast<int>(State::Disabled));
    ASSERT_EQ(label->mColors.size(), 2u);
    EXPECT_EQ(label->mColors[1].mState, State::Disabled);
    EXPECT_EQ(label->color(), Color(0, 1, 0, 1));
}

TEST_F(StateWidgetTest, CheckEffectAppendsOnceAndActiveEffectOnlySwitches) {
    using Vesk::UI::EffectUnit;
    UILabel* label = MakeLabel("Label", {});
    label->CheckEffect(EffectUnit::State::Custom0, 0, EffectUnit::TextEffect::Shadow);
    EXPECT_TRUE(label->mEffects.empty());
    // Custom0 gets an entry here. The next call finds that state taken and adds nothing, and
    // Custom1 brings the total to two.
    label->CheckEffect(EffectUnit::State::Custom0, 7, EffectUnit::TextEffect::Shadow);
    label->CheckEffect(EffectUnit::State::Custom0, 8, EffectUnit::TextEffect::Shadow);
    label->CheckEffect(EffectUnit::State::Custom1, 8, EffectUnit::TextEffect::Shadow);
    ASSERT_EQ(label->mEffects.size(), 2u);

    label->ActiveEffect(1, 1, 1, EffectUnit::State::Custom0);
    EXPECT_EQ(label->GetComponents<Engine::BaseMeshEffect>().size(), 0u);   // nothing added
    // ActiveEffect switches components that are already there, so the test has to add them itself.
    auto* shadow = label->gameObject()->AddComponent<Engine::Shadow>();
    auto* outline = label->gameObject()->AddComponent<Engine::Outline>();
    label->ActiveEffect(0, 1, 0, EffectUnit::State::Custom0);
    EXPECT_FALSE(shadow->enabled());
    EXPECT_TRUE(outline->enabled());
    // The shadow was turned off by the call before. Without a unit for Custom5 this call is
    // ignored, so it stays off.
    label->ActiveEffect(0, 0, 1, EffectUnit::State::Custom5);   // no unit of that state
    EXPECT_FALSE(shadow->enabled());
}

// A button with a label inside that follows it.
class UIButtonTest : public StateWidgetTest {
protected:
    void SetUp() override {
        StateWidgetTest::SetUp();
        Engine::GameObject* go = MakeUIObject("Button");
        go->SetActive(false);
        button = go->AddComponent<UIButton>();
        // The button is still inactive, so the label stays asleep too. Both wake at the last line,
        // once the option points at the label.
        inner = MakeLabel("Inner", {Unit(State::Normal, 1), Unit(State::Pressed, 2), Unit(State::Disabled, 3)}, go);
        UIButton::ColorOptions option;
        option.mTarget = inner->gameObject();
        // The option sets nothing but its target, so the colours seen in these tests come from the
        // label's own units unless a test changes the option.
        button->mColorOptions = {option};
        go->SetActive(true);
    }

    void Down() {
        // The handler is called directly with event data built from null, so no raycast or input
        // loop takes part.
        Engine::PointerEventData pointer(nullptr);
        button->OnPointerDown(pointer);
    }
    void Up() {
        Engine::PointerEventData pointer(nullptr);
        button->OnPointerUp(pointer);
    }

    UIButton* button = nullptr;
    UILabel* inner = nullptr;
};

TEST_F(UIButtonTest, PressRecoloursAndReleaseRestores) {
    Down();
    // Pressed is id 2 (green) and the release goes back to Normal, id 1 (red).
    EXPECT_EQ(inner->color(), Color(0, 1, 0, 1));
    Up();
    EXPECT_EQ(inner->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(button->transform()->localScale(), Engine::Vector3::one);   // no tween flag
}

TEST_F(UIButtonTest, DisablingGivesTheOptionsDisabledAndPressesChangeNothing) {
    button->SetInteractable(false);
    EXPECT_EQ(inner->color(), Color(0, 0, 1, 1));
    // The flag is turned on so that an unchanged scale proves the press was ignored, not that
    // tweening was off.
    button->mUseTween = true;
    Down();
    EXPECT_EQ(inner->color(), Color(0, 0, 1, 1));
    // Half a second gives a wrongly started tween time to show in the scale.
    Engine::Application::RunFor(0.5);
    EXPECT_EQ(button->transform()->localScale(), Engine::Vector3::one);
}

TEST_F(UIButtonTest, DisablingTintsTheTargetAndRecoloursTheOptions) {
    // The engine tints its target graphic; the option recolours the same label by its unit.
    button->SetTargetGraphic(inner);
    button->SetInteractable(false);
    EXPECT_EQ(inner->color(), Color(0, 0, 1, 1));
    // The tint may fade in over time, so it is read after a wait. It sits in the canvas renderer's
    // colour, apart from color(), which is why the blue from the unit and the disabled tint can
    // hold together.
    Engine::Application::RunFor(0.5);
    EXPECT_EQ(inner->canvasRendererColor(), button->colors().disabledColor);
}

TEST_F(UIButtonTest, WithTheTweenFlagThePressShrinksWithAnOvershootAndTheReleaseRestores) {
    button->mUseTween = true;
    Down();
    std::vector<float> scales;
    // The overshoot shows only while the tween runs, so the scale is sampled in twelve steps of
    // 0.01 seconds. The lowest sample must fall below 0.95, and the last, at about 0.12 seconds,
    // must rest on it.
    for (int i = 0; i < 12; ++i) {
        Engine::Application::RunFor(0.01);
        scales.push_back(button->transform()->localScale().x);
    }
    const float lowest = *std::min_element(scales.begin(), scales.end());
    EXPECT_LT(lowest, 0.95f);   // out-back passes the end before settling
    EXPECT_FLOAT_EQ(scales.back(), 0.95f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().z, 1.0f);
    Up();
    Engine::Application::RunFor(0.2);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
}

TEST_F(UIButtonTest, UpdateStatePassesCustomStatesToTheOptions) {
    inner->mColors.push_back(CustomUnit(2, 4));
    // The button has no unit for 2 itself. It hands the number to the option's target, where the
    // unit just added gives grey.
    button->UpdateState(2, false);
    EXPECT_EQ(inner->color(), Color(0.5f, 0.5f, 0.5f, 1));
    // This is a copy, so the button's own option keeps its id, but both still point at the same
    // label. SetPressed called directly uses the option's id 3 (blue), not the label's Pressed id
    // 2 (green).
    UIButton::ColorOptions option = button->mColorOptions[0];
    option.mPressed.mID = 3;
    option.SetPressed();
    EXPECT_EQ(inner->color(), Color(0, 0, 1, 1));
}

class UIToggleTest : public StateWidgetTest {
protected:
    void SetUp() override {
        StateWidgetTest::SetUp();
        Engine::GameObject* go = MakeUIObject("Toggle");
        go->SetActive(false);
        toggle = go->AddComponent<UIToggle>();
        inner = MakeLabel("Inner", {Unit(State::Normal, 1), Unit(State::Pressed, 2)}, go);
        UIToggle::ColorOptions option;
        option.mTarget = inner->gameObject();
        toggle->mColorOptions = {option};
        // Tweening is on for the whole fixture, so scale checks must let time pass first.
        toggle->mUseTween = true;
        go->SetActive(true);
    }

    UIToggle* toggle = nullptr;
    UILabel* inner = nullptr;
};

TEST_F(UIToggleTest, SwitchingOnFromCodeShowsPressedAndRestsShrunk) {
    // No pointer event is sent. The switch alone gives the pressed look, and the scale stays at
    // 0.95 for as long as the toggle is on.
    toggle->SetIsOn(true);
    EXPECT_EQ(inner->color(), Color(0, 1, 0, 1));
    Engine::Application::RunFor(0.3);
    EXPECT_FLOAT_EQ(toggle->transform()->localScale().x, 0.95f);
    toggle->SetIsOn(false);
    EXPECT_EQ(inner->color(), Color(1, 0, 0, 1));
    Engine::Application::RunFor(0.3);
    EXPECT_FLOAT_EQ(toggle->transform()->localScale().x, 1.0f);
}

TEST_F(UIToggleTest, AReleaseOnAToggleThatIsOnKeepsPressed) {
    toggle->SetIsOnWithoutNotify(true);
    Engine::PointerEventData pointer(nullptr);
    toggle->OnPointerDown(pointer);
    EXPECT_EQ(inner->color(), Color(0, 1, 0, 1));
    // The release looks at the toggle's value: while on it keeps Pressed (green), and once off it
    // gives Normal (red).
    toggle->OnPointerUp(pointer);
    EXPECT_EQ(inner->color(), Color(0, 1, 0, 1));
    toggle->SetIsOnWithoutNotify(false);
    toggle->OnPointerUp(pointer);
    EXPECT_EQ(inner->color(), Color(1, 0, 0, 1));
}

TEST_F(StateWidgetTest, ColorUnitUtilityTakesTheFirstWidgetKindAndWalksDepthFirst) {
    Engine::GameObject* top = MakeUIObject("Top");
    top->SetActive(false);
    auto* sprite = top->AddComponent<Vesk::UI::UISprite>();
    sprite->mColors = {Unit(State::Pressed, 1)};
    ColorUnit gray = Unit(State::Pressed, 1);
    // This second Pressed unit has the same colour id and differs in grey-scale alone, so a
    // missing effect later shows that the utility applies colours only.
    gray.mGrayScale = true;
    sprite->mColors.push_back(gray);
    top->SetActive(true);
    UILabel* child = MakeLabel("Child", {Unit(State::Pressed, 2)}, top);
    Engine::GameObject* holder = MakeUIObject("Holder", top);
    Engine::GameObject* texGo = MakeUIObject("Texture", holder);
    auto* texture = texGo->AddComponent<Vesk::UI::UITexture>();
    // The texture is already awake here, so its units take effect when the utility applies them.
    texture->mColors = {Unit(State::Pressed, 3)};

    // This call stays on the given object, so the child label keeps its white.
    Vesk::UI::ColorUnitUtility::SetColorUnit(top, State::Pressed);
    EXPECT_EQ(sprite->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(child->color(), Color::white);
    EXPECT_EQ(top->GetComponent<Engine::UIEffect>(), nullptr);   // grey-scale untouched

    // This one goes down the whole tree, past the holder without a widget, to the texture. A null
    // root is accepted as well.
    Vesk::UI::ColorUnitUtility::SetAllColorUnits(top, State::Pressed);
    EXPECT_EQ(child->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(texture->color(), Color(0, 0, 1, 1));
    Vesk::UI::ColorUnitUtility::SetAllColorUnits(nullptr, State::Pressed);
}

TEST_F(StateWidgetTest, ColorGroupIndexerGivesNothingOutsideItsArray) {
    Engine::GameObject* go = MakeUIObject("Group");
    auto* group = go->AddComponent<Vesk::UI::UIColorGroup>();
    auto* a = MakeUIObject("A", go)->GetComponent<Engine::RectTransform>();
    auto* b = MakeUIObject("B", go)->GetComponent<Engine::RectTransform>();
    group->uis = {a, b};
    EXPECT_EQ((*group)[0], a);
    EXPECT_EQ((*group)[1], b);
    // With two entries the valid indexes are 0 and 1. One past the end and a negative index both
    // give null instead of reading outside the array.
    EXPECT_EQ((*group)[2], nullptr);
    EXPECT_EQ((*group)[-1], nullptr);
}

TEST_F(StateWidgetTest, ATemplateSetsUnitsAndOptionsByName) {
    // States and effects are written by name, and "path:Caption" names the child the option should
    // target. The text set leaves out mState and still applies when the label wakes.
    const auto doc = nlohmann::json::parse(R"({
        "name": "OkButton", "rect": {},
        "components": [{"type": "Vesk.UI.UIButton", "fields": {"mUseTween": true, "mColorOptions": [
            {"mTarget": "path:Caption", "mPressed": {"mState": "Pressed", "mID": 2}}]}}],
        "children": [{"name": "Caption", "rect": {}, "components": [{"type": "UILabel", "fields": {
            "mColors": [{"mState": "Normal", "mID": 1, "mAlpha": 51}, {"mState": "Pressed", "mID": 3}],
            "mTextSets": [{"mEffect": "OutLine_001", "mColor": 4}]}}]}]
    })");
    Engine::GameObject* go = Engine::Prefab::Instantiate(doc);
    ASSERT_NE(go, nullptr);
    auto* button = go->GetComponent<UIButton>();
    auto* caption = go->transform()->GetChild(0)->GetComponent<UILabel>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->color(), Color(1, 0, 0, 0.2f));   // woken in Normal
    EXPECT_NE(caption->GetComponent<Engine::SmoothOutline>(), nullptr);
    ASSERT_EQ(button->mColorOptions.size(), 1u);
    // The path has to lead to the child of this new instance, so the object itself is compared.
    EXPECT_EQ(button->mColorOptions[0].mTarget.get(), caption->gameObject());
    EXPECT_EQ(button->mColorOptions[0].mPressed.mID, 2);
    Engine::PointerEventData pointer(nullptr);
    button->OnPointerDown(pointer);
    // The option's Pressed id is 2 and the label's is 3. Blue shows that on a pointer press the
    // label's own unit decides.
    EXPECT_EQ(caption->color(), Color(0, 0, 1, 1));
}

}  // namespace

}  // namespace StateWidgetTestLocal
