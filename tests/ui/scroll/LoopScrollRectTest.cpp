/*
 * Checks a scroll view that stays filled by moving its end children round to the other side and
 * shifting the content by the size moved, so the remaining views hold their place on screen. The
 * fixture lays five views in a row, records the names of moved views and the drag events, and
 * places the content by hand. UpdateItem fills a gap at either edge, the forced calls move a view
 * without one, and a second suite repeats the edge cases in a column.
 */
#include "ScrollFixture.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/scroll/LoopScrollRect.h"

#include <string>
#include <vector>

namespace LoopScrollRectTestLocal {

using namespace Engine;

namespace {

// Opens the anchored-position path that drags and the scroll view's motion take.
class OpenLoopScrollRect : public LoopScrollRect {
public:
    using LoopScrollRect::SetContentAnchoredPosition;
};

// Five views of 200 in a row of 1000 behind a view 600 wide whose left edge is x 0.
class LoopScrollRectTest : public ScrollTest::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        RectTransform* list = Place(Ui("Loop", canvas), {0, 0}, {0, 0}, {0, 0.5f}, {0, 300}, {600, 200});
        list->gameObject()->AddComponent<Image>();
        content = Place(Ui("Content", list), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1000, 0});
        auto* group = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
        // The group places the views but leaves their sizes alone, so the 200 used in the numbers
        // below holds.
        group->SetChildControlWidth(false);
        group->SetChildControlHeight(false);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        for (int i = 0; i < 5; ++i) Place(Ui("L" + std::to_string(i), content), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 180});
        loop = list->gameObject()->AddComponent<OpenLoopScrollRect>();
        loop->SetContent(content);
        loop->SetVertical(false);
        // Clamping or coasting would alter the positions the tests set by hand, so both are off.
        loop->SetMovementType(ScrollRect::MovementType::Unrestricted);
        loop->SetInertia(false);
        loop->onItemUpdated().Add([this](RectTransform* item) { moved.push_back(item->name()); });
        loop->onDragBegin().Add([this] { drags.push_back("begin"); });
        loop->onDragEnd().Add([this] { drags.push_back("end"); });
        loop->Initialize();
        Frame();
    }

    // Puts the content's edges where a test wants them and lets the scroll view measure.
    void MoveTo(float x) {
        content->SetAnchoredPosition({x, 0});
        Frame();
    }

    float x() const { return content->anchoredPosition().x; }

    // The first order and position again.
    void Restore() {
        while (content->GetChild(0)->name() != "L0") content->GetChild(4)->SetAsFirstSibling();
        // Turning the row restores the order because moves merely rotate it and the last of the
        // five views is at index 4: L1 L2 L3 L4 L0 needs one turn.
        content->SetAnchoredPosition({0, 0});
    }

    RectTransform* content = nullptr;
    OpenLoopScrollRect* loop = nullptr;
    std::vector<std::string> moved;
    std::vector<std::string> drags;
};

}  // namespace

TEST_F(LoopScrollRectTest, InitializeGivesEveryChildALayoutElementOfItsSize) {
    EXPECT_EQ(loop->totalCount(), 5);
    EXPECT_FLOAT_EQ(loop->getItemSize(), 200.0f);
    for (int i = 0; i < 5; ++i) {
        const auto* element = content->GetChild(i)->gameObject()->GetComponent<LayoutElement>();
        ASSERT_NE(element, nullptr);
        EXPECT_FLOAT_EQ(element->preferredWidth(), 200.0f);
        EXPECT_FLOAT_EQ(element->preferredHeight(), 180.0f);
    }
}

