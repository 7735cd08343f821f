/*
 * Opens the reward receipt box and the package box on made-up contents and checks their rows,
 * layout, titles and closing. Both come from a static Open, and what an earlier opening left
 * behind can matter: the receipt can keep its title, while a package must drop the wait of the
 * joker before it. The joker wait is measured in application time, which the tests move on with
 * RunFor.
 */
#include "tests/ui/player/PlayerUIFixture.h"

#include "club/items/ItemBase.h"
#include "club/items/PackageContentInfo.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/UIManager.h"
#include "ui/items/ItemIconUI.h"
#include "ui/items/ItemPackageOpenBoxUI.h"
#include "ui/items/ItemReceiveBoxUI.h"
#include "ui/items/MailContentUI.h"
#include "ui/message/BoxFrameRC.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitItemPackageContent.h"

#include <string>
#include <vector>

namespace ItemReceiptBoxesTestLocal {

namespace {

using Engine::UIAutomation;

constexpr int CardID = 10001;

// Ids alternate between 101 and 102 and counts run from 1 to n, so the last entry's count equals
// n: Items(5) ends with item 101, count 5. Items(0) is empty.
std::vector<PackageContentInfo> Items(int n) {
    std::vector<PackageContentInfo> contents;
    for (int i = 0; i < n; ++i) contents.emplace_back(PackageContentType::Item, 101 + i % 2, i + 1);
    return contents;
}

// A null component counts as not shown, and a parent that is off hides its children.
bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

// The receipt and package boxes opened from their shipped templates.
class ItemReceiptBoxesTest : public UITest::PlayerUIFixture {
protected:
    // The title belongs to the shared frame, not to the box, and a missing link on the way to it
    // gives "(none)" instead of a null access.
    static std::string Title(const ItemReceiveBoxUI& box) {
        const BoxFrameRC* rc = box.frameUI ? box.frameUI->frameRc.get() : nullptr;
        return rc && rc->text_Title ? rc->text_Title->text() : "(none)";
    }
};

TEST_F(ItemReceiptBoxesTest, TheTemplatesLoadWithoutAProblem) {
    Engine::LogCapture log;
    for (const char* name : {"ItemReceiveBoxUI", "MailContentUI", "ItemPackageOpenBoxUI", "ItemPackageContent"}) {
        EXPECT_NE(UIManager::MakeOBJ(UIResc("ItemUI", name)), nullptr) << name;
    }
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(ItemReceiptBoxesTest, AReceiptListsItsRowsCentredUpToFiveAndFromTheTopFromSix) {
    struct Case { const char* name; int count; bool listed; float pivotY; };
    // A pivot of 0.5 centres the rows and 1.0 hangs them from the top, with the change between
    // five and six. The -1 is never compared, because the empty row skips the layout checks.
    const Case cases[] = {{"empty", 0, false, -1}, {"five", 5, true, 0.5f}, {"six", 6, true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemReceiveBoxUI* box = ItemReceiveBoxUI::Open(Items(c.count), ItemReceiveType::Mail, false);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->lstContent.size(), static_cast<std::size_t>(c.count));
        // With nothing received the list and its notice give way to the text for no items, so the
        // three are checked against one flag.
        EXPECT_EQ(Shown(box->uiScrollRect.get()), c.listed);
        EXPECT_EQ(Shown(box->label_NoItem.get()), !c.listed);
        EXPECT_EQ(Shown(box->label_Notice.get()), c.listed);
        EXPECT_EQ(UIAutomation::ReadText(box->label_NoItem->gameObject()), "받은 아이템이 없습니다.");
        if (c.listed) {
            EXPECT_FLOAT_EQ(box->transform_content->pivot().y, c.pivotY);
            EXPECT_EQ(box->scrollRect->movementType(), Engine::ScrollRect::MovementType::Elastic);
            // The last row carries the highest count, which equals the number of rows, so this
            // also shows that the order of the contents is kept.
            const MailContentUI* row = box->lstContent.back().get();
            EXPECT_TRUE(Shown(row->itemUI.get()));
            EXPECT_EQ(UIAutomation::ReadText(row->itemUI->label_ItemCount->gameObject()), std::to_string(c.count));
        }
        EXPECT_EQ(Title(*box), "우편 보상");
        ASSERT_TRUE(UIAutomation::Press("btn_OK"));
        EXPECT_FALSE(box->isActive());
    }
}

TEST_F(ItemReceiptBoxesTest, TheTitleFollowsTheTypeAndMaxKeepsIt) {
    // This first opening matters: it sets the title that the Max opening below has to keep, since
    // Max brings none of its own.
    ItemReceiveBoxUI* box = ItemReceiveBoxUI::Open(Items(1), ItemReceiveType::Stuff, false);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Title(*box), "장비 재료");
    box = ItemReceiveBoxUI::Open(Items(2), ItemReceiveType::Max, false);
    EXPECT_EQ(Title(*box), "장비 재료");
}

TEST_F(ItemReceiptBoxesTest, ACardRowShowsTheCardAndReceivedRowsAreMarked) {
    std::vector<PackageContentInfo> contents = Items(1);
    contents.emplace_back(PackageContentType::PlayerCard, CardID, 2);
    // The last argument marks the contents as already received, which the two kinds of row show in
    // different ways.
    ItemReceiveBoxUI* box = ItemReceiveBoxUI::Open(contents, ItemReceiveType::Mail, true);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->lstContent.size(), 2u);
    const MailContentUI* item = box->lstContent[0].get();
    const MailContentUI* card = box->lstContent[1].get();
    EXPECT_TRUE(Shown(item->itemGroup->transform()));
    EXPECT_FALSE(Shown(item->cardGroup->transform()));
    // A received item row is dimmed, while a card row keeps its brightness and carries a check
    // mark.
    EXPECT_TRUE(Shown(item->spriteAtlas_Dim.get()));
    EXPECT_TRUE(Shown(card->cardGroup->transform()));
    EXPECT_FALSE(Shown(card->spriteAtlas_Dim.get()));
    EXPECT_TRUE(Shown(card->spriteAtlas_Check.get()));
    ASSERT_NE(card->cardUI, nullptr);
    EXPECT_EQ(UIAutomation::ReadText(card->label_CardCount->gameObject()), "x2");
    // Cards take the taller row spacing.
    EXPECT_FLOAT_EQ(box->layout_Content->spacing().y, 24.0f);
}

TEST_F(ItemReceiptBoxesTest, APackageScrollsFromSixAndCentresFewer) {
    struct Case { int count; bool scrolls; float pivotY; };
    // Five entries stay centred and do not scroll; the sixth turns scrolling on and moves the
    // pivot to the top.
    for (const Case& c : {Case{5, false, 0.5f}, Case{6, true, 1.0f}}) {
        SCOPED_TRACE(c.count);
        ItemPackageOpenBoxUI* box = ItemPackageOpenBoxUI::Open(Items(c.count), false);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->lstViews.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(box->scrollRect->vertical(), c.scrolls);
        EXPECT_FLOAT_EQ(box->contentBox->pivot().y, c.pivotY);
        // The button and the dimmed background belong to a normal package; a joker package opens
        // without them.
        EXPECT_TRUE(Shown(box->button_OkBtn.get()));
        EXPECT_TRUE(Shown(box->spriteAtlas_Dim.get()));
        // Items starts with item 101, so the first view has to show that item's name.
        EXPECT_EQ(UIAutomation::ReadText(box->lstViews.front()->label_ItemName->gameObject()), "일반 상자");
        // Shuts asks the box to close. A normal package does so at once.
        EXPECT_TRUE(box->Shuts());
        EXPECT_FALSE(box->isActive());
    }
}

TEST_F(ItemReceiptBoxesTest, AJokerHoldsTheBoxForASecondThenUncoversTheWrap) {
    ItemPackageOpenBoxUI* box = ItemPackageOpenBoxUI::Open({PackageContentInfo(PackageContentType::PlayerCard, CardID, 0)}, true);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(Shown(box->button_OkBtn.get()));
    EXPECT_FALSE(Shown(box->spriteAtlas_Dim.get()));
    EXPECT_FALSE(Shown(box->spriteAtlas_JokerWrap.get()));
    // At 0.9 seconds the wait is not over. Shuts returns true all the same, yet the box stays
    // open, so its result does not tell whether the box has closed.
    Engine::Application::RunFor(0.9);
    EXPECT_TRUE(box->Shuts());
    EXPECT_TRUE(box->isActive());
    EXPECT_FALSE(Shown(box->spriteAtlas_JokerWrap.get()));
    // Brings the total to 1.1 seconds, past the one-second wait: the wrap appears and the next
    // Shuts closes the box.
    Engine::Application::RunFor(0.2);
    EXPECT_TRUE(Shown(box->spriteAtlas_JokerWrap.get()));
    EXPECT_TRUE(box->Shuts());
    EXPECT_FALSE(box->isActive());
}

TEST_F(ItemReceiptBoxesTest, ANormalPackageRightAfterAJokerClosesAtOnceAndShowsNoWrapLater) {
    ItemPackageOpenBoxUI* box = ItemPackageOpenBoxUI::Open({PackageContentInfo(PackageContentType::PlayerCard, CardID, 0)}, true);
    ASSERT_NE(box, nullptr);
    // Stops halfway through the joker's wait, so that it is still pending when the normal package
    // opens.
    Engine::Application::RunFor(0.5);
    box = ItemPackageOpenBoxUI::Open(Items(2), false);
    // Now 1.5 seconds after the joker opened. A wait left over from it would have shown the wrap
    // by this time.
    Engine::Application::RunFor(1.0);
    EXPECT_FALSE(Shown(box->spriteAtlas_JokerWrap.get()));
    // The views are replaced, not added to: one card followed by two items leaves 2, not 3.
    EXPECT_EQ(box->lstViews.size(), 2u);
    ASSERT_TRUE(UIAutomation::Press("btn_OK"));
    EXPECT_FALSE(box->isActive());
}

}  // namespace

}  // namespace ItemReceiptBoxesTestLocal
