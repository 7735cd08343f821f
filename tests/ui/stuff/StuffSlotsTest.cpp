/*
 * Drives the equipment slot widget, its tool tip and choice box, the set panel and the effect
 * panel with real cards and pieces, and checks what they display. A typical case takes a card from
 * Card, unlocks a slot, registers a piece with Own, equips it through StuffUtility, then builds a
 * widget with MakeSlot and calls Apply. The pieces live in the StuffManager singleton, which the
 * fixture creates and destroys around each test, so uIDs have to differ only within one test.
 * Widgets are wired by hand from freshly made child objects, and the expected texts mostly come
 * from the string tables by id.
 */
#include "tests/ui/player/PlayerUIFixture.h"

#include "club/card/PlayerBaseStuffment.h"
#include "club/collection/CardManager.h"
#include "club/enchant/PlayerDetailStuffInfo.h"
#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffManager.h"
#include "club/stuff/StuffSetUnit.h"
#include "club/stuff/StuffUtility.h"
#include "core/app/Utility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tables/card/AddStatType.h"
#include "tables/progression/StuffListTBL.h"
#include "ui/cards/PlayerStatUI.h"
#include "ui/stuff/StuffBoxUI.h"
#include "ui/stuff/StuffChangeGroupUI.h"
#include "ui/stuff/StuffEffectGroupUI.h"
#include "ui/stuff/StuffGroupUI.h"
#include "ui/stuff/StuffItemUI.h"
#include "ui/stuff/StuffSlotItemUI.h"
#include "ui/stuff/StuffToolTipUI.h"
#include "ui/toolkit/ColorRegister.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace StuffSlotsTestLocal {

namespace {

// Pitcher pieces 3101 to 3105 and batter pieces 3106 to 3110 fit slots 0 to 4 in order.
class StuffSlotsTest : public UITest::PlayerUIFixture {
protected:
    // The base fixture comes up first and goes down last, so the manager's lifetime lies wholly
    // inside the base's.
    void SetUp() override {
        PlayerUIFixture::SetUp();
        StuffManager::Initialize();
    }
    void TearDown() override {
        StuffManager::Destroy();
        PlayerUIFixture::TearDown();
    }

    // Gives every component an object of its own. Two components on one object would share its
    // active flag, and the visibility checks could not tell them apart.
    template <class T>
    static T* Add(const std::string& name, Engine::GameObject* parent) {
        return MakeUIObject(name, parent)->AddComponent<T>();
    }
    // A row's side is asked of a built card, so each row is probed with a throwaway one until the
    // side matches; CardManager then builds the card that is returned. The result is null when no
    // row has the wanted side, and most callers dereference it at once, so the sample table needs
    // at least one pitcher and one batter.
    static std::shared_ptr<PlayerBase> Card(bool pitcher) {
        for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
            auto probe = PlayerFactory::BuildNewCard(tid);
            if (probe && probe->isPitcher() == pitcher) return CardManager::Inst().BuildCard(tid);
        }
        return nullptr;
    }
    // Assigns the children that the tests read back. uiToolTip and onClickEquip are not set here,
    // so a tool tip found later was made by selecting the slot, and a test that confirms a choice
    // has to supply its own handler.
    StuffSlotItemUI* MakeSlot(int slot) {
        auto* ui = Add<StuffSlotItemUI>("Slot" + std::to_string(slot), MainUI::rootOverlay());
        ui->slot = slot;
        ui->goLeft = MakeUIObject("Left", ui->gameObject());
        ui->goRight = MakeUIObject("Right", ui->gameObject());
        ui->img_Lock = Add<Engine::Image>("Lock", ui->gameObject());
        ui->img_Select = Add<Engine::Image>("Select", ui->gameObject());
        ui->texture_Default = Add<Engine::RawImage>("Default", ui->gameObject());
        ui->texture_Item = Add<Engine::RawImage>("Item", ui->gameObject());
        ui->sprite_Frame = Add<Vesk::UI::UISpriteAtlas>("Frame", ui->gameObject());
        ui->label_DefaultName = Add<Engine::Text>("DefaultName", ui->gameObject());
        ui->label_ItemName = Add<Engine::Text>("ItemName", ui->gameObject());
        ui->label_AddStat = Add<Engine::Text>("AddStat", ui->gameObject());
        ui->goTooltipRoot = MakeUIObject("TooltipRoot", ui->gameObject());
        return ui;
    }
    static PlayerBase::SlotUnit* SlotOf(PlayerBase& card, int slot) { return card.stuffment()->GetStuffUnitBySlot(slot); }
    // Registers a piece without wearing it; OnEquipStuff is the separate step that puts it on a
    // card. An empty stats list gives a piece without added stats.
    static std::shared_ptr<StuffBase> Own(int uID, int stuffID, std::vector<AddStatData> stats) {
        return StuffManager::Inst().AddStuff(uID, stuffID, std::move(stats));
    }
    // Reads the object's own flag, so a child counts as shown even when a parent is hidden.
    static bool Active(const Engine::Component* c) { return c->gameObject()->activeSelf(); }
    static bool Active(const Engine::GameObject* go) { return go->activeSelf(); }
};

