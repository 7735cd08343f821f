/*
 * Reads items, finds them by effect, and remembers which ids stand for gold, cash and account
 * experience. Names and descriptions are held as string ids and turned into text at each call.
 */
#include "tables/content/ItemTBL.h"

#include "tables/Utility.h"

std::string ItemData::itemName() const { return Manage::Utility::GetString(nameStringTID); }

std::string ItemData::itemDesc() const { return Manage::Utility::GetString(descStringTID); }

std::vector<const ItemData*> ItemTBL::GetData(ItemEffectType type) {
    std::vector<const ItemData*> items;
    for (const auto& [id, item] : Inst().rows_) {
        // These point into rows_, so they are good only while the table keeps its rows.
        if (item.itemEffectType == type) items.push_back(&item);
    }
    return items;
}

int ItemTBL::GetItemByEffectType(ItemEffectType type) {
    for (const auto& [id, item] : Inst().rows_) {
        if (item.itemEffectType == type) return id;
    }
    // Ids that stand for gold and cash are also kept ready in moneyTIDs_, which needs no walk.
    return 0;
}

std::string ItemTBL::GetItemNameByTID(int id) {
    const ItemData* item = GetData(id);
    return item ? item->itemName() : std::string();
}

void ItemTBL::RowAdded(const ItemData& item) {
    // A slot that already holds an id keeps it, across reloads too.
    const auto note = [&item](int& slot) {
        // 0 marks an empty slot. With gold items 5 and then 9, the slot keeps 5, even if a later
        // load meets 9 first.
        if (slot == 0) slot = item.TID;
    };
    switch (item.itemEffectType) {
        case ItemEffectType::AccountExp: note(userExp_); break;
        // The index must match the one cashTID() reads.
        case ItemEffectType::Cash: note(moneyTIDs_[static_cast<int>(MoneyType::Cash)]); break;
        case ItemEffectType::Gold: note(moneyTIDs_[static_cast<int>(MoneyType::Gold)]); break;
        default: break;
    }
}

ItemData ItemTBL::ReadRow(const TableRow& row) {
    ItemData item;
    item.TID = row.Int(0);
    item.itemCategory = static_cast<ItemCategory>(row.Int(1));
    item.nameStringTID = row.Int(2);
    item.descStringTID = row.Int(3);
    item.typeAttribute = static_cast<ItemTypeAttribute>(row.Int(4));
    item.useInvenAttribute = static_cast<ItemInvenUseMethod>(row.Int(5));
    item.itemEffectType = static_cast<ItemEffectType>(row.Int(6));
    item.itemEffectValue = row.Int(7);
    item.itemIcon = row.Text(8);
    item.itemBG = row.Text(9);
    item.itemValueStringID = row.Int(10);
    item.useMin = row.Int(11);
    item.useMax = row.Int(12);
    item.notUseString = row.Int(13);
    item.tooltipStringTID = row.Int(14);
    return item;
}
