/*
 * Holds a card's equipped items and derives its set progress from them. Equipping or removing a
 * single item changes one slot and then recounts the sets from the slots, so counts are rebuilt
 * and not adjusted piece by piece. Lookups walk the slot list by number, unique id or kind and
 * give null when nothing matches. The rating adds what the slots and the set entries answer.
 */
#include "club/card/PlayerBaseStuffment.h"

// A null unit empties the slot and answers 0; an item worn before is released without being handed
// back.
int PlayerBase::SlotUnit::OnEquip(std::shared_ptr<StuffUnit> unit) {
    stuffUnit = std::move(unit);
    return stuffUnit ? stuffUnit->uID() : 0;
}

// The result points into the bonus list itself, so it must not be kept past a change of that list.
const AddStatData* PlayerBase::SlotUnit::GetAddStatDataByType(AddStatType type) const {
    const std::vector<AddStatData>* bonuses = lstAddStat();
    if (!bonuses) return nullptr;
    for (const AddStatData& bonus : *bonuses) {
        if (bonus.statType == type) return &bonus;
    }
    return nullptr;
}

PlayerBase::Stuffment::Stuffment() {
    for (int slot = 0; slot < 5; ++slot) lstStuffSlots.emplace_back(slot);
}

int PlayerBase::Stuffment::equipCount() const {
    int n = 0;
    for (const SlotUnit& slot : lstStuffSlots) n += slot.isEquip() ? 1 : 0;
    return n;
}

// The item chooses its own slot: one with index 2 replaces whatever slot 2 wore.
bool PlayerBase::Stuffment::OnEquip(const std::shared_ptr<StuffUnit>& unit) {
    if (!unit) return false;
    SlotUnit* slot = GetStuffUnitBySlot(unit->index());
    if (!slot) return false;
    slot->OnEquip(unit);
    RefreshSetCounts();
    return true;
}

std::shared_ptr<StuffUnit> PlayerBase::Stuffment::UnEquip(int slotNo) {
    SlotUnit* slot = GetStuffUnitBySlot(slotNo);
    if (!slot) return nullptr;
    std::shared_ptr<StuffUnit> taken = slot->UnEquip();
    RefreshSetCounts();
    return taken;
}

bool PlayerBase::Stuffment::AllUnEquip() {
    if (lstStuffSlots.empty()) return false;
    for (SlotUnit& slot : lstStuffSlots) slot.UnEquip();
    return true;
}

// One search serves both overloads; the cast is valid because this object is not const.
PlayerBase::SlotUnit* PlayerBase::Stuffment::GetStuffUnitBySlot(int slotNo) {
    return const_cast<SlotUnit*>(std::as_const(*this).GetStuffUnitBySlot(slotNo));
}

const PlayerBase::SlotUnit* PlayerBase::Stuffment::GetStuffUnitBySlot(int slotNo) const {
    for (const SlotUnit& slot : lstStuffSlots) {
        if (slot.slot == slotNo) return &slot;
    }
    return nullptr;
}

// An id of 0 finds the first slot that is empty or wears an item with id 0.
PlayerBase::SlotUnit* PlayerBase::Stuffment::GetStuffUnitByUID(int uID) {
    for (SlotUnit& slot : lstStuffSlots) {
        if (slot.uID() == uID) return &slot;
    }
    return nullptr;
}

PlayerBase::SlotUnit* PlayerBase::Stuffment::GetStuffUnitByKind(StuffKind kind) {
    return const_cast<SlotUnit*>(std::as_const(*this).GetStuffUnitByKind(kind));
}

const PlayerBase::SlotUnit* PlayerBase::Stuffment::GetStuffUnitByKind(StuffKind kind) const {
    for (const SlotUnit& slot : lstStuffSlots) {
        if (slot.stuffKind() == kind) return &slot;
    }
    return nullptr;
}

StuffSetUnit* PlayerBase::Stuffment::GetStuffSetUnit(int setID) {
    auto it = dicSetData.find(setID);
    return it == dicSetData.end() ? nullptr : &it->second;
}

bool PlayerBase::Stuffment::SetLock(int slotNo, bool active) {
    SlotUnit* slot = GetStuffUnitBySlot(slotNo);
    return slot ? slot->SetLock(active) : true;
}

bool PlayerBase::Stuffment::IsLock(int slotNo) const {
    const SlotUnit* slot = GetStuffUnitBySlot(slotNo);
    return slot ? slot->isLock : true;
}

void PlayerBase::Stuffment::ResetLockAll() {
    for (SlotUnit& slot : lstStuffSlots) slot.SetLock(true);
}

bool PlayerBase::Stuffment::IsEquip() const { return equipCount() > 0; }

bool PlayerBase::Stuffment::IsEquip(int uID) const {
    for (const SlotUnit& slot : lstStuffSlots) {
        if (slot.uID() == uID) return true;
    }
    return false;
}

// Takes a list position, which equals the slot number because the constructor adds 0 to 4 in
// order.
bool PlayerBase::Stuffment::IsEquipBySlot(int i) const {
    return i >= 0 && i < count() && lstStuffSlots[static_cast<std::size_t>(i)].isEquip();
}

// Removes the slots themselves, not just their items, so OnEquip finds no slot afterwards and
// returns false.
void PlayerBase::Stuffment::Clear() {
    lstStuffSlots.clear();
    ClearSetCounts();
}

void PlayerBase::Stuffment::ClearSetCounts() {
    for (auto& [setID, entry] : dicSetData) entry.ClearCount();
}

// Counting from zero keeps a replaced item from staying counted. Three worn items of set 7 and one
// of set 0 call AddCount three times on entry 7, and the fourth is skipped.
void PlayerBase::Stuffment::RefreshSetCounts() {
    ClearSetCounts();
    for (const SlotUnit& slot : lstStuffSlots) {
        // Items with unique id 0 (a computer team's) give their bonus but count for no set.
        if (!slot.isEquip() || slot.setID() < 1) continue;
        auto it = dicSetData.find(slot.setID());
        if (it == dicSetData.end()) it = dicSetData.try_emplace(slot.setID(), slot.setID()).first;
        it->second.AddCount(slot.stuffID());
    }
}

// Slots are not filtered by isEquip here, so one wearing an item with unique id 0 is asked too.
int PlayerBase::Stuffment::GetRating() const {
    int rating = 0;
    for (const SlotUnit& slot : lstStuffSlots) rating += slot.GetRating();
    for (const auto& [setID, entry] : dicSetData) rating += entry.GetRating();
    return rating;
}
