/*
 * Checks how a rectangle's place follows from its anchors, pivot, anchored position and size, and
 * how it answers changes to its offsets, parent and scale. The tests build small trees with the
 * fixture's Ui and Place and compare the results with hand-worked numbers. rect() is measured from
 * the object's own pivot, localPosition() from the parent's pivot. Results are read straight after
 * the setters, with no frame run in between.
 */
#include "UiFixture.h"

#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <sstream>

namespace RectTransformTestLocal {

using namespace Engine;
using RectTransformTest = UiTest::UiFixture;

namespace {

std::string Show(const Rect& r) {
    std::ostringstream s;
    s << r.x << "," << r.y << "," << r.width << "," << r.height;
    return s.str();
}

// The tolerance is absolute, and a failing component prints the whole actual rectangle, so that a
// wrong size can be told from a wrong pivot.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << Show(actual);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << Show(actual);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << Show(actual);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << Show(actual);
}

void ExpectVec(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST_F(RectTransformTest, PlacesRectsByAnchorsAndPivot) {
    // A 400 x 300 parent with a centred pivot: its rectangle runs from (-200, -150).
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;
        Vector2 local;
    };
    // For "partial stretch", the anchors span x from -100 to 100 and y from -150 to 0 in the
    // parent, 200 x 150. Adding sizeDelta gives 210 x 160, and pivot (0, 1) puts the rectangle at
    // (0, -160). The pivot's reference point is the span's top-left corner (-100, 0), so the
    // anchored (5, 0) lands on local (-95, 0).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -130}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -145, 380, 290}, {0, 0}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 40}, {-200, -40, 400, 40}, {0, 145}},
        {"bottom-right, right pivot", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 60}, {-50, 0, 50, 60}, {190, -140}},
        {"partial stretch, top-left pivot", {0.25f, 0}, {0.75f, 0.5f}, {0, 1}, {5, 0}, {10, 10}, {0, -160, 210, 160}, {-95, 0}},
    };
    RectTransform* parent = Place(Ui("Parent"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* child = Place(Ui("Child", parent), c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
        ExpectRect(child->rect(), c.rect);
        ExpectVec({child->localPosition().x, child->localPosition().y}, c.local);
        ExpectVec(child->anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsMatchSizeAndPosition) {
    RectTransform* parent = Place(Ui("Parent"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    RectTransform* child = Place(Ui("Child", parent), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10});
    ExpectVec(child->offsetMin(), {10, 5});
    ExpectVec(child->offsetMax(), {-10, -5});
    // Moving the lower-left offset leaves the upper-right one alone, so both size and anchored
    // position change: the width becomes 400 - 30 - 10 = 360 and the height 300 - 40 - 5 = 255.
    child->SetOffsetMin({30, 40});
    ExpectRect(child->rect(), {-180, -127.5f, 360, 255});
    ExpectVec(child->offsetMax(), {-10, -5});

    struct Case {
        RectTransform::Edge edge;
        Rect rect;
        Vector2 anchored;
    };
    // Inset 10 and size 50 from each edge, with the default centred pivot.
    const Case cases[] = {
        {RectTransform::Edge::Left, {-25, -127.5f, 50, 255}, {35, 17.5f}},
        {RectTransform::Edge::Right, {-25, -127.5f, 50, 255}, {-35, 17.5f}},
        {RectTransform::Edge::Top, {-180, -25, 360, 50}, {10, -35}},
        {RectTransform::Edge::Bottom, {-180, -25, 360, 50}, {10, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        // The inset call re-anchors its axis, so each row needs a fresh child.
        RectTransform* r = Place(Ui("Edge", parent), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        r->SetOffsetMin({30, 40});
        r->SetOffsetMax({-10, -5});
        // Only the axis of the edge changes. For Left, the centred pivot lies 10 + 50 / 2 = 35
        // from the parent's left edge, while y keeps its stretched height of 255 and its anchored
        // (40 - 5) / 2 = 17.5.
        r->SetInsetAndSizeFromParentEdge(c.edge, 10, 50);
        ExpectRect(r->rect(), c.rect);
        ExpectVec(r->anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, ChildrenFollowParentResizeAtOnce) {
    RectTransform* parent = Place(Ui("Parent"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    RectTransform* stretched = Place(Ui("Stretched", parent), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    RectTransform* corner = Place(Ui("Corner", stretched), {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {10, 10});
    // The change has to pass through two levels. The stretched child becomes 180 x 80 with its
    // top-right corner at (90, 40), and the corner's pivot lies 5 in from there, at (85, 35). Its
    // width of 10 puts the left side at 75.
    parent->SetSizeDelta({200, 100});
    ExpectRect(stretched->rect(), {-90, -40, 180, 80});
    // The corner keeps its anchored position against the moved top-right corner.
    ExpectVec(corner->anchoredPosition(), {-5, -5});
    EXPECT_NEAR(corner->position().x, 85.0f, 1e-3f);
    EXPECT_NEAR(corner->position().y, 35.0f, 1e-3f);
    const auto world = corner->GetWorldCorners();
    EXPECT_NEAR(world[0].x, 75.0f, 1e-3f);
    EXPECT_NEAR(world[2].y, 35.0f, 1e-3f);
}

TEST_F(RectTransformTest, KeepsAnchoredPositionWhenReparentedWithoutWorldPose) {
    RectTransform* small = Place(Ui("Small"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    RectTransform* big = Place(Ui("Big"), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {400, 200});
    RectTransform* item = Place(Ui("Item", small), {0, 1}, {0, 1}, {0, 1}, {10, -10}, {20, 20});
    item->SetParent(big, false);
    ExpectVec(item->anchoredPosition(), {10, -10});
    // The big parent's top-left corner is (-200, 100) from its pivot, so the same anchored (10,
    // -10) now means local (-190, 90).
    ExpectVec({item->localPosition().x, item->localPosition().y}, {-190, 90});

    // Through the plain transform, with the world pose kept, the world position stays.
    const Vector3 before = item->position();
    // Here the anchored position has to give way instead. The item's pivot stands at world (300 -
    // 190, 90) = (110, 90), and the small parent's top-left corner is at (-50, 50), so the new
    // anchored position is (160, 40).
    static_cast<Transform*>(item)->SetParent(small, true);
    EXPECT_NEAR(item->position().x, before.x, 1e-3f);
    ExpectVec(item->anchoredPosition(), {before.x - (-50.0f), before.y - 50.0f});

    // An instantiated copy placed under another parent keeps its anchored position.
    GameObject* copy = Object::Instantiate(item->gameObject(), big, false);
    auto* copyRect = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(copyRect, nullptr);
    ExpectVec(copyRect->anchoredPosition(), item->anchoredPosition());
}

TEST_F(RectTransformTest, UtilityConvertsScreenPointsOnOverlayCanvas) {
    OverlayCanvas();
    // This test runs no frame, so the canvases are updated by hand before the panel is anchored to
    // the canvas rectangle.
    Canvas::ForceUpdateCanvases();
    RectTransform* canvasRect = dynamic_cast<RectTransform*>(GameObject::Find("Canvas")->transform());
    RectTransform* panel = Place(Ui("Panel", canvasRect), {0, 0}, {0, 0}, {0, 0}, {100, 200}, {50, 40});
    struct Case {
        Vector2 screen;
        bool inside;
        Vector2 local;
    };
    // The panel covers x from 100 to 150 and y from 200 to 240 on the screen. The last two points
    // miss it by one pixel on the right and on the left, yet still convert to local coordinates,
    // such as 151 - 100 = 51.
    const Case cases[] = {{{100, 200}, true, {0, 0}}, {{149, 239}, true, {49, 39}}, {{151, 210}, false, {51, 10}}, {{99, 210}, false, {-1, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.ToString());
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*panel, c.screen, nullptr), c.inside);
        const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, c.screen, nullptr);
        ASSERT_TRUE(local.has_value());
        ExpectVec(*local, c.local);
    }
    ExpectVec(RectTransformUtility::WorldToScreenPoint(nullptr, panel->position()), {100, 200});

    // A flat depth scale leaves the matrix without an inverse but the rectangle as it was: every
    // point used to land on its origin, inside.
    panel->SetLocalScale({1.0f, 1.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE("flat " + c.screen.ToString());
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*panel, c.screen, nullptr), c.inside);
    }
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*panel, {10, 10}, nullptr));
    // Scaled to nothing in height, it holds no point.
    panel->SetLocalScale({1.0f, 0.0f, 1.0f});
    // The first point is the panel's own pivot, which still lies on the collapsed line. Without
    // height a screen point has no single local y, so the conversion gives no value.
    for (Vector2 screen : {Vector2(100, 200), Vector2(10, 10), Vector2(149, 239)}) {
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*panel, screen, nullptr));
        EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, screen, nullptr).has_value());
    }
}

}  // namespace RectTransformTestLocal
