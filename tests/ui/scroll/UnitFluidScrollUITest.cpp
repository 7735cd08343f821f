/*
 * Checks a picker that shows few entries in a snapping list and more in an endless view. SetUp
 * builds both views by hand, wires them into the picker and calls Init. Info makes a set-up whose
 * callback records the reported entry with the entry selected at that moment; Apply takes it,
 * picks the view by count, rewrites parts of the set-up and selects the default. Tests then call
 * the page handlers directly and check widgets, states and the order of report and highlight.
 */
#include "ScrollFixture.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/scroll/LoopScrollRect.h"
#include "ui/scroll/UnitFluidScrollUI.h"
#include "ui/scroll/UnitLoopScrollUI.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <string>
#include <vector>

namespace UnitFluidScrollUITestLocal {

using namespace Engine;
using Unit::UnitFluidScrollItemUI;
using Unit::UnitFluidScrollUI;

namespace {

// A picker with both of its views: a vertical pager over a list panel, and an endless view
// with its own pager and carousel. Entries are 100 x 60 rows with a name label.
class UnitFluidScrollUITest : public ScrollTest::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        // Entry and view are both 60 high, so a page of either view is one entry.
        RectTransform* row = Place(Ui("Entry"), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 60});
        auto* entry = row->gameObject()->AddComponent<UnitFluidScrollItemUI>();
        RectTransform* label = Ui("Name", row);
        entry->text_DefaultName = Ref<Engine::Text>(label->gameObject()->AddComponent<Engine::Text>());
        row->gameObject()->SetActive(false);

        RectTransform* limitView = Place(Ui("LimitView", canvas), {0, 0}, {0, 0}, {0, 1}, {0, 500}, {100, 60});
        RectTransform* limitContent = Place(Ui("LimitContent", limitView), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300});
        auto* column = limitContent->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->SetChildControlHeight(false);
        column->SetChildForceExpandHeight(false);
        limitScroll = limitView->gameObject()->AddComponent<ScrollRect>();
        limitScroll->SetContent(limitContent);
        limitScroll->SetHorizontal(false);
        limitSnap = limitView->gameObject()->AddComponent<ScrollSnap>();
        panel = Ui("Panel", canvas)->gameObject()->AddComponent<Unit::UnitScrollRectUI>();
        // The panel is shared: the picker's list view uses it, and the carousel gets the same one
        // below.
        panel->setItemObject(row->gameObject());

        RectTransform* loopView = Place(Ui("LoopView", canvas), {0, 0}, {0, 0}, {0, 1}, {200, 500}, {100, 60});
        // 600 high is room for ten entries of 60, which is five entries shown twice.
        RectTransform* loopContent = Place(Ui("LoopContent", loopView), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
        auto* loopColumn = loopContent->gameObject()->AddComponent<VerticalLayoutGroup>();
        loopColumn->SetChildControlHeight(false);
        loopColumn->SetChildForceExpandHeight(false);
        loop = loopView->gameObject()->AddComponent<LoopScrollRect>();
        loop->SetContent(loopContent);
        loop->SetHorizontal(false);
        loop->SetMovementType(ScrollRect::MovementType::Unrestricted);
        loopSnap = loopView->gameObject()->AddComponent<ScrollSnap>();
        carousel = Ui("Carousel", canvas)->gameObject()->AddComponent<Unit::UnitLoopScrollUI>();
        carousel->unitScroll = Ref<Unit::UnitScrollRectUI>(panel);
        carousel->uiLoopScroll = Ref<LoopScrollRect>(loop);
        carousel->uiSnap = Ref<ScrollSnap>(loopSnap);
        carousel->SetAnimation(false);

        picker = Ui("Picker", canvas)->gameObject()->AddComponent<UnitFluidScrollUI>();
        picker->limitScrollUI.scrollGroup = Ref<GameObject>(limitView->gameObject());
        picker->limitScrollUI.scrollSnap = Ref<ScrollSnap>(limitSnap);
        picker->limitScrollUI.scrollRect = Ref<ScrollRect>(limitScroll);
        picker->limitScrollUI.scrollRectUI = Ref<Unit::UnitScrollRectUI>(panel);
        picker->infinityScrollUI.scrollGroup = Ref<GameObject>(loopView->gameObject());
        picker->infinityScrollUI.scrollSnap = Ref<ScrollSnap>(loopSnap);
        picker->infinityScrollUI.scrollRect = Ref<LoopScrollRect>(loop);
        picker->infinityScrollUI.loopScrollUI = Ref<Unit::UnitLoopScrollUI>(carousel);
        // Comes last, once the picker holds both of its views.
        picker->Init();
        Frame();
    }

    // Entries "E1" ... with ids 101 ...; the set-up's default index is 1-based.
    UnitFluidScrollUI::SetInfo Info(int count, int defaultIndex) {
        UnitFluidScrollUI::SetInfo info;
        info.defaultIndex = defaultIndex;
        for (int i = 0; i < count; ++i) {
            info.lstDetailItem.emplace_back("E" + std::to_string(i + 1), 101 + i, UnitFluidScrollItemUI::ItemType::Default);
        }
        // Runs during the report, so the text catches the selection as the picker has it just
        // then; 0 stands for no entry.
        info.onChanged = [this](UnitFluidScrollItemUI* item) {
            const UnitFluidScrollItemUI* selected = picker->selectedItemUI();
            changes.push_back(std::to_string(item ? item->value() : 0) + " while " +
                              std::to_string(selected ? selected->value() : 0));
        };
        return info;
    }

    // Returns the place and not the value, because in the endless view two widgets share a value.
    // -1 means that nothing in the list is selected.
    int SelectedIndex() const {
        const auto& entries = picker->entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].get() == picker->selectedItemUI()) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<UnitFluidScrollItemUI::State> States() const {
        std::vector<UnitFluidScrollItemUI::State> states;
        for (const auto& entry : picker->entries()) states.push_back(entry->state());
        return states;
    }

    ScrollRect* limitScroll = nullptr;
    ScrollSnap* limitSnap = nullptr;
    Unit::UnitScrollRectUI* panel = nullptr;
    LoopScrollRect* loop = nullptr;
    ScrollSnap* loopSnap = nullptr;
    Unit::UnitLoopScrollUI* carousel = nullptr;
    UnitFluidScrollUI* picker = nullptr;
    std::vector<std::string> changes;
};

