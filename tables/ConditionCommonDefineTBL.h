#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// The slots of the condition settings; Max is their count.
VESK_ENUM(ConditionCommonDefineData, int, (NeedUp, 0), (Max, 1))

// The condition state at or below which a player's day condition needs raising. No
// registration group names it, so in a running client every slot keeps its 0.
class ConditionCommonDefineTBL : public Singleton<ConditionCommonDefineTBL>, public ITable {
public:
    std::string ToString() const override;  // "ConditionCommonDefineTBL(1)", the slot count
    bool Initialize() override;
    // The slots keep their values.
    void Destroy() override {}

    // 0, and the miss logged, outside the slots.
    static int GetData(ConditionCommonDefineData type);

protected:
    ConditionCommonDefineTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::array<int, static_cast<size_t>(ConditionCommonDefineData::Max)> data_{};
};
