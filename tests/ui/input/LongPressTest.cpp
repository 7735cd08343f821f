/*
 * Checks several small input widgets: a slider panel, a button and a trigger that recognise a long
 * press, and a two-sided selection frame with the panel around it. Holds are simulated touches,
 * their length being the virtual time run between the begin and the end of the touch. Holds of
 * 1.05 s count as long presses, those of 0.7 s and less do not. The selection frame is pressed
 * through UIAutomation, and its current side is read from a colour and from the order of its
 * children.
 */
#include "InputFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "ui/input/ButtonEx.h"
#include "ui/input/LongPressEventTrigger.h"
#include "ui/input/SelectButtonFrameRC.h"
#include "ui/input/SelectButtonFrameUI.h"
#include "ui/input/SliderUI.h"
#include "ui/toolkit/ColorSetter.h"

#include <vector>

namespace LongPressTestLocal {

using namespace Engine;

namespace {

using LongPressTest = InputTest::InputFixture;

// How the press ends: lifted over the object, or after sliding off it.
enum class Ending { Lift, SlideOff };

}  // namespace

TEST_F(LongPressTest, SliderPanelKeepsTheRangeAndValueItWasGiven) {
    GameObject* go = Panel("Slider", 0, 0, 400, 40)->gameObject();
    auto* slider = go->AddComponent<Slider>();
    auto* panel = go->AddComponent<SliderUI>();
    panel->slider = slider;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
    panel->SetValue(5, 0, 10);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_FLOAT_EQ(slider->minValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider->maxValue(), 10.0f);
    EXPECT_FLOAT_EQ(panel->max(), 10.0f);
    // One event only, although range and value were both set: the listener hears the final 5 and
    // nothing in between.
    EXPECT_EQ(seen, (std::vector<float>{5.0f}));
    // The panel keeps what it was told; the slider clamps.
    panel->SetValue(12.0f);
    EXPECT_FLOAT_EQ(panel->value(), 12.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);

    Engine::LogCapture log;
    // A second panel on the same object, with no slider assigned. It must log an error that ends
    // with the object's name instead of using the null pointer.
    go->AddComponent<SliderUI>()->SetValue(1, 0, 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "slider is null : Slider"));
}