using S = UnitFluidScrollItemUI::State;

}  // namespace

TEST_F(UnitFluidScrollUITest, FourEntriesSnapInAReversedListFromTheDefault) {
    UnitFluidScrollUI::SetInfo info = Info(4, 1);
    // Apply writes to the set-up it is given: the 1-based default 1 comes back as 0, which in four
    // reversed entries is place 4 - 1 - 0 = 3.
    picker->Apply(&info);
    EXPECT_FALSE(picker->isInfinite());
    EXPECT_EQ(info.defaultIndex, 0);
    ASSERT_EQ(picker->entries().size(), 4u);
    EXPECT_EQ(picker->entries()[0]->NameText(), "E4");
    EXPECT_EQ(picker->entries()[3]->NameText(), "E1");
    // The reversed place of the first entry is the starting screen.
    EXPECT_EQ(limitSnap->startingScreen, 3);
    EXPECT_EQ(SelectedIndex(), 3);
    EXPECT_EQ(picker->selectedItemUI()->value(), 101);
    EXPECT_TRUE(limitScroll->gameObject()->activeSelf());
    EXPECT_FALSE(loop->gameObject()->activeSelf());
}

TEST_F(UnitFluidScrollUITest, DefaultsOfZeroAndOneBothPickTheFirstAndLargeOnesAreClamped) {
    struct Case {
        int given;
        int zeroBased;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {3, 2}, {9, 2}};
    // 9 is held to the last of three entries, index 2 with id 103, and 0 is not taken as an index
    // before the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        UnitFluidScrollUI::SetInfo info = Info(3, c.given);
        picker->Apply(&info);
        EXPECT_EQ(info.defaultIndex, c.zeroBased);
        EXPECT_EQ(picker->selectedItemUI()->value(), 101 + c.zeroBased);
    }
}

TEST_F(UnitFluidScrollUITest, FiveEntriesSpinInTheEndlessViewTwice) {
    UnitFluidScrollUI::SetInfo info = Info(5, 1);
    picker->Apply(&info);
    EXPECT_TRUE(picker->isInfinite());
    ASSERT_EQ(picker->entries().size(), 10u);
    // The caller's own list is doubled along with the widgets, so widget n is entry n % 5: widget
    // 7 is entry 2, E3.
    EXPECT_EQ(info.lstDetailItem.size(), 10u);
    EXPECT_EQ(picker->entries()[7]->NameText(), "E3");
    // p = (0 + 5 - 2) % 5 = 3: the line two pages on shows widget 5, the second copy of E1.
    EXPECT_EQ(SelectedIndex(), 5);
    // Widget 0 carries the same value, which is why the place is checked as well.
    EXPECT_EQ(picker->selectedItemUI()->value(), 101);
    EXPECT_TRUE(loop->gameObject()->activeSelf());
    EXPECT_FALSE(limitScroll->gameObject()->activeSelf());
    EXPECT_EQ(loop->content()->childCount(), 10);
}

