/*
 * Checks UI colouring from the theme table up to a touch on the screen. A static register is
 * filled from table rows and answers by id or index, a byte colour type converts and prints
 * colours, and a setter component paints its targets by state, taking themed colours from the
 * register. The register is shared state, so whether a test loads a theme before it builds or
 * applies units decides what it sees. Results are read back from the engine widgets themselves.
 */
#include "ui/toolkit/ColorRegister.h"

#include "ThemeFixture.h"
#include "engine/asset/Font.h"
#include "engine/loop/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAutomation.h"
#include "ui/toolkit/ColorSetter.h"
#include "ui/toolkit/ColorSetterUtil.h"
#include "tables/UIColor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ColorThemeTestLocal {

namespace {

using Engine::Color;
using UITest::ThemeFixture;

// Lists the ids in register order, duplicates included. The entries are dereferenced unchecked,
// which relies on every index below colorSize() having one.
std::vector<int> RegisterIds() {
    std::vector<int> ids;
    for (int i = 0; i < ColorRegister::colorSize(); ++i) ids.push_back(ColorRegister::GetColorByIndex(i)->ID);
    return ids;
}

class ColorRegisterTest : public ThemeFixture {};

// The ids are unsorted on purpose of the check: 10, 20, 5 would come back as 5, 10, 20 if the
// register sorted them. An unknown id gives white from GetColor but null from GetColorData, so
// only the latter tells a missing colour from a white one.
TEST_F(ColorRegisterTest, LoadsTheTableInRowOrderAndAnswersByIndex) {
    LoadTheme("10,ten,1,0,0\n20,twenty,0,1,0\n5,five,0,0,1\n");
    EXPECT_EQ(RegisterIds(), (std::vector<int>{10, 20, 5}));
    EXPECT_EQ(ColorRegister::GetColorByIndex(3), nullptr);
    EXPECT_EQ(ColorRegister::GetColorByIndex(-1), nullptr);
    EXPECT_EQ(ColorRegister::GetColor(20), Color(0, 1, 0, 1));
    EXPECT_EQ(ColorRegister::GetColor(7), Color::white);
    EXPECT_EQ(ColorRegister::GetColorData(7), nullptr);
}

// SetColor adds an entry and never replaces one: the list becomes 3, 3 and a lookup of 3 still
// stops at the red table row.
TEST_F(ColorRegisterTest, ARepeatedIdIsAppendedAndTheFirstWins) {
    LoadTheme("3,first,1,0,0\n");
    ColorRegister::SetColor(3, Color(0, 0, 1, 1));
    EXPECT_EQ(RegisterIds(), (std::vector<int>{3, 3}));
    EXPECT_EQ(ColorRegister::GetColor(3), Color(1, 0, 0, 1));
}

// Colour lookups stay callable after Destroy and answer as for a missing entry, white by id and
// null by index, so a late caller gets a default.
TEST_F(ColorRegisterTest, InitializeStartsAfreshAndDestroyLeavesEveryLookupMissing) {
    LoadTheme("1,one,1,0,0\n");
    ColorRegister::SetEffect(9, 2, Color::black, {1, -1}, true);
    ColorRegister::Initialize();   // again: the table's rows once, the extra effect gone
    EXPECT_EQ(RegisterIds(), (std::vector<int>{1}));
    EXPECT_EQ(ColorRegister::effectSize(), 0);

    ColorRegister::Destroy();
    EXPECT_EQ(ColorRegister::colorSize(), 0);
    EXPECT_EQ(ColorRegister::GetColor(1), Color::white);
    EXPECT_EQ(ColorRegister::GetColorByIndex(0), nullptr);
    ColorRegister::SetColor(2, Color::black);   // nothing to add to while destroyed
    EXPECT_EQ(ColorRegister::colorSize(), 0);
}

TEST_F(ColorRegisterTest, EffectsAreFoundByTheirFirstId) {
    ColorRegister::Initialize();
    // Both effects share id 4 but differ in type and colour, so the result shows which one the
    // search stopped at.
    ColorRegister::SetEffect(4, 1, Color::red, {2, -2}, false);
    ColorRegister::SetEffect(4, 2, Color::blue, {1, -1}, true);
    const ColorRegister::EffectData* effect = ColorRegister::GetEffectData(4);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->effectType, 1);
    EXPECT_EQ(effect->color, Color::red);
    EXPECT_EQ(ColorRegister::GetEffectData(5), nullptr);
}

