#pragma once

#include "base/EnumNames.h"
#include "base/SlotTable.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// The global integers of "GameCommon", one per member, in file column order.
VESK_ENUM(GameCommonType, int,
          (ToastPopupTime, 0), (BasicGold, 1), (BasicCash, 2), (TeamNameChangeCount, 3),
          (TeamNameChangeMoneyType, 4), (TeamNameChangeMoneyValue, 5), (BasicAccelProgressValue, 6),
          (PlayerInven_Default, 7), (PlayerStuffInven_Default, 8), (MailBox_RedPoint_Time, 9), (Max, 10))

// Ten values from the first row of "GameCommon". They survive Destroy, and a short row leaves the
// values of its missing columns as an earlier load set them.
class GameCommonTBL : public SlotTable<GameCommonTBL, GameCommonType, int, static_cast<size_t>(GameCommonType::Max)> {
public:
    static constexpr int Count = static_cast<int>(GameCommonType::Max);
    static constexpr std::string_view fileName = "GameCommon";
    static constexpr std::string_view description = "GameCommonTBL({0})";
    // For a value outside the ten members; GetData then gives 0.
    static constexpr std::string_view missFormat = "[TBL] {0} : rule({1}) find failed!";

    static int ReadCell(const TableRow& row, size_t col) { return row.Int(col); }

protected:
    GameCommonTBL() = default;
};
