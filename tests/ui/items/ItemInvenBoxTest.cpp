/*
 * Drives the inventory box from its shipped template and checks what the player sees and what
 * would be sent. Held items are put into ItemManager before the box opens, because the opening
 * tab, the list and the selection are built from them. Use requests run through link lambdas into
 * a list of strings. Server answers are replayed by hand through a recorder, so a test changes the
 * item count itself and then replays the answer that makes the box redraw. Items outlive one
 * opening, so tests that run a table of cases clear them and close the box between rows.
 */
#include "tests/ui/player/PlayerUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIAutomation.h"
#include "tables/content/ItemTBL.h"
#include "ui/framework/UIManager.h"
#include "ui/items/ItemDetailTooltipUI.h"
#include "ui/items/ItemIconUI.h"
#include "ui/items/ItemInvenBoxUI.h"
#include "ui/items/ItemInvenParts.h"
#include "ui/items/JokerSelectBoxUI.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/framework/MainUI.h"
#include "tables/Utility.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ItemInvenBoxTestLocal {

namespace {

using Engine::UIAutomation;

constexpr int BoxItem = 101;        // Etc, useMin 1, useMax 10
constexpr int DraftItem = 102;      // Etc, useMax 1
constexpr int NormalJoker = 50001;  // Etc, a joker of card kind 1
constexpr int AccelItem = 301;      // Accel, not usable from the inventory

// The inventory opened from its shipped template; the game server is a recorder of sends and of
// the answers the box registers.
class ItemInvenBoxTest : public UITest::PlayerUIFixture {
protected:
    // Both rows leave useMax at 0, which the box reads as no limit beyond the count held: 25 of
    // item 901 give a slider up to 25. Item 902 has a useMin of 5 and names text 1150301, the
    // reason shown while fewer than five are held.
    void SetUp() override {
        PlayerUIFixture::SetUp();
        // Items of the test's own: as many as held per use, and one that needs five held.
        AddRows(ItemTBL::Inst(), "Item",
                "901,4,1110101,1120101,0,1,1,1,Item_Box_Normal,Item_BG_2,0,1,0,0,0\n"
                "902,4,1110101,1120101,0,1,1,1,Item_Box_Normal,Item_BG_2,0,5,0,1150301,0\n");
    }

    // Stands in for the game server. The senders note each request as text, such as "101 x4" or
    // "joker 10001", and return true, so the box takes the request as sent. The lambdas hold the
    // fixture through this, so the links must not be called after the test ends.
    ItemInvenBoxUI::Links Links() {
        ItemInvenBoxUI::Links l;
        l.sendItemUse = [this](int id, int count) {
            sent.push_back(std::to_string(id) + " x" + std::to_string(count));
            return true;
        };
        l.sendItemUseJoker = [this](int cardID) {
            sent.push_back("joker " + std::to_string(cardID));
            return true;
        };
        // Each call binds to the one recorder of the test under the box's own UI id, so a test can
        // ask which numbers were registered and replay them.
        l.answers = UITest::Bound(server, UI::ItemInvenBoxUI);
        return l;
    }
    // One frame lays the tabs and icons out, so that a press lands on the one meant.
    ItemInvenBoxUI* Open() {
        ItemInvenBoxUI* box = ItemInvenBoxUI::OpenBox(Links());
        Engine::Application::RunFrame();
        return box;
    }
    // The tests call this before Open, so that the item is already there when the list is built.
    static void Hold(int id, int count) { ItemManager::Inst().AddItemBase(id, count, 0); }
    // A missing label reads as "(none)", so the comparison fails with a readable text instead of a
    // null access.
    static std::string Read(const Engine::Ref<Vesk::UI::UILabel>& label) {
        return label ? UIAutomation::ReadText(label->gameObject()) : "(none)";
    }
    // A null component counts as not shown. The whole hierarchy is asked, so a label that is
    // switched on itself still reads as hidden while a parent is off.
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Keeps the order of the icons, so a comparison checks the order as well as the contents.
    static std::vector<int> ListedIDs(const ItemInvenBoxUI& box) {
        std::vector<int> ids;
        for (const auto& icon : box.uiList->lstItemIcons) ids.push_back(icon->info.iBase->itemID());
        return ids;
    }
    // Gives 0 when nothing is selected, which no item id in these tests uses.
    static int SelectedID(const ItemInvenBoxUI& box) { return box.uiDetail->item ? box.uiDetail->item->itemID() : 0; }

