/*
 * Checks a list that shows many rows with a small ring of item slots. The fixture builds the list
 * and logs the row of each callback, so Take tells which rows were bound since the last look and
 * Shown tells what the slots hold in ring order. Setting a count sizes the content and binds the
 * first rows; scrolling then turns the ring and binds the rows that came in. Build has to run
 * before SetCount, and ScrollTo runs a frame for the list to react.
 */
#include "ScrollFixture.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/ui/ScrollRect.h"
#include "ui/scroll/RecyclingListView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace RecyclingListViewTestLocal {

using namespace Engine;

namespace {

// Two unrelated item classes let the typed searches be tested: the row template carries this one,
// and no slot carries the other.
class RowItem : public RecyclingListViewItem {};
class OtherRowItem : public RecyclingListViewItem {};

// A list 400 long (vertical: hung from its top; horizontal: from its left) with rows of 100 and
// no padding, so a ring of round(400 / 100 + 0.5) + 2 = 6 slots (4.5 goes to the even 4).
class RecyclingListViewTest : public ScrollTest::ScrollFixture {
protected:
    // With both axes on, the horizontal layout is built and the list ends up without a direction.
    void Build(bool vertical, bool horizontal = false, bool invert = false) {
        const bool asVertical = vertical && !horizontal;
        RectTransform* view = asVertical ? Place(Ui("List", canvas), {0, 0}, {0, 0}, {0.5f, 1}, {150, 500}, {300, 400})
                                         : Place(Ui("List", canvas), {0, 0}, {0, 0}, {0, 0.5f}, {0, 300}, {400, 100});
        view->gameObject()->AddComponent<Image>();
        content = asVertical ? Place(Ui("Content", view), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0})
                             : Place(Ui("Content", view), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetVertical(vertical);
        scroll->SetHorizontal(horizontal);
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        RectTransform* row = asVertical ? Place(Ui("Row"), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100})
                                        : Place(Ui("Row"), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {100, 0});
        row->gameObject()->SetActive(false);
        auto* rowItem = row->gameObject()->AddComponent<RowItem>();
        list = view->gameObject()->AddComponent<RecyclingListView>();
        list->ChildObj = Ref<RecyclingListViewItem>(rowItem);
        list->Padding = 0.0f;
        list->InvertDirection = invert;
        list->ItemCallback = [this](RecyclingListViewItem*, int row) { bound.push_back(row); };
        Frame();
    }

    std::vector<int> Take() { return std::exchange(bound, {}); }

    // The rows the slots show, in ring order from the ring's first slot, -1 for a hidden one.
    std::vector<int> Shown() const {
        std::vector<int> rows;
        const auto& ring = list->childItems();
        const int n = static_cast<int>(ring.size());
        for (int k = 0; k < n; ++k) {
            // The double remainder also copes with a negative start: -1 % 6 is -1 in C++, and
            // adding 6 leads to slot 5. An empty ring skips the loop, so there is no division by n
            // = 0.
            const RecyclingListViewItem* item = ring[static_cast<size_t>(((list->childBufferStart() + k) % n + n) % n)].get();
            // A hidden slot keeps the index of the row it showed last, so the active flag is asked
            // first.
            rows.push_back(item->gameObject()->activeSelf() ? item->CurrentIndex() : -1);
        }
        return rows;
    }

    void ScrollTo(float along) {
        // Scrolling on moves a vertical list's content up, to positive y, and a horizontal one's
        // left, to negative x.
        content->SetAnchoredPosition(list->Direction == RecyclingListView::ScrollDirection::Vertical ? Vector2(0, along)
                                                                                                      : Vector2(-along, 0));
        Frame();
    }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    RecyclingListView* list = nullptr;
    std::vector<int> bound;
};

}  // namespace

