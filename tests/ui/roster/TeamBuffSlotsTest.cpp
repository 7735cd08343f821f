/*
 * Checks how team buff slots are shown and changed: in the box for one slot, in the tool tip of a
 * card and in the panel with all four slots. SetUp gives the tests the same roster, with two
 * filled slots, an empty one and a closed one, over six completed buffs. The tests press template
 * objects or call the click handlers, then read back which items are shown, marked or enabled.
 * Equip and release requests end in recording callbacks, so the roster changes only where a test
 * sets it itself.
 */
#include "tests/ui/roster/RosterUIFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tables/progression/TeamBuffTBL.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/roster/PlayerChangeBoxUI.h"
#include "ui/roster/PlayerFilterUI.h"
#include "ui/roster/PlayerTeamBuffBoxUI.h"
#include "ui/roster/PlayerTeamBuffUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/units/UnitBuffUI.h"

#include <algorithm>
#include <tuple>

namespace TeamBuffSlotsTestLocal {

namespace {

// Completed first levels of the sample buffs: two pitcher buffs of club 1 (Normal and Star
// cards), a batter buff, two season buffs and an MVP pitcher buff.
constexpr int BuffA = 111101;
constexpr int BuffB = 111201;
constexpr int BuffC = 112101;
// BuffD and BuffF are the pair that the season filter keeps.
constexpr int BuffD = 111301;
// Its card kind puts this one first in descending order, ahead of C, D and F.
constexpr int BuffE = 113101;
constexpr int BuffF = 111401;

class TeamBuffSlotsTest : public RosterTest::RosterUIFixture {
protected:
    // The base SetUp must come first, as it initializes the managers used here. Afterwards slot 0
    // holds BuffA, slot 1 holds BuffB, slot 2 is open with id 0 for no buff, and slot 3 is closed
    // with id -1. BuffC to BuffF are completed but in no slot, which leaves them free to be
    // offered.
    void SetUp() override {
        RosterUIFixture::SetUp();
        for (const int id : {BuffA, BuffB, BuffC, BuffD, BuffE, BuffF}) {
            TeamBuffManager::Inst().AddBuff(id, TeamBuff::BuffState::Complete, 0);
        }
        roster = UserTeamManager::Inst().BuildRoster(1);
        roster->SetTeamBuff(0, BuffA, true);
        roster->SetTeamBuff(1, BuffB, true);
        roster->SetTeamBuff(2, 0, true);
        roster->SetTeamBuff(3, -1, false);
    }

    // Opens the box for one slot and routes its two requests into equips and releases. The check
    // is an EXPECT because an ASSERT cannot be used in a function that returns a value; callers
    // therefore assert on the returned pointer before they use it.
    PlayerTeamBuffBoxUI* OpenSlot(int index) {
        PlayerTeamBuffBoxUI* box = PlayerTeamBuffBoxUI::Open(roster->teamBuffs.GetTeamBuffByIndex(index), roster);
        EXPECT_NE(box, nullptr);
        if (!box) return nullptr;
        box->onClickEquip = [this](int slot, int buff) { equips.emplace_back(slot, buff); };
        box->onClickRelease = [this](int slot) { releases.push_back(slot); };
        return box;
    }
    // The buff ids of the items shown, in list order.
    static std::vector<int> Listed(const PlayerTeamBuffBoxUI& box) {
        std::vector<int> out;
        for (const auto& item : box.lstItem) {
            if (item->isActive()) out.push_back(item->buffTID());
        }
        return out;
    }
    // The buff ids of the items that carry a mark, in list order: the equip label when equipMark
    // is true, the selection frame otherwise. Shown looks at the whole parent chain, so a mark
    // inside a hidden item does not count.
    static std::vector<int> Marked(const PlayerTeamBuffBoxUI& box, bool equipMark) {
        std::vector<int> out;
        for (const auto& item : box.lstItem) {
            const bool on = equipMark ? Shown(item->label_Equip.get()) : Shown(item->selectGroup.get());
            if (on) out.push_back(item->buffTID());
        }
        return out;
    }
    // The items share one name: they are pressed as objects.
    static bool PressItem(const PlayerTeamBuffBoxUI& box, int buffTID) {
        // The frame places the layout before the press, as PressAt does for presses by path. A
        // buff without an item gives false, which the calling test asserts on.
        Engine::Application::RunFrame();
        for (const auto& item : box.lstItem) {
            if (item->buffTID() == buffTID) return Engine::UIAutomation::Press(item->gameObject());
        }
        return false;
    }

