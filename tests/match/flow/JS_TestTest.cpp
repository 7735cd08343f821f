/*
 * Tests an on-screen joystick: the sum behind its reading, the rule for when it is shown, and a
 * whole press, drag and release. The first two are static functions and are fed plain values. The
 * last test builds a small object tree by hand and calls the pointer handlers in the order a real
 * touch would.
 */
#include "match/flow/JS_Test.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace JS_TestTestLocal {

namespace {

using Engine::Vector2;
using Match::GameStateType;
using Match::JS_Test;

// The radius is half the width, so a drag of 50 on a width of 200 reads 50 / 100 = 0.5. A drag of
// (300, 400) is 500 long, five times the radius, and is scaled back to length 1, giving (0.6, 0.8)
// with its direction kept.
TEST(Joystick, ReadingIsTheDragOverTheRadiusCappedAtOne) {
    struct Case {
        Vector2 d;
        float width;
        Vector2 input;
    };
    const Case cases[] = {
        {{50, 0}, 200, {0.5f, 0}},     {{0, -100}, 200, {0, -1}},  {{300, 400}, 200, {0.6f, 0.8f}},
        {{30, 40}, 0, {0, 0}},         // a background without width reads zero, not a division by zero
        {{30, 40}, -10, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d.x) + "," + std::to_string(c.d.y) + " w" + std::to_string(c.width));
        const Vector2 v = JS_Test::Input(c.d, c.width);
        EXPECT_NEAR(v.x, c.input.x, 1e-5f);
        EXPECT_NEAR(v.y, c.input.y, 1e-5f);
    }
}

// Auto tracking swaps the sides at Ready2Hit: it hides the stick from a batting user and shows it
// to a fielding one. During Throw, ball four or auto tracking hides it, and by Hit it is gone.
TEST(Joystick, VisibleToTheBattingUserWhileThePitchComes) {
    struct Case {
        GameStateType state;
        bool userBats, userFields, autoTracking, ballFour;
        bool visible;
    };
    const Case cases[] = {
        {GameStateType::Ready2Hit, true, false, false, false, true},
        {GameStateType::Ready2Hit, true, false, true, false, false},
        {GameStateType::Ready2Hit, false, true, true, false, true},
        {GameStateType::ThrowWait, false, true, false, false, false},
        {GameStateType::ThrowStart, true, false, false, false, true},
        {GameStateType::Throw, true, false, false, true, false},
        {GameStateType::Throw, true, false, true, false, false},
        {GameStateType::Hit, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.state));
        EXPECT_EQ(JS_Test::IsVisible(c.state, c.userBats, c.userFields, c.autoTracking, c.ballFour), c.visible);
    }
}

TEST(Joystick, DragMovesTheHandleAndReleaseCentresIt) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    Engine::GameObject* root = Engine::GameObject::Create("Stick");
    root->AddComponent<Engine::RectTransform>();
    auto* stick = root->AddComponent<JS_Test>();
    Engine::GameObject* bg = Engine::GameObject::Create("Background");
    auto* bgRect = bg->AddComponent<Engine::RectTransform>();
    bgRect->SetSizeDelta({200, 200});
    Engine::GameObject* knob = Engine::GameObject::Create("Handle");
    auto* knobRect = knob->AddComponent<Engine::RectTransform>();
    // The handle is a child of the background, so its anchored position is measured within the
    // background and zero means centred.
    knob->transform()->SetParent(bg->transform(), false);
    stick->background = bgRect;
    stick->handle = knobRect;
    stick->handleLimit = 0.5f;

    Engine::PointerEventData e(nullptr);
    // The press position becomes the centre, and later drags are measured from there. Moving to x
    // = 700 is a drag of 300 on a radius of 100, which is capped at 1.
    e.position = {400, 300};
    stick->OnPointerDown(e);
    EXPECT_EQ(stick->joystickCenter, (Vector2{400, 300}));
    e.position = {700, 300};
    stick->OnDrag(e);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 1.0f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.0f);
    EXPECT_EQ(knobRect->anchoredPosition(), (Vector2{50, 0}));  // 1 * 100 * 0.5
    stick->OnPointerUp(e);
    EXPECT_EQ(stick->inputVector, Vector2::zero);
    EXPECT_EQ(knobRect->anchoredPosition(), Vector2::zero);
    // Releasing resets the reading and the handle but does not hide the background.
    EXPECT_TRUE(bg->activeSelf());
    Engine::Application::Reset();
}

}  // namespace

}  // namespace JS_TestTestLocal
