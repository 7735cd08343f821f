/*
 * Drives a horizontal pager through code and simulated drags and checks where the content comes to
 * rest and which page events are reported. ScrollRect moves the content under the finger, and
 * ScrollSnap then glides it to a page. Page i is in view when the content's x is -200 * i, so the
 * expected positions are multiples of the page width. The last test swaps the pager for
 * EndlessScroll on the same view.
 */
#include "UiFixture.h"

#include "engine/ui/EndlessScroll.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

#include <vector>

namespace ScrollSnapTestLocal {

using namespace Engine;

namespace {

// A 200 x 100 horizontal pager at the screen's lower left over five pages of 200, side by side.
class ScrollSnapTest : public UiTest::UiFixture {
protected:
    // Runs no frame, because the pager starts on the first one: a test can still set
    // startingScreen before that, and has to call Frame() itself before it drags.
    void SetUp() override {
        UiFixture::SetUp();
        MakeEventSystem();
        Canvas* canvas = OverlayCanvas();
        view = Place(Ui("View", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
        view->gameObject()->AddComponent<Image>();
        content = Place(Ui("Content", view), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1000, 0});
        for (int i = 0; i < 5; ++i) {
            Place(Ui("Page" + std::to_string(i), content), {0, 0}, {0, 1}, {0, 0.5f}, {200.0f * i, 0}, {200, 0});
        }
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetVertical(false);
        // Without inertia the scroll view adds no fling of its own, so movement after a release
        // comes from the snapping.
        scroll->SetInertia(false);
        snap = view->gameObject()->AddComponent<ScrollSnap>();
        snap->onPageChanging.Add([this](int p) { reports.push_back("changing " + std::to_string(p)); });
        snap->onPageChanged.Add([this](int p) { reports.push_back("changed " + std::to_string(p)); });
        snap->onStart.Add([this] { reports.push_back("start"); });
    }

    float x() const { return content->anchoredPosition().x; }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    ScrollSnap* snap = nullptr;
    // Page events in the order they were raised. Tests clear the list after the first frame where
    // the "start" entry would get in the way.
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(ScrollSnapTest, StartsOnTheStartingScreenAndGlidesToAPage) {
    snap->startingScreen = 2;
    Frame();
    EXPECT_EQ(reports, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(x(), -400.0f);
    EXPECT_EQ(snap->currentPage(), 2);
    reports.clear();

    snap->GoToScreen(4);
    // The change is announced inside the call, before any frame; "changed" follows only once the
    // glide has landed.
    EXPECT_EQ(reports, (std::vector<std::string>{"changing 4"}));
    EXPECT_TRUE(snap->isMoving());
    Frames(120);
    EXPECT_EQ(reports, (std::vector<std::string>{"changing 4", "changed 4"}));
    EXPECT_FLOAT_EQ(x(), -800.0f);
    // Past the last page it stays on it.
    snap->NextScreen();
    Frames(30);
    EXPECT_FLOAT_EQ(x(), -800.0f);
    EXPECT_EQ(snap->currentPage(), 4);
}

TEST_F(ScrollSnapTest, ResetLandsAGlideAtOnceAndReportsIt) {
    Frame();
    reports.clear();
    snap->NextScreen();
    Frame();
    EXPECT_GT(x(), -200.0f);
    snap->Reset();
    EXPECT_FLOAT_EQ(x(), -200.0f);
    EXPECT_EQ(reports, (std::vector<std::string>{"changing 1", "changed 1"}));
    // The glide was ended by Reset, so later frames must not report the landing a second time.
    Frames(10);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ScrollSnapTest, ReleasedDragGlidesToNearestOrFlicksOnePage) {
    Frame();
    // A slow pull of 140 (in 30 frames) stops nearer page 1 than page 0.
    Drag({100, 50}, {-150, 0}, 30);
    Frames(120);
    EXPECT_FLOAT_EQ(x(), -200.0f);
    // A quick flick of 60 turns one page even though the content moved less than half a page.
    Drag({100, 50}, {-60, 0}, 2);
    Frames(120);
    EXPECT_FLOAT_EQ(x(), -400.0f);
    Drag({100, 50}, {60, 0}, 2);
    Frames(120);
    EXPECT_FLOAT_EQ(x(), -200.0f);
}

TEST_F(ScrollSnapTest, BlockedDragLeavesTheContentAlone) {
    Frame();
    snap->SetBlockDrag(true);
    // Ten frames after the release also show that a blocked drag starts no glide.
    Drag({100, 50}, {-150, 0}, 10);
    Frames(10);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    snap->SetBlockDrag(false);
    Drag({100, 50}, {-150, 0}, 30);
    Frames(120);
    EXPECT_FLOAT_EQ(x(), -200.0f);
}

TEST_F(ScrollSnapTest, RemoveAllChildrenDetachesEveryPage) {
    Frame();
    const std::vector<GameObject*> removed = snap->RemoveAllChildren();
    ASSERT_EQ(removed.size(), 5u);
    EXPECT_EQ(removed[0]->name(), "Page0");
    EXPECT_EQ(removed[4]->name(), "Page4");
    EXPECT_EQ(content->childCount(), 0);
    EXPECT_EQ(snap->pageCount(), 0);
    // The pages come back detached but alive, so the caller has to destroy them.
    for (GameObject* go : removed) Object::DestroyImmediate(go);
}

TEST_F(ScrollSnapTest, EndlessScrollWrapsChildrenThatDriftHalfARowAway) {
    // Four children 100 wide: a row of 400 centred on the view's centre at 100.
    for (int i = 4; i >= 0; --i) Object::DestroyImmediate(content->GetChild(i)->gameObject());
    for (int i = 0; i < 4; ++i) {
        Place(Ui("Item" + std::to_string(i), content), {0, 0}, {0, 1}, {0.5f, 0.5f}, {50.0f + 100.0f * i, 0}, {100, 0});
    }
    Object::Destroy(snap);
    auto* endless = view->gameObject()->AddComponent<EndlessScroll>();
    Frame();
    ASSERT_TRUE(endless->isInitialized());
    // The view was never set to this type here: the component switches it, since edges would stop
    // an endless row.
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Unrestricted);
    // The centres move to -200, -100, 0 and 100. A child goes round only when it is more than half
    // a row, 200, from the view's centre, and then by 400: Item0 goes from 50 to 450.
    content->SetAnchoredPosition({-250, 0});
    Frame();
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) xs.push_back(static_cast<RectTransform*>(content->GetChild(i))->anchoredPosition().x);
    // Item0's centre at -200 lay 300 from the view's centre: it went round; Item1 at exactly 200 stays.
    EXPECT_EQ(xs, (std::vector<float>{450, 150, 250, 350}));
    // A long jump moves children by whole rows.
    content->SetAnchoredPosition({1350, 0});
    // Item0 would stand at 450 + 1350 = 1800, which is 1700 from the view's centre. Four rows of
    // 400 bring it to 200, so its own x becomes 450 - 1600 = -1150. The order among the siblings
    // does not change.
    Frame();
    xs.clear();
    for (int i = 0; i < 4; ++i) xs.push_back(static_cast<RectTransform*>(content->GetChild(i))->anchoredPosition().x);
    EXPECT_EQ(xs, (std::vector<float>{-1150, -1450, -1350, -1250}));
}

}  // namespace ScrollSnapTestLocal