// All ten pairs are listed because name and picture do not vary together. Slot 2 has name 1050112
// on both sides but Sunglass_P or Sunglass_B as its picture, and a glove is slot 0 for a pitcher
// but slot 1 for a batter.
TEST_F(StuffSlotsTest, EmptySlotsShowTheDefaultOfTheirSideAndSlot) {
    struct Case { bool pitcher; int slot; int nameID; std::string picture; };
    const Case cases[] = {
        {true, 0, 1050113, "Glove_P"},     {true, 1, 1050116, "Necklace_P"}, {true, 2, 1050112, "Sunglass_P"},
        {true, 3, 1050114, "Rosin_P"},     {true, 4, 1050115, "Spike_P"},    {false, 0, 1050117, "Bat_B"},
        {false, 1, 1050119, "Glove_B"},    {false, 2, 1050112, "Sunglass_B"}, {false, 3, 1050118, "Guard_B"},
        {false, 4, 1050115, "Spike_B"},
    };
    // Opened before the loop and read after it, so a problem logged in any of the ten cases fails
    // the test at the end.
    Engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitcher << " slot " << c.slot);
        const auto card = Card(c.pitcher);
        ASSERT_NE(card, nullptr);
        card->stuffment()->SetLock(c.slot, false);
        StuffSlotItemUI* ui = MakeSlot(c.slot);
        ui->Apply(card->uniqueID(), c.pitcher, SlotOf(*card, c.slot));
        EXPECT_EQ(StuffSlotItemUI::GetSlotDefault(c.slot, c.pitcher).picture, c.picture);
        EXPECT_EQ(ui->label_DefaultName->text(), Manage::Utility::GetString(c.nameID));
        EXPECT_TRUE(Active(ui->label_DefaultName.get()));
        EXPECT_FALSE(Active(ui->label_ItemName.get()));
        EXPECT_TRUE(Active(ui->texture_Default.get()));
        EXPECT_NE(ui->texture_Default->texture(), nullptr);
        // The negated "or" requires both side marks to be hidden; either one showing fails.
        EXPECT_FALSE(Active(ui->goLeft.get()) || Active(ui->goRight.get()));
        EXPECT_EQ(ui->sprite_Frame->spriteName(), "C_BOX_ITEM");
        EXPECT_FALSE(Active(ui->label_AddStat.get()));
    }
    // Slots run from 0 to 4, so 5 is the first index past the end. It has to give nameID 0, and to
    // do so quietly, because the log is still being captured.
    EXPECT_EQ(StuffSlotItemUI::GetSlotDefault(5, true).nameID, 0);
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

