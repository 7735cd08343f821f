#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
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
class GameCommonTBL : public Singleton<GameCommonTBL>, public ITable {
public:
    static constexpr int Count = static_cast<int>(GameCommonType::Max);

    std::string ToString() const override;  // "GameCommonTBL(10)"
    bool Initialize() override;
    void Destroy() override {}

    // 0 after the rule error for a value outside the ten members.
    static int GetData(GameCommonType type);

protected:
    GameCommonTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::array<int, Count> data_{};
};
