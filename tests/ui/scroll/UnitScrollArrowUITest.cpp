/*
 * Checks when a scroll view shows the two objects that hint at more content, one for each end, and
 * when the arrow component stays uninitialised. Build assembles view, content and arrows for the
 * chosen axes; ShownAt then moves the content, lets frames pass and returns which of the two
 * objects is active. The last test takes the needed parts away one by one while capturing the
 * errors.
 */
#include "ScrollFixture.h"

#include "engine/log/Debug.h"
#include "engine/ui/ScrollRect.h"
#include "ui/scroll/UnitScrollArrowUI.h"

#include <string>
#include <vector>

namespace UnitScrollArrowUITestLocal {

using namespace Engine;

namespace {

// A view 300 x 400 over content 1000 long with items of 100 at both ends.
class UnitScrollArrowUITest : public ScrollTest::ScrollFixture {
protected:
    void Build(bool horizontal, bool vertical) {
        RectTransform* view = Place(Ui("View", canvas), {0, 0}, {0, 0}, {0, 1}, {0, 500}, {300, 400});
        // Only a purely horizontal view gets the wide content. Vertical and two-axis views both
        // get the tall one, anchored and pivoted at its top, so scrolling down raises y.
        content = horizontal && !vertical ? Place(Ui("Content", view), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1000, 0})
                                          : Place(Ui("Content", view), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        Place(Ui("First", content), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100});
        Place(Ui("Last", content), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(vertical);
        less = Ui("Less", canvas)->gameObject();
        more = Ui("More", canvas)->gameObject();
        arrows = Ui("Arrows", canvas)->gameObject()->AddComponent<Unit::UnitScrollArrowUI>();
        arrows->targetScroll = Ref<ScrollRect>(scroll);
        arrows->moreMinObject = Ref<GameObject>(less);
        arrows->moreMaxObject = Ref<GameObject>(more);
    }

    // After a fixed step at the content position given.
    std::pair<bool, bool> ShownAt(Vector2 position) {
        content->SetAnchoredPosition(position);
        // Several frames rather than one, because a single frame need not contain a fixed step.
        Frames(3);
        // The object for the minimum end comes first: {false, true} means nothing lies before the
        // view and more lies after it.
        return {less->activeSelf(), more->activeSelf()};
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    GameObject* less = nullptr;
    GameObject* more = nullptr;
    Unit::UnitScrollArrowUI* arrows = nullptr;
};

using Shown = std::pair<bool, bool>;

}  // namespace

TEST_F(UnitScrollArrowUITest, HorizontalArrowsFollowTheEnds) {
    Build(true, false);
    Frame();
    // Init is not called here; with isPlayOnStart left alone, one frame is enough for the
    // component to initialise itself.
    ASSERT_TRUE(arrows->isInit());
    // Start while x >= -50; end while x <= 300 - 1000 + 50.
    EXPECT_EQ(ShownAt({0, 0}), (Shown{false, true}));
    // -50 still counts as the start and -51 no longer does. The slack of 50 equals half of the 100
    // wide item.
    EXPECT_EQ(ShownAt({-50, 0}), (Shown{false, true}));
    EXPECT_EQ(ShownAt({-51, 0}), (Shown{true, true}));
    EXPECT_EQ(ShownAt({-650, 0}), (Shown{true, false}));
}

TEST_F(UnitScrollArrowUITest, VerticalArrowsFollowTheEnds) {
    Build(false, true);
    Frame();
    // Start while y <= 50; end while y >= -(400 - 1000 + 50).
    EXPECT_EQ(ShownAt({0, 50}), (Shown{false, true}));
    EXPECT_EQ(ShownAt({0, 51}), (Shown{true, true}));
    EXPECT_EQ(ShownAt({0, 550}), (Shown{true, false}));
}

TEST_F(UnitScrollArrowUITest, BothAxesShowNoArrows) {
    Build(true, true);
    Frame();
    // At y 300, between the limits 50 and 550, a view with the vertical axis alone would show both
    // objects; with both axes on, neither appears.
    EXPECT_EQ(ShownAt({-300, 300}), (Shown{false, false}));
}

TEST_F(UnitScrollArrowUITest, MissingPartsAreNamedAndLeaveItUninitialised) {
    Build(false, true);
    // Switched off so that errors come from the explicit Init calls alone, as the expected list is
    // exact.
    arrows->isPlayOnStart = false;
    LogCapture capture;
    arrows->targetScroll = Ref<ScrollRect>();
    // Each Init stops at the first missing part and logs one message for it: the scroll rect, then
    // its content, then a child of that content.
    arrows->Init();
    arrows->targetScroll = Ref<ScrollRect>(scroll);
    scroll->SetContent(nullptr);
    arrows->Init();
    RectTransform* empty = Ui("Empty", scroll->transform());
    scroll->SetContent(empty);
    arrows->Init();
    EXPECT_FALSE(arrows->isInit());
    EXPECT_EQ(capture.Messages(LogType::Error),
              (std::vector<std::string>{"[ UnitScrollArrowUI ] Please setting target scroll !!",
                                        "[ UnitScrollArrowUI ] Please setting target scroll's content !!",
                                        "[ UnitScrollArrowUI ] Please setting target scroll's child item !!"}));
    // A failed Init does not block a later one: with the content back, the same component
    // initialises.
    scroll->SetContent(content);
    arrows->Init();
    EXPECT_TRUE(arrows->isInit());
}

}  // namespace UnitScrollArrowUITestLocal