// Null is the answer both before loading and for each style after it, including the None and Max
// ends of the range, so a caller has to cope with having no font.
TEST_F(ColorRegisterTest, NoStyleNamesAFontOfTheEmptyFontList) {
    using Style = ColorRegister::FontStyle;
    EXPECT_EQ(ColorRegister::GetFont(Style::Bold), nullptr);   // not loaded
    ColorRegister::Initialize();
    for (Style style : {Style::None, Style::Midium, Style::Bold, Style::Max}) {
        SCOPED_TRACE(static_cast<int>(style));
        EXPECT_EQ(ColorRegister::GetFont(style), nullptr);
    }
}

TEST(UIColor, ConstructorsTruncateAndClampEveryComponent) {
    struct Case {
        UIColor color;
        std::vector<int> bytes;
    };
    const std::vector<Case> cases = {
        {UIColor(), {0, 0, 0, 255}},
        {UIColor(1.0f, 0.5f, 0.0f), {255, 127, 0, 255}},
        {UIColor(0.999f, 0.004f, 1.5f, 0.5f), {254, 1, 255, 127}},
        {UIColor(300, 20, 20), {255, 20, 20, 255}},
        {UIColor(-5, 256, 7, -1), {0, 255, 7, 0}},     // negatives clamp to 0, never wrap
        {UIColor(-0.5f, 2.0f, 0.0f), {0, 255, 0, 255}},
        {UIColor(Color(0.2f, 0.4f, 0.6f, 0.8f)), {51, 102, 153, 204}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color.ToString());
        EXPECT_EQ((std::vector<int>{c.color.r(), c.color.g(), c.color.b(), c.color.a()}), c.bytes);
    }
    UIColor set;
    // Set clamps as the constructors do: 999 and 400 become 255 and -3 becomes 0.
    set.Set(999, -3, 12, 400);
    EXPECT_EQ(set, UIColor(255, 0, 12, 255));
}

// Each component takes two digits, padded with a zero: 10, 11, 171 is written 0A0BAB, and the
// alpha of 0 leaves no trace. The form with an argument wraps the text in a colour tag and a
// closing tag, and keeps both around an empty text.
TEST(UIColor, TextFormsWriteUpperCaseHexWithoutAlpha) {
    EXPECT_EQ(UIColor(1.0f, 0.5f, 0.0f).ToString(), "FF7F00");
    EXPECT_EQ(UIColor(10, 11, 171, 0).ToString(), "0A0BAB");
    EXPECT_EQ(UIColor(255, 0, 0).ToString("abc"), "[FF0000]abc[-]");
    EXPECT_EQ(UIColor(0, 0, 0).ToString(""), "[000000][-]");
}

TEST(UIColor, ConvertsToAndFromEngineColours) {
    // The bytes are picked to divide evenly: 51 / 255 = 0.2 and 102 / 255 = 0.4, which lets the
    // colours be compared directly.
    const UIColor c(255, 51, 0, 102);
    EXPECT_EQ(c.ToColor(), Color(1.0f, 0.2f, 0.0f, 0.4f));
    EXPECT_EQ(UIColor::FromColor(c.ToColor()), c);
}

// A setter with targets of every kind on one object tree.
class ColorSetterTest : public ThemeFixture {
protected:
    // Gives each kind of target its own child, so painting one cannot touch another. The root has
    // no widget of its own; tests add a button or image to it when they need one.
    void SetUp() override {
        ThemeFixture::SetUp();
        root = MakeUIObject("Setter");
        image = MakeUIObject("Image", root)->AddComponent<Engine::Image>();
        label = MakeUIObject("Label", root)->AddComponent<Engine::Text>();
        raw = MakeUIObject("Raw", root)->AddComponent<Engine::RawImage>();
        group = MakeUIObject("Group", root)->AddComponent<Engine::CanvasGroup>();
    }

    // An id above 0 marks the unit as themed; 0 leaves it on its own colour. The own colour is
    // stored either way, as a themed unit falls back to it when the theme is empty.
    static ColorSetter::ColorUnit Unit(Engine::GameObject* target, ColorSetter::State state, Color own,
                                       int themeId = 0) {
        ColorSetter::ColorUnit unit;
        unit.mTarget = target;
        unit.mState = state;
        unit.mColor = own;
        unit.mID = themeId;
        unit.mIsRegColor = themeId > 0;
        return unit;
    }