    // Requests in the order they were sent. It grows over the whole test, so a table of cases has
    // to clear it before it compares one row.
    std::vector<std::string> sent;
    std::shared_ptr<UITest::RecordingAnswers> server = std::make_shared<UITest::RecordingAnswers>();
};

TEST_F(ItemInvenBoxTest, TheTemplateLoadsWithoutAProblem) {
    // The capture has to exist before the template is made, since the problems are logged during
    // the load.
    Engine::LogCapture log;
    ASSERT_NE(UIManager::MakeOBJ(UIResc("ItemUI", "ItemInvenBoxUI")), nullptr);
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(ItemInvenBoxTest, OpensOnEtcWhenOneIsHeldElseOnCostAndShowsEmptyNotices) {
    struct Case { const char* name; std::vector<int> held; ItemCategory tab; std::vector<int> listed; };
    // An accel item alone does not move the box to the Accel tab. Without an Etc item it opens on
    // Cost, whose list is then empty although something is held.
    const Case cases[] = {
        {"nothing held", {}, ItemCategory::Cost, {}},
        {"only an accel item", {AccelItem}, ItemCategory::Cost, {}},
        {"one etc item", {DraftItem}, ItemCategory::Etc, {DraftItem}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Items held for one row would otherwise still be listed in the next.
        ItemManager::Inst().itemList.clear();
        for (int id : c.held) Hold(id, 3);
        ItemInvenBoxUI* box = Open();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->currCategory(), c.tab);
        EXPECT_EQ(ListedIDs(*box), c.listed);
        EXPECT_EQ(Read(box->tab(c.tab)->label_Category), AppString::GetString(c.tab == ItemCategory::Etc ? 1060006 : 1060003, GameSetting::Language));
        // Size 24 marks the current tab and 22 another one. No row expects Stuff as its opening
        // tab, so that label has to stay at 22.
        EXPECT_EQ(box->tab(c.tab)->label_Category->fontSize(), 24);
        EXPECT_EQ(box->tab(ItemCategory::Stuff)->label_Category->fontSize(), 22);
        // The list and the detail pane each have a notice of their own, and both follow the same
        // condition. It also guards the front() below, which must not be called on an empty list.
        const bool empty = c.listed.empty();
        EXPECT_EQ(Shown(box->uiList->label_Notice.get()), empty);
        EXPECT_EQ(Shown(box->uiDetail->label_Notice.get()), empty);
        // Reading a text does not depend on the label being visible, so this holds for the row
        // with an item too.
        EXPECT_EQ(Read(box->uiList->label_Notice), "보유한 아이템이 없습니다.");
        EXPECT_EQ(SelectedID(*box), empty ? 0 : c.listed.front());
        box->OnClose();
    }
}

TEST_F(ItemInvenBoxTest, TheDetailToolTipShowsTheItemsNameOverItsTextAndOnlyForAnItemWithOne) {
    EXPECT_NE(UIManager::MakeOBJ(UIResc("ItemUI", "ItemDetailTooltipUI")), nullptr);
    Hold(BoxItem, 4);
    // Listed second, after BoxItem. Its row has no tool-tip text, which is what the second half of
    // the test needs.
    Hold(902, 5);
    ItemInvenBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(SelectedID(*box), BoxItem);
    auto& view = box->uiDetail->uiDetailViewGroup;
    ASSERT_TRUE(view.tooltipRoot && view.tooltipRoot->activeInHierarchy());
    ASSERT_TRUE(UIAutomation::Press(view.tooltipRoot.get()));
    ASSERT_TRUE(view.uiToolTip && view.uiToolTip->isActive());
    auto* tip = view.uiToolTip->gameObject()->GetComponentInChildren<ItemDetailTooltipUI>(true);
    ASSERT_NE(tip, nullptr);
    // Name and description share one label, with a blank line between them. 1140101 is the text id
    // that the detail pane takes for BoxItem.
    EXPECT_EQ(UIAutomation::ReadText(tip->label_ItemTooltipDesc->gameObject()),
              ItemTBL::GetData(BoxItem)->itemName() + "\n\n" + Manage::Utility::GetString(1140101));
    EXPECT_EQ(view.uiToolTip->align, ToolTipUI::AlignType::DownLeft);

    // An item without a tool-tip text has no button.
    box->OnClickItem(box->uiList->lstItemIcons[1]->info);
    EXPECT_EQ(SelectedID(*box), 902);
    EXPECT_FALSE(view.tooltipRoot->activeInHierarchy());
}

TEST_F(ItemInvenBoxTest, ATabPressShowsItsCategoryAndTheFirstItemSelected) {
    Hold(BoxItem, 4);
    // With both categories held the box opens on Etc, so the press below really has to change the
    // tab.
    Hold(AccelItem, 2);
    ItemInvenBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(UIAutomation::Press("Tab_Accel"));
    EXPECT_EQ(box->currCategory(), ItemCategory::Accel);
    EXPECT_EQ(box->tab(ItemCategory::Accel)->label_Category->fontSize(), 24);
    EXPECT_EQ(box->tab(ItemCategory::Etc)->label_Category->fontSize(), 22);
    EXPECT_EQ(SelectedID(*box), AccelItem);
    // Not usable from here: the row's reason shows instead of the use group.
    EXPECT_FALSE(Shown(box->uiDetail->useGroupObjs->transform()));
    EXPECT_EQ(Read(box->uiDetail->label_NotUse), Manage::Utility::GetString(1150301));
}

TEST_F(ItemInvenBoxTest, TheSelectionStaysWhileTheListKeepsItsSizeAndFallsToTheFirstWhenItShrinks) {
    Hold(BoxItem, 4);
    Hold(DraftItem, 1);
    ItemInvenBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(ListedIDs(*box), (std::vector<int>{BoxItem, DraftItem}));
    ASSERT_TRUE(UIAutomation::Press(box->uiList->lstItemIcons[1]->gameObject()));
    EXPECT_EQ(SelectedID(*box), DraftItem);
    // The mark is checked on both icons: selecting one must also clear the other.
    EXPECT_TRUE(box->uiList->lstItemIcons[1]->spriteAtlas_Selelct->gameObject()->activeSelf());
    EXPECT_FALSE(box->uiList->lstItemIcons[0]->spriteAtlas_Selelct->gameObject()->activeSelf());

    // UseCount plays the server's part in the data, and the replayed answer makes the box redraw.
    // Answer gives the number of handlers reached, so 1 means that the box was still listening.
    // BoxItem goes from 4 to 3 here and the list keeps its two icons.
    ItemManager::Inst().UseCount(BoxItem, 1);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_ITEM_USE), 1);
    EXPECT_EQ(SelectedID(*box), DraftItem);

