/*
 * Drives a UIMoveRect with simulated touches and checks how far its content moves. A test changes
 * touches through Input, runs a frame so that the component can take in the new touch count, and
 * then calls the drag handlers through Begin and Drag. The event passed there has no position set
 * on it, so the expected movement has to come from the touches and not from the event.
 */
#include "ui/anim/UIMoveRect.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace MoveRectTestLocal {

using namespace Engine;

namespace {

// A move rect filling an 800 x 600 overlay canvas, with an unrestricted content; drags are
// handed to it directly, as the event system would.
class MoveRectTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* canvasRect = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        canvasRect->gameObject()->AddComponent<Canvas>();
        GameObject* go = GameObject::Create("Move");
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetParent(canvasRect, false);
        rect->SetSizeDelta({800, 600});
        move = go->AddComponent<UIMoveRect>();
        content = GameObject::Create("Content")->AddComponent<RectTransform>();
        content->SetParent(rect, false);
        move->SetContent(content);
        // Unrestricted movement without inertia leaves the content at the plain drag distance,
        // which the exact comparisons below rely on.
        move->SetMovementType(ScrollRect::MovementType::Unrestricted);
        move->SetInertia(false);
        Frame();
    }
    void Begin() {
        PointerEventData e(nullptr);
        move->OnBeginDrag(e);
    }
    void Drag() {
        PointerEventData e(nullptr);
        move->OnDrag(e);
    }

    UIMoveRect* move = nullptr;
    RectTransform* content = nullptr;
};

}  // namespace

TEST_F(MoveRectTest, ASecondFingerHoldsTheDragUntilItLifts) {
    Input::BeginTouch(0, {400, 300});
    Frame();
    EXPECT_EQ(move->initialTouchCount(), 1);
    Begin();
    Input::MoveTouch(0, {450, 300});
    Drag();
    EXPECT_EQ(content->anchoredPosition(), Vector2(50, 0));

    // The second finger lands in the middle of a drag. The count taken at its start stays 1, and
    // while two fingers are down the move of the first to x 480 has no effect.
    Input::BeginTouch(1, {600, 300});
    Frame();
    EXPECT_EQ(move->initialTouchCount(), 1);
    Input::MoveTouch(0, {480, 300});
    Drag();
    EXPECT_EQ(content->anchoredPosition(), Vector2(50, 0));

    Input::EndTouch(1);
    Frame();
    // The drag resumes from its original start, so the movement made while it was held is caught
    // up: 480 - 400 = 80, not 50.
    Drag();
    EXPECT_EQ(content->anchoredPosition(), Vector2(80, 0));

    Input::EndTouch(0);
    Frame();
    Frame();
    EXPECT_EQ(move->initialTouchCount(), 0);
}

TEST_F(MoveRectTest, TwoFingerGesturesDragByTheirAverage) {
    Input::BeginTouch(0, {300, 300});
    Input::BeginTouch(1, {500, 300});
    Input::BeginTouch(2, {700, 100});  // past the maximum count: not averaged
    Frame();
    // The average of the first two fingers is ((300 + 500) / 2, 300). Counting the third would
    // give x 500 instead.
    EXPECT_EQ(move->MultiTouchPosition(), Vector2(400, 300));
    Begin();
    Input::MoveTouch(0, {300, 340});
    Input::MoveTouch(1, {500, 360});
    // The average has gone from (400, 300) to (400, 350), so the content moves up by 50, between
    // the 40 and the 60 of the two fingers.
    Drag();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 50));
}

TEST_F(MoveRectTest, WithoutFingersNothingDrags) {
    Begin();
    Drag();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    // With no touches the average reads as zero instead of dividing by a count of 0.
    EXPECT_EQ(move->MultiTouchPosition(), Vector2(0, 0));
}

}  // namespace MoveRectTestLocal
