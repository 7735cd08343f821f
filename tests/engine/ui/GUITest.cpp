/*
 * Runs small immediate-mode drawing lambdas through GUI::RunPass and checks the list of controls
 * that comes back, then does the same for line drawing through Gizmos. Colours and queued presses
 * are static state, so a test sets a press first, runs the pass that consumes it, and then reads
 * the result. DrawTwoButtons is the shared scene for the press cases.
 */
#include "engine/render/Gizmos.h"
#include "engine/ui/GUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GUITestLocal {

namespace {

using Engine::Color;
using Engine::GUI;
using Engine::Rect;

// The GUI keeps its state in statics, so it is reset on both sides of a test; otherwise a leftover
// press or colour would show up in the next one.
class ImmediateGUI : public ::testing::Test {
protected:
    void SetUp() override { GUI::Reset(); }
    void TearDown() override { GUI::Reset(); }
};

// Two buttons and a label; answers which buttons reported a press.
std::vector<std::string> DrawTwoButtons() {
    std::vector<std::string> pressed;
    // The label is recorded first, which puts "One" at index 1 and "Two" at index 2 of the pass.
    GUI::Label(Rect(0, 0, 100, 20), "title");
    if (GUI::Button(Rect(0, 30, 100, 40), "One")) pressed.push_back("One");
    if (GUI::Button(Rect(0, 80, 100, 40), "Two")) pressed.push_back("Two");
    return pressed;
}

TEST_F(ImmediateGUI, RecordsControlsInDrawOrderWithTheirState) {
    const auto& pass = GUI::RunPass([] {
        GUI::backgroundColor = Color::black;
        Engine::GUIStyle big(GUI::skin().label);
        big.fontSize = 35;
        GUI::Label(Rect(1, 2, 3, 4), "big", big);
        GUI::contentColor = Color::red;
        GUI::Button(Rect(5, 6, 7, 8), "go");
    });
    ASSERT_EQ(pass.size(), 2u);
    EXPECT_EQ(pass[0].kind, Engine::GUIControlKind::Label);
    EXPECT_EQ(pass[0].style.fontSize, 35);
    EXPECT_EQ(pass[0].backgroundColor, Color::black);
    // The label was drawn before contentColor turned red, so it keeps white: a control records the
    // colours in force at its own call.
    EXPECT_EQ(pass[0].contentColor, Color::white);
    EXPECT_EQ(pass[1].text, "go");
    EXPECT_EQ(pass[1].style.name, "button");
    EXPECT_EQ(pass[1].contentColor, Color::red);
    EXPECT_EQ(GUI::skin().label.fontSize, 0) << "a copy changes only itself";
    // The next pass starts white again.
    GUI::RunPass([] { GUI::Label(Rect(), "x"); });
    EXPECT_EQ(GUI::lastPass().at(0).backgroundColor, Color::white);
}

TEST_F(ImmediateGUI, APressReachesTheFirstMatchingButtonOfTheNextPassOnly) {
    std::vector<std::string> pressed;
    GUI::PressButton("Two");
    GUI::RunPass([&] { pressed = DrawTwoButtons(); });
    EXPECT_EQ(pressed, (std::vector<std::string>{"Two"}));
    EXPECT_TRUE(GUI::lastPass().at(2).pressed);
    // No new press is queued here, so an empty answer shows that the earlier one was used up.
    GUI::RunPass([&] { pressed = DrawTwoButtons(); });
    EXPECT_TRUE(pressed.empty());

    // The point (50, 40) lies in "One", which spans y 30 to 70; "Two" starts at y 80.
    GUI::PressAt({50, 40});
    GUI::RunPass([&] { pressed = DrawTwoButtons(); });
    EXPECT_EQ(pressed, (std::vector<std::string>{"One"}));

    GUI::PressButton("title");  // a label takes no press
    GUI::RunPass([&] { pressed = DrawTwoButtons(); });
    EXPECT_TRUE(pressed.empty());
}

TEST(Gizmos, RecordsLinesWithTheColourOfTheirTime) {
    const auto& lines = Engine::Gizmos::RunPass([] {
        Engine::Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
        Engine::Gizmos::color = Color::yellow;
        Engine::Gizmos::DrawLine({1, 0, 0}, {1, 1, 0});
    });
    // The first line was drawn before the colour changed, so it carries the white that a pass
    // starts with.
    EXPECT_EQ(lines, (std::vector<Engine::GizmoLine>{{{0, 0, 0}, {1, 0, 0}, Color::white},
                                                      {{1, 0, 0}, {1, 1, 0}, Color::yellow}}));
}

}  // namespace

}  // namespace GUITestLocal
