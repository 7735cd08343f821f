/*
 * Exercises a list panel that takes cells from a pool, places them under a scroll rect's content
 * and answers questions about them. SetUp wires view, content, template cell and panel but does
 * not give the template to the panel, so each test decides when setItemObject and Init happen.
 * Cells adds a batch of typed items, and the tests compare the panel's answers with the content's
 * real children. Lookup goes by child order while count() follows the items added through the
 * panel, so the two can differ.
 */
#include "ScrollFixture.h"

#include "engine/log/Debug.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/scroll/UnitLoopScrollItem.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <string>
#include <vector>

namespace UnitScrollRectUITestLocal {

using namespace Engine;

namespace {

// Adds nothing of its own; a distinct type lets the typed AddItem and FindItem be tested with a
// subclass.
class CellUI : public Unit::UnitLoopScrollItem {};

// A horizontal list 300 wide whose content lays out cells of 100 from its left; the panel sits
// on its own object in layer 5.
class UnitScrollRectUITest : public ScrollTest::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        view = Place(Ui("List", canvas), {0, 0}, {0, 0}, {0, 0.5f}, {0, 300}, {300, 100});
        content = Place(Ui("Content", view), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1000, 0});
        auto* group = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
        // Cells keep their own width of 100, so the cell at child position i starts at 100 * i.
        group->SetChildControlWidth(false);
        group->SetChildForceExpandWidth(false);
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetVertical(false);
        cell = Place(Ui("Cell"), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {100, 0});
        cell->gameObject()->AddComponent<CellUI>();
        // The template is inactive, yet an added item has to come out active, which the first test
        // checks.
        cell->gameObject()->SetActive(false);
        GameObject* panelObject = Ui("Panel", canvas)->gameObject();
        // Not the default layer, so a cell that reports 5 must have taken it from the panel.
        panelObject->SetLayer(5);
        panel = panelObject->AddComponent<Unit::UnitScrollRectUI>();
        panel->setScrollRect(scroll);
    }

    std::vector<CellUI*> Cells(int n) {
        std::vector<CellUI*> cells;
        for (int i = 0; i < n; ++i) cells.push_back(panel->AddItem<CellUI>());
        return cells;
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    RectTransform* cell = nullptr;
    ScrollRect* scroll = nullptr;
    Unit::UnitScrollRectUI* panel = nullptr;
};

}  // namespace

TEST_F(UnitScrollRectUITest, FirstAddMakesThePoolAndPlacesItemsUnderTheContent) {
    panel->setItemObject(cell->gameObject());
    // Setting the template does not initialise the panel; without an Init call, the first AddItem
    // does so and creates the pool.
    EXPECT_FALSE(panel->isValid());
    CellUI* first = panel->AddItem<CellUI>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(panel->goPool(), nullptr);
    EXPECT_EQ(panel->goPool()->initSize, 10);
    EXPECT_EQ(panel->goPool()->stepSize, 5);
    EXPECT_EQ(first->transform()->parent(), content);
    EXPECT_EQ(first->gameObject()->layer(), 5);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(panel->count(), 1);
}

TEST_F(UnitScrollRectUITest, FindCountsEveryChildInChildOrder) {
    panel->setItemObject(cell->gameObject());
    panel->Init();
    const std::vector<CellUI*> cells = Cells(3);
    Ui("Stranger", content);
    // The foreign object is the fourth child but not an item, so count() stays 3 while FindItem(3)
    // still finds it. The typed form gives null there, since that child has no CellUI.
    EXPECT_EQ(panel->count(), 3);
    EXPECT_EQ(panel->FindItem<CellUI>(0), cells[0]);
    EXPECT_EQ(panel->FindItem<CellUI>(2), cells[2]);
    EXPECT_EQ(panel->FindItem(3)->name(), "Stranger");
    EXPECT_EQ(panel->FindItem<CellUI>(3), nullptr);
    // -1 and 4 lie just outside the four children, whose indices run from 0 to 3.
    EXPECT_EQ(panel->FindItem<CellUI>(-1), nullptr);
    EXPECT_EQ(panel->FindItem<CellUI>(4), nullptr);
    // After a recycling move the first child is not the first added.
    cells[0]->transform()->SetAsLastSibling();
    // The children now run cells[1], cells[2], Stranger, cells[0].
    EXPECT_EQ(panel->FindItem<CellUI>(0), cells[1]);
}