TEST_F(LoopScrollRectTest, EdgesCompareAsWholeNumbersWithHalvesToEven) {
    struct Case {
        float contentX;
        bool moves;
    };
    // Right edge against the view's 600 (content left = contentX, right = contentX + 1000),
    // then left edge against the view's 0.
    const Case cases[] = {{-400.4f, false}, {-400.6f, true}, {-399.5f, false}, {0.5f, false}, {1.5f, true}, {0.4f, false}};
    // At -400.4 the right edge is 599.6, which rounds to 600 and leaves no gap; at -400.6 it is
    // 599.4, rounds to 599 and a view moves. On the left, 0.5 rounds to the even 0 and stays,
    // while 1.5 rounds to 2 and moves.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentX);
        content->SetAnchoredPosition({c.contentX, 0});
        moved.clear();
        EXPECT_EQ(loop->UpdateItem(), c.moves);
        EXPECT_EQ(!moved.empty(), c.moves);
        Restore();
    }
}

TEST_F(LoopScrollRectTest, CatchUpKeepsHalfTheFirstSizeAsMargin) {
    struct Case {
        float contentX;
        std::vector<std::string> moved;
        float after;
    };
    // A gap of 300 fills with one view (300 - 100 is not above 200); 350 takes two.
    const Case cases[] = {{-700.0f, {"L0"}, -500.0f}, {-750.0f, {"L0", "L1"}, -350.0f}};
    // For -750 the right edge is 250 and the gap 350; less the margin of 100 that is 250, more
    // than one view of 200. Two views shift the content by 400 to -350, and its right edge to 650.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentX);
        content->SetAnchoredPosition({c.contentX, 0});
        moved.clear();
        EXPECT_TRUE(loop->UpdateItem());
        EXPECT_EQ(moved, c.moved);
        EXPECT_FLOAT_EQ(x(), c.after);
        Restore();
    }
    // The start side has no bound: the last view comes round to the front.
    content->SetAnchoredPosition({250, 0});
    // One view takes the content from 250 back to 50, and the call stops there though 50 stays
    // open.
    moved.clear();
    EXPECT_TRUE(loop->UpdateItem());
    EXPECT_EQ(moved, (std::vector<std::string>{"L4"}));
    EXPECT_FLOAT_EQ(x(), 50.0f);
}

TEST_F(LoopScrollRectTest, EndTestsAllowOneUnitEitherWay) {
    struct Case {
        float rightEdge;
        bool last;
    };
    // The view ends at 600, and the limit itself counts: 601.0 is 1 away and passes, 601.2 and
    // 598.8 are 1.2 away and fail.
    const Case cases[] = {{599.2f, true}, {598.8f, false}, {601.0f, true}, {601.2f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rightEdge);
        MoveTo(c.rightEdge - 1000.0f);
        EXPECT_EQ(loop->IsLastItem(), c.last);
    }
    MoveTo(0.8f);
    EXPECT_TRUE(loop->IsFirstItem());
    MoveTo(-1.2f);
    EXPECT_FALSE(loop->IsFirstItem());
}

