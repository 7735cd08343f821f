/*
 * Tests a scroll list that shows many data rows with eight views by moving views from one end of
 * the content to the other. Build makes the list and starts it; MoveTo then places the content and
 * runs one update step. Each moved view is recorded with its new data index, and the content is
 * shifted back by the view's size, so the tests can check index window, order and position
 * together. Positions are measured from the view's top or left edge: a vertical content at y has
 * its bottom edge at y - 800.
 */
#include "ScrollFixture.h"

#include "engine/log/Debug.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/scroll/InfiniteScrollRect.h"

#include <string>
#include <utility>
#include <vector>

namespace InfiniteScrollRectTestLocal {

using namespace Engine;

namespace {

using Fill = std::pair<std::string, int>;

// A list of eight views of 100 in a view of 400 (top pivot when vertical, left when horizontal)
// over content of 800 laid out by a layout group.
class InfiniteScrollRectTest : public ScrollTest::ScrollFixture {
protected:
    // Builds the list along one axis, and total is the number of data rows, negative for no limit.
    // The eight views fill the content of 800 exactly, twice the length of the visible part.
    void Build(bool vertical, int total, int views = 8) {
        RectTransform* list = vertical ? Place(Ui("List", canvas), {0, 0}, {0, 0}, {0.5f, 1}, {150, 500}, {300, 400})
                                       : Place(Ui("List", canvas), {0, 0}, {0, 0}, {0, 0.5f}, {0, 300}, {400, 100});
        // Kept inactive while the parts are put together, so the scroll component is enabled only
        // once content, axis and movement type are set.
        list->gameObject()->SetActive(false);
        list->gameObject()->AddComponent<Image>();
        content = vertical ? Place(Ui("Content", list), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 800})
                           : Place(Ui("Content", list), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {800, 0});
        HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (vertical) {
            group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        } else {
            group = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
        }
        // With control and expansion off, the layout group only positions the views and leaves
        // them at 100 x 100, the size that the expected shifts rest on.
        group->SetChildControlWidth(false);
        group->SetChildControlHeight(false);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        for (int i = 0; i < views; ++i) Place(Ui("V" + std::to_string(i), content), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100});
        scroll = list->gameObject()->AddComponent<InfiniteScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(!vertical);
        scroll->SetVertical(vertical);
        // Unrestricted movement and no inertia keep the content where a test puts it; nothing
        // pulls it back to the edges or lets it drift on.
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        list->gameObject()->SetActive(true);
        scroll->OnStart(8, total);
        // The listeners are added after OnStart, so whatever that call reports is not recorded.
        scroll->onItemUpdated().Add([this](RectTransform* item, int index) { fills.emplace_back(item->name(), index); });
        scroll->onEndScroll().Add([this] { ++ends; });
        Frame();
    }

    // Runs the recycling step directly, without pointer input, so fills and position can be
    // checked right after the call.
    void MoveTo(Vector2 position) {
        content->SetAnchoredPosition(position);
        scroll->UpdateItem();
    }

    float y() const { return content->anchoredPosition().y; }
    float x() const { return content->anchoredPosition().x; }

    RectTransform* content = nullptr;
    InfiniteScrollRect* scroll = nullptr;
    // Name of the view and the data index it was given, in the order of the events.
    std::vector<Fill> fills;
    int ends = 0;
};

}  // namespace

// The last index is exclusive: a start at 0 with eight views gives 0 to 8, and page 5 gives 5 to
// 13. A second argument to OnStartPage sets the last index itself, and Resize changes the total
// but not the window.
TEST_F(InfiniteScrollRectTest, StartArmsTheWindowAndRecordsTheFirstChildren) {
    Build(true, 100);
    EXPECT_EQ(scroll->firstIndex(), 0);
    EXPECT_EQ(scroll->lastIndex(), 8);
    EXPECT_EQ(scroll->oriChilds.size(), 8u);
    scroll->OnStartPage(5);
    EXPECT_EQ(std::make_pair(scroll->firstIndex(), scroll->lastIndex()), std::make_pair(5, 13));
    scroll->OnStartPage(2, 4);
    EXPECT_EQ(std::make_pair(scroll->firstIndex(), scroll->lastIndex()), std::make_pair(2, 4));
    scroll->Resize(40);
    EXPECT_EQ(scroll->totalCount(), 40);
    EXPECT_EQ(std::make_pair(scroll->firstIndex(), scroll->lastIndex()), std::make_pair(2, 4));
}