TEST_F(UnitFluidScrollUITest, DisabledEntryIsSelectedOnlyByTheFirstHighlight) {
    UnitFluidScrollUI::SetInfo info = Info(3, 1);
    // Reversed, the first entry is the last widget.
    info.lstDetailItem[0].isDisable = true;
    picker->Apply(&info);
    EXPECT_EQ(States(), (std::vector<S>{S::NonSelected, S::NonSelected, S::Selected}));
    picker->OnPageChangedInLimitedScroll(1);
    // The disabled first highlight was marked selected and now falls back to non-selected.
    EXPECT_EQ(States(), (std::vector<S>{S::NonSelected, S::Selected, S::NonSelected}));
    // Default 2 becomes place 1 in the reversed list, so the disabled E3 at place 0 isn't the
    // first highlight.
    UnitFluidScrollUI::SetInfo again = Info(3, 2);
    again.lstDetailItem[2].isDisable = true;
    picker->Apply(&again);
    picker->OnPageChangedInLimitedScroll(0);
    // Entry 0 becomes the picker's selection and yet keeps its Disable state, so state and
    // selection have to be checked apart.
    EXPECT_EQ(States()[0], S::Disable);
    EXPECT_EQ(SelectedIndex(), 0);
}

TEST_F(UnitFluidScrollUITest, LimitedReportsBeforeTheHighlightMovesEndlessAfter) {
    UnitFluidScrollUI::SetInfo info = Info(3, 1);
    picker->Apply(&info);
    picker->OnPageChangedInLimitedScroll(1);
    // Page 1 is entry 102, and 101 is still selected when the report runs. Applying the limited
    // set-up added no report of its own.
    EXPECT_EQ(changes, (std::vector<std::string>{"102 while 101"}));
    changes.clear();
    UnitFluidScrollUI::SetInfo endless = Info(5, 1);
    picker->Apply(&endless);
    // The pager's move to the default page has reported it already.
    EXPECT_EQ(changes, (std::vector<std::string>{"101 while 101"}));
    changes.clear();
    // Page 4 highlights widget 4 + 2 = 6, the second copy of E2, and this time the selection has
    // moved before the report.
    picker->OnPageChangedInInfiniteScroll(4);
    EXPECT_EQ(changes, (std::vector<std::string>{"102 while 102"}));
    EXPECT_EQ(SelectedIndex(), 6);
}

TEST_F(UnitFluidScrollUITest, OutOfRangePagesAreIgnoredByTheHighlight) {
    UnitFluidScrollUI::SetInfo info = Info(3, 1);
    picker->Apply(&info);
    // Three entries give places 0 to 2; a page on either side of them neither reports nor moves
    // the selection from its start at 2.
    picker->OnPageChangedInLimitedScroll(7);
    picker->OnPageChangedInLimitedScroll(-1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(SelectedIndex(), 2);
}

TEST_F(UnitFluidScrollUITest, BlockingFrameAndTitleFollowTheSetUp) {
    GameObject* frame = Ui("Blocking", canvas)->gameObject();
    RectTransform* title = Ui("Title", canvas);
    // Set after Init, which shows that the picker looks at both when a set-up is applied.
    picker->frame_Blokcing = Ref<GameObject>(frame);
    picker->text_HeadTitle = Ref<Engine::Text>(title->gameObject()->AddComponent<Engine::Text>());
    UnitFluidScrollUI::SetInfo info = Info(2, 1);
    info.isScrollBlock = true;
    info.headTitle = "Year";
    picker->Apply(&info);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(picker->text_HeadTitle->text(), "Year");
    // A set-up with the flag left at its default closes the frame again.
    UnitFluidScrollUI::SetInfo open = Info(2, 1);
    picker->Apply(&open);
    EXPECT_FALSE(frame->activeSelf());
    // A null set-up has to be accepted; that the call returns is the whole check.
    picker->Apply(nullptr);
}

}  // namespace UnitFluidScrollUITestLocal