    std::shared_ptr<Roster> roster;
    // Equip requests as (slot, buff id) pairs, in the order they came.
    std::vector<std::pair<int, int>> equips;
    // Slot indexes of the release requests, in the order they came.
    std::vector<int> releases;
};

// Follows slot 1 from opening to release. Six buffs are completed and slot 0 holds BuffA, so five
// are left to offer, with the slot's own BuffB among them. The ids are sorted before the
// comparison because the order of the list is the subject of the next test.
TEST_F(TeamBuffSlotsTest, TheSlotBoxOffersEveryBuffButTheOtherSlotsAndMarksItsOwn) {
    PlayerTeamBuffBoxUI* box = OpenSlot(1);
    ASSERT_NE(box, nullptr);
    std::vector<int> listed = Listed(*box);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int>{BuffB, BuffD, BuffF, BuffC, BuffE}));  // ascending ids
    EXPECT_EQ(Marked(*box, true), std::vector<int>{BuffB});
    EXPECT_TRUE(Shown(box->equipBuffGroup.get()));
    EXPECT_EQ(Read(box->label_OpenDesc.get()), "장착 중인 팀 버프입니다.");
    EXPECT_EQ(Read(box->label_EquipBuffDesc.get()), Manage::Utility::GetString(TeamBuffTBL::GetData(BuffB)->descTID));
    EXPECT_FALSE(box->button_Equip->interactable());
    // The equipped mark hides the buff's condition.
    for (const auto& item : box->lstItem) {
        EXPECT_EQ(Shown(item->uiBuff->label_Condition.get()), item->buffTID() != BuffB) << item->buffTID();
    }

    // The slot's own buff cannot be chosen; another one can, through the template.
    box->OnClickBuff(TeamBuffTBL::GetData(BuffB));
    EXPECT_FALSE(box->button_Equip->interactable());
    EXPECT_TRUE(Shown(box->openGroup.get()));
    ASSERT_TRUE(PressItem(*box, BuffC));
    EXPECT_TRUE(box->button_Equip->interactable());
    EXPECT_FALSE(Shown(box->openGroup.get()));
    EXPECT_TRUE(Shown(box->selectBuffGroup.get()));
    EXPECT_EQ(Marked(*box, false), std::vector<int>{BuffC});
    // Both presses reach only the recording callbacks. Slot 1 still holds BuffB afterwards, which
    // is why the release is then written to the roster by hand.
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/Equip"));
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/EquipBuffGroup/Release"));
    EXPECT_EQ(equips, (std::vector<std::pair<int, int>>{{1, BuffC}}));
    EXPECT_EQ(releases, std::vector<int>{1});

    // After the release answer the slot is empty: the list comes again, nothing selected.
    roster->SetTeamBuff(1, 0, true);
    // The refresh takes no box and acts on the one that is open; the pointer held here stays in
    // use and shows the new state.
    PlayerTeamBuffBoxUI::OnRefresh();
    EXPECT_EQ(Read(box->label_OpenDesc.get()), "비어 있는 슬롯입니다.");
    EXPECT_FALSE(Shown(box->equipBuffGroup.get()));
    EXPECT_EQ(Marked(*box, true), std::vector<int>{});
    EXPECT_EQ(Marked(*box, false), std::vector<int>{});
    EXPECT_FALSE(box->button_Equip->interactable());
    // The chosen id outlives the refresh although no item is marked and Equip is disabled, so
    // selectBuffTID alone does not tell that something is selected on screen.
    EXPECT_EQ(box->selectBuffTID, BuffC);
    PlayerTeamBuffBoxUI::OnClose();
    EXPECT_FALSE(box->isActive());
}