TEST_F(UnitScrollRectUITest, RemoveItemMatchesTheVeryComponentOnly) {
    panel->setItemObject(cell->gameObject());
    panel->Init();
    const std::vector<CellUI*> cells = Cells(3);
    GameObject* elsewhere = Object::Instantiate(cell->gameObject());
    // This copy comes from the same template but was not added through the panel. Removal goes by
    // identity, not by type, so all three cells stay.
    panel->RemoveItem(elsewhere->GetComponent<CellUI>());
    EXPECT_EQ(ChildNames(content).size(), 3u);
    panel->RemoveItem(cells[1]);
    EXPECT_EQ(panel->count(), 2);
    // The gap closes: cells[2] moves from index 2 to index 1.
    EXPECT_EQ(panel->FindItem<CellUI>(1), cells[2]);
    // Back in the pool's hidden holder, waiting for the next add.
    EXPECT_FALSE(cells[1]->gameObject()->activeSelf());
    EXPECT_EQ(cells[1]->transform()->parent(), panel->goPool()->goRoot->transform());
    panel->RemoveAll();
    EXPECT_EQ(content->childCount(), 0);
    EXPECT_EQ(panel->count(), 0);
}

TEST_F(UnitScrollRectUITest, MissingTemplateIsLoggedAndEveryOperationGivesNone) {
    LogCapture capture;
    panel->Init();
    EXPECT_EQ(panel->AddItem<CellUI>(), nullptr);
    EXPECT_EQ(panel->AddItem(), nullptr);
    // Init and the two AddItem calls log once each, which makes three: AddItem repeats the
    // complaint as long as no template is set.
    EXPECT_EQ(capture.Messages(LogType::Error),
              (std::vector<std::string>(3, "[SCROLLRECT] Not Found ItemUI !!!!!!")));
    Ui("Stranger", content);
    // A child does exist at index 0, but a panel without a template neither finds nor removes it,
    // so the child count below stays 1.
    EXPECT_EQ(panel->FindItem(0), nullptr);
    panel->RemoveItem(0);
    panel->RemoveAll();
    EXPECT_EQ(content->childCount(), 1);
    EXPECT_FALSE(panel->IsEndPosition());
}

TEST_F(UnitScrollRectUITest, StartAndEndFollowTheContentsPosition) {
    panel->setItemObject(cell->gameObject());
    panel->Init();
    // Five cells cover only 500, but the end limit comes from the content's 1000: 300 - 1000 + 50
    // = -650, where 50 equals half a cell.
    Cells(5);
    struct Case {
        float x;
        bool start;
        bool end;
    };
    // Content 1000 in a view of 300 with cells of 100: start while x >= -50, end while x <= -650.
    const Case cases[] = {{0, true, false}, {-50, true, false}, {-51, false, false}, {-650, false, true}, {-700, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        content->SetAnchoredPosition({c.x, 0});
        // No frame runs after the content is moved, so both answers must follow from the position
        // at the moment of the call.
        EXPECT_EQ(panel->IsStartPosition(), c.start);
        EXPECT_EQ(panel->IsEndPosition(), c.end);
    }
    panel->ResetPosition();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
}

TEST_F(UnitScrollRectUITest, RepositionRebuildsTheLayoutAfterTheFrame) {
    panel->setItemObject(cell->gameObject());
    panel->Init();
    const std::vector<CellUI*> cells = Cells(3);
    // This frame settles the cells at 0, 100 and 200, so a later 200 for cells[0] has to come from
    // the new order.
    Frame();
    cells[0]->transform()->SetAsLastSibling();
    panel->Reposition();
    // Reposition raises a flag and the rebuild waits for the frame, which also clears the flag.
    // Afterwards two cells of 100 precede cells[0], hence its x of 200.
    EXPECT_TRUE(panel->isReposition);
    Frame();
    EXPECT_FALSE(panel->isReposition);
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(cells[0]->transform())->anchoredPosition().x, 200.0f);
    panel->SetEnable(false);
    EXPECT_FALSE(scroll->enabled());
}

}  // namespace UnitScrollRectUITestLocal