// One stat gives the bare line. With two, each line gets its own break, the last one included, so
// the expected text ends in a line break.
TEST_F(StuffSlotsTest, StatTextBreaksEveryLineOnlyForSeveralStats) {
    struct Case { std::vector<AddStatData> stats; std::string text; };
    // The expected lines use the same format and stat names as the game's text tables, so a change
    // of wording does not break the test but a change of layout does.
    const std::string control = Manage::Utility::GetStringFormat(Manage::StuffUtility::StatLineString, Manage::Utility::GetPlayerStatName(AddStatType::P_Control), 5);
    const std::string mental = Manage::Utility::GetStringFormat(Manage::StuffUtility::StatLineString, Manage::Utility::GetPlayerStatName(AddStatType::P_Mental), 3);
    const Case cases[] = {
        {{{AddStatType::P_Control, 5}}, control},
        {{{AddStatType::P_Control, 5}, {AddStatType::P_Mental, 3}}, control + "\n" + mental + "\n"},
    };
    int uID = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stats.size());
        const auto card = Card(true);
        card->stuffment()->SetLock(0, false);
        // Both cases share one manager, so each piece needs its own uID: 101 for the first, 102
        // for the second.
        Own(++uID, 3101, c.stats);
        // The piece goes on before the widget is applied, so the slot unit handed to Apply already
        // holds it.
        Manage::StuffUtility::OnEquipStuff(uID, card);
        StuffSlotItemUI* ui = MakeSlot(0);
        // Has to be set before Apply, after which the left mark is expected on and the right one
        // off.
        ui->isLeft = true;
        ui->Apply(card->uniqueID(), true, SlotOf(*card, 0));
        EXPECT_EQ(ui->label_AddStat->text(), c.text);
        EXPECT_TRUE(Active(ui->label_AddStat.get()));
        EXPECT_TRUE(Active(ui->goLeft.get()));
        EXPECT_FALSE(Active(ui->goRight.get()));
        EXPECT_FALSE(Active(ui->texture_Default.get()));
        EXPECT_TRUE(Active(ui->texture_Item.get()));
        // A worn piece takes its frame from its table row, where an empty slot uses C_BOX_ITEM.
        EXPECT_EQ(ui->sprite_Frame->spriteName(), StuffListTBL::GetData(3101)->iconBG);
        EXPECT_NE(ui->label_ItemName->text(), "");
    }
}

// Piece 3101 + slot fits each slot, so slot 2 wears 3103 under uID 202, and its bubble is the one
// expected at DownCenter.
TEST_F(StuffSlotsTest, TheSlot2ToolTipOpensBelowAndTheOthersAbove) {
    const auto card = Card(true);
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        card->stuffment()->SetLock(slot, false);
        Own(200 + slot, 3101 + slot, {{AddStatType::P_Stuff, 2}});
        Manage::StuffUtility::OnEquipStuff(200 + slot, card);
        StuffSlotItemUI* ui = MakeSlot(slot);
        ui->Apply(card->uniqueID(), true, SlotOf(*card, slot));
        // The slot wears a piece, so selecting it creates the tool tip and not the choice box.
        ui->SetSelected(true);
        ASSERT_NE(ui->uiToolTip, nullptr);
        // The alignment belongs to the bubble around the content, so the check climbs from
        // uiToolTip to its parent.
        const ToolTipUI* bubble = ui->uiToolTip->GetComponentInParent<ToolTipUI>();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->align, slot == 2 ? ToolTipUI::AlignType::DownCenter : ToolTipUI::AlignType::UpCenter);
        EXPECT_EQ(ui->uiToolTip->label_Name->text(), Manage::Utility::GetString(StuffListTBL::GetData(3101 + slot)->nameStr));
        EXPECT_TRUE(Active(ui->img_Select.get()));
        // Runs at the end of each pass so that the next slot is selected without this bubble
        // around.
        ToolTipUI::Restore();
    }
}

// The two refusals are told apart by their toast: 1050320 for a locked slot, 1050304 for an
// unlocked one that no available piece fits.
TEST_F(StuffSlotsTest, ALockedOrUnfittableSlotToastsAndOpensNoBox) {
    const auto card = Card(true);
    // SetLock is not called before this, so the case relies on slot 1 of a newly built card being
    // locked.
    StuffSlotItemUI* locked = MakeSlot(1);
    locked->Apply(card->uniqueID(), true, SlotOf(*card, 1));
    locked->SetSelected(true);  // empty: the choice box, not a tool tip
    EXPECT_EQ(ToastText(), Manage::Utility::GetString(1050320));
    EXPECT_FALSE(MainUI::IsActiveUI(UI::StuffBoxUI));

    // The only piece of the slot is worn by another card.
    card->stuffment()->SetLock(1, false);
    Own(300, 3102, {});
    // Only the id counts here: it differs from this card's, so the piece is owned but cannot be
    // offered. No card with that id is built.
    StuffManager::Inst().OnStuff(300, 424242);
    StuffSlotItemUI* empty = MakeSlot(1);
    empty->Apply(card->uniqueID(), true, SlotOf(*card, 1));
    empty->SetSelected(true);
    EXPECT_EQ(ToastText(), Manage::Utility::GetString(1050304));
    EXPECT_FALSE(MainUI::IsActiveUI(UI::StuffBoxUI));
    EXPECT_EQ(empty->uiToolTip, nullptr);
}

