/*
 * Checks a pager that settles on whole pages after drags, swipes and move calls. The fixture
 * builds a view over a row of pages, wires the scroll rect, endless scroll and snap to it and
 * records the page numbers the snap reports. Tests then call the snap's handlers or write its
 * swipe fields directly, run frames where a glide has to play out, and compare page, position and
 * reports. Page n rests at n times `step`, so Build has to come first in a test.
 */
#include "ScrollFixture.h"

#include "engine/ui/EndlessScroll.h"
#include "engine/ui/ScrollRect.h"
#include "ui/scroll/InfiniteScrollSnap.h"

#include <cmath>
#include <string>
#include <vector>

namespace InfiniteScrollSnapTestLocal {

using namespace Engine;

namespace {

// A pager 200 wide over `pages` pages of 200 on a 1080-pixel-wide screen.
class InfiniteScrollSnapTest : public ScrollTest::ScrollFixture {
protected:
    // The content is 200 times `pages` wide behind a view of 200, so five pages leave a range of
    // 800 and neighbours lie 200 / 800 = 0.25 apart.
    void Build(int pages) {
        Screen::SetSize(1080, 600);
        RectTransform* view = Place(Ui("Pager", canvas), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
        view->gameObject()->SetActive(false);
        view->gameObject()->AddComponent<Image>();
        RectTransform* content = Place(Ui("Content", view), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {200.0f * pages, 0});
        for (int i = 0; i < pages; ++i) {
            Place(Ui("P" + std::to_string(i), content), {0, 0}, {0, 1}, {0.5f, 0.5f}, {100.0f + 200.0f * i, 0}, {200, 0});
        }
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        endless = view->gameObject()->AddComponent<EndlessScroll>();
        snap = view->gameObject()->AddComponent<InfiniteScrollSnap>();
        snap->OnCompleteEvent.AddListener([this](int page) { reports.push_back(page); });
        view->gameObject()->SetActive(true);
        Frame();
    }

    float position() const { return scroll->horizontalNormalizedPosition(); }

    ScrollRect* scroll = nullptr;
    EndlessScroll* endless = nullptr;
    InfiniteScrollSnap* snap = nullptr;
    std::vector<int> reports;
};

}  // namespace

TEST_F(InfiniteScrollSnapTest, InitMeasuresPagesReportsAndPlacesTheStartPage) {
    Build(5);
    EXPECT_FLOAT_EQ(snap->step, 0.25f);
    EXPECT_TRUE(endless->isInitialized());
    reports.clear();
    snap->InitScroll(2);
    // The report comes before the page is set.
    EXPECT_EQ(reports, (std::vector<int>{0}));
    EXPECT_EQ(snap->currentPage, 2);
    EXPECT_NEAR(position(), 0.5f, 1e-5f);
}

TEST_F(InfiniteScrollSnapTest, RelativePageWrapsIntoRange) {
    Build(5);
    struct Case {
        int page;
        int relative;
    };
    // A plain C++ remainder keeps the sign, so negative pages need a second step: -6 % 5 is -1,
    // and adding 5 gives 4.
    const Case cases[] = {{-1, 4}, {-5, 0}, {-6, 4}, {7, 2}, {3, 3}, {5, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(snap->GetRelativePage(c.page), c.relative);
    }
    // With no pages there is nothing to divide by, so the page comes back unchanged.
    snap->totalPages = 0;
    EXPECT_EQ(snap->GetRelativePage(-3), -3);
}

TEST_F(InfiniteScrollSnapTest, TwoPagesStepAWholeRangeAndOnePageNeverMoves) {
    Build(2);
    EXPECT_FLOAT_EQ(snap->step, 1.0f);
    snap->InitScroll(1);
    EXPECT_NEAR(position(), 1.0f, 1e-5f);
    // The one-page pager needs a fresh engine. SetUp makes a new canvas and Build replaces the
    // scroll, endless and snap pointers of the old one.
    Application::Reset();
    canvas = nullptr;
    ScrollFixture::SetUp();
    Build(1);
    EXPECT_FLOAT_EQ(snap->step, 0.0f);
    snap->MoveRight();
    EXPECT_FALSE(snap->isScrolling);
    EXPECT_EQ(snap->currentPage, 0);
    // With five pages a swipe of -60 in 0.1 s turns to the next page; with one it turns nothing
    // but is still cleared.
    snap->accumulatedSwipe = -60.0f;
    snap->accumulatedSwipeTime = 0.1f;
    PointerEventData data(EventSystem::current());
    snap->OnEndDrag(data);
    EXPECT_EQ(snap->currentPage, 0);
    EXPECT_FLOAT_EQ(snap->accumulatedSwipe, 0.0f);
}

TEST_F(InfiniteScrollSnapTest, QuickSwipeIsShortFastAndFarEnough) {
    Build(5);
    snap->InitScroll(2);
    struct Case {
        float travel;
        float seconds;
        int page;
    };
    // 1080 wide: more than 54 and less than 432 pixels, in under 0.15 s.
    const Case cases[] = {{60, 0.1f, 1}, {-60, 0.1f, 3}, {450, 0.1f, 2}, {60, 0.2f, 2}, {50, 0.1f, 2}};
    // Positive travel goes back a page and negative travel goes on. The last three cases break one
    // limit each: 450 is too far, 0.2 s too slow and 50 too short, so the page stays at 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.travel);
        // An accepted swipe leaves its glide running, and a running move refuses another, so the
        // glide is stopped and its flag cleared before the next case.
        snap->StopAllCoroutines();
        snap->isScrolling = false;
        snap->currentPage = 2;
        scroll->SetHorizontalNormalizedPosition(0.5f);
        snap->accumulatedSwipe = c.travel;
        snap->accumulatedSwipeTime = c.seconds;
        PointerEventData data(EventSystem::current());
        snap->OnEndDrag(data);
        EXPECT_EQ(snap->currentPage, c.page);
        EXPECT_EQ(snap->isScrolling, c.page != 2);
        EXPECT_FLOAT_EQ(snap->accumulatedSwipe, 0.0f);
        EXPECT_FLOAT_EQ(snap->accumulatedSwipeTime, 0.0f);
    }
}

TEST_F(InfiniteScrollSnapTest, SlowReleaseGlidesBackToTheCurrentPageAndReportsIt) {
    Build(5);
    snap->InitScroll(2);
    scroll->SetHorizontalNormalizedPosition(0.6f);
    reports.clear();
    PointerEventData data(EventSystem::current());
    snap->OnEndDrag(data);
    std::vector<float> expected;
    std::vector<float> seen;
    float p = 0.6f;
    // A step covers a fifth of what is left: 0.6, 0.58, 0.564 and so on. The gap 0.1 * 0.8^n first
    // drops below 0.002 at n = 18, so 18 positions are expected.
    while (p > 0.5f + 0.002f) {
        p = p + (0.5f - p) * 0.2f;
        expected.push_back(p);
    }
    // OnEndDrag has taken the first step by the time it returns, so this reading pairs with
    // expected[0].
    seen.push_back(position());
    while (snap->isScrolling && seen.size() < 100) {
        Frame();
        seen.push_back(position());
    }
    // The frame that ends the glide adds one reading more than there are steps.
    seen.pop_back();
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
    EXPECT_EQ(reports, (std::vector<int>{2}));
    EXPECT_LE(position(), 0.502f);
}

TEST_F(InfiniteScrollSnapTest, MoveTargetsTheNextPageAndWrapsTheReport) {
    Build(5);
    snap->InitScroll(4);
    reports.clear();
    snap->MoveRight();
    // The page is left unwrapped at 5, so the glide runs on to 5 * 0.25 = 1.25 instead of back
    // across the row; the report is wrapped to 0.
    EXPECT_EQ(snap->currentPage, 5);
    EXPECT_TRUE(snap->isScrolling);
    // A running move refuses another.
    snap->MoveRight();
    EXPECT_EQ(snap->currentPage, 5);
    Frames(60);
    EXPECT_FALSE(snap->isScrolling);
    EXPECT_EQ(reports, (std::vector<int>{0}));
    EXPECT_NEAR(position(), 1.25f, 0.003f);
}

TEST_F(InfiniteScrollSnapTest, DragStartCancelsAMove) {
    Build(5);
    snap->MoveRight();
    ASSERT_TRUE(snap->isScrolling);
    PointerEventData data(EventSystem::current());
    snap->OnBeginDrag(data);
    EXPECT_FALSE(snap->isScrolling);
    const float at = position();
    Frames(5);
    EXPECT_FLOAT_EQ(position(), at);
}

TEST_F(InfiniteScrollSnapTest, DragStepsFollowTheNearestPage) {
    Build(5);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    PointerEventData data(EventSystem::current());
    data.delta = {-30, 0};
    snap->OnDrag(data);
    EXPECT_EQ(snap->currentPage, 2);
    EXPECT_EQ(snap->LastPage, 2);
    EXPECT_FLOAT_EQ(snap->accumulatedSwipe, -30.0f);
    // 0.625 / 0.25 is 2.5, which goes to the even 2.
    scroll->SetHorizontalNormalizedPosition(0.625f);
    snap->OnDrag(data);
    EXPECT_EQ(snap->currentPage, 2);
    // 0.875 / 0.25 is 3.5, again a tie, and the even neighbour is now the upper one, 4.
    scroll->SetHorizontalNormalizedPosition(0.875f);
    snap->OnDrag(data);
    EXPECT_EQ(snap->currentPage, 4);
}

}  // namespace InfiniteScrollSnapTestLocal
