#pragma once

#include "base/OrderedMap.h"
#include "club/card/PlayerBase.h"
#include "club/stuff/IPlayerStuff.h"
#include "club/stuff/StuffSetUnit.h"
#include "club/stuff/StuffUnit.h"
#include "club/stuff/StuffUnitHolder.h"
#include "tables/card/IRating.h"

#include <memory>
#include <utility>
#include <vector>

// One equipment slot of a card: its number, its lock and the item it wears, which it shares
// with the inventory. Every piece query forwards to the item; an empty slot answers 0 or none.
class PlayerBase::SlotUnit : public StuffUnitHolder {
public:
    explicit SlotUnit(int slot) : slot(slot) {}

    bool SetLock(bool active) {
        isLock = active;
        return active;
    }
    void SetStuffUnit(std::shared_ptr<StuffUnit> unit) { stuffUnit = std::move(unit); }
    // Answers the item's unique id, 0 for none.
    int OnEquip(std::shared_ptr<StuffUnit> unit);
    std::shared_ptr<StuffUnit> UnEquip() { return std::exchange(stuffUnit, nullptr); }
    // The first bonus of that type; null for an empty slot or an item without bonuses.
    const AddStatData* GetAddStatDataByType(AddStatType type) const;
    // An item is worn and its unique id is above 0.
    bool isEquip() const { return stuffUnit && stuffUnit->uID() > 0; }

    int slot = 0;
    bool isLock = true;
};

// A card's five equipment slots (numbers 0 to 4, locked when made) and its progress on every
// equipment set it has worn. Set entries stay once made; only their counts are cleared. Locks
// do not stop equipping; the screens check them.
class PlayerBase::Stuffment : public IRating {
public:
    Stuffment();

    int count() const { return static_cast<int>(lstStuffSlots.size()); }
    bool isValid() const { return count() > 0; }
    // Slots whose item has a unique id above 0.
    int equipCount() const;
    int GetEquipCount() const { return equipCount(); }

    // Into the slot numbered by the item's slot index; false for none or no such slot.
    bool OnEquip(const std::shared_ptr<StuffUnit>& unit);
    // The item taken out; null when the slot does not exist or is empty.
    std::shared_ptr<StuffUnit> UnEquip(int slot);
    // Empties every slot; false when there are no slots.
    bool AllUnEquip();
    SlotUnit* GetStuffUnitBySlot(int slot);
    const SlotUnit* GetStuffUnitBySlot(int slot) const;
    SlotUnit* GetStuffUnitByUID(int uID);
    SlotUnit* GetStuffUnitByKind(StuffKind kind);
    const SlotUnit* GetStuffUnitByKind(StuffKind kind) const;
    StuffSetUnit* GetStuffSetUnit(int setID);

    // Answers active; true when no slot has that number.
    bool SetLock(int slot, bool active);
    bool IsLock(int slot) const;
    void ResetLock(int slot) { SetLock(slot, true); }
    void ResetLockAll();

    bool IsEquip() const;
    // An empty slot's id is 0, so IsEquip(0) holds while a slot is empty.
    bool IsEquip(int uID) const;
    bool IsEquipBySlot(int i) const;
    bool IsEmpty() const { return !IsEquip(); }

    void Clear();
    void ClearSetCounts();
    // Every slot's item, then every complete set.
    int GetRating() const override;

    std::vector<SlotUnit> lstStuffSlots;
    OrderedMap<int, StuffSetUnit> dicSetData;

private:
    void RefreshSetCounts();
};
