/*
 * Drives a paged banner carousel through simulated time and touch, and checks which pages it
 * reports and where the content ends up. SetUp puts an endless LoopScrollRect and a ScrollSnap
 * pager on one view, then hands both to a UnitLoopScrollUI whose two callbacks append to a shared
 * event log. Tests call Apply with a count first and empty the log with Take, so that later
 * expectations see newer events only. The last test wires its own UnitLoopScrollUI to a list panel
 * instead of the endless view.
 */
#include "ScrollFixture.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "ui/scroll/LoopScrollRect.h"
#include "ui/scroll/UnitLoopScrollItem.h"
#include "ui/scroll/UnitLoopScrollUI.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <string>
#include <vector>

namespace UnitLoopScrollUITestLocal {

using namespace Engine;

namespace {

class BannerUI : public Unit::UnitLoopScrollItem {
public:
    void Apply(int index) override {
        // scrollIndex(), which the tests read, is inherited and nothing in this class sets it, so
        // the index has to be passed on to the base.
        UnitLoopScrollItem::Apply(index);
        ++applied;
    }
    int applied = 0;
};

// A carousel 200 wide over five banners of 200 in an endless view with a pager.
class UnitLoopScrollUITest : public ScrollTest::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        RectTransform* view = Place(Ui("Carousel", canvas), {0, 0}, {0, 0}, {0, 0.5f}, {0, 300}, {200, 100});
        // Inactive while it is assembled, so the scroll rect and the pager first go active with
        // content, axis and movement type already set.
        view->gameObject()->SetActive(false);
        view->gameObject()->AddComponent<Image>();
        content = Place(Ui("Content", view), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1000, 0});
        auto* group = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
        // Width control and expansion are off so that a banner keeps its own 200; banner i then
        // starts at 200 * i, which makes one page one banner.
        group->SetChildControlWidth(false);
        group->SetChildForceExpandWidth(false);
        for (int i = 0; i < 5; ++i) {
            RectTransform* banner = Place(Ui("B" + std::to_string(i), content), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {200, 0});
            banners.push_back(banner->gameObject()->AddComponent<BannerUI>());
        }
        loop = view->gameObject()->AddComponent<LoopScrollRect>();
        loop->SetContent(content);
        loop->SetVertical(false);
        loop->SetMovementType(ScrollRect::MovementType::Unrestricted);
        loop->SetInertia(false);
        snap = view->gameObject()->AddComponent<ScrollSnap>();
        view->gameObject()->SetActive(true);
        carousel = Ui("CarouselUI", canvas)->gameObject()->AddComponent<Unit::UnitLoopScrollUI>();
        carousel->uiLoopScroll = Ref<LoopScrollRect>(loop);
        carousel->uiSnap = Ref<ScrollSnap>(snap);
        // Both listeners are attached before any Apply, since Apply itself already reports the
        // starting page.
        carousel->onChangingItem.Add([this](int i) { events.push_back("changing " + std::to_string(i)); });
        carousel->onChangeItem.Add([this](int i) { events.push_back("changed " + std::to_string(i)); });
        Frame();
    }

    // Hands over the log and leaves it empty, so a second call straight after gives nothing.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    RectTransform* content = nullptr;
    LoopScrollRect* loop = nullptr;
    ScrollSnap* snap = nullptr;
    Unit::UnitLoopScrollUI* carousel = nullptr;
    std::vector<BannerUI*> banners;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(UnitLoopScrollUITest, ApplyFillsTheEndlessViewAndReportsTheStart) {
    const std::vector<Unit::UnitLoopScrollItem*> items = carousel->Apply(5);
    ASSERT_EQ(items.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[static_cast<size_t>(i)], banners[static_cast<size_t>(i)]);
        EXPECT_EQ(banners[static_cast<size_t>(i)]->scrollIndex(), i);
    }
    EXPECT_EQ(loop->totalCount(), 5);
    EXPECT_EQ(Take(), (std::vector<std::string>{"changing 0", "changed 0"}));
    EXPECT_EQ(carousel->centerObject(), banners[0]->gameObject());
}

TEST_F(UnitLoopScrollUITest, AdvancesEveryFewSecondsAndWrapsAtTheEnd) {
    carousel->Apply(5);
    Take();
    // The two waits bracket one turn: nothing is reported by 1.9 s, and by 2.9 s the turn has both
    // begun and arrived. The content then stands at -200, one banner further.
    Application::RunFor(1.9);
    EXPECT_TRUE(Take().empty());
    Application::RunFor(1.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"changing 1", "changed 1"}));
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -200.0f);
    // Three more turns reach the last banner; the next one brings the first round again.
    Application::RunFor(3 * 2.9);
    EXPECT_EQ(Take(), (std::vector<std::string>{"changing 2", "changed 2", "changing 3", "changed 3", "changing 4", "changed 4"}));
    Application::RunFor(2.9);
    EXPECT_EQ(Take(), (std::vector<std::string>{"changing 0", "changed 0"}));
    // The wrap keeps moving in the same direction: B0 goes behind B4 and becomes the fifth child
    // at offset 4 * 200 = 800, so content at -800 shows it. A jump back would have left the order
    // unchanged and x at 0.
    EXPECT_EQ(ChildNames(content), (std::vector<std::string>{"B1", "B2", "B3", "B4", "B0"}));
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -800.0f);
}

