/*
 * Offers the speed-up item kinds with their owned counts and totals what the user has chosen.
 * AddAccelItems builds the records from the item table and the inventory; the totals are summed
 * anew from the records' use counts at each call, so a changed choice needs no further update.
 */
#include "club/teambuff/AccelProgressInfo.h"

#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "tables/content/ItemTBL.h"

namespace {

// The inventory's lookup logs a miss; an item the user lacks is simply offered with 0.
int OwnedCount(int itemID) {
    for (const auto& base : ItemManager::Inst().itemList)
        if (base && base->itemID() == itemID) return base->itemCount;
    return 0;
}

}  // namespace

void AccelProgressInfo::AddAccelItems() {
    for (const auto& [tid, row] : ItemTBL::GetDicData()) {
        if (row.itemEffectType != ItemEffectType::AccelItem) continue;
        AccelProgressItemInfo item(ItemUnitCalc(row.TID, OwnedCount(row.TID)), row.itemEffectValue);
        item.Reset();
        Add(item);
    }
}

double AccelProgressInfo::GetAccelTotalTime() const {
    double total = 0.0;
    for (const AccelProgressItemInfo& item : lstItemInfo) total += item.accelTotalSeconds();
    return total;
}

std::int64_t AccelProgressInfo::GetUseTotalCount() const {
    std::int64_t total = 0;
    for (const AccelProgressItemInfo& item : lstItemInfo) total += item.useCount();
    return total;
}

// Zeroes the remaining seconds along with the choices, unlike an item's own Reset.
void AccelProgressInfo::Cancel() {
    for (AccelProgressItemInfo& item : lstItemInfo) item.Reset();
    remainSeconds = 0;
}

// The pointer leads into lstItemInfo, so a later Add or Reset can leave it dangling.
AccelProgressItemInfo* AccelProgressInfo::GetItemInfo(int itemID) {
    for (AccelProgressItemInfo& item : lstItemInfo)
        if (item.itemID() == itemID) return &item;
    return nullptr;
}