    // Leaves the new setter enabled, so its start colours have been applied by the time this
    // returns. A button that the setter should follow must be on the root, in its intended state,
    // before the call.
    ColorSetter* MakeSetter(std::vector<ColorSetter::ColorUnit> units, bool interactable = false) {
        // Added while inactive, so the units are in place before OnEnable colours them.
        root->SetActive(false);
        setter = root->AddComponent<ColorSetter>();
        setter->mList = std::move(units);
        setter->mIsInteractable = interactable;
        root->SetActive(true);
        return setter;
    }

    Engine::GameObject* root = nullptr;
    Engine::Image* image = nullptr;
    Engine::Text* label = nullptr;
    Engine::RawImage* raw = nullptr;
    Engine::CanvasGroup* group = nullptr;
    // Null until MakeSetter has run.
    ColorSetter* setter = nullptr;
};

// With a button and an image on one object, the button's tint block takes the colour and the image
// keeps its white. The own colours are white here, so any other colour must have come from the
// theme.
TEST_F(ColorSetterTest, ApplyColoursTheFirstKindOfTargetInItsOrder) {
    // As the checks in this class show, the basic theme has red under id 1, green under 2, blue
    // under 3 and mid grey under 4.
    LoadBasicTheme();
    Engine::GameObject* both = MakeUIObject("Both", root);
    auto* button = both->AddComponent<Engine::Button>();
    both->AddComponent<Engine::Image>();
    MakeSetter({});
    ColorSetter::ColorUnit toButton = Unit(both, ColorSetter::State::Press, Color::white, 2);
    toButton.Apply();
    EXPECT_EQ(button->colors().pressedColor, Color(0, 1, 0, 1));
    EXPECT_EQ(both->GetComponent<Engine::Image>()->color(), Color::white);   // the button took it

    Unit(raw->gameObject(), ColorSetter::State::Normal, Color::white, 3).Apply();
    EXPECT_EQ(raw->color(), Color(0, 0, 1, 1));
    ColorSetter::ColorUnit fade = Unit(group->gameObject(), ColorSetter::State::Normal, Color::white, 1);
    // The unit's alpha runs from 0 to 255 while the group's runs from 0 to 1: 51 / 255 = 0.2.
    fade.mAlpha = 51.0f;
    fade.Apply();
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
}