// Pieces 400, 401 and 402 all fit batter slot 0. The worn 400 appears as the target of the change
// and is left out of the list, which therefore holds 401 and 402.
TEST_F(StuffSlotsTest, TheChoiceBoxConfirmsOnlyAfterATapAndLeavesTheWornPieceOnUntilTheAnswer) {
    const auto card = Card(false);
    card->stuffment()->SetLock(0, false);
    Own(400, 3106, {{AddStatType::B_Power, 4}});
    Own(401, 3206, {{AddStatType::B_Power, 6}});
    Own(402, 3306, {});
    Manage::StuffUtility::OnEquipStuff(400, card);
    StuffSlotItemUI* ui = MakeSlot(0);
    ui->Apply(card->uniqueID(), false, SlotOf(*card, 0));
    std::vector<int> sent;
    // The handler only records the uID and equips nothing, so the slot must still hold 400 after
    // the confirmation.
    ui->onClickEquip = [&](const std::shared_ptr<StuffBase>& entry) { sent.push_back(entry->uID()); };
    ui->ChangeEquip();

    auto* box = MainUI::GetUI<StuffBoxUI>(UI::StuffBoxUI);
    ASSERT_TRUE(box && MainUI::IsActiveUI(UI::StuffBoxUI));
    // Compared in order, because the tap below takes index 1 to be piece 402.
    std::vector<int> listed;
    for (const auto& item : box->items()) listed.push_back(item->uniqueID());
    EXPECT_EQ(listed, (std::vector<int>{401, 402}));
    EXPECT_FALSE(box->btn_Equip->interactable());
    EXPECT_EQ(box->label_Equip->text(), Manage::Utility::GetString(1050318));
    // This group serves a slot that already wears something; uiStuffGroup serves an empty one.
    // Only one of them may be up.
    StuffChangeGroupUI& change = *box->uiChangeGroup;
    EXPECT_TRUE(Active(box->uiChangeGroup.get()));
    EXPECT_FALSE(Active(box->uiStuffGroup.get()));
    EXPECT_EQ(change.uiTarget->uniqueID(), 400);
    EXPECT_EQ(change.label_Target->text(), Manage::StuffUtility::GetStuffGradeByName(StuffManager::Inst().FindStuff(400)->stuffData()->grade,
                                                                                     StuffManager::Inst().FindStuff(400)->stuffData()->nameStr));
    EXPECT_FALSE(Active(change.goMaterialGroup.get()));
    EXPECT_TRUE(Active(change.goEmptyGroup.get()));
    EXPECT_EQ(change.label_Empty->text(), Manage::Utility::GetString(1050301));
    EXPECT_EQ(change.sprite_Arrow->spriteName(), StuffChangeGroupUI::ArrowEmpty);

    // Tapping the second entry tells a real choice from a default that happens to land on index 0.
    box->items()[1]->OnClickItem();
    EXPECT_TRUE(Active(change.goMaterialGroup.get()));
    EXPECT_FALSE(Active(change.goEmptyGroup.get()));
    EXPECT_EQ(change.uiMaterial->uniqueID(), 402);
    EXPECT_EQ(change.sprite_Arrow->spriteName(), StuffChangeGroupUI::ArrowChosen);
    EXPECT_TRUE(box->btn_Equip->interactable());
    EXPECT_FALSE(Active(box->items()[0]->img_Select.get()));
    EXPECT_TRUE(Active(box->items()[1]->img_Select.get()));
    box->OnClickEquip();
    EXPECT_EQ(sent, (std::vector<int>{402}));
    EXPECT_EQ(SlotOf(*card, 0)->uID(), 400);  // still worn: a refused request changes nothing
    EXPECT_TRUE(MainUI::IsActiveUI(UI::StuffBoxUI));
}

