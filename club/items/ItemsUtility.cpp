/*
 * Turns item ids, money types and item-use results into what the screens show. Most lookups start
 * from the ItemTBL row and fall back to an empty string, nullopt or None without one.
 * GetUseItemDisplay walks the results in order and gathers toast text and package lines; the
 * display's own methods then choose between them by the level-up flag and whether there are lines.
 */
#include "club/items/ItemsUtility.h"

#include "club/account/UserInfo.h"
#include "tables/Utility.h"
#include "tables/card/PlayerTBL.h"

#include <algorithm>
#include <cstdint>

namespace Items {

std::string Utility::GetItemIconName(int itemTID) {
    const ItemData* row = ItemTBL::GetData(itemTID);
    return row ? row->itemIcon : std::string();
}

std::string Utility::GetMoneyItemIconName(MoneyType type) {
    if (type == MoneyType::Gold) return GetItemIconName(ItemTBL::goldTID());
    if (type == MoneyType::Cash) return GetItemIconName(ItemTBL::cashTID());
    return std::string();
}

std::optional<std::string> Utility::GetItemContentsName(int itemTID) {
    // The row only proves that the id exists; the text is the same for each item.
    if (!ItemTBL::GetData(itemTID)) return std::nullopt;
    return std::string("공통");
}

std::optional<std::string> Utility::GetItemName(int itemTID, int count) {
    const ItemData* row = ItemTBL::GetData(itemTID);
    if (!row) return std::nullopt;
    // A count below 1 asks for the bare name: 0 gives the name alone, 5 a text formatted with the
    // 5.
    switch (row->itemEffectType) {
        case ItemEffectType::Cash:
            return count < 1 ? Manage::Utility::GetString(1100002) : Manage::Utility::GetStringFormat(1100043, count);
        case ItemEffectType::Gold:
            return count < 1 ? Manage::Utility::GetString(1100001) : Manage::Utility::GetStringFormat(1100042, count);
        default:
            return count < 1 ? row->itemName() : Manage::Utility::GetStringFormat(1100044, row->itemName(), count);
    }
}

ItemEffectType Utility::GetItemEffectTypeByTID(int itemTID) {
    const ItemData* row = ItemTBL::GetData(itemTID);
    return row ? row->itemEffectType : ItemEffectType::None;
}

std::optional<std::string> Utility::GetItemCountByEffectType(int itemTID, int count) {
    const ItemData* row = ItemTBL::GetData(itemTID);
    if (!row) return std::nullopt;
    const std::string number = Manage::Utility::GetNumberString(count);
    switch (row->itemEffectType) {
        case ItemEffectType::Gold:
        case ItemEffectType::Cash:
        case ItemEffectType::AccountExp: return number;
        default: return Manage::Utility::GetStringFormat(1101001, number);
    }
}

bool Utility::IsUserMoneyByItemTID(int itemTID) {
    return itemTID == ItemTBL::goldTID() || itemTID == ItemTBL::cashTID();
}

// Compares ids, while GetUserMoneyByItemEffectType goes by effect: an item with the Gold effect
// but an id other than the two money ids gives 0 here and the gold balance there.
int Utility::GetUserMoneyByItemTID(int itemTID) {
    if (itemTID == ItemTBL::goldTID()) return UserInfo::gameMoney();
    if (itemTID == ItemTBL::cashTID()) return UserInfo::cash();
    return 0;
}

int Utility::GetUserMoneyByItemEffectType(ItemEffectType type) {
    if (type == ItemEffectType::Cash) return UserInfo::cash();
    if (type == ItemEffectType::Gold) return UserInfo::gameMoney();
    return 0;
}

UseItemDisplay Utility::GetUseItemDisplay(const UseItemResultInfo& info) {
    UseItemDisplay display;
    display.isLevelup = info.isLevelup();
    // An id seen before adds to its line: item 7 twice, with counts 3 and 2, gives one line of 5.
    auto addLine = [&display](PackageContentType type, int id, int count) {
        const auto it = std::find_if(display.contents.begin(), display.contents.end(),
                                     [id](const PackageContentInfo& line) { return line.contentID == id; });
        if (it != display.contents.end()) {
            it->AddCount(count);
        } else {
            display.contents.emplace_back(type, id, count);
        }
    };
    for (const UseItemResult& result : info.lstItems) {
        switch (result.getItemType) {
            case UseItemResult::Type::Gold:
            case UseItemResult::Type::Cash: {
                const ItemData* row = ItemTBL::GetData(result.getItemID);
                // Leaves only the switch: the toast keeps its earlier text and the loop goes on.
                if (!row) break;
                // Widened before multiplying, since 50000 times 50000 is 2500000000, past the int
                // range.
                const std::int64_t amount = static_cast<std::int64_t>(row->itemEffectValue) * result.useItemCount;
                display.toast = Manage::Utility::GetStringFormat(1060011, row->itemDesc(), result.useItemCount,
                                                                 Manage::Utility::GetNumberString(amount), row->itemName());
                break;
            }
            case UseItemResult::Type::Item:
                if (ItemTBL::GetData(result.getItemID)) addLine(PackageContentType::Item, result.getItemID, result.getItemCount);
                break;
            case UseItemResult::Type::Player:
                // Card ids are checked against PlayerTBL, not ItemTBL; a result whose id has no
                // row adds no line.
                if (PlayerTBL::GetData(result.getItemID))
                    addLine(PackageContentType::PlayerCard, result.getItemID, result.getItemCount);
                break;
            // Account experience adds no line or toast; a level-up shows through the flag set at
            // the top.
            default: break;
        }
    }
    return display;
}

}  // namespace Items