TEST_F(UnitLoopScrollUITest, DragCancelsTheNextTurnUntilAPageChange) {
    carousel->Apply(5);
    Take();
    Application::RunFor(1.0);
    // Held past the moment of the scheduled turn: nothing turns.
    Input::BeginTouch(0, {100, 300});
    Frame();
    // 30 to the left is well under half of the 200 page, so page 0 is still the nearest when the
    // touch ends.
    Input::MoveTouch(0, {70, 300});
    Frame();
    // After this wait more than 3 s have passed since Apply, later than the 2.9 s by which an
    // undisturbed carousel has reported page 1.
    Application::RunFor(2.0);
    EXPECT_TRUE(Take().empty());
    // The release glides back to the first banner; its arrival schedules the next turn.
    Input::EndTouch(0);
    Application::RunFor(1.0);
    // Page 0 is reported a second time although the index did not change; arriving on a page is
    // what counts.
    EXPECT_EQ(Take(), (std::vector<std::string>{"changing 0", "changed 0"}));
    Application::RunFor(2.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"changing 1", "changed 1"}));
}

TEST_F(UnitLoopScrollUITest, WithoutAnimationNothingIsScheduled) {
    // Set before Apply, which would otherwise schedule the first turn.
    carousel->SetAnimation(false);
    carousel->Apply(5);
    Take();
    Application::RunFor(10.0);
    EXPECT_TRUE(Take().empty());
    // Only the timed turning is off: an explicit page change still runs and reports, and its
    // arrival starts no schedule, as the next 10 s show.
    carousel->ChangePage(2);
    Application::RunFor(2.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"changing 2", "changed 2"}));
    Application::RunFor(10.0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(UnitLoopScrollUITest, StartPageWithoutALoopItemReportsZero) {
    // Removes just the component; the child object stays as page 3, so the pager can start on a
    // page that has no loop item. banners[3] dangles from here on and must not be used.
    Object::DestroyImmediate(banners[3]);
    // An index of 7 is planted on page 2 beforehand; the last expectation reads 2, so the earlier
    // value does not show up in the report.
    banners[2]->Apply(7);
    snap->startingScreen = 3;
    carousel->SetAnimation(false);
    carousel->Apply(5);
    EXPECT_EQ(Take(), (std::vector<std::string>{"changing 0", "changed 0"}));
    snap->startingScreen = 2;
    carousel->Apply(5);
    EXPECT_EQ(Take(), (std::vector<std::string>{"changing 2", "changed 2"}));
}

TEST_F(UnitLoopScrollUITest, PanelCarouselOfOneOrNoneStopsScrollingForGood) {
    RectTransform* cell = Place(Ui("Cell"), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {200, 0});
    cell->gameObject()->AddComponent<BannerUI>();
    cell->gameObject()->SetActive(false);
    RectTransform* panelView = Place(Ui("PanelView", canvas), {0, 0}, {0, 0}, {0, 0.5f}, {300, 300}, {200, 100});
    RectTransform* panelContent = Place(Ui("PanelContent", panelView), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {600, 0});
    auto* panelScroll = panelView->gameObject()->AddComponent<ScrollRect>();
    panelScroll->SetContent(panelContent);
    auto* pager = panelView->gameObject()->AddComponent<ScrollSnap>();
    auto* panel = Ui("Panel", canvas)->gameObject()->AddComponent<Unit::UnitScrollRectUI>();
    panel->setScrollRect(panelScroll);
    panel->setItemObject(cell->gameObject());
    auto* ui = Ui("PanelCarousel", canvas)->gameObject()->AddComponent<Unit::UnitLoopScrollUI>();
    // uiLoopScroll stays unset here: the items come from the panel, which adds them under its own
    // content from the inactive cell.
    ui->unitScroll = Ref<Unit::UnitScrollRectUI>(panel);
    ui->uiSnap = Ref<ScrollSnap>(pager);
    ui->SetAnimation(false);

    const auto three = ui->Apply(3);
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(panelContent->childCount(), 3);
    EXPECT_TRUE(panelScroll->enabled());
    EXPECT_FALSE(pager->blockDrag());

    const auto one = ui->Apply(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->scrollIndex(), 0);
    EXPECT_EQ(panelContent->childCount(), 1);
    // A single item has no other page to turn to, so the scroll rect is disabled and the pager
    // blocks drags.
    EXPECT_FALSE(panelScroll->enabled());
    EXPECT_TRUE(pager->blockDrag());

    EXPECT_TRUE(ui->Apply(0).empty());
    EXPECT_EQ(panelContent->childCount(), 0);
    EXPECT_FALSE(panelScroll->enabled());
    ui->Apply(3);
    // Going back to three enables the scroll rect again, but blockDrag keeps the true it got from
    // the smaller counts; the first Apply(3) had left it false.
    EXPECT_TRUE(panelScroll->enabled());
    EXPECT_TRUE(pager->blockDrag());
}

}  // namespace UnitLoopScrollUITestLocal