// The same ChangeEquip call on a slot with nothing worn: the box uses the single-piece group,
// whose notice gives way to piece 401 after the tap.
TEST_F(StuffSlotsTest, AnEmptySlotsChoiceBoxShowsItsNoticeThenTheChosenPiece) {
    const auto card = Card(false);
    card->stuffment()->SetLock(0, false);
    Own(401, 3206, {{AddStatType::B_Power, 6}});
    StuffSlotItemUI* ui = MakeSlot(0);
    ui->Apply(card->uniqueID(), false, SlotOf(*card, 0));
    ui->ChangeEquip();
    auto* box = MainUI::GetUI<StuffBoxUI>(UI::StuffBoxUI);
    ASSERT_TRUE(box && MainUI::IsActiveUI(UI::StuffBoxUI));
    StuffGroupUI& group = *box->uiStuffGroup;
    EXPECT_TRUE(Active(box->uiStuffGroup.get()));
    EXPECT_FALSE(Active(box->uiChangeGroup.get()));
    EXPECT_TRUE(Active(group.goEmptyGroup.get()));
    EXPECT_FALSE(Active(group.goItemGroup.get()));
    EXPECT_EQ(group.label_Empty->text(), Manage::Utility::GetString(1050301));
    // Has to stop the test on a mismatch, since index 0 is read next.
    ASSERT_EQ(box->items().size(), 1u);
    box->items()[0]->OnClickItem();
    EXPECT_FALSE(Active(group.goEmptyGroup.get()));
    EXPECT_TRUE(Active(group.goItemGroup.get()));
    EXPECT_EQ(group.uiItem->uniqueID(), 401);
    // Compares two views of one piece, so they have to agree whatever the rating is.
    EXPECT_EQ(group.uiItem->label_Rating->text(), box->items()[0]->label_Rating->text());
}

// With forced off, worn members take colour 12 and the others 96, so wearing 3201 and 3203 but not
// 3202 gives 12, 96, 12. With forced on, the count leaves the title and every label takes colour
// 98, whatever is worn.
TEST_F(StuffSlotsTest, TheSetPanelShowsProgressOrTheSetAsSuchAndOnlyAsManyMembersAsItHasLabels) {
    // Set 21 is the five pitcher pieces 3201 to 3205; two are worn, the panel has three labels.
    StuffSetUnit set(21);
    // Takes the design id and not a uID, so the set can count members without any piece being
    // owned. The two calls make the 2 in "(2/5)".
    set.AddCount(3201);
    set.AddCount(3203);
    StuffToolTipUI::StuffSetUI panel;
    Engine::GameObject* root = MakeUIObject("Set", MainUI::rootOverlay());
    panel.goSetGroup = MakeUIObject("Group", root);
    panel.label_SetName = Add<Engine::Text>("Name", root);
    panel.label_SetStatTitle = Add<Engine::Text>("Title", root);
    panel.label_SetStatValue = Add<Engine::Text>("Value", root);
    // Three labels for five members: Apply has to stop at the label count, or it would index past
    // the end of this vector.
    for (int i = 0; i < 3; ++i) panel.label_Members.emplace_back(Add<Engine::Text>("M" + std::to_string(i), root));

    const std::string setName = Manage::Utility::GetString(set.setData->nameStr);
    struct Case { bool forced; std::string name; std::vector<int> colors; };
    const Case cases[] = {{false, setName + " (2/5)", {12, 96, 12}}, {true, setName, {98, 98, 98}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forced);
        // The same panel is used for both cases, so the forced pass also has to overwrite the name
        // and colours of the first.
        panel.Apply(&set, c.forced);
        EXPECT_EQ(panel.label_SetName->text(), c.name);
        EXPECT_EQ(panel.label_SetStatTitle->text(), Manage::Utility::GetString(1050636));
        EXPECT_TRUE(Active(panel.goSetGroup.get()));
        for (size_t i = 0; i < panel.label_Members.size(); ++i) {
            EXPECT_EQ(panel.label_Members[i]->color(), ColorRegister::GetColor(c.colors[i])) << i;
            // Member names have consecutive string ids in label order: label 2 reads 1163203.
            EXPECT_EQ(panel.label_Members[i]->text(), Manage::Utility::GetString(1163201 + static_cast<int>(i)));
        }
    }
    // A null set hides the group, yet the name and title are still rewritten, with ids of their
    // own, so no text of the previous set remains.
    panel.Apply(nullptr, false);
    EXPECT_FALSE(Active(panel.goSetGroup.get()));
    EXPECT_EQ(panel.label_SetName->text(), Manage::Utility::GetString(1050319));
    EXPECT_EQ(panel.label_SetStatTitle->text(), Manage::Utility::GetString(1050638));
}

