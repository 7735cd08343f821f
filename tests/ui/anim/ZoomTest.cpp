/*
 * Drives UIZoomInOut with simulated fingers, the wheel and direct calls, then checks the zoom,
 * scale and pivot that result. Apart from the static clamp test, the tests share the scene from
 * SetUp, where the zoom starts at 1 and its default bounds are 1 and 3. A pinch goes through
 * Pinch, Spread and Lift in that order, and each of these sets the touches and then runs a frame,
 * so the caller can check straight after it. Calls such as SetZoom need a Frame() of their own
 * before the scale follows.
 */
#include "ui/anim/UIZoomInOut.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ZoomTestLocal {

using namespace Engine;

namespace {

// A 400 x 400 scroll view in the middle of an 800 x 600 overlay canvas, holding a 200 x 200
// content at the view's centre.
class ZoomTest : public UiTest::UiFixture {
protected:
    // The view object stays inactive until its content is assigned and the zoom component
    // attached, so both components first go active on a complete view. The closing Frame() lets
    // that start-up happen before a test sends input.
    void SetUp() override {
        UiFixture::SetUp();
        auto* canvasRect = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        canvasRect->gameObject()->AddComponent<Canvas>();
        canvasRect->gameObject()->AddComponent<GraphicRaycaster>();
        GameObject* events = GameObject::Create("EventSystem");
        events->AddComponent<EventSystem>();
        events->AddComponent<StandaloneInputModule>();
        GameObject* viewGo = GameObject::Create("View");
        viewGo->SetActive(false);
        auto* viewRect = viewGo->AddComponent<RectTransform>();
        viewRect->SetParent(canvasRect, false);
        viewRect->SetSizeDelta({400, 400});
        view = viewGo->AddComponent<ScrollRect>();
        content = GameObject::Create("Content")->AddComponent<RectTransform>();
        content->SetParent(viewRect, false);
        content->SetSizeDelta({200, 200});
        content->gameObject()->AddComponent<Image>();
        view->SetContent(content);
        view->SetMovementType(ScrollRect::MovementType::Unrestricted);
        zoom = viewGo->AddComponent<UIZoomInOut>();
        viewGo->SetActive(true);
        Frame();
    }
    float Scale() const { return content->localScale().x; }

    // Two fingers down at centre -/+ half the distance along x; one frame.
    static void Pinch(Vector2 centre, float distance) {
        // A distance of 100 around x = 400 puts the fingers at 350 and 450; a distance of 0 puts
        // both on the same point.
        Input::BeginTouch(0, centre - Vector2(distance / 2, 0));
        Input::BeginTouch(1, centre + Vector2(distance / 2, 0));
        Frame();
    }
    static void Spread(Vector2 centre, float distance) {
        // Touches 0 and 1 must already be down from Pinch. The distance is the whole new gap, not
        // an amount added to the old one.
        Input::MoveTouch(0, centre - Vector2(distance / 2, 0));
        Input::MoveTouch(1, centre + Vector2(distance / 2, 0));
        Frame();
    }
    static void Lift() {
        Input::EndTouch(0);
        Input::EndTouch(1);
        Frame();
    }

    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
    UIZoomInOut* zoom = nullptr;
};

}  // namespace

