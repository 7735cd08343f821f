#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"
#include "base/MoneyType.h"
#include "base/TableRow.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

VESK_ENUM(ItemCategory, int, (Cost, 1), (Stuff, 2), (Accel, 3), (Etc, 4), (Max, 5))
VESK_ENUM(ItemTypeAttribute, int, (Amount, 0), (Period, 1), (Infinify, 2), (Max, 3))
VESK_ENUM(ItemInvenUseMethod, int, (None, 0), (Valid, 1), (Invalid, 2))
// What using or receiving an item does (there is no 8).
VESK_ENUM(ItemEffectType, int,
          (None, 0), (Box, 1), (CardDraft, 2), (ExpItem, 3), (AccelItem, 4), (JokerCard, 5), (EquipItem, 6),
          (EquipRecipe, 7), (Gold, 9), (Cash, 10), (AccountExp, 103))

// One item the account can hold.
struct ItemData {
    int TID = 0;
    ItemCategory itemCategory = ItemCategory::Max;
    int nameStringTID = 0;
    int descStringTID = 0;
    ItemTypeAttribute typeAttribute = ItemTypeAttribute::Max;
    ItemInvenUseMethod useInvenAttribute = ItemInvenUseMethod::None;
    ItemEffectType itemEffectType = ItemEffectType::None;
    int itemEffectValue = 0;
    std::string itemIcon;
    std::string itemBG;
    int itemValueStringID = 0;
    int useMin = 0;           // fewest held items for the use button to show
    int useMax = 0;           // most per use; below 1 means as many as held
    int notUseString = 0;
    int tooltipStringTID = 0; // 0 or below: no tool tip

    std::string itemName() const;
    std::string itemDesc() const;
};

// "Item" by id, in file order, and the ids that stand for gold, cash and account experience.
// Those ids are the first found in any load since start-up: Destroy keeps them.
class ItemTBL : public KeyedTable<ItemTBL, int, ItemData> {
public:
    static constexpr std::string_view fileName = "Item";
    static constexpr std::string_view description = "ItemTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : data({1}) is not exists!";

    // One line's cells by position, as every reader of the file takes them (the local server too).
    static ItemData ReadRow(const TableRow& row);
    static int KeyOf(const ItemData& item) { return item.TID; }
    void RowAdded(const ItemData& item);

    using KeyedTable::GetData;
    // Every item with that effect, in file order.
    static std::vector<const ItemData*> GetData(ItemEffectType type);
    // The first item with that effect; 0 when none.
    static int GetItemByEffectType(ItemEffectType type);
    // Empty after the miss line when the item is missing.
    static std::string GetItemNameByTID(int id);

    static int goldTID() { return Inst().moneyTIDs_[static_cast<int>(MoneyType::Gold)]; }
    static int cashTID() { return Inst().moneyTIDs_[static_cast<int>(MoneyType::Cash)]; }
    static int expTID() { return Inst().userExp_; }
    static const RowMap& GetDicData() { return rows(); }

protected:
    ItemTBL() = default;

private:
    std::array<int, static_cast<int>(MoneyType::Max)> moneyTIDs_{};  // by MoneyType
    int userExp_ = 0;
};