    // DraftItem goes from 1 to 0 and leaves the list, which shrinks from two icons to one. The
    // selection falls to BoxItem, whose count reads 3: the 4 held at the start less the one used
    // above.
    ItemManager::Inst().UseCount(DraftItem, 1);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_ITEM_USE), 1);
    EXPECT_EQ(ListedIDs(*box), std::vector<int>{BoxItem});
    EXPECT_EQ(SelectedID(*box), BoxItem);
    EXPECT_EQ(Read(box->uiDetail->uiDetailViewGroup.uiItemIcon->label_ItemCount), "3");
}

TEST_F(ItemInvenBoxTest, TheSliderStopsAtUseMaxOrTheCountHeld) {
    struct Case { const char* name; int id; int held; bool usable; float max; float value; bool interactable; };
    // The maximum is the smaller of useMax and the count held, or just the count held when useMax
    // is 0, and the slider starts at its maximum: 25 held with a useMax of 10 give 10. With one
    // item there is nothing to choose, so the handle is locked. With 4 held of the 5 that 902
    // needs, the slider is still set up but its group is hidden.
    const Case cases[] = {
        {"useMax 10 of 25", BoxItem, 25, true, 10, 10, true},
        {"useMax 0 of 25", 901, 25, true, 25, 25, true},
        {"owned once", BoxItem, 1, true, 1, 1, false},
        {"below useMin", 902, 4, false, 4, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemManager::Inst().itemList.clear();
        Hold(c.id, c.held);
        ItemInvenBoxUI* box = Open();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(SelectedID(*box), c.id);
        const auto& use = box->uiDetail->uiUseGroup;
        // The use group and the reason text exclude each other, so both are checked against the
        // same flag.
        EXPECT_EQ(Shown(box->uiDetail->useGroupObjs->transform()), c.usable);
        EXPECT_EQ(Shown(box->uiDetail->label_NotUse.get()), !c.usable);
        // The range starts at 0 although a count of 0 is not allowed. The box lifts a 0 back to 1
        // when the value changes.
        EXPECT_FLOAT_EQ(use.slider->minValue(), 0.0f);
        EXPECT_FLOAT_EQ(use.slider->maxValue(), c.max);
        EXPECT_FLOAT_EQ(use.slider->value(), c.value);
        EXPECT_EQ(use.slider->interactable(), c.interactable);
        EXPECT_EQ(Read(use.label_SliderValue), std::to_string(static_cast<int>(c.value)));
        if (c.usable) {
            // An earlier row may already have sent its own request.
            sent.clear();
            ASSERT_TRUE(UIAutomation::Press("btn_Use"));
            EXPECT_EQ(sent, std::vector<std::string>{std::to_string(c.id) + " x" + std::to_string(static_cast<int>(c.value))});
        } else {
            EXPECT_EQ(Read(box->uiDetail->label_NotUse), Manage::Utility::GetString(1150301));
        }
        box->OnClose();
    }
}

TEST_F(ItemInvenBoxTest, ADragToZeroShowsAndUsesOne) {
    Hold(BoxItem, 25);
    ItemInvenBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    // Setting the value runs the box's change handler, which puts 1 back. Slider, label and
    // request then all agree on 1.
    box->uiDetail->uiUseGroup.slider->SetValue(0.0f);
    EXPECT_FLOAT_EQ(box->uiDetail->uiUseGroup.slider->value(), 1.0f);
    EXPECT_EQ(Read(box->uiDetail->uiUseGroup.label_SliderValue), "1");
    ASSERT_TRUE(UIAutomation::Press("btn_Use"));
    EXPECT_EQ(sent, std::vector<std::string>{"101 x1"});

    // The count chosen survives a redraw of the same item.
    box->uiDetail->uiUseGroup.slider->SetValue(7.0f);
    // No item was used before this answer, so it redraws the same item with the same count. A
    // redraw that set the slider up afresh would give 10, the useMax of this item, instead of 7.
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_ITEM_USE), 1);
    EXPECT_FLOAT_EQ(box->uiDetail->uiUseGroup.slider->value(), 7.0f);
}

