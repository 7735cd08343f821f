/*
 * Tests a snapping scroller that finds the child nearest to a centre mark, reports it while moving
 * and reports again on arrival. SetUp places child i at 100 * i, so child i is centred when the
 * content's x is -100 * i, and the tests use this to turn positions into indices. Movement comes
 * either from Move, Prev and Next followed by many frames, or from the drag handlers called
 * directly while the test places the content by hand. Both callbacks write to one log, which Take
 * empties.
 */
#include "ScrollFixture.h"

#include "engine/ui/ScrollRect.h"
#include "ui/scroll/UnitScrollSnap.h"

#include <string>
#include <vector>

namespace UnitScrollSnapTestLocal {

using namespace Engine;

namespace {

// Five children 100 apart whose content's origin sits on the centre mark at x 0.
class UnitScrollSnapTest : public ScrollTest::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        RectTransform* view = Place(Ui("Snap", canvas), {0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 300}, {300, 100});
        view->gameObject()->AddComponent<Image>();
        content = Place(Ui("Content", view), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        for (int i = 0; i < 5; ++i) {
            Place(Ui("C" + std::to_string(i), content), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f * i, 0}, {80, 80});
        }
        RectTransform* mark = Place(Ui("Mark", view), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetVertical(false);
        // With inertia off and movement unrestricted, the scroll rect neither coasts nor pulls the
        // content back, so the x values checked come from the snap or the test.
        scroll->SetInertia(false);
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        snap = view->gameObject()->AddComponent<Unit::UnitScrollSnap>();
        snap->centerObject = Ref<RectTransform>(mark);
        snap->onCentering.Add([this](int i) { events.push_back("centering " + std::to_string(i)); });
        snap->onCenter.Add([this](int i) { events.push_back("center " + std::to_string(i)); });
        // Called after the mark and the listeners are set, so the very first report already lands
        // in the log.
        snap->Init();
        Frame();
    }

    std::vector<std::string> Take() { return std::exchange(events, {}); }
    float x() const { return content->anchoredPosition().x; }
    float ChildX(int i) const { return static_cast<RectTransform*>(content->GetChild(i))->anchoredPosition().x; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Unit::UnitScrollSnap* snap = nullptr;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(UnitScrollSnapTest, InitMeasuresTheSpacingAndReportsTheFirstChild) {
    EXPECT_EQ(Take(), (std::vector<std::string>{"centering 0", "center 0"}));
    EXPECT_EQ(snap->distOnChild(), 100);
}

TEST_F(UnitScrollSnapTest, MoveReportsEachNearerChildThenSettlesOnce) {
    Take();
    snap->Move(3);
    Frames(240);
    // On the way from 0 to -300 a new child becomes nearest past -50, -150 and -250, hence one
    // "centering" each; "center" comes once, at the end.
    EXPECT_EQ(Take(), (std::vector<std::string>{"centering 1", "centering 2", "centering 3", "center 3"}));
    EXPECT_FLOAT_EQ(x(), -300.0f);
    EXPECT_EQ(snap->centerIndex(), 3);
    // -1 when no move is under way. During a move it holds the target, as the next test shows, and
    // not the child that is currently closest.
    EXPECT_EQ(snap->nearestIndex(), -1);
}

TEST_F(UnitScrollSnapTest, PrevAndNextWrapRound) {
    Take();
    snap->Prev();
    EXPECT_EQ(snap->nearestIndex(), 4);
    Frames(300);
    EXPECT_EQ(snap->centerIndex(), 4);
    snap->Next();
    EXPECT_EQ(snap->nearestIndex(), 0);
    // Move does not wrap as Prev and Next do: -2 replaces the pending target 0 with a negative
    // value, and the check leaves open which one.
    snap->Move(-2);
    EXPECT_LT(snap->nearestIndex(), 0);
}

TEST_F(UnitScrollSnapTest, ReleaseCoastsThenSnapsToTheNearestAndTiesGoLow) {
    PointerEventData data(EventSystem::current());
    snap->OnBeginDrag(data);
    content->SetAnchoredPosition({-50, 0});
    Frame();
    // At -50 child 0 lies 50 left of the mark and child 1 lies 50 right; the tie goes to the lower
    // index. At -180 child 1 is 80 away and child 2 only 20, so 2 wins.
    EXPECT_EQ(snap->centerIndex(), 0);
    content->SetAnchoredPosition({-180, 0});
    Frame();
    EXPECT_EQ(snap->centerIndex(), 2);
    Take();
    snap->OnEndDrag(data);
    Frames(240);
    // Child 2 was already the nearest at release, so only the arrival is reported.
    EXPECT_EQ(Take(), (std::vector<std::string>{"center 2"}));
    EXPECT_FLOAT_EQ(x(), -200.0f);
}

TEST_F(UnitScrollSnapTest, LoopMovesAFarChildToTheOtherEnd) {
    snap->loop = true;
    PointerEventData data(EventSystem::current());
    snap->OnBeginDrag(data);
    // C0 lies 250 left of the mark (more than twice the spacing): it goes round by 500; C1 at
    // 150 stays.
    content->SetAnchoredPosition({-250, 0});
    Frame();
    const std::vector<float> xs{ChildX(0), ChildX(1), ChildX(2), ChildX(3), ChildX(4)};
    // 500 is five children times the spacing of 100. C0 is still child 0, so going round changes
    // its position and not the sibling order.
    EXPECT_EQ(xs, (std::vector<float>{500, 100, 200, 300, 400}));
}

}  // namespace UnitScrollSnapTestLocal