TEST_F(LoopScrollRectTest, OnlyARequestOffTheFixedAxisUpdatesItems) {
    // A plain move along x leaves a gap of 350 and yet no view goes round, since the requested y
    // matches the fixed 0.
    loop->SetContentAnchoredPosition({-750, 0});
    EXPECT_TRUE(moved.empty());
    EXPECT_FLOAT_EQ(x(), -750.0f);
    // The 3 differs from the fixed y, which sets off the update, while the y itself is dropped.
    // The gap is 350 or more, so two views move.
    loop->SetContentAnchoredPosition({-760, 3});
    EXPECT_EQ(moved, (std::vector<std::string>{"L0", "L1"}));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(LoopScrollRectTest, BlockedDragMovesNothingAndRaisesNothing) {
    loop->setBlockDrag(true);
    Drag({300, 300}, {-200, 0}, 10);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_TRUE(drags.empty());
    loop->setBlockDrag(false);
    Drag({300, 300}, {-200, 0}, 10);
    // Even at -200 the right edge is at 800, past the view's 600, so no view goes round and x
    // shows the drag alone.
    EXPECT_LT(x(), -150.0f);
    EXPECT_EQ(drags, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(loop->isDrag());
}

TEST_F(LoopScrollRectTest, ForcedUpdatesMoveAViewEvenWhenCovered) {
    // At 0 the content reaches from 0 to 1000 over a view of 600, so UpdateItem would have nothing
    // to do; the forced call moves L0 regardless and shifts x by its 200.
    loop->ForceUpdateNextItem();
    EXPECT_EQ(moved, (std::vector<std::string>{"L0"}));
    EXPECT_FLOAT_EQ(x(), 200.0f);
    EXPECT_EQ(ChildNames(content), (std::vector<std::string>{"L1", "L2", "L3", "L4", "L0"}));
    moved.clear();
    loop->ForceUpdatePrevItem();
    EXPECT_EQ(moved, (std::vector<std::string>{"L0"}));
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_EQ(ChildNames(content), (std::vector<std::string>{"L0", "L1", "L2", "L3", "L4"}));
    // Without content the forced call has to return quietly and UpdateItem has to report no move.
    loop->SetContent(nullptr);
    loop->ForceUpdateNextItem();
    EXPECT_FALSE(loop->UpdateItem());
}

TEST_F(LoopScrollRectTest, EmptyContentNeverMovesAtTheEnd) {
    // Last child first, so the remaining indices stay valid.
    for (int i = 4; i >= 0; --i) Object::DestroyImmediate(content->GetChild(i)->gameObject());
    loop->Initialize();
    EXPECT_EQ(loop->totalCount(), 0);
    // The size is left from the first Initialize: with no child to measure, the second one keeps
    // it.
    EXPECT_FLOAT_EQ(loop->getItemSize(), 200.0f);
    EXPECT_EQ(loop->NewItemAtEnd(), 0.0f);
}

namespace {

// Takes the bare canvas instead of LoopScrollRectTest's row, since its test builds a column of its
// own.
class LoopScrollRectVerticalTest : public ScrollTest::ScrollFixture {};

}  // namespace

TEST_F(LoopScrollRectVerticalTest, ColumnRecyclesAtBothEndsWithinTheTolerance) {
    // A column of five rows of 100 hung from the top of a view 200 high.
    RectTransform* view = Place(Ui("Column", canvas), {0, 0}, {0, 0}, {0, 1}, {0, 500}, {300, 200});
    RectTransform* content = Place(Ui("Content", view), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 500});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    for (int i = 0; i < 5; ++i) Place(Ui("R" + std::to_string(i), content), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    auto* loop = view->gameObject()->AddComponent<LoopScrollRect>();
    loop->SetContent(content);
    loop->SetHorizontal(false);
    loop->SetMovementType(ScrollRect::MovementType::Unrestricted);
    loop->SetInertia(false);
    loop->Initialize();
    Frame();
    EXPECT_FLOAT_EQ(loop->getItemSize(), 100.0f);

    struct Case {
        float y;
        bool last;
    };
    // The bottom edge (y - 500) against the view's bottom (-200).
    for (const Case& c : {Case{300.8f, true}, Case{301.2f, false}, Case{299.0f, true}, Case{298.8f, false}}) {
        SCOPED_TRACE(c.y);
        // 300.8 puts the bottom edge at -199.2, 0.8 off and within the one unit; 298.8 puts it at
        // -201.2, 1.2 off.
        content->SetAnchoredPosition({0, c.y});
        Frame();
        EXPECT_EQ(loop->IsLastItem(), c.last);
    }
    // A bottom edge at -150 leaves 50 open, so R0 goes to the end. Content y grows upwards, so the
    // shift here is -100, where the row's was positive.
    content->SetAnchoredPosition({0, 350});
    EXPECT_TRUE(loop->UpdateItem());
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 250.0f);
    EXPECT_EQ(ChildNames(content), (std::vector<std::string>{"R1", "R2", "R3", "R4", "R0"}));
    // The top edge now lies 50 below the view's, and R0 comes back to the front with a shift of
    // +100.
    content->SetAnchoredPosition({0, -50});
    EXPECT_TRUE(loop->UpdateItem());
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 50.0f);
    EXPECT_EQ(ChildNames(content), (std::vector<std::string>{"R0", "R1", "R2", "R3", "R4"}));
}

}  // namespace LoopScrollRectTestLocal
