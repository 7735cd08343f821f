/*
 * Exercises the toggle, slider, dropdown, input field and button from both sides: through setters
 * called in code and through simulated presses, drags and typing. Each test builds its widget by
 * hand on an overlay canvas, listens to its events and compares the collected reports with the
 * expected sequence. Listeners write into local variables of the test. State often changes at once
 * while fades take time, so some checks run the engine for 0.2 seconds first.
 */
#include "UiFixture.h"

#include "engine/loop/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIAutomation.h"

#include <sstream>

namespace WidgetTestLocal {

using namespace Engine;
using WidgetTest = UiTest::UiFixture;

namespace {

Toggle* MakeToggle(const std::string& name, Transform* parent, float x, ToggleGroup* group, std::vector<std::string>& log) {
    GameObject* go = GameObject::Create(name);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetParent(parent, false);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({50, 50});
    rt->SetAnchoredPosition({x, 0});
    go->AddComponent<Image>();
    auto* toggle = go->AddComponent<Toggle>();
    toggle->SetGroup(group);
    // The name is copied into the listener but the log is held by reference, so the log has to
    // outlive the toggle's use. The listener is added after the toggle has joined the group, so
    // joining leaves no entry.
    toggle->onValueChanged.AddListener([&log, name](bool on) { log.push_back(name + (on ? "=on" : "=off")); });
    return toggle;
}

}  // namespace

TEST_F(WidgetTest, ToggleGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    MakeEventSystem();
    Canvas* canvas = OverlayCanvas();
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    Toggle* a = MakeToggle("A", canvas->transform(), 0, group, log);
    // The toggles are 50 wide, so A covers x from 0 to 50 and B from 100 to 150; the taps at (125,
    // 25) hit the middle of B.
    Toggle* b = MakeToggle("B", canvas->transform(), 100, group, log);
    a->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A=on"}));
    log.clear();

    Tap(0, {125, 25});
    // The group switches the old toggle off before the new one reports, so a listener never hears
    // of two being on.
    EXPECT_EQ(log, (std::vector<std::string>{"A=off", "B=on"}));
    EXPECT_FALSE(a->isOn());
    log.clear();

    // Clicking the one that is on keeps it on and still reports.
    Tap(0, {125, 25});
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"B=on"}));
    log.clear();

    // The same tap that just left B on now turns it off, and the group may end with none on.
    group->SetAllowSwitchOff(true);
    Tap(0, {125, 25});
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"B=off"}));
}

TEST_F(WidgetTest, SliderClampsRoundsAndReportsChangesFromCodeAndDrags) {
    MakeEventSystem();
    Canvas* canvas = OverlayCanvas();
    RectTransform* track = Place(Ui("Slider", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 20});
    track->gameObject()->AddComponent<Image>();
    // The area stretches over the whole track, so positions along the slider are measured over 200
    // pixels.
    RectTransform* area = Place(Ui("Fill Area", track), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* fill = Place(Ui("Fill", area), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    struct Case {
        float set;
        float value;
    };
    const Case cases[] = {{0.25f, 0.25f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) slider->SetValue(c.set);
    // Four sets give three reports: 2 is clamped to 1 and -1 to 0, and setting 0 again changes
    // nothing.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f, 0.0f}));
    seen.clear();

    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    // The fill shows the rounded value as a share of the range, 7 / 10.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.7f);
    // Lowering the maximum pulls the value from 7 to 5 and reports it, without a call to SetValue.
    slider->SetMaxValue(5);
    EXPECT_EQ(seen, (std::vector<float>{7.0f, 5.0f}));
    seen.clear();

    // A press jumps to the point; no drag threshold applies.
    Input::BeginTouch(0, {40, 10});
    Frame();
    // The press is 40 / 200 = 0.2 of the way along, which is 1 in the range 0 to 5.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Input::MoveTouch(0, {123, 10});
    Frame();
    // 123 / 200 * 5 = 3.075, rounded to 3. The release below adds no further report.
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    Input::EndTouch(0);
    Frame();
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 3.0f}));
}