TEST_F(LongPressTest, ButtonExTellsALongPressFromAClick) {
    struct Case {
        const char* what;
        std::vector<double> holds;  // one press per entry, held that long
        Ending ending;
        int longPresses;
        int clicks;
    };
    // Frames last 0.05 s, so 1.05 s is one frame more than a second. Two holds of 0.7 s add up to
    // 1.4 s and would give a long press if the time were carried over from one press to the next.
    // A press that became a long press gives no click.
    const Case cases[] = {
        {"held 1 s", {1.05}, Ending::Lift, 1, 0},
        {"held 0.5 s", {0.5}, Ending::Lift, 0, 1},
        {"slid off before the time", {0.5}, Ending::SlideOff, 0, 0},
        {"each press starts over", {0.7, 0.7}, Ending::Lift, 0, 2},
        {"a long press after a click", {0.5, 1.05}, Ending::Lift, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = Panel("Hold", 100, 100, 200, 100)->gameObject();
        auto* button = go->AddComponent<ButtonEx>();
        int longPresses = 0;
        int clicks = 0;
        button->onLongPress().AddListener([&longPresses] { ++longPresses; });
        button->onClick.AddListener([&clicks] { ++clicks; });
        Frame();
        for (double hold : c.holds) {
            // The panel covers x 100 to 300 and y 100 to 200, so this is its middle; (700, 900)
            // below is well outside.
            Input::BeginTouch(0, {200, 150});
            Application::RunFor(hold);
            if (c.ending == Ending::SlideOff) {
                Input::MoveTouch(0, {700, 900});
                // The button has to see the pointer leave before the touch ends, or the two would
                // fall into one frame.
                Frame();
            }
            Input::EndTouch(0);
            Frame();
            // Nothing late comes after the press has ended.
            Application::RunFor(1.5);
        }
        EXPECT_EQ(longPresses, c.longPresses);
        EXPECT_EQ(clicks, c.clicks);
        // The listeners hold references to this round's counters, so the button has to go before
        // they do.
        Object::DestroyImmediate(go);
    }
}

TEST_F(LongPressTest, TriggerStaysLongPressedUntilThePointerGoesUp) {
    GameObject* go = Panel("Card", 100, 100, 200, 100)->gameObject();
    auto* trigger = go->AddComponent<LongPressEventTrigger>();
    int raised = 0;
    trigger->onLongPress().AddListener([&raised] { ++raised; });
    Frame();

    Input::BeginTouch(0, {200, 150});
    Application::RunFor(1.05);
    EXPECT_TRUE(trigger->isLongPress());
    // Holding on for another second keeps the state but must not raise the event again: the count
    // stays 1.
    Application::RunFor(1.0);
    EXPECT_TRUE(trigger->isLongPress());
    EXPECT_EQ(raised, 1);
    Input::EndTouch(0);
    Frame();
    EXPECT_FALSE(trigger->isLongPress());

    // Leaving before the time cancels it.
    Input::BeginTouch(1, {200, 150});
    Application::RunFor(0.5);
    Input::MoveTouch(1, {700, 900});
    // Together with the first half second the touch has been down for 1.5 s, but it left the card
    // before the time was up, so nothing is raised.
    Application::RunFor(1.0);
    EXPECT_FALSE(trigger->isLongPress());
    EXPECT_EQ(raised, 1);
}

TEST_F(LongPressTest, SelectionFrameSwitchesSidesOnEachClick) {
    GameObject* frameGo = Panel("Frame", 100, 100, 400, 100)->gameObject();
    Image* left = Panel("LBG", 0, 0, 200, 100, frameGo)->GetComponent<Image>();
    Image* right = Panel("RBG", 200, 0, 200, 100, frameGo)->GetComponent<Image>();
    auto* button = frameGo->AddComponent<Button>();
    auto* setter = frameGo->AddComponent<ColorSetter>();
    // Only the left image gets colours, red for Custom0 and blue for Custom1. Its colour alone
    // then tells the side: red for left, blue for right.
    for (auto [state, colour] : {std::pair{ColorSetter::State::Custom0, Color::red}, {ColorSetter::State::Custom1, Color::blue}}) {
        ColorSetter::ColorUnit unit;
        unit.mTarget = Ref<GameObject>(left->gameObject());
        unit.mState = state;
        unit.mColor = colour;
        setter->mList.push_back(unit);
    }
    auto* frame = frameGo->AddComponent<SelectButtonFrameRC>();
    frame->image_LBG = left;
    frame->image_RBG = right;
    std::vector<bool> earlier;
    // SetListener below replaces this listener, so its list has to stay empty through both clicks.
    frame->onButtonAction().Add([&earlier](bool r) { earlier.push_back(r); });
    frame->Init();
    std::vector<bool> sides;
    frame->onButtonAction().SetListener([&sides](bool r) { sides.push_back(r); });
    button->onClick.AddListener([frame] { frame->OnClickButton(); });
    // Starts on the left without telling the listener: the sides collected later hold just the two
    // clicks.
    frame->SetStartState(false);
    Frame();

    EXPECT_EQ(left->color(), Color::red);
    ASSERT_TRUE(UIAutomation::Press(frameGo));
    EXPECT_EQ(left->color(), Color::blue);
    // The frame has two children at this point, so index 1 is the last one, which is drawn over
    // the other. The chosen side is moved there.
    EXPECT_EQ(frameGo->transform()->GetChild(1), right->transform());
    ASSERT_TRUE(UIAutomation::Press(frameGo));
    EXPECT_EQ(left->color(), Color::red);
    EXPECT_EQ(frameGo->transform()->GetChild(1), left->transform());
    EXPECT_EQ(sides, (std::vector<bool>{true, false}));
    EXPECT_TRUE(earlier.empty());

    // The panel around it names the sides and starts it on one.
    frame->text_LName = MakeUIObject("LName", frameGo)->AddComponent<Engine::Text>();
    frame->text_RName = MakeUIObject("RName", frameGo)->AddComponent<Engine::Text>();
    auto* panel = MakeUIObject("Select")->AddComponent<SelectButtonFrameUI>();
    // Called before the panel has a frame, which it has to put up with; the same call is repeated
    // once frameRC is set.
    panel->Apply("Home", "Away", true);
    panel->frameRC = frame;
    panel->Apply("Home", "Away", true);
    EXPECT_EQ(frame->text_LName->text(), "Home");
    EXPECT_EQ(frame->text_RName->text(), "Away");
    EXPECT_TRUE(frame->isRight);
    EXPECT_EQ(left->color(), Color::blue);
}

}  // namespace LongPressTestLocal