// The panel counts equipment only. The piece adds 7 to the row at index 1, and row 0, which no
// piece raises, has to read 0 and not the card's own value.
TEST_F(StuffSlotsTest, TheEffectPanelShowsTheSideStatsOfTheEquipmentLayersAndItsRating) {
    using Stat = UnitEnum::PlayerStat;
    struct Case { bool pitcher; std::vector<Stat> rows; int stuffID; AddStatType stat; int row; };
    const Case cases[] = {
        {true, {Stat::P_Control, Stat::P_Stuff, Stat::P_Movement, Stat::P_Stamina, Stat::P_Mental}, 3101, AddStatType::P_Stuff, 1},
        {false, {Stat::B_Contact, Stat::B_Power, Stat::B_RunningSpeed, Stat::B_Defense, Stat::B_Throw}, 3106, AddStatType::B_Power, 1},
    };
    int uID = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitcher);
        const auto card = Card(c.pitcher);
        Own(++uID, c.stuffID, {{c.stat, 7}});
        Manage::StuffUtility::OnEquipStuff(uID, card);
        auto* effect = Add<StuffEffectGroupUI>("Effect", MainUI::rootOverlay());
        effect->uiStat = Add<PlayerStatUI>("Stats", effect->gameObject());
        // The rows start as Stat::None, so the types read back below can come only from Init or
        // Apply, in the order that suits the card's side.
        for (int i = 0; i < 5; ++i) {
            effect->uiStat->stats.push_back({Stat::None, Add<Engine::Text>("N", effect->gameObject()),
                                             Add<Engine::Text>("S", effect->gameObject()), Add<Engine::Text>("A", effect->gameObject())});
        }
        effect->label_Rating = Add<Engine::Text>("Rating", effect->gameObject());
        effect->Init();
        PlayerDetail::StuffInfo info;
        // The panel is fed from this info object and not from the card, which is put in after the
        // piece is on.
        info.SetPlayerBase(card);
        effect->Apply(info);
        std::vector<Stat> rows;
        for (const auto& row : effect->uiStat->stats) rows.push_back(row.statType);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(effect->uiStat->stats[static_cast<size_t>(c.row)].txtStat->text(), "7");
        EXPECT_EQ(effect->uiStat->stats[0].txtStat->text(), "0");
        EXPECT_EQ(effect->label_Rating->text(), Manage::Utility::GetStringFormat(1050122, card->stuffment()->GetRating()));
    }
}

// A piece whose row cannot be found still counts as worn: its name becomes a dash, the stats are
// hidden and the frame falls back to C_BOX_ITEM. Selecting it still opens a tool tip, with an
// empty name.
TEST_F(StuffSlotsTest, AWornPieceWithoutADesignRowShowsADashAndAnEmptyToolTip) {
    const auto card = Card(true);
    card->stuffment()->SetLock(0, false);
    Engine::LogCapture log;
    Own(600, 3101, {});
    Manage::StuffUtility::OnEquipStuff(600, card);
    // The order matters: the piece is equipped under the valid id 3101 and only then pointed at an
    // id without a row.
    SlotOf(*card, 0)->stuffUnit->SetStuffData(987654);  // the row went with a table reload
    StuffSlotItemUI* ui = MakeSlot(0);
    ui->Apply(card->uniqueID(), true, SlotOf(*card, 0));
    EXPECT_EQ(ui->label_ItemName->text(), "-");
    EXPECT_FALSE(Active(ui->label_AddStat.get()));
    EXPECT_EQ(ui->sprite_Frame->spriteName(), "C_BOX_ITEM");
    ui->SetSelected(true);
    ASSERT_NE(ui->uiToolTip, nullptr);
    EXPECT_EQ(ui->uiToolTip->label_Name->text(), "");
}

}  // namespace

}  // namespace StuffSlotsTestLocal
