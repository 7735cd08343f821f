/*
 * Lists the completed team buffs that one roster slot may take and reports the player's choice
 * through callbacks. Open() fetches the box and Apply() binds it to a slot and a roster, resets
 * sort and filter and builds the list from pooled items. A click on an item goes through
 * OnClickBuff(), which remembers the buff's TID, shows its details and enables the equip button.
 * OnClickEquip() then passes slot index and TID to the owner. The slot itself is only read here,
 * so a changed slot appears once Refresh() runs.
 */
#include "ui/roster/PlayerTeamBuffBoxUI.h"

#include "club/teambuff/TeamBuffManager.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tables/progression/TeamBuffTBL.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/roster/PlayerFilterUI.h"
#include "ui/roster/PlayerTeamBuffUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/units/UnitBuffUI.h"
#include "ui/units/UnitStringUI.h"

#include <algorithm>

VESK_COMPONENT(PlayerTeamBuffBoxUI, "PlayerTeamBuffBoxUI", UIBase) {
    f.Field("stringUI", &PlayerTeamBuffBoxUI::stringUI);
    f.Field("equipBuffGroup", &PlayerTeamBuffBoxUI::equipBuffGroup);
    f.Field("uiEquipBuff", &PlayerTeamBuffBoxUI::uiEquipBuff);
    f.Field("label_EquipBuffDesc", &PlayerTeamBuffBoxUI::label_EquipBuffDesc);
    f.Field("openGroup", &PlayerTeamBuffBoxUI::openGroup);
    f.Field("label_OpenDesc", &PlayerTeamBuffBoxUI::label_OpenDesc);
    f.Field("selectBuffGroup", &PlayerTeamBuffBoxUI::selectBuffGroup);
    f.Field("uiSelectBuff", &PlayerTeamBuffBoxUI::uiSelectBuff);
    f.Field("label_selectBuffDesc", &PlayerTeamBuffBoxUI::label_selectBuffDesc);
    f.Field("go_Item", &PlayerTeamBuffBoxUI::go_Item);
    f.Field("button_Equip", &PlayerTeamBuffBoxUI::button_Equip);
    f.Field("uiSort", &PlayerTeamBuffBoxUI::uiSort);
    f.Field("uiFilter", &PlayerTeamBuffBoxUI::uiFilter);
}

namespace {

using BuffFilterType = TeamBuff::FilterType;
using BuffSortType = TeamBuff::SortType;
using Utility = TeamBuff::Utility;

constexpr int TeamBuffBoxDepth = 930;
constexpr int TeamBuffTitleString = 1101007;
constexpr int TeamBuffListString = 1109511;
constexpr int HoldsString = 1101009;
constexpr int EmptyString = 1101008;

[[maybe_unused]] const bool teamBuffBoxMethods = [] {
    Engine::Methods<PlayerTeamBuffBoxUI>::Register("OnClickEquip", &PlayerTeamBuffBoxUI::OnClickEquip);
    Engine::Methods<PlayerTeamBuffBoxUI>::Register("OnClickRelease", &PlayerTeamBuffBoxUI::OnClickRelease);
    Engine::Methods<PlayerTeamBuffBoxUI>::Register("OnClickClose", &PlayerTeamBuffBoxUI::OnClickClose);
    return true;
}();

// Returns a comparison whose negative result puts the left buff first. The default branch serves
// RatingDesc as well as any value without a case, so the result is never null.
int (*Comparison(BuffSortType type))(const TeamBuffData&, const TeamBuffData&) {
    switch (type) {
        case BuffSortType::RatingAsc: return &Utility::CompareMultiByTeamRatingAsc;
        case BuffSortType::CardKindDesc: return &Utility::CompareMultiByPlayerKindDesc;
        case BuffSortType::CardKindAsc: return &Utility::CompareMultiByPlayerKindAsc;
        default: return &Utility::CompareMultiByTeamRatingDesc;
    }
}

}  // namespace

// Returns null when no box could be had, so callers must test it. Neither onClickEquip nor
// onClickRelease is set here: the caller assigns them on the returned box, or clicks on those
// buttons only log an error.
PlayerTeamBuffBoxUI* PlayerTeamBuffBoxUI::Open(Roster::TeamBuffSlotInfo* slot, const std::shared_ptr<Roster>& roster) {
    auto* box = MainUI::ActiveUI<PlayerTeamBuffBoxUI>(eUIRootType::Overlay, UI::PlayerTeamBuffBoxUI,
                                                      UIResc("PlayerManagement", "PlayerTeamBuffBoxUI"), TeamBuffBoxDepth, true,
                                                      false);
    if (box) box->Apply(slot, roster);
    return box;
}

void PlayerTeamBuffBoxUI::OnClose() {
    if (auto* box = MainUI::GetUI<PlayerTeamBuffBoxUI>(UI::PlayerTeamBuffBoxUI)) box->SetActive(false);
}

// Can be called whether or not the box exists; without one it does nothing.
void PlayerTeamBuffBoxUI::OnRefresh() {
    if (auto* box = MainUI::GetUI<PlayerTeamBuffBoxUI>(UI::PlayerTeamBuffBoxUI)) box->Refresh();
}