TEST_F(InfiniteScrollRectTest, VerticalEndMovesOnlyPastTheMarginAndCatchesUp) {
    Build(true, 100);
    // The bottom edge at -650 lies below 1.5 x the view's bottom (-600): nothing moves.
    MoveTo({0, 150});
    EXPECT_TRUE(fills.empty());
    // At -550 one view moves; the content shifts back by 100.
    MoveTo({0, 250});
    EXPECT_EQ(fills, (std::vector<Fill>{{"V0", 8}}));
    EXPECT_FLOAT_EQ(y(), 150.0f);
    EXPECT_EQ(ChildNames(content), (std::vector<std::string>{"V1", "V2", "V3", "V4", "V5", "V6", "V7", "V0"}));
    // A jump to -200 leaves a gap of two views: the loop catches up in the same step.
    fills.clear();
    MoveTo({0, 600});
    EXPECT_EQ(fills, (std::vector<Fill>{{"V1", 9}, {"V2", 10}}));
    // The margin only decides whether moving starts. Once started, the loop stops when the bottom
    // edge reaches the view's own bottom: from 600 it goes to 500 and 400, with the edge at -300
    // and then -400, and not on to -600.
    EXPECT_FLOAT_EQ(y(), 400.0f);
    EXPECT_EQ(std::make_pair(scroll->firstIndex(), scroll->lastIndex()), std::make_pair(3, 11));
    EXPECT_FLOAT_EQ(scroll->threshold(), 150.0f);
}

TEST_F(InfiniteScrollRectTest, VerticalStartMovesBackDownToIndexZeroOnly) {
    Build(true, 100);
    MoveTo({0, 600});
    // The first jump moved V0 and V1 and left the content at 400. This one puts the bottom edge at
    // -300, so V2 follows and the first index becomes 3.
    MoveTo({0, 500});
    ASSERT_EQ(scroll->firstIndex(), 3);
    fills.clear();
    // The top edge 250 below the view's top: three views come back, the last one for index 0.
    MoveTo({0, -250});
    EXPECT_EQ(fills, (std::vector<Fill>{{"V2", 2}, {"V1", 1}, {"V0", 0}}));
    // Three moves of 100 take the content from -250 to 50.
    EXPECT_FLOAT_EQ(y(), 50.0f);
    EXPECT_EQ(scroll->firstIndex(), 0);
    fills.clear();
    // Index 0 is already shown, so the content stays below the view's top with nothing to fill the
    // gap.
    MoveTo({0, -300});
    EXPECT_TRUE(fills.empty());
    EXPECT_FLOAT_EQ(y(), -300.0f);
}

TEST_F(InfiniteScrollRectTest, HorizontalLoopsHaveNoMargin) {
    Build(false, 100);
    MoveTo({-450, 0});
    EXPECT_EQ(fills, (std::vector<Fill>{{"V0", 8}}));
    // At -450 the right edge is at 350, inside the view of 400, so one view moves and the edge
    // lands at 450. The vertical case would still move at that distance, as its margin reaches to
    // 600.
    EXPECT_FLOAT_EQ(x(), -350.0f);
    fills.clear();
    // The right edge starts at 150 and passes 250 and 350 before it clears 400 at 450, which takes
    // three moves.
    MoveTo({-650, 0});
    EXPECT_EQ(fills, (std::vector<Fill>{{"V1", 9}, {"V2", 10}, {"V3", 11}}));
    EXPECT_FLOAT_EQ(x(), -350.0f);
    fills.clear();
    // The left edge 50 inside the view: the last view comes back to the start.
    MoveTo({50, 0});
    EXPECT_EQ(fills, (std::vector<Fill>{{"V3", 3}}));
    EXPECT_FLOAT_EQ(x(), -50.0f);
}

TEST_F(InfiniteScrollRectTest, EndOfDataStopsMovesAndReportsOnce) {
    Build(true, 10);
    MoveTo({0, 600});
    EXPECT_EQ(fills, (std::vector<Fill>{{"V0", 8}, {"V1", 9}}));
    EXPECT_EQ(scroll->lastIndex(), 10);
    EXPECT_EQ(ends, 1);
    fills.clear();
    // The window already ends at the total of 10. Even with the bottom edge at 100, above the
    // view's top, no view moves and the content is not shifted.
    MoveTo({0, 900});
    EXPECT_TRUE(fills.empty());
    EXPECT_FLOAT_EQ(y(), 900.0f);
    EXPECT_EQ(scroll->MoveItemAtEnd(), 0.0f);
}

TEST_F(InfiniteScrollRectTest, NegativeTotalHasNoEndAndNoStart) {
    Build(true, -1);
    MoveTo({0, 600});
    EXPECT_EQ(fills, (std::vector<Fill>{{"V0", 8}, {"V1", 9}}));
    // Both moves raise the end event here, whereas the same two moves with a total of 10 raise it
    // once.
    EXPECT_EQ(ends, 2);
    fills.clear();
    // Two moves to the end left the first index at 2, so three steps back give 1, 0 and -1:
    // without a total, index 0 is no barrier.
    EXPECT_GT(scroll->MoveItemAtStart(), 0.0f);
    EXPECT_GT(scroll->MoveItemAtStart(), 0.0f);
    EXPECT_GT(scroll->MoveItemAtStart(), 0.0f);
    EXPECT_EQ(fills.back().second, -1);
    EXPECT_EQ(scroll->firstIndex(), -1);
}