// Four states have a slot of their own in the tint block, and the custom states tried here, the
// first and the last, fall to the normal slot.
TEST_F(ColorSetterTest, TintBlockTakesTheColourOfItsState) {
    LoadBasicTheme();
    struct Case {
        ColorSetter::State state;
        // Pointer to the block member that the state should change.
        Color Engine::ColorBlock::*slot;
    };
    const std::vector<Case> cases = {
        {ColorSetter::State::Normal, &Engine::ColorBlock::normalColor},
        {ColorSetter::State::Highlight, &Engine::ColorBlock::highlightedColor},
        {ColorSetter::State::Press, &Engine::ColorBlock::pressedColor},
        {ColorSetter::State::Disable, &Engine::ColorBlock::disabledColor},
        {ColorSetter::State::Custom0, &Engine::ColorBlock::normalColor},
        {ColorSetter::State::Custom9, &Engine::ColorBlock::normalColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // A new object for each case, so a slot painted by one state cannot pass for the result of
        // the next.
        Engine::GameObject* go = MakeUIObject("Button", root);
        auto* button = go->AddComponent<Engine::Toggle>();
        const Engine::ColorBlock before = button->colors();
        Unit(go, c.state, Color::white, 4).ApplySelectable();
        // The expected block is the untouched one with a single slot replaced, so the four
        // comparisons also prove that the other three slots kept their colours.
        Engine::ColorBlock expected = before;
        expected.*c.slot = Color(0.5f, 0.5f, 0.5f, 1.0f);
        EXPECT_EQ(button->colors().normalColor, expected.normalColor);
        EXPECT_EQ(button->colors().highlightedColor, expected.highlightedColor);
        EXPECT_EQ(button->colors().pressedColor, expected.pressedColor);
        EXPECT_EQ(button->colors().disabledColor, expected.disabledColor);
    }
}

TEST_F(ColorSetterTest, OwnAndRegisteredEffectsOnTheGraphic) {
    LoadBasicTheme();
    ColorSetter::ColorUnit unit = Unit(image->gameObject(), ColorSetter::State::Normal, Color::white);
    unit.mEffect = ColorSetter::Effect::Shadow;
    unit.mEffectColor = Color::red;
    unit.mEffectDistance = {3, -3};
    unit.mGraphicAlpha = true;
    unit.ApplyGraphic();
    // Looked up before the outline exists. An outline is also found as a Shadow, as the count of 2
    // further down shows, so a later lookup by this type could be ambiguous.
    auto* shadow = image->GetComponent<Engine::Shadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->enabled());
    EXPECT_EQ(shadow->effectColor(), Color::red);
    EXPECT_EQ(shadow->effectDistance(), Engine::Vector2(3, -3));
    EXPECT_TRUE(shadow->useGraphicAlpha());

    // A registered outline; the own shadow stays as it is.
    ColorRegister::SetEffect(7, 1, Color::blue, {1, 1}, false);
    // The registered effect now takes precedence over the unit's own: type 1 creates an outline in
    // the registered blue, not in the unit's red.
    unit.mIsRegEffect = true;
    unit.mEffectID = 7;
    unit.ApplyGraphic();
    auto* outline = image->GetComponent<Engine::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->effectColor(), Color::blue);
    EXPECT_TRUE(shadow->enabled());
    EXPECT_EQ(image->GetComponents<Engine::Shadow>().size(), 2u);   // the shadow and the outline

    // A registered effect id that the theme lacks switches both off.
    unit.mEffectID = 8;
    // The effects are disabled, not removed, so both pointers can still be read.
    unit.ApplyGraphic();
    EXPECT_FALSE(shadow->enabled());
    EXPECT_FALSE(outline->enabled());
}

TEST_F(ColorSetterTest, TextTargetsTakeTheThemeFontSizeAndColour) {
    LoadBasicTheme();
    ColorSetter::ColorUnit unit = Unit(label->gameObject(), ColorSetter::State::Normal, Color::white, 1);
    unit.mFont = ColorSetter::FontStyle::Bold;   // no font registered: the font stays
    unit.mFontSize = 22;
    // Kept from before Apply, since the check is that a style without a font leaves the label's
    // font alone instead of clearing it.
    const auto font = label->font();
    unit.Apply();
    EXPECT_EQ(label->font(), font);
    EXPECT_EQ(label->fontSize(), 22);
    EXPECT_EQ(label->color(), Color(1, 0, 0, 1));
}