TEST(ZoomElastic, ElasticClampSaturatesBeyondEachBound) {
    struct Case {
        float value, result;
    };
    // The arguments are value, lower bound, upper bound, limit and factor. Past a bound the excess
    // times the factor goes through a sine scaled by the limit: 4 is 1 past 3, giving 3 + 2
    // sin(0.1). For 100 the angle would be 9.7, beyond a quarter turn, so the result holds at 3 +
    // 2 = 5 instead of swinging back. Below the lower bound the same happens downwards, to 1 - 2 =
    // -1.
    const Case cases[] = {{2.0f, 2.0f},
                          {4.0f, 3.0f + 2.0f * std::sin(0.1f)},
                          {18.0f, 3.0f + 2.0f * std::sin(1.5f)},
                          {100.0f, 5.0f},
                          {0.5f, 1.0f + 2.0f * std::sin(-0.05f)},
                          {-50.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_NEAR(UIZoomInOut::ElasticClamp(c.value, 1.0f, 3.0f, 2.0f, 0.1f), c.result, 1e-5f);
    }
    // A literal result guards against the table's own formula being wrong in the same way as the
    // code.
    EXPECT_NEAR(UIZoomInOut::ElasticClamp(4.0f, 1.0f, 3.0f, 2.0f, 0.1f), 3.1997f, 1e-4f);
}

TEST_F(ZoomTest, ClampedPinchStopsAtTheLargestZoom) {
    zoom->SetZoom(2.0f, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    Frame();  // a frame without fingers takes the base zoom before it applies the target
    Pinch({400, 300}, 100);
    EXPECT_FLOAT_EQ(zoom->currentZoom, 2.0f);  // the base zoom is the one when the fingers landed
    // The zoom is the base times the ratio of distances: 2.0 x 150 / 100 = 3.0, just on the bound.
    // The next two spreads would give 4.0 and 0.5, which are held at 3.0 and 1.0.
    Spread({400, 300}, 150);
    EXPECT_FLOAT_EQ(zoom->currentZoom, 3.0f);
    Spread({400, 300}, 200);
    EXPECT_FLOAT_EQ(zoom->currentZoom, 3.0f);
    Spread({400, 300}, 25);
    EXPECT_FLOAT_EQ(zoom->currentZoom, 1.0f);
    Lift();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ZoomTest, ElasticPinchOvershootsThenSpringsBack) {
    zoom->zoomType = ZoomType::Elastic;
    Pinch({400, 300}, 100);
    // From base 1.0 the ratio 400 / 100 asks for 4.0, one past the bound. The following spread
    // asks for 40, far enough to saturate at 3 + 2.
    Spread({400, 300}, 400);
    EXPECT_NEAR(zoom->currentZoom, 3.0f + 2.0f * std::sin(0.1f), 1e-4f);
    Spread({400, 300}, 4000);
    EXPECT_NEAR(zoom->currentZoom, 5.0f, 1e-4f);  // never past the limit
    Lift();
    std::vector<float> seen;
    // The loop ends when the zoom equals 3.0 exactly, so the spring has to land on the bound and
    // not merely approach it. The limit of 120 frames keeps a spring that never settles from
    // hanging the test; the check after the loop then fails.
    for (int i = 0; i < 120 && zoom->currentZoom != 3.0f; ++i) {
        seen.push_back(zoom->currentZoom);
        Frame();
    }
    EXPECT_EQ(zoom->currentZoom, 3.0f);
    ASSERT_GT(seen.size(), 3u);  // eased, not snapped
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i], seen[i - 1]);
    EXPECT_FLOAT_EQ(Scale(), 3.0f);
}

TEST_F(ZoomTest, APinchZoomsAroundThePointBetweenTheFingers) {
    const Vector2 centre{450, 330};  // 50 right of and 30 above the content's centre
    // Taken while the pivot is still central, so it is the content's centre; after the pinch,
    // position() would follow the moved pivot.
    const Vector3 before = content->position();
    Pinch(centre, 100);
    // 0.5 + 50 / 200 = 0.75 across and 0.5 + 30 / 200 = 0.65 up.
    EXPECT_NEAR(content->pivot().x, 0.75f, 1e-4f);
    EXPECT_NEAR(content->pivot().y, 0.65f, 1e-4f);
    const auto corners = content->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, before.x - 100.0f, 1e-3f);  // the pivot moved, the content did not
    EXPECT_NEAR(corners[0].y, before.y - 100.0f, 1e-3f);
    Spread(centre, 200);
    Vector2 local;
    // Local coordinates are measured from the pivot, so a result of zero means the content doubled
    // in size while the point between the fingers stayed put.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*content, centre, nullptr, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}

