/*
 * Binds the placed item widgets to the manager's nodes by id. Apply gives each item its node,
 * builds its widget and clears the selection; a click then runs from node widget to item to here,
 * where the selection moves before the outer callback is told.
 */
#include "ui/upgrade/TeamUpgradeGroupUI.h"

#include "club/teambuff/TeamUpgradeManager.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/upgrade/TeamUpgradeItemUI.h"
#include "ui/upgrade/TeamUpgradeNodeUI.h"

VESK_COMPONENT(TeamUpgradeGroupUI, "TeamUpgradeGroupUI", UIBase) { f.Field("lstItem", &TeamUpgradeGroupUI::lstItem); }

void TeamUpgradeGroupUI::Apply() {
    const Engine::Ref<TeamUpgradeGroupUI> self(this);
    for (const auto& item : lstItem) {
        if (!item) continue;
        // A place whose id has no node stays as the resource has it; the lookup logs it.
        TeamUpgradeRuneBase* node = TeamUpgradeManager::Inst().GetRuneBase(item->itemTID);
        if (!node) continue;
        item->onClickItem = [self](TeamUpgradeRuneBase* rune) {
            if (!self || !rune) return;
            self->SetSelect(rune->tID);
            if (self->onClickItem) self->onClickItem(rune);
        };
        // Must come before the item's Apply, which draws only on a widget that already exists.
        TeamUpgradeNodeUI* widget = item->MakeNode();
        item->Apply(node);
        if (widget) widget->SetSelect(false);
    }
}

void TeamUpgradeGroupUI::Refresh(const TeamUpgradeRuneBase* node) {
    if (!node) return;
    // The node is looked up again by id because the caller's pointer is const and the item needs a
    // mutable one.
    if (TeamUpgradeItemUI* item = FindItem(node->tID))
        item->Apply(TeamUpgradeManager::Inst().GetRuneBase(node->tID));
}

void TeamUpgradeGroupUI::SetSelect(int runeTID) {
    for (const auto& item : lstItem)
        if (item && item->nodeUI) item->nodeUI->SetSelect(item->itemTID == runeTID);
}

TeamUpgradeItemUI* TeamUpgradeGroupUI::FindItem(int runeTID) const {
    for (const auto& item : lstItem)
        if (item && item->itemTID == runeTID) return item.get();
    return nullptr;
}
