#pragma once

#include "base/MoneyType.h"
#include "club/items/PackageContentInfo.h"
#include "club/items/UseItemResultInfo.h"
#include "tables/content/ItemTBL.h"

#include <optional>
#include <string>
#include <vector>

namespace Items {

// What the item-use answer shows: nothing after a level-up (the level-up display takes over),
// else the toast when there are no package lines, else the package box with the lines.
struct UseItemDisplay {
    bool isLevelup = false;
    std::string toast;  // the text of the last gold or cash result
    std::vector<PackageContentInfo> contents;

    bool showToast() const { return !isLevelup && contents.empty(); }
    bool openPackage() const { return !isLevelup && !contents.empty(); }
};

// Names, icons and counts of items for the screens; "null" answers are nullopt.
class Utility {
public:
    // Empty for an id missing from the table.
    static std::string GetItemIconName(int itemTID);
    static std::string GetMoneyItemIconName(MoneyType type);
    // "공통" for an item of the table.
    static std::optional<std::string> GetItemContentsName(int itemTID);
    static std::optional<std::string> GetItemName(int itemTID, int count);
    static ItemEffectType GetItemEffectTypeByTID(int itemTID);
    static std::optional<std::string> GetItemCountByEffectType(int itemTID, int count);
    static bool IsUserMoneyByItemTID(int itemTID);
    static int GetUserMoneyByItemTID(int itemTID);
    static int GetUserMoneyByItemEffectType(ItemEffectType type);
    // Item and card results become package lines merged by content id; gold and cash results
    // the toast (string 1060011).
    static UseItemDisplay GetUseItemDisplay(const UseItemResultInfo& info);
};

}  // namespace Items