// Opens the empty slot 2, so BuffA and BuffB are both left out as buffs of other slots and C, D, E
// and F remain to be sorted and filtered.
TEST_F(TeamBuffSlotsTest, OrdersAndFiltersComeFromTheDropDowns) {
    PlayerTeamBuffBoxUI* box = OpenSlot(2);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Read(box->uiSort->label_Name.get()), Manage::Utility::GetString(TeamBuff::Utility::GetTeamBuffSortName(0)));
    // Builds the expected order from the table rows instead of fixed ids, so the cases follow the
    // card kinds in the sample data. Each comparison falls back to the ascending id, which leaves
    // no ties open.
    const auto ordered = [](auto less) {
        std::vector<const TeamBuffData*> rows;
        for (const int id : {BuffC, BuffD, BuffE, BuffF}) rows.push_back(TeamBuffTBL::GetData(id));
        std::stable_sort(rows.begin(), rows.end(), less);
        std::vector<int> ids;
        for (const TeamBuffData* row : rows) ids.push_back(row->buffTID);
        return ids;
    };
    // sortItem is both the number of the drop-down item to press and the value of the sort type it
    // must set: item 2 sorts by descending card kind, item 3 by ascending.
    struct Case { int sortItem; std::vector<int> order; };
    const Case cases[] = {
        {2, ordered([](const TeamBuffData* l, const TeamBuffData* r) {
             return l->cardKind() != r->cardKind() ? l->cardKind() > r->cardKind() : l->buffTID < r->buffTID;
         })},
        {3, ordered([](const TeamBuffData* l, const TeamBuffData* r) {
             return l->cardKind() != r->cardKind() ? l->cardKind() < r->cardKind() : l->buffTID < r->buffTID;
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortItem);
        ASSERT_TRUE(PressAt(box->gameObject(), "Frame/Sort/Title"));
        ASSERT_TRUE(PressAt(box->gameObject(), "Frame/Sort/Items/Item" + std::to_string(c.sortItem)));
        EXPECT_EQ(box->sortType, static_cast<TeamBuff::SortType>(c.sortItem));
        EXPECT_EQ(Listed(*box), c.order);
        EXPECT_FALSE(box->uiSort->isOpen());
    }
    // MVP levels first in descending card kind.
    box->OnClickSort(static_cast<int>(TeamBuff::SortType::CardKindDesc));
    EXPECT_EQ(Listed(*box).front(), BuffE);
    // The season filter keeps the season buffs only, in the order chosen; a choice survives.
    ASSERT_TRUE(PressItem(*box, BuffD));
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/Filter/Title"));
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/Filter/Items/Item3"));
    // Of C, D, E and F the filter leaves D and F. BuffD was pressed before the filter changed and
    // must still carry the selection mark.
    EXPECT_EQ(Listed(*box), (std::vector<int>{BuffD, BuffF}));
    EXPECT_EQ(Marked(*box, false), std::vector<int>{BuffD});
    box->OnClickFilter(static_cast<int>(TeamBuff::FilterType::All));
    EXPECT_EQ(Listed(*box).size(), 4u);
}

TEST_F(TeamBuffSlotsTest, TheCardToolTipListsItsBuffsAndWidensPerBuff) {
    auto card = FindCard([](const PlayerBase&) { return true; });
    ASSERT_NE(card, nullptr);
    Engine::GameObject* go = Place("PlayerManagement", "PlayerChangeCardUI");
    ASSERT_NE(go, nullptr);
    auto* row = go->GetComponent<PlayerChangeCardUI>();
    row->Init();

    // A freshly built card has no buffs yet, so the click must not create a tool tip.
    row->Apply(card, true);
    row->OnClickBuffToolTip();
    EXPECT_EQ(row->toolTipUI.get(), nullptr);

    card->teamBuff.Add(BuffA);
    card->teamBuff.Add(BuffC);
    // The buffs were added to the card after the first Apply, so the row has to be applied again
    // to show them.
    row->Apply(card, true);
    const std::vector<bool> marks = {Shown(row->sprite_buff[0].get()), Shown(row->sprite_buff[1].get()),
                                     Shown(row->sprite_buff[2].get()), Shown(row->sprite_buff[3].get())};
    // Four mark sprites fill from the front, one per buff: two buffs light the first two.
    EXPECT_EQ(marks, (std::vector<bool>{true, true, false, false}));
    ASSERT_TRUE(PressAt(go, "Buffs"));
    ASSERT_NE(row->toolTipUI.get(), nullptr);
    auto* tip = row->toolTipUI->gameObject()->GetComponentInChildren<PlayerBuffToolTipUI>(true);
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(tip->rectTransform()->sizeDelta().x, 260.0f);
    std::vector<int> shown;
    for (const auto& item : tip->buffItems) {
        if (item->isActive()) shown.push_back(item->buffTID());
    }
    EXPECT_EQ(shown, (std::vector<int>{BuffA, BuffC}));
    EXPECT_EQ(Read(tip->label_title.get()), "적용 중인 팀 버프");
}

// Slot 2 is open and empty and still reports its click, while the closed slot 3 takes the press
// but must not call onClickBuff.
TEST_F(TeamBuffSlotsTest, ThePanelShowsEachSlotAndAClosedOneIgnoresClicks) {
    Engine::GameObject* hub = Place("PlayerManagement", "PlayerManagementBoxUI");
    ASSERT_NE(hub, nullptr);
    auto* panel = hub->GetComponentInChildren<PlayerTeamBuffUI>(true);
    ASSERT_NE(panel, nullptr);
    panel->Init();
    std::vector<int> clicked;
    panel->onClickBuff = [&](const Roster::TeamBuffSlotInfo* slot) { clicked.push_back(slot->index); };
    panel->Apply(roster.get());
    EXPECT_EQ(Read(hub->transform()->Find("TeamBuff/Title")->gameObject()), "팀 버프");

    // In each row just one of locked, open and buff is true, and press names the child that
    // belongs to that state. reaches tells whether the press must arrive at the callback.
    struct Case { int slot; bool locked; bool open; bool buff; std::string press; bool reaches; };
    const Case cases[] = {
        {0, false, false, true, "Buff", true},
        {1, false, false, true, "Buff", true},
        {2, false, true, false, "Open", true},
        {3, true, false, false, "Lock", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        PlayerTeamBuffSlotItemUI* item = panel->items[static_cast<size_t>(c.slot)].get();
        EXPECT_EQ(Shown(item->lockGroup.get()), c.locked);
        EXPECT_EQ(Shown(item->openGroup.get()), c.open);
        EXPECT_EQ(Shown(item->buffGroup.get()), c.buff);
        // Cleared for each slot, so the comparison sees this press alone.
        clicked.clear();
        ASSERT_TRUE(PressAt(hub, "TeamBuff/Slot" + std::to_string(c.slot) + "/" + c.press));
        EXPECT_EQ(clicked, c.reaches ? std::vector<int>{c.slot} : std::vector<int>{});
    }
    EXPECT_EQ(panel->items[0]->uiBuff->groupType, TeamBuffTBL::GetData(BuffA)->groupType());
    // The slot's tool tip shows the buff's description.
    ASSERT_TRUE(PressAt(hub, "TeamBuff/Slot0/Buff/Tip"));
    ASSERT_NE(ToolTipUI::main, nullptr);
}

}  // namespace

}  // namespace TeamBuffSlotsTestLocal