TEST_F(ZoomTest, FingersLandingOnOneSpotDoNotBeginAPinch) {
    Pinch({400, 300}, 0);
    // A distance of zero cannot serve as the base of a ratio, so the touch stays marked as initial
    // until the fingers are apart.
    EXPECT_TRUE(zoom->isInitialTouch);
    EXPECT_FLOAT_EQ(zoom->currentZoom, 1.0f);
    Spread({400, 300}, 100);  // the pinch begins here, with this distance as its base
    EXPECT_FALSE(zoom->isInitialTouch);
    EXPECT_FLOAT_EQ(zoom->currentZoom, 1.0f);
    Spread({400, 300}, 200);
    EXPECT_FLOAT_EQ(zoom->currentZoom, 2.0f);
    EXPECT_FALSE(std::isnan(Scale()));
}

TEST_F(ZoomTest, ResetZoomShowsTheStartScaleOnceZoomingRuns) {
    zoom->SetZoom(2.5f, 0.0f);
    Frame();
    content->SetPivot({0.2f, 0.9f});
    zoom->SetIsZoom(false);
    zoom->ResetZoom(1.0f);
    // The pivot returns to the centre at once, while the scale has to wait for a frame with
    // zooming on.
    EXPECT_EQ(content->pivot(), Vector2(0.5f, 0.5f));
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 2.5f);  // waits while zooming is off
    zoom->SetIsZoom(true);
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ZoomTest, ZoomStepsStayInsideTheBoundsButSetZoomNeedNot) {
    // 1 + 5 is held at 3, and the step down, 3 - 5, is held at 1.
    zoom->ZoomIn({0.5f, 0.5f}, 5.0f, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(zoom->currentZoom, 3.0f);
    zoom->ZoomOut({0.5f, 0.5f}, 5.0f, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(zoom->currentZoom, 1.0f);
    zoom->SetZoom(7.0f, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(zoom->currentZoom, 7.0f);
    // The step's point, given in screen fractions, becomes the pivot the content scales about.
    const Vector3 before = content->position();
    zoom->ZoomOut({0.625f, 0.5f}, 1.0f, 0.0f);
    // The point is at x = 500, 100 right of the centre. At scale 7 that is 100 / 7 of the
    // content's own units, divided by its width of 200.
    EXPECT_NEAR(content->pivot().x, 0.5f + 100.0f / 7.0f / 200.0f, 1e-4f);
    // No frame has run since the step, so the content is still 1400 wide, and its left edge lies
    // 700 from the centre as before.
    EXPECT_NEAR(content->GetWorldCorners()[0].x, before.x - 700.0f, 1e-2f);
}

TEST_F(ZoomTest, TheWheelZoomsOnlyOverTheUi) {
    // The content covers x 300 to 500 and y 200 to 400, so this point misses it and the wheel must
    // leave the target alone.
    Input::SetMouse({700, 550, 0});  // off every graphic
    Frame();
    Input::ScrollMouse({0, 1});
    zoom->OnDesktopUpdate();
    EXPECT_EQ(zoom->targetZoom, 1.0f);
    Input::SetMouse({450, 300, 0});
    Frame();
    Input::ScrollMouse({0, 1});
    zoom->OnDesktopUpdate();
    EXPECT_FLOAT_EQ(zoom->targetZoom, 1.5f);  // a notch is a tenth of the axis, times ten times the step
    EXPECT_FLOAT_EQ(zoom->targetSmoothing, 0.1f);
    EXPECT_NEAR(content->pivot().x, 0.75f, 1e-4f);
    // Ten notches would add 5.0 to the 1.5 already targeted; the target is held at the upper
    // bound.
    Input::ScrollMouse({0, 10});
    zoom->OnDesktopUpdate();
    EXPECT_FLOAT_EQ(zoom->targetZoom, 3.0f);
}

}  // namespace ZoomTestLocal
