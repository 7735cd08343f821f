/*
 * Keeps a list of owned things and a shared pointer to the one worn. Equip is the full path: it
 * finds the item, marks it used through Modify, which starts the timer of a periodic item, and
 * then lets SetCurrent move the worn state from the old item to the new one. Remove, Reset and the
 * expiry sweep drop current together with the list entry, so it does not outlive its place in the
 * list. Lookups go by TID and take the first match.
 */
#pragma once

#include "club/goods/ActiveKind.h"
#include "club/goods/EquipBase.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace User {

// Owned things of one kind, at most one of them worn. Items are shared with whoever handed them in.
template <class T>
class EquipManager {
    static_assert(std::is_base_of_v<EquipBase, T>, "EquipManager holds EquipBase things");

public:
    using Item = std::shared_ptr<T>;

    virtual ~EquipManager() = default;

    virtual void Initialize() {
        Reset();
        // Kind 0 is counted from the start; a plain Reset leaves no kind active.
        activeKind.Add(0);
    }
    virtual void Reset() {
        activeKind.Clear();
        list.clear();
        current.reset();
    }
    // A periodic item already running needs seconds left; duplicates are not checked.
    virtual void Add(Item item) {
        if (!item) return;
        // An unused periodic item passes even with 0 seconds, because its period has not begun.
        if (item->isPeriod && item->isUsed && item->remainExpireSecond <= 0) return;
        list.push_back(std::move(item));
    }
    virtual bool Remove(int tid) {
        const auto found = FindIt(tid);
        if (found == list.end()) return false;
        (*found)->SetEquipState(false);
        // This comparison must come before the erase, which invalidates the iterator.
        if (current == *found) current.reset();
        list.erase(found);
        return true;
    }
    virtual void DistroyExpireEquips() {
        std::erase_if(list, [this](const Item& item) {
            // Modify starts the timer only for a used, periodic item, so isExpire is consulted for
            // those alone.
            const bool expired = item->isUsed && item->isPeriod && item->isExpire();
            if (expired && current == item) current.reset();
            return expired;
        });
    }
    // The timer flag is not used.
    virtual void Equip(int tid, bool timer, int hours, int seconds) {
        (void)timer;
        const Item item = Get(tid);
        if (!item) return;
        // The item keeps its own isPeriod, while hours and seconds come from the caller. Equipping
        // a periodic item again therefore restarts its timer from the seconds given.
        item->Modify(true, item->isPeriod, hours, seconds);
        SetCurrent(tid);
    }
    // Always none.
    virtual const std::vector<ActiveFilterData>* GetActiveFilterList() const { return nullptr; }

    bool SetCurrent(int tid) {
        const Item item = Get(tid);
        if (!item) return false;
        // The old item is taken off before the new one is put on. In the reverse order, choosing
        // the item already worn would end with it taken off.
        if (current) current->SetEquipState(false);
        current = item;
        // An item that is not valid keeps isEquip false here, yet it still becomes current and the
        // result is true.
        current->SetEquipState(true);
        return true;
    }
    const Item& GetCurrent() const { return current; }
    int GetCurrentTID() const { return current ? current->TID : 0; }
    bool isContain(int tid) const { return Get(tid) != nullptr; }
    Item Get(int tid) const {
        const auto found = std::find_if(list.begin(), list.end(), [tid](const Item& i) { return i->TID == tid; });
        return found != list.end() ? *found : nullptr;
    }
    int count() const { return static_cast<int>(list.size()); }
    const std::vector<Item>& equipList() const { return list; }

    std::vector<Item> list;
    Item current;
    ActiveKind activeKind_TBL;  // made with the manager, not used
    ActiveKind activeKind;

private:
    typename std::vector<Item>::iterator FindIt(int tid) {
        return std::find_if(list.begin(), list.end(), [tid](const Item& i) { return i->TID == tid; });
    }
};

}  // namespace User
