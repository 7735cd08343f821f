#pragma once

#include "base/ITable.h"
#include "base/MoneyType.h"
#include "base/Singleton.h"
#include "tables/progression/StuffTypes.h"

#include <string>
#include <string_view>
#include <vector>

// The price of taking apart a piece of one grade and kind.
struct StuffRemoveData {
    StuffGrade grade = StuffGrade::None;
    StuffKind kind = StuffKind::None;
    MoneyType moneyType = MoneyType::Max;  // Max until read
    int moneyValue = 0;
};

// "StuffRemove" in file order.
class StuffRemoveTBL : public Singleton<StuffRemoveTBL>, public ITable {
public:
    std::string ToString() const override;  // "StuffRemoveTBL(40)"
    bool Initialize() override;
    void Destroy() override { lstRemove_.clear(); }

    // The first row of both the grade and the kind; null without a log.
    static const StuffRemoveData* GetData(StuffGrade grade, StuffKind kind);

    const std::vector<StuffRemoveData>& lstRemove() const { return lstRemove_; }

protected:
    StuffRemoveTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<StuffRemoveData> lstRemove_;
};