void PlayerTeamBuffBoxUI::Init() {
    const Engine::Ref<PlayerTeamBuffBoxUI> self(this);
    if (uiSort) {
        uiSort->Init();
        uiSort->onClickItem = [self](int type) {
            if (self) self->OnClickSort(type);
        };
    }
    if (uiFilter) {
        uiFilter->Init();
        uiFilter->onClickItem = [self](int type) {
            if (self) self->OnClickFilter(type);
        };
    }
    lstItem.clear();
    // Without the template an error is logged and no pool is made here. The rest of the box still
    // works, as SetBuffList() tests goPool before using it.
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("PlayerManagement", "PlayerTeamBuffItemUI"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, 10, 10);
    } else {
        Engine::Debug::LogError("[PlayerTeamBuffBoxUI] PlayerTeamBuffItemUI template is missing");
    }
    Unit::UnitStringUI::Set(stringUI.get(), 0, TeamBuffTitleString);
    Unit::UnitStringUI::Set(stringUI.get(), 1, TeamBuffListString);
}

void PlayerTeamBuffBoxUI::Apply(Roster::TeamBuffSlotInfo* slot, const std::shared_ptr<Roster>& value) {
    // The slot and the sort and filter defaults are set before anything is drawn: equipTID() reads
    // slotInfo, and SetBuffList() ends in a sort and filter pass that reads the other two.
    slotInfo = slot;
    roster = value;
    sortType = BuffSortType::RatingDesc;
    filterType = BuffFilterType::All;
    SetEquipBuff();
    UIUtil::SetActive(openGroup.get(), true);
    UIUtil::SetActive(selectBuffGroup.get(), false);
    SetBuffList();
    SetControls();
    // Nothing has been picked in this list yet, so equipping stays disabled until OnClickBuff().
    SetEquipButton(false);
}

void PlayerTeamBuffBoxUI::Refresh() {
    // Unlike Apply(), this keeps slot, roster, sort and filter, so the player's view of the list
    // survives an equip or release. The slot is read again, which brings in a changed teamBuffTID.
    SetEquipBuff();
    UIUtil::SetActive(openGroup.get(), true);
    UIUtil::SetActive(selectBuffGroup.get(), false);
    SetBuffList();
    SetEquipButton(false);
    RefreshFilter();
}

void PlayerTeamBuffBoxUI::SetEquipBuff() {
    // TID 0 means that the slot holds no buff; equipTID() also gives 0 when there is no slot at
    // all.
    const bool holds = equipTID() > 0;
    UIUtil::SetActive(equipBuffGroup.get(), holds);
    UIUtil::SetText(label_OpenDesc.get(), holds ? HoldsString : EmptyString);
    if (!holds) return;
    if (const TeamBuffData* row = TeamBuffTBL::GetData(equipTID())) {
        if (uiEquipBuff) uiEquipBuff->Apply(row);
        UIUtil::SetText(label_EquipBuffDesc.get(), row->descTID);
    }
}

void PlayerTeamBuffBoxUI::SetBuffList() {
    const TeamBuffManager::BuffList buffs = TeamBuffManager::Inst().GetTeamBuffBaseList(TeamBuff::BuffState::Complete);
    // The old items are taken off before new ones are added, so a refresh replaces the list and
    // does not extend it.
    if (goPool && go_Item) goPool->Remove(go_Item.get());
    // Cleared even when the pool or the list object is missing, so that the sort, filter and
    // selection loops then run over an empty list.
    lstItem.clear();
    if (!goPool || !go_Item) return;
    const Engine::Ref<PlayerTeamBuffBoxUI> self(this);
    for (const auto& buff : buffs) {
        if (!buff) continue;
        // A buff another slot of this roster holds is not offered.
        if (roster && slotInfo) {
            const Roster::TeamBuffSlotInfo* holder = roster->teamBuffs.GetTeamBuffByTID(buff->buffTID());
            // Holding is judged by slot index. For slot 2, a buff held by slot 3 is skipped, while
            // the one slot 2 holds itself stays in the list and is marked as equipped below.
            // Without a roster or slot, nothing is skipped.
            if (holder && holder->index != slotInfo->index) continue;
        }
        PlayerTeamBuffItemUI* item = goPool->AddChild<PlayerTeamBuffItemUI>(ListRect());
        if (!item) continue;
        item->onClickBuff = [self](const TeamBuffData* row) {
            if (self) self->OnClickBuff(row);
        };
        item->Init();
        item->Apply(buff->buffData(), buff->buffTID() == equipTID());
        lstItem.emplace_back(item);
    }
    // Items were added in the order the manager gave; this pass puts them in the chosen order and
    // hides what the filter excludes.
    RefreshFilter();
}