TEST_F(InfiniteScrollRectTest, NothingRecyclesWithoutContentEnoughViewsOrOneAxis) {
    Build(true, 100);
    // One more than the eight children that exist, which must block recycling at a position that
    // otherwise moves views.
    scroll->setViewCount(9);
    MoveTo({0, 600});
    EXPECT_TRUE(fills.empty());
    // The count fits again, so the two scroll axes switched on together are now the only thing
    // that blocks.
    scroll->setViewCount(8);
    scroll->SetHorizontal(true);
    MoveTo({0, 600});
    EXPECT_TRUE(fills.empty());
    scroll->SetHorizontal(false);
    scroll->SetVertical(false);
    EXPECT_FALSE(scroll->UpdateItem());
    scroll->SetContent(nullptr);
    EXPECT_FALSE(scroll->UpdateItem());
    scroll->ResetPosition();
    EXPECT_TRUE(fills.empty());
}

TEST_F(InfiniteScrollRectTest, GridStepsAWholeRowAndBoundsTheStartByItsColumns) {
    Build(true, 100);
    // Removed at once, so the grid is the only layout group when the scroll asks the content for
    // spacing and columns.
    Object::DestroyImmediate(content->gameObject()->GetComponent<VerticalLayoutGroup>());
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({90, 120});
    grid->SetSpacing({10, 30});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    EXPECT_EQ(scroll->contentConstraintCount(), 3);
    EXPECT_FLOAT_EQ(scroll->contentSpacing(), 30.0f);
    // The cell height of 120 plus the vertical spacing of 30; a grid gives its step without an
    // item to measure.
    EXPECT_FLOAT_EQ(scroll->GetSize(nullptr), 150.0f);
    // With three columns the start needs a first index of at least 3: 2 refuses and returns 0,
    // while 3 moves by one row of 150 and leaves the first index at 2.
    scroll->OnStartPage(2);
    EXPECT_EQ(scroll->MoveItemAtStart(), 0.0f);
    scroll->OnStartPage(3);
    EXPECT_FLOAT_EQ(scroll->MoveItemAtStart(), 150.0f);
    EXPECT_EQ(scroll->firstIndex(), 2);
}

TEST_F(InfiniteScrollRectTest, FlexibleGridIsReportedAndItsCountKept) {
    Build(true, 100);
    Object::DestroyImmediate(content->gameObject()->GetComponent<VerticalLayoutGroup>());
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    // Only the count is set; the constraint keeps its default, the flexible mode that the log line
    // names.
    grid->SetConstraintCount(4);
    LogCapture capture;
    EXPECT_EQ(scroll->contentConstraintCount(), 4);
    EXPECT_TRUE(capture.Contains("[InfiniteScroll] Flexible not supported yet"));
}

TEST_F(InfiniteScrollRectTest, ResetPositionRestoresTheFirstOrderAndRefills) {
    Build(true, 100);
    // The x of 7 shows that the reset clears the position along the scroll axis only.
    content->SetAnchoredPosition({7, 0});
    MoveTo({7, 600});
    fills.clear();
    // V0 and V1 stand at the end by now. The reset puts the children back in their first order and
    // reports each of the eight once, with indexes 0 to 7.
    scroll->ResetPosition();
    EXPECT_EQ(content->anchoredPosition(), Vector2(7, 0));
    EXPECT_EQ(ChildNames(content), (std::vector<std::string>{"V0", "V1", "V2", "V3", "V4", "V5", "V6", "V7"}));
    EXPECT_EQ(fills, (std::vector<Fill>{{"V0", 0}, {"V1", 1}, {"V2", 2}, {"V3", 3}, {"V4", 4}, {"V5", 5}, {"V6", 6}, {"V7", 7}}));
    EXPECT_EQ(std::make_pair(scroll->firstIndex(), scroll->lastIndex()), std::make_pair(0, 8));
}

TEST_F(InfiniteScrollRectTest, DragRecyclesThroughTheScrollEventAndContinuesSmoothly) {
    Build(true, 100);
    // Upwards by 450 in small steps: the content would reach 450 without recycling.
    Drag({150, 120}, {0, 460}, 46);
    EXPECT_FALSE(scroll->isDrag());
    EXPECT_FALSE(fills.empty());
    EXPECT_EQ(fills.front(), (Fill{"V0", 8}));
    // Every move shifted the content back by one view, so the total travel is kept.
    const float travelled = y() + 100.0f * static_cast<float>(fills.size());
    // With three moves, for example, the content ends near 150, and 150 + 300 gives the 450.
    EXPECT_NEAR(travelled, 450.0f, 0.5f);
    // Each move to the end raises the first index by one, so equal numbers mean that no view went
    // back to the start during the drag.
    EXPECT_EQ(scroll->firstIndex(), static_cast<int>(fills.size()));
}

}  // namespace InfiniteScrollRectTestLocal
