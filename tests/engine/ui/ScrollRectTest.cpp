#include "UiFixture.h"

#include "engine/loop/Time.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace ScrollRectTestLocal {

using namespace Engine;

namespace {

// A 200 x 300 vertical view at the screen's lower left, with content 1000 high hung from its top.
class ScrollRectTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        MakeEventSystem();
        Canvas* canvas = OverlayCanvas();
        view = Place(Ui("View", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 300});
        view->gameObject()->AddComponent<Image>();
        content = Place(Ui("Content", view), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        Frame();
    }

    float y() const { return content->anchoredPosition().y; }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollRectTest, NormalizedPositionMapsBothWays) {
    struct Case {
        float normalized;
        float contentY;
    };
    // 700 of the 1000 are hidden; 1 is the top.
    const Case cases[] = {{1.0f, 0.0f}, {0.0f, 700.0f}, {0.5f, 350.0f}, {0.25f, 525.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normalized);
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(y(), c.contentY, 1e-3f);
        content->SetAnchoredPosition({0, c.contentY});
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
    }
}

TEST_F(ScrollRectTest, ClampedMovementStopsAtTheEdges) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    struct Case {
        float drag;
        float contentY;
    };
    // The content follows from where the drag started: the first step that passed the
    // 10-pixel threshold does not move it.
    const Case cases[] = {{-100.0f, 0.0f}, {250.0f, 225.0f}, {2000.0f, 700.0f}, {-50.0f, 660.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        Drag({100, 150}, {0, c.drag}, 10);
        EXPECT_NEAR(y(), c.contentY, 1e-3f);
    }
}

TEST_F(ScrollRectTest, ElasticPullRubberBandsAndSpringsBack) {
    scroll->SetInertia(false);
    Input::BeginTouch(0, {100, 150});
    Frame();
    Input::MoveTouch(0, {100, 140});
    Frame();
    Input::MoveTouch(0, {100, 40});
    Frame();
    // 100 past the top shows as (1 - 1 / (100 * 0.55 / 300 + 1)) * 300 of travel.
    const float rubber = (1.0f - 1.0f / (100.0f * 0.55f / 300.0f + 1.0f)) * 300.0f;
    EXPECT_NEAR(y(), -rubber, 1e-3f);
    Input::EndTouch(0);
    std::vector<float> positions;
    for (int i = 0; i < 60; ++i) {
        Frame();
        positions.push_back(y());
    }
    for (size_t i = 1; i < positions.size(); ++i) EXPECT_GE(positions[i], positions[i - 1]) << i;
    // A critically damped spring of time 0.1 s: after 0.1 s, (1 + 2) e^-2 of the stretch is left.
    EXPECT_NEAR(positions[5], -rubber * 3.0f * std::exp(-2.0f), 0.5f);
    EXPECT_NEAR(positions.back(), 0.0f, 0.5f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
}

TEST_F(ScrollRectTest, InertiaDeceleratesByTheRatePerSecond) {
    content->SetSizeDelta({0, 5000});
    Frame();
    scroll->SetVelocity({0, 1000});
    Frame();
    const float start = y();
    for (int i = 1; i < 60; ++i) Frame();
    // After one second the speed is the deceleration rate times the start, and the content has
    // gone the sum of the shrinking steps.
    EXPECT_NEAR(scroll->velocity().y, 135.0f, 1.0f);
    const double r = std::pow(0.135, 1.0 / 60.0);
    const double travelled = 1000.0 / 60.0 * r * (1.0 - 0.135) / (1.0 - r);
    EXPECT_NEAR(y(), travelled, 1.0);
    EXPECT_GT(start, 0.0f);

    // A released fling keeps the content moving; a new press stops it.
    scroll->StopMovement();
    Drag({100, 100}, {0, 200}, 4);
    const float released = y();
    Frame();
    EXPECT_GT(y(), released);
    Input::BeginTouch(0, {100, 100});
    Frame();
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
}

TEST_F(ScrollRectTest, ValueChangedReportsNormalizedPositionWhenContentMoves) {
    std::vector<float> seen;
    scroll->onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p.y); });
    Frame();
    EXPECT_TRUE(seen.empty());
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    content->SetAnchoredPosition({0, 350});
    Frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.5f, 1e-5f);
}

}  // namespace ScrollRectTestLocal