TEST_F(WidgetTest, DropdownOpensAListChoosesAndClosesIt) {
    MakeEventSystem();
    Canvas* canvas = OverlayCanvas();
    RectTransform* box = Place(Ui("Dropdown", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {100, 400}, {160, 30});
    box->gameObject()->AddComponent<Image>();
    auto* caption = Ui("Label", box)->gameObject()->AddComponent<Text>();
    // The template hangs from the box's lower edge by its top, overlapping it by 2, and takes the
    // box's width.
    RectTransform* tmpl = Place(Ui("Template", box), {0, 0}, {1, 0}, {0.5f, 1}, {0, 2}, {0, 150});
    tmpl->gameObject()->AddComponent<Image>();
    RectTransform* content = Place(Ui("Content", tmpl), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 28});
    RectTransform* item = Place(Ui("Item", content), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 20});
    item->gameObject()->AddComponent<Image>();
    // The template needs this toggle and the label below it, which serve as the pattern for each
    // option's row.
    item->gameObject()->AddComponent<Toggle>();
    auto* itemLabel = Place(Ui("Item Label", item), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject()->AddComponent<Text>();
    auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
    dropdown->SetTemplate(tmpl);
    dropdown->SetCaptionText(caption);
    dropdown->SetItemText(itemLabel);
    dropdown->AddOptions(std::vector<std::string>{"Low", "Mid", "High"});
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    Frame();
    EXPECT_EQ(caption->text(), "Low");

    ASSERT_TRUE(UIAutomation::Press(box->gameObject()));
    ASSERT_TRUE(dropdown->IsExpanded());
    GameObject* list = dropdown->dropdownList();
    EXPECT_EQ(list->name(), "Dropdown List");
    // Rows are copies of the template's item, named by index and option text, so the third option
    // is "Item 2: High".
    GameObject* high = GameObject::Find("Dropdown List/Content/Item 2: High");
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(UIAutomation::ReadText(high), "High");
    EXPECT_NE(GameObject::Find("Canvas/Blocker"), nullptr);

    ASSERT_TRUE(UIAutomation::Press(high));
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "High");
    // The blocker goes at once, while the list is still fading, so the rest of the screen can be
    // pressed again straight away.
    EXPECT_EQ(GameObject::Find("Canvas/Blocker"), nullptr);
    // The list fades for 0.15 s of real time, then goes.
    Ref<GameObject> listRef(list);
    // The reference turns false once the object is destroyed; the plain pointer cannot tell and
    // must not be used after that.
    EXPECT_TRUE(listRef);
    Application::RunFor(0.2);
    EXPECT_FALSE(listRef);
    EXPECT_FALSE(dropdown->IsExpanded());

    // Pressing beside an open list hits the blocker, which closes it without a change.
    ASSERT_TRUE(UIAutomation::Press(box->gameObject()));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The box spans x from 100 to 260, and the list hangs below it at that width, so x = 700 is
    // clear of both.
    Tap(0, {700, 100});
    Application::RunFor(0.2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST_F(WidgetTest, InputFieldValidatesLimitsAndEndsEditing) {
    MakeEventSystem();
    Canvas* canvas = OverlayCanvas();
    RectTransform* box = Place(Ui("Input", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 40});
    box->gameObject()->AddComponent<Image>();
    auto* label = Ui("Text", box)->gameObject()->AddComponent<Text>();
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->SetTextComponent(label);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        // What the field holds; the label shows the same except for a password, which appears as
        // asterisks.
        const char* text;
        const char* shown;
    };
    // The limit counts characters, not bytes: seven Korean syllables, each several bytes long, are
    // cut to five. A limit of 0 means none. Integers lose letters, dots and a later minus,
    // decimals lose a second dot, and names get capitals and single spaces, but no capital after
    // the apostrophe.
    const Case cases[] = {
        {InputField::ContentType::Standard, 5, "홈런타자입니다", "홈런타자입", "홈런타자입"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3.4-", "-1234", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "1.2.5", "1.25", "1.25"},
        {InputField::ContentType::Name, 0, "kim  min's", "Kim Min's", "Kim Min's"},
        {InputField::ContentType::Password, 0, "abc", "abc", "***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetText("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        // Cleared after the field is set up, so that only what the typing causes is counted.
        changes.clear();
        ends.clear();
        ASSERT_TRUE(UIAutomation::Type(box->gameObject(), c.typed, true));
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(label->text(), c.shown);
        // Ending the edit reports once, with the text as validated rather than as typed.
        EXPECT_EQ(ends, (std::vector<std::string>{c.text}));
        EXPECT_FALSE(field->isFocused());
    }

    // Escape puts the text back; losing the selection ends the edit too.
    field->SetContentType(InputField::ContentType::Standard);
    field->SetText("keep");
    ends.clear();
    UIAutomation::Press(box->gameObject());
    field->TypeText("!!");
    // Cancelling also ends the edit, so it reports the restored "keep", the first of the two
    // entries expected below.
    field->Cancel();
    EXPECT_EQ(field->text(), "keep");
    UIAutomation::Press(box->gameObject());
    field->TypeText("er");
    // The tap lands on empty screen outside the 200 x 40 field, which takes the selection away and
    // keeps what was typed.
    Tap(0, {600, 500});
    EXPECT_EQ(field->text(), "keeper");
    EXPECT_EQ(ends, (std::vector<std::string>{"keep", "keeper"}));
}

namespace {

// A button whose press a long-press handler clears, as the program's long-touch button does.
class ClearableButton : public Button {
public:
    using Button::InstantClearState;
};

}  // namespace

// A press cleared before its release leaves the button in its normal state: the next look it
// takes (here from a new colour block) is the normal one, not the press's.
TEST_F(WidgetTest, AButtonClearedWhilePressedIsNormalAgain) {
    MakeEventSystem();
    Canvas* canvas = OverlayCanvas();
    Image* image = Box("Button", canvas->transform(), 0, 0, 100, 40);
    // The derived button exists to make the inherited clearing method callable from the test.
    auto* button = image->gameObject()->AddComponent<ClearableButton>();
    Input::BeginTouch(0, {50, 20});
    Frame();
    ASSERT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    button->InstantClearState();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
    ColorBlock colors = button->colors();
    // A grey unlike the default makes sure that the colour checked below comes from this block.
    // The finger is still down at this point.
    colors.normalColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    button->SetColors(colors);
    // The tint fades to its new colour, so time has to pass before it is compared.
    Application::RunFor(0.2);
    EXPECT_EQ(image->canvasRendererColor(), colors.normalColor);
    Input::EndTouch(0);
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(WidgetTest, ButtonTintsByStateAndCanvasGroupsDisableIt) {
    MakeEventSystem();
    Canvas* canvas = OverlayCanvas();
    Image* image = Box("Button", canvas->transform(), 0, 0, 100, 40);
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The normal tint is already there before any frame has run.
    EXPECT_EQ(image->canvasRendererColor(), button->colors().normalColor);

    Input::BeginTouch(0, {50, 20});
    Frame();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    // The state changed within the frame of the press, but the colour only follows over the fade.
    Application::RunFor(0.2);
    EXPECT_EQ(image->canvasRendererColor(), button->colors().pressedColor);
    Input::EndTouch(0);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);

    // The group sits on the canvas, above the button, and disables it without a change to the
    // button itself. IsInteractable answers at once, with no frame in between.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    Application::RunFor(0.2);
    EXPECT_EQ(image->canvasRendererColor(), button->colors().disabledColor);
    Tap(0, {50, 20});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    // Once the group allows it again, the very next tap counts; no wait for the colour to fade
    // back is needed.
    Tap(0, {50, 20});
    EXPECT_EQ(clicks, 2);
}

}  // namespace WidgetTestLocal
