/*
 * Shows what a card wears in its slot items, with one effect panel for the whole, and passes the
 * player's taps on. Init ties the slot items to this page. Refresh hands the equipment part of the
 * player info to Apply, which keeps a copy for later slot taps to work on. An equip or unequip
 * request changes nothing here: it goes out through its callback, and the view follows when
 * Refresh or Apply runs again.
 */
#include "ui/player/PlayerDetailEquipGroupUI.h"

#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/roster/PlayerDetailInfo.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/UIUtil.h"
#include "ui/stuff/StuffEffectGroupUI.h"
#include "ui/stuff/StuffSlotItemUI.h"
#include "ui/units/UnitPlayerUI.h"

VESK_COMPONENT(PlayerDetailEquipGroupUI, "PlayerDetailEquipGroupUI", UIBase) {
    f.Field("playerBaseUI", &PlayerDetailEquipGroupUI::playerBaseUI);
    f.Field("effectGroup", &PlayerDetailEquipGroupUI::effectGroup);
    f.Field("stuffs", &PlayerDetailEquipGroupUI::stuffs);
}

void PlayerDetailEquipGroupUI::Init() {
    // The callbacks hold a Ref and ask it for the page at each tap, so a tap that finds no page is
    // dropped.
    Engine::Ref<PlayerDetailEquipGroupUI> self(this);
    for (const auto& ref : stuffs) {
        StuffSlotItemUI* item = ref.get();
        if (!item) continue;
        item->Init();
        item->onClickItem = [self](int slot) {
            if (auto* page = self.get()) page->OnClickItem(slot);
        };
        item->onClickEquip = [self](const std::shared_ptr<StuffBase>& entry) {
            if (auto* page = self.get()) page->OnClickEquip(entry);
        };
        item->onClickUnEquip = [self](int uID) {
            if (auto* page = self.get()) page->OnClickUnEquip(uID);
        };
    }
    if (effectGroup) effectGroup->Init();
}

void PlayerDetailEquipGroupUI::Refresh(const PlayerDetail::PlayerInfo& info) { Apply(info.stuffInfo); }

void PlayerDetailEquipGroupUI::Apply(const PlayerDetail::StuffInfo& info) {
    // Without a card the page keeps its former view and its former stuffInfo.
    if (!info.playerBase) return;
    stuffInfo = info;
    // The reset works on the copy just taken, so a slot selection that came with info is dropped.
    stuffInfo.ResetSelSlot();
    const PlayerBase& card = *stuffInfo.playerBase;
    if (playerBaseUI) playerBaseUI->Apply(&card);
    const PlayerBase::Stuffment* worn = stuffInfo.stuffBases();
    bool anyWorn = false;
    for (const auto& ref : stuffs) {
        StuffSlotItemUI* item = ref.get();
        if (!item) continue;
        // The item's own slot number picks the unit, so the order of stuffs does not matter. With
        // no Stuffment the item still gets Apply, with a null slot.
        const PlayerBase::SlotUnit* slot = worn ? worn->GetStuffUnitBySlot(item->slot) : nullptr;
        anyWorn = anyWorn || (slot && slot->isEquip());
        item->Apply(stuffInfo.playerTID(), stuffInfo.isPitcher(), slot);
    }
    if (StuffEffectGroupUI* effect = effectGroup.get()) {
        UIUtil::SetActive(effect, anyWorn);
        effect->Apply(stuffInfo);
    }
}

void PlayerDetailEquipGroupUI::OnClickItem(int slot) {
    stuffInfo.SetSlotIndex(slot);
    for (const auto& ref : stuffs) {
        if (StuffSlotItemUI* item = ref.get()) item->SetSelected(item->slot == slot);
    }
}

void PlayerDetailEquipGroupUI::OnClickEquip(const std::shared_ptr<StuffBase>& entry) {
    if (onClickEquip) onClickEquip(entry);
}

void PlayerDetailEquipGroupUI::OnClickUnEquip(int uID) {
    if (onClickUnEquip) onClickUnEquip(uID);
}