void PlayerTeamBuffBoxUI::RefreshFilter() {
    // The data is sorted, not the widgets. Rows are collected from the items, sorted and dealt
    // back in list order, so each widget keeps its place and only its content moves. If items A,
    // B, C hold rows of which B's comes first and the others tie, they end up showing B, A, C, as
    // the stable sort keeps tied rows in order.
    std::vector<const TeamBuffData*> rows;
    for (const auto& item : lstItem) {
        if (item && item->data) rows.push_back(item->data);
    }
    const auto compare = Comparison(sortType);
    std::stable_sort(rows.begin(), rows.end(),
                     [compare](const TeamBuffData* l, const TeamBuffData* r) { return compare(*l, *r) < 0; });
    size_t next = 0;
    for (const auto& item : lstItem) {
        if (!item || !item->data) continue;
        // This loop skips the same items as the collecting loop, those that are null or have no
        // data, so next cannot run past the end of rows.
        const TeamBuffData* row = rows[next++];
        item->Apply(row, row->buffTID == equipTID());
    }
    // Filtering has to follow the dealing out: an item may now hold another buff, and its group
    // must be that of the new row. An item without data is shown only under All.
    for (const auto& item : lstItem) {
        if (!item) continue;
        const bool shown = filterType == BuffFilterType::All ||
                           (item->data && item->groupType() == static_cast<int>(filterType));
        item->SetActive(shown);
    }
}

void PlayerTeamBuffBoxUI::ShowSelect() {
    for (const auto& item : lstItem) {
        // The mark follows the buff's TID, not the widget. A sort moves buffs between widgets, so
        // OnClickSort() and OnClickFilter() call this after RefreshFilter().
        if (item) item->SetSelect(item->buffTID() == selectBuffTID);
    }
}

void PlayerTeamBuffBoxUI::SetControls() {
    // Max is the bound of the choices offered, matching the range check in OnClickSort(); the
    // filter control works the same way.
    if (uiSort) uiSort->Fill(static_cast<int>(sortType), static_cast<int>(BuffSortType::Max),
                             [](int v) { return Utility::GetTeamBuffSortName(v); });
    if (uiFilter) uiFilter->Fill(static_cast<int>(filterType), static_cast<int>(BuffFilterType::Max),
                                 [](int v) { return Utility::GetTeamBuffFilterName(v); });
}

// Items keep a unit scale on the list: the zero depth of a plain UI attach leaves their rect
// degenerate for the hit test, which then reports them under every point.
Engine::RectTransform* PlayerTeamBuffBoxUI::ListRect() const {
    // Gives null when there is no list object or when its transform is not a RectTransform.
    return go_Item ? dynamic_cast<Engine::RectTransform*>(go_Item->transform()) : nullptr;
}

void PlayerTeamBuffBoxUI::SetEquipButton(bool value) { UIUtil::SetButtonEnabled(button_Equip.get(), value); }

void PlayerTeamBuffBoxUI::OnClickBuff(const TeamBuffData* row) {
    // The buff already in the slot cannot be picked. Such a click changes nothing, so an earlier
    // choice stays selected.
    if (!row || row->buffTID == equipTID()) return;
    selectBuffTID = row->buffTID;
    UIUtil::SetActive(openGroup.get(), false);
    UIUtil::SetActive(selectBuffGroup.get(), true);
    if (uiSelectBuff) uiSelectBuff->Apply(row);
    UIUtil::SetText(label_selectBuffDesc.get(), row->descTID);
    ShowSelect();
    SetEquipButton(true);
}

void PlayerTeamBuffBoxUI::OnClickSort(int type) {
    // The control reports a plain int, so it is checked before the cast: -1 and Max itself are
    // both ignored.
    if (type < 0 || type >= static_cast<int>(BuffSortType::Max)) return;
    sortType = static_cast<BuffSortType>(type);
    RefreshFilter();
    ShowSelect();
}

void PlayerTeamBuffBoxUI::OnClickFilter(int type) {
    if (type < 0 || type >= static_cast<int>(BuffFilterType::Max)) return;
    // Only the view changes. A buff picked earlier stays picked even if the new filter hides its
    // item.
    filterType = static_cast<BuffFilterType>(type);
    RefreshFilter();
    ShowSelect();
}

void PlayerTeamBuffBoxUI::OnClickEquip() {
    if (!slotInfo) return;
    if (!onClickEquip) {
        Engine::Debug::LogError("[PlayerTeamBuffBoxUI] onClickEquip is not set");
        return;
    }
    // The box stays open and the slot unchanged. The owner carries out the change and then calls
    // OnRefresh() to show it.
    onClickEquip(slotInfo->index, selectBuffTID);
}

void PlayerTeamBuffBoxUI::OnClickRelease() {
    if (!slotInfo) return;
    if (!onClickRelease) {
        Engine::Debug::LogError("[PlayerTeamBuffBoxUI] onClickRelease is not set");
        return;
    }
    // Release needs only the slot index, so it does not depend on a buff being picked in the list.
    onClickRelease(slotInfo->index);
}

// Closing only deactivates the box; slot, roster and callbacks stay set until they are replaced.
void PlayerTeamBuffBoxUI::OnClickClose() { SetActive(false); }

bool PlayerTeamBuffBoxUI::Shuts() {
    SetActive(false);
    return true;
}
