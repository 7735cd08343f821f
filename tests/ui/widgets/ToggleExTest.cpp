/*
 * Checks that a ToggleEx brings its caption colour and its linked object in line with its value.
 * The fixture wires one toggle to a ColorSetter with a red and a green unit and to a linked child
 * object, and the tests change the value, then read back the colour and the active flag. One test
 * sets values through ToggleEx itself, the other through its base type Toggle.
 */
#include "tests/ui/toolkit/ThemeFixture.h"

#include "engine/loop/Application.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ColorSetter.h"
#include "ui/widgets/ToggleEx.h"

#include <string>

namespace ToggleExTestLocal {

namespace {

// A toggle whose caption is red while off and green while on, with a linked object.
class ToggleExTest : public UITest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        LoadBasicTheme();
        toggle = MakeUIObject("Toggle")->AddComponent<ToggleEx>();
        caption = MakeUIObject("Caption", toggle->gameObject())->AddComponent<Engine::Text>();
        auto* setter = caption->gameObject()->AddComponent<ColorSetter>();
        for (auto [state, color] : {std::pair{ColorSetter::State::Custom0, Engine::Color(1, 0, 0, 1)},
                                    std::pair{ColorSetter::State::Custom1, Engine::Color(0, 1, 0, 1)}}) {
            ColorSetter::ColorUnit unit;
            unit.mTarget = caption->gameObject();
            unit.mState = state;
            unit.mColor = color;
            setter->mList.push_back(unit);
        }
        toggle->mTextColor = setter;
        linked = MakeUIObject("Linked", toggle->gameObject());
        toggle->mObject = linked;
    }

    // Someone else recolours the caption and flips the linked object.
    void Disturb(bool linkedActive) {
        // White is neither the off nor the on colour, so a look that is not applied again shows up
        // as a mismatch.
        caption->SetColor(Engine::Color::white);
        linked->SetActive(linkedActive);
    }

    ToggleEx* toggle = nullptr;
    Engine::Text* caption = nullptr;
    Engine::GameObject* linked = nullptr;
};

TEST_F(ToggleExTest, SettingTheCurrentValueAppliesItsLookAgain) {
    const Engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    struct Step { bool value; Engine::Color color; };
    // The list repeats both values and changes in both directions, so a repeat has to restore the
    // look just as a change does.
    const Step steps[] = {{false, red}, {false, red}, {true, green}, {true, green}, {false, red}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        // The linked object is put in the opposite state first, so the activeSelf check cannot
        // pass by chance.
        Disturb(!s.value);
        toggle->SetIsOn(s.value);
        EXPECT_EQ(toggle->isOn(), s.value);
        EXPECT_EQ(caption->color(), s.color);
        EXPECT_EQ(linked->activeSelf(), s.value);
        EXPECT_TRUE(toggle->isInit);
    }
}

TEST_F(ToggleExTest, AnUntouchedToggleStartsWithItsOffLookAndThenFollowsItsValue) {
    static_cast<Engine::Toggle*>(toggle)->SetIsOn(true);
    Engine::Application::RunFrame();
    EXPECT_EQ(caption->color(), Engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(linked->activeSelf());
    // The value is already true here, so it goes to false first to make the next call a real
    // change.
    static_cast<Engine::Toggle*>(toggle)->SetIsOn(false);
    static_cast<Engine::Toggle*>(toggle)->SetIsOn(true);  // through the value-changed listener
    EXPECT_EQ(caption->color(), Engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(linked->activeSelf());
}

}  // namespace

}  // namespace ToggleExTestLocal