// Two units lack a target, but a single message is expected: the themed one is reported, the one
// with its own colour is passed over silently. The unit between them is still painted, so a
// missing target does not end the loop.
TEST_F(ColorSetterTest, SetColorSkipsAThemedUnitWithoutATargetAndLogsIt) {
    LoadBasicTheme();
    MakeSetter({Unit(nullptr, ColorSetter::State::Custom1, Color::white, 2),
                Unit(image->gameObject(), ColorSetter::State::Custom1, Color::white, 2),
                Unit(nullptr, ColorSetter::State::Custom1, Color::red)});
    // Starts after the setter is enabled, so only messages from the call below are compared.
    Engine::LogCapture log;
    setter->SetColor(ColorSetter::State::Custom1);
    EXPECT_EQ(image->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(log.Messages(Engine::LogType::Info), (std::vector<std::string>{"not exist mTarget : Setter"}));
}

// No theme is loaded, and this is what separates the two calls: SetColor gives up on an empty
// register, SetColorGraphics paints regardless. Id 3 is blue in the basic theme too, so loading
// that theme here would hide whether the fallback was used.
TEST_F(ColorSetterTest, WithAnEmptyThemeSetColorChangesNothingButGraphicsRepaintWithOwnColours) {
    MakeSetter({Unit(image->gameObject(), ColorSetter::State::Normal, Color::red),
                Unit(label->gameObject(), ColorSetter::State::Press, Color::blue, 3)});
    EXPECT_EQ(image->color(), Color::white);   // enabling applied nothing
    setter->SetColor(ColorSetter::State::Normal);
    EXPECT_EQ(image->color(), Color::white);
    setter->SetColorGraphics(ColorSetter::State::Normal);
    EXPECT_EQ(image->color(), Color::red);
    setter->SetColorGraphics(ColorSetter::State::Press);
    EXPECT_EQ(label->color(), Color::blue);   // a themed unit falls back to its own colour
}

// The button is switched off before the setter is enabled, and both units aim at the same image,
// so its final colour tells the chosen state: grey for Disable, red for Normal.
TEST_F(ColorSetterTest, StartColorShowsDisableForANonInteractableButton) {
    LoadBasicTheme();
    auto* button = root->AddComponent<Engine::Button>();
    button->SetInteractable(false);
    MakeSetter({Unit(image->gameObject(), ColorSetter::State::Normal, Color::white, 1),
                Unit(image->gameObject(), ColorSetter::State::Disable, Color::white, 4)},
               true);
    EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

// The setter compares the button's state once per frame, so a change shows only after the next
// RunFrame. These repaints use the units' own colours and work without a theme, unlike the
// painting done on enabling.
TEST_F(ColorSetterTest, FollowsTheButtonsInteractableStateFrameByFrame) {
    auto* button = root->AddComponent<Engine::Button>();
    MakeSetter({Unit(image->gameObject(), ColorSetter::State::Normal, Color::green),
                Unit(image->gameObject(), ColorSetter::State::Disable, Color::red)},
               true);
    Engine::Application::RunFrame();
    EXPECT_EQ(image->color(), Color::white);   // empty theme: enabling painted nothing
    button->SetInteractable(false);
    EXPECT_EQ(image->color(), Color::white);   // seen on the next frame
    Engine::Application::RunFrame();
    EXPECT_EQ(image->color(), Color::red);
    button->SetInteractable(true);
    Engine::Application::RunFrame();
    EXPECT_EQ(image->color(), Color::green);
}

// The red channel identifies the state: 0.1 is normal, 0.2 highlight, 0.3 press. Select gives 0.2,
// down 0.3, up returns to 0.2 rather than to normal, and deselect gives 0.1. With the button off,
// the press leaves 0.1 and the select still gives 0.2.
TEST_F(ColorSetterTest, PointerAndSelectionEventsRepaintGraphicsWhileTheButtonIsInteractable) {
    auto* button = root->AddComponent<Engine::Button>();
    MakeSetter({Unit(image->gameObject(), ColorSetter::State::Normal, Color(0.1f, 0, 0, 1)),
                Unit(image->gameObject(), ColorSetter::State::Highlight, Color(0.2f, 0, 0, 1)),
                Unit(image->gameObject(), ColorSetter::State::Press, Color(0.3f, 0, 0, 1))},
               true);
    Engine::PointerEventData pointer(nullptr);
    Engine::BaseEventData base(nullptr);
    std::vector<float> seen;
    setter->OnSelect(base);
    seen.push_back(image->color().r);
    setter->OnPointerDown(pointer);
    seen.push_back(image->color().r);
    setter->OnPointerUp(pointer);
    seen.push_back(image->color().r);
    setter->OnDeselect(base);
    seen.push_back(image->color().r);
    button->SetInteractable(false);
    setter->OnPointerDown(pointer);   // ignored on a non-interactable button
    seen.push_back(image->color().r);
    setter->OnSelect(base);           // selection still follows
    seen.push_back(image->color().r);
    // Exact float comparison works here because the colours are passed through unchanged, not
    // computed.
    EXPECT_EQ(seen, (std::vector<float>{0.2f, 0.3f, 0.2f, 0.1f, 0.1f, 0.2f}));
}

// The unit would turn the image red if the press were handled, since event repaints need no theme.
// White therefore means that the event was ignored for lack of the flag.
TEST_F(ColorSetterTest, WithoutInteractableFlagEventsChangeNothing) {
    MakeSetter({Unit(image->gameObject(), ColorSetter::State::Press, Color::red)});
    Engine::PointerEventData pointer(nullptr);
    setter->OnPointerDown(pointer);
    EXPECT_EQ(image->color(), Color::white);
}

TEST_F(ColorSetterTest, UtilitiesReachTheSetterOnTheWidgetsObject) {
    LoadBasicTheme();
    // Sits on the same object as the setter. The helpers look for a setter on the object of the
    // widget they are given, not on its parents.
    auto* own = root->AddComponent<Engine::Image>();
    MakeSetter({Unit(image->gameObject(), ColorSetter::State::Custom2, Color::white, 3),
                Unit(label->gameObject(), ColorSetter::State::Custom3, Color::red)});
    ColorSetterUtil::SetColorSetter(own, ColorSetter::State::Custom2);
    EXPECT_EQ(image->color(), Color(0, 0, 1, 1));
    ColorSetterUtil::SetColorSetter_Graphics(own, ColorSetter::State::Custom3);
    EXPECT_EQ(label->color(), Color::red);
    // This call and the next two have no expectation of their own: a null widget, a widget without
    // a setter and a null object must simply return.
    ColorSetterUtil::SetColorSetter(static_cast<Engine::Graphic*>(nullptr), ColorSetter::State::Custom2);
    ColorSetterUtil::SetColorSetter(image, ColorSetter::State::Custom2);   // no setter there
    ColorSetter::SetColor(static_cast<Engine::GameObject*>(nullptr), ColorSetter::State::Normal);

    EXPECT_EQ(setter->FindUnit(ColorSetter::State::Custom3)->target(), label->gameObject());
    EXPECT_TRUE(setter->FindUnits(ColorSetter::State::Custom9).empty());
    // The unit was built with its own colour, so the flag read below was false until this call set
    // it.
    setter->SetRegistedColorAll(true);
    EXPECT_TRUE(setter->FindUnit(ColorSetter::State::Custom3)->isRegisterColor());
}

}  // namespace

namespace {

// A toggle with a coloured label over its whole face, as the tabs and drop-down items have:
// the press lands on the label, whose setter follows it.
class ChildSetterTest : public ThemeFixture {
protected:
    // A simulated touch needs the whole chain: a canvas with a raycaster to find the label, and an
    // event system with an input module to deliver the press.
    void SetUp() override {
        ThemeFixture::SetUp();
        Engine::GameObject* canvas = MakeUIObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject* events = MakeObject("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        Engine::GameObject* face = MakeUIObject("Tab", canvas);
        face->AddComponent<Engine::Image>();
        toggle = face->AddComponent<Engine::Toggle>();
        Engine::GameObject* text = MakeUIObject("Label", face);
        label = text->AddComponent<Engine::Text>();
        // Kept inactive while the setter is added and filled, so that enabling finds the unit in
        // place.
        text->SetActive(false);
        auto* setter = text->AddComponent<ColorSetter>();
        ColorSetter::ColorUnit pressed;
        pressed.mTarget = text;
        pressed.mState = ColorSetter::State::Press;
        pressed.mColor = Color::red;
        setter->mList = {pressed};
        setter->mIsInteractable = true;
        text->SetActive(true);
        // One frame lets the new objects start up before a test touches them.
        Engine::Application::RunFrame();
    }

    Engine::Toggle* toggle = nullptr;
    Engine::Text* label = nullptr;
};

// One press must have two effects: the setter on the label colours it, and the toggle on the
// parent still becomes pressed. A setter that kept the press to itself would colour the label but
// leave the tab dead.
TEST_F(ChildSetterTest, APressOnTheLabelReachesTheToggleAndColoursTheLabel) {
    LoadBasicTheme();
    const auto hit = Engine::UIAutomation::HitAt(toggle->gameObject());
    ASSERT_TRUE(hit);
    // Guards the premise of the test: if the touch landed on the tab's own image, the rest would
    // say nothing about a press that begins on the label.
    ASSERT_EQ(hit->onTop, "Canvas/Tab/Label");
    Engine::Input::BeginTouch(1, hit->centre);
    // The touch is held across this frame, because the pressed state and its colour exist only
    // between the beginning and the end of the touch.
    Engine::Application::RunFrame();
    EXPECT_EQ(toggle->currentSelectionState(), Engine::Selectable::SelectionState::Pressed);
    EXPECT_EQ(label->color(), Color::red);
    Engine::Input::EndTouch(1);
    // The release is handled in this frame and completes the click, which turns the toggle on.
    Engine::Application::RunFrame();
    EXPECT_TRUE(toggle->isOn());
    // A second complete press turns it off again, so a press flips the toggle once and not twice.
    EXPECT_TRUE(Engine::UIAutomation::Press(toggle->gameObject()));
    EXPECT_FALSE(toggle->isOn());
}

}  // namespace

}  // namespace ColorThemeTestLocal