TEST_F(RecyclingListViewTest, RingCoversTheViewPlusASpareRowEachSide) {
    Build(true);
    list->SetCount(50);
    EXPECT_EQ(list->Direction, RecyclingListView::ScrollDirection::Vertical);
    EXPECT_EQ(list->childItems().size(), 6u);
    EXPECT_FLOAT_EQ(content->rect().height, 5000.0f);
    // The ring starts one row above the view: row -1 is hidden, never bound.
    EXPECT_EQ(Take(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->sourceDataIndexStart(), -1);
    EXPECT_EQ(Shown(), (std::vector<int>{-1, 0, 1, 2, 3, 4}));
    // Slot 3 shows row -1 + 3 = 2, whose top lies 200 below the content's.
    const auto* third = static_cast<RectTransform*>(list->childItems()[3]->transform());
    EXPECT_EQ(third->anchoredPosition(), Vector2(0, -200));
    EXPECT_EQ(third->parent(), content);
}

TEST_F(RecyclingListViewTest, RingGrowsWithALongerViewAndKeepsItsItems) {
    Build(true);
    list->SetCount(50);
    const RecyclingListViewItem* first = list->childItems()[0].get();
    static_cast<RectTransform*>(scroll->transform())->SetSizeDelta({300, 650});
    list->Refresh();
    // round(6.5 + 0.5) + 2.
    EXPECT_EQ(list->childItems().size(), 9u);
    // The same pointer as before shows that the ring was extended and not rebuilt.
    EXPECT_EQ(list->childItems()[0].get(), first);
    // A shorter view never shrinks it.
    static_cast<RectTransform*>(scroll->transform())->SetSizeDelta({300, 200});
    list->Refresh();
    EXPECT_EQ(list->childItems().size(), 9u);
}

TEST_F(RecyclingListViewTest, ScrollsRebindOnlyTheRowsThatCameIntoView) {
    Build(true);
    list->SetCount(50);
    Take();
    // Row 1 is now at the top, so the ring starts at row 0: the slot that was hidden as row -1
    // takes row 5.
    ScrollTo(100);
    EXPECT_EQ(Take(), (std::vector<int>{5}));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // 350 lies inside row 3, so the ring starts at 2 and rows 6 and 7 come in.
    ScrollTo(350);
    EXPECT_EQ(Take(), (std::vector<int>{6, 7}));
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    // Going back binds the row next to the ones still held first: 1, then 0.
    ScrollTo(100);
    EXPECT_EQ(Take(), (std::vector<int>{1, 0}));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // A jump of the ring's length or more re-binds the whole ring in order.
    ScrollTo(2000);
    // The start goes from row 0 to row 19, further than the ring's 6, so no slot can keep its row.
    EXPECT_EQ(Take(), (std::vector<int>{19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(list->childBufferStart(), 0);
    ScrollTo(0);
    EXPECT_EQ(Take(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(RecyclingListViewTest, CountChangesRebindFromTheStartAndEqualCountsDoNothing) {
    Build(true);
    list->SetCount(50);
    ScrollTo(1000);
    Take();
    // The count is unchanged, so nothing is bound and the scroll offset survives; the new count
    // below sends the list back to 0.
    list->SetCount(50);
    EXPECT_TRUE(Take().empty());
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000.0f);
    list->SetCount(3);
    EXPECT_EQ(Take(), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    // The ring starts at row -1 and the list ends at row 2, so the first slot and the last two are
    // hidden.
    EXPECT_EQ(Shown(), (std::vector<int>{-1, 0, 1, 2, -1, -1}));
    list->Clear();
    EXPECT_EQ(Shown(), (std::vector<int>{-1, -1, -1, -1, -1, -1}));
    EXPECT_FLOAT_EQ(content->rect().height, 0.0f);
}

TEST_F(RecyclingListViewTest, TargetPositionsCentreTheRowWithinTheContent) {
    struct Case {
        bool vertical;
        bool invert;
        int count;
        int index;
        float position;
    };
    // 50 rows: content 5000, range 4600; row 10's centre at 1050 needs an offset of 850.
    const Case cases[] = {
        {true, false, 50, 10, 1.0f - 850.0f / 4600.0f}, {true, true, 50, 10, 850.0f / 4600.0f},
        {false, false, 50, 10, 850.0f / 4600.0f},       {false, true, 50, 10, 1.0f - 850.0f / 4600.0f},
        {true, false, 50, 60, 0.0f},                    {false, false, 50, 60, 1.0f},
        {true, false, 50, 0, 1.0f},                     {true, false, 2, 1, 1.0f},
        {false, false, 2, 1, 0.0f},                     {true, true, 2, 1, 0.0f},
    };
    // Half the view, 200, comes off the row's centre and the result is held to 0..4600: row 60
    // gives 5850 and stops at the end, row 0 gives -150 and stops at the start. Two rows make 200
    // of content in a view of 400, so there is no range and the start position is returned.
    // Vertical positions count down from 1, and inverting flips either axis.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertical << c.invert << " " << c.count << " " << c.index);
        Application::Reset();
        ScrollFixture::SetUp();
        Build(c.vertical, !c.vertical, c.invert);
        list->SetCount(c.count);
        EXPECT_NEAR(list->GetScrollNormalizedPosition(c.index), c.position, 1e-5f);
    }
}

TEST_F(RecyclingListViewTest, InvertedRowsGoTheOtherWay) {
    Build(false, true, true);
    list->SetCount(10);
    EXPECT_FLOAT_EQ(list->HorizontalNormalizedPosition(), 1.0f);
    const RecyclingListViewItem* item = list->childItems()[2].get();
    // Row 0 sits at 0 in either direction and would prove nothing.
    ASSERT_GT(item->CurrentIndex(), 0);
    EXPECT_EQ(static_cast<const RectTransform*>(item->transform())->anchoredPosition(),
              Vector2(-100.0f * static_cast<float>(item->CurrentIndex()), 0));
}

TEST_F(RecyclingListViewTest, EasedScrollFollowsTheSmoothCurveAndLandsExactly) {
    Build(true);
    list->SetCount(50);
    // Row 20's centre at 2050 needs an offset of 1850, so the target is 1 - 1850 / 4600, about
    // 0.598.
    const float to = list->GetScrollNormalizedPosition(20);
    list->ScrollToIndexWithTween(20);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1.0f);
    float elapsed = 0.0f;
    std::vector<float> errors;
    while (elapsed < 1.0f) {
        elapsed += Time::deltaTime() > 0.0f ? Time::deltaTime() : 0.0f;
        Frame();
        if (elapsed < 1.0f) {
            const float t = elapsed;
            const float expected = 1.0f + (to - 1.0f) * (t * t * (3.0f - 2.0f * t));
            errors.push_back(std::fabs(list->VerticalNormalizedPosition() - expected));
        }
    }
    Frames(3);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), to);
    // Guards against a loop that ended early and compared next to nothing.
    ASSERT_GT(errors.size(), 30u);
    // One frame of slack: the task adds the frame's time after setting the position.
    for (float e : errors) EXPECT_LT(e, 0.03f);
}

TEST_F(RecyclingListViewTest, SearchesLookAtTheRingOnlyAndSkipOtherClasses) {
    Build(true);
    list->SetCount(50);
    ScrollTo(1000);
    RowItem* shown = list->Find<RowItem>(12);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->CurrentIndex(), 12);
    // The ring holds rows 9 to 14 here, so row 5 exists in the list but has no slot to find.
    EXPECT_EQ(list->Find<RowItem>(5), nullptr);
    EXPECT_EQ(list->Find<OtherRowItem>(12), nullptr);
    // No match gives an empty optional, not an empty list.
    EXPECT_FALSE(list->FindAll<RowItem>([](const RowItem* item) { return item->CurrentIndex() > 100; }).has_value());
    const auto even = list->FindAll<RowItem>([](const RowItem* item) { return item->CurrentIndex() % 2 == 0; });
    ASSERT_TRUE(even.has_value());
    std::vector<int> rows;
    for (const RowItem* item : *even) rows.push_back(item->CurrentIndex());
    // Sorted so the check doesn't depend on the order in which the slots are searched.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{10, 12, 14}));
    // A hidden slot is still found by the row it showed last.
    list->SetCount(3);
    // The new count binds 0, 1 and 2 into slots 1 to 3, so the slot that held 13 is hidden with
    // its index untouched.
    RowItem* hidden = list->Find<RowItem>(13);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
}

TEST_F(RecyclingListViewTest, RangeAndItemRefreshesRebindInPlace) {
    Build(true);
    list->SetCount(50);
    ScrollTo(1000);
    Take();
    list->Refresh(11, 3);
    EXPECT_EQ(Take(), (std::vector<int>{11, 12, 13}));
    // Rows 40 to 44 have no slot while 9 to 14 are held, and a count of 0 covers no row.
    list->Refresh(40, 5);
    list->Refresh(12, 0);
    EXPECT_TRUE(Take().empty());
    RowItem* item = list->Find<RowItem>(13);
    list->Refresh(item);
    EXPECT_EQ(Take(), (std::vector<int>{13}));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000.0f);
}

TEST_F(RecyclingListViewTest, WithoutOneAxisThereIsNoRingAndScrollsDoNothing) {
    Build(true, true);
    EXPECT_EQ(list->Direction, RecyclingListView::ScrollDirection::Disable);
    list->SetCount(10);
    EXPECT_TRUE(list->childItems().empty());
    content->SetAnchoredPosition({-50, 70});
    Frame();
    EXPECT_TRUE(list->childItems().empty());
    // -1 lies outside the 0..1 range and marks that there is no position to scroll to; the eased
    // scroll below then binds nothing.
    EXPECT_FLOAT_EQ(list->GetScrollNormalizedPosition(3), -1.0f);
    list->ScrollToIndexWithTween(3);
    Frames(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(RecyclingListViewTest, MissingCallbackIsLoggedForShownRowsOnly) {
    Build(true);
    list->ItemCallback = nullptr;
    LogCapture capture;
    // Six slots but two rows: the four hidden ones log nothing, so the line comes twice.
    list->SetCount(2);
    const std::string line = "RecyclingListView is missing an ItemCallback, cannot function";
    EXPECT_EQ(capture.Messages(LogType::Error), (std::vector<std::string>{line, line}));
}

}  // namespace RecyclingListViewTestLocal
