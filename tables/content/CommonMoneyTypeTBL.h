#pragma once

#include "base/ITable.h"
#include "base/MoneyType.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

// One kind of money: its name and its two icons.
struct CommonMoneyTypeData {
    MoneyType type = MoneyType::Max;
    int typeStringID = 0;
    std::string costIconName;   // where a price is shown
    std::string moneyIconName;  // where a holding is shown
};

// "CommonMoneyType" by money type, in file order.
class CommonMoneyTypeTBL : public Singleton<CommonMoneyTypeTBL>, public ITable {
public:
    std::string ToString() const override;  // "CommonMoneyTypeTBL(3)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null after the miss line.
    static const CommonMoneyTypeData* GetData(MoneyType type);
    static const CommonMoneyTypeData* GetData(int type) { return GetData(static_cast<MoneyType>(type)); }

protected:
    CommonMoneyTypeTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<MoneyType, CommonMoneyTypeData> dicData_;
};