TEST_F(ItemInvenBoxTest, AJokerOpensTheSelectionInsteadOfSending) {
    Hold(NormalJoker, 2);
    ItemInvenBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(SelectedID(*box), NormalJoker);
    // Hidden although two are held: a joker is used one at a time.
    EXPECT_FALSE(Shown(box->uiDetail->uiUseGroup.sliderGroup->transform()));
    ASSERT_TRUE(UIAutomation::Press("btn_Use"));
    // The request waits until a card is picked in the selection box, so nothing may have been sent
    // yet.
    EXPECT_EQ(sent, std::vector<std::string>{});
    auto* select = MainUI::GetUI<JokerSelectBoxUI>(UI::JokerSelectBoxUI);
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->isActive());
    // The item's effect value is handed on as the card kind, and this decides which cards the
    // selection offers.
    EXPECT_EQ(select->termsInfo.cardKind, ItemTBL::GetData(NormalJoker)->itemEffectValue);

    // The joker's own answer does two things: it closes the selection and redraws the count, from
    // 2 to 1.
    ItemManager::Inst().UseCount(NormalJoker, 1);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_ITEM_USE_JOKER), 1);
    EXPECT_FALSE(select->isActive());
    EXPECT_EQ(Read(box->uiDetail->uiDetailViewGroup.uiItemIcon->label_ItemCount), "1");
}

TEST_F(ItemInvenBoxTest, AnAnswerWhileHiddenRedrawsNothingAndAMissingLinkIsNamed) {
    Hold(BoxItem, 4);
    ItemInvenBoxUI* box = Open();
    ASSERT_NE(box, nullptr);
    // OnClose hides the box but leaves its answers registered, so the answer below still reaches
    // one handler. That handler must leave the hidden view alone: the icon keeps showing 4 while
    // the manager holds 3.
    box->OnClose();
    ItemManager::Inst().UseCount(BoxItem, 1);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_ITEM_USE), 1);
    EXPECT_EQ(Read(box->uiDetail->uiDetailViewGroup.uiItemIcon->label_ItemCount), "4");

    Engine::LogCapture log;
    ItemInvenBoxUI::Links bare;
    // The answers stay linked so that the log holds one problem, the missing sender.
    bare.answers = Links().answers;
    box = ItemInvenBoxUI::OpenBox(bare);
    ASSERT_NE(box, nullptr);
    box->uiDetail->OnClickUse();
    EXPECT_EQ(Problems(log), std::vector<std::string>{"[ItemInvenBoxUI] no link sendItemUse"});
}

// Closing the box takes its answers out: a later answer reaches nobody.
TEST_F(ItemInvenBoxTest, AClosedBoxHearsNoAnswerAndUnlinkedAnswersAreNamed) {
    Hold(BoxItem, 4);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(server->Of(UI::ItemInvenBoxUI),
              (std::vector<Net::PROTOCOL_TYPE>{Net::PROTOCOL_TYPE::A_ITEM_USE, Net::PROTOCOL_TYPE::A_ITEM_USE_JOKER}));
    // RemoveUI goes further than OnClose: the registrations are taken out as well, so both numbers
    // then reach 0 handlers.
    MainUI::RemoveUI(UI::ItemInvenBoxUI);
    EXPECT_EQ(server->cleared, std::vector<UI>{UI::ItemInvenBoxUI});
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_ITEM_USE), 0);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_ITEM_USE_JOKER), 0);

    Engine::LogCapture log;
    ItemInvenBoxUI::Links unlinked = Links();
    // Names the UI but is bound to no recorder. The senders are kept, so the missing answers are
    // the one problem to be logged.
    unlinked.answers = ScreenAnswers(UI::ItemInvenBoxUI);
    ASSERT_NE(ItemInvenBoxUI::OpenBox(unlinked), nullptr);
    EXPECT_EQ(Problems(log), std::vector<std::string>{"[ItemInvenBoxUI] answers are not linked"});
}

}  // namespace

}  // namespace ItemInvenBoxTestLocal
