#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/progression/AddStatData.h"

#include <string>
#include <string_view>
#include <vector>

// The bonus of an equipment set, granted once a card wears `count` of its pieces.
struct StuffSetData {
    int setID = 0;
    int nameStr = 0;
    int count = 0;
    AddStatData addStat;
};

// "StuffSetItem" in file order.
class StuffSetItemTBL : public Singleton<StuffSetItemTBL>, public ITable {
public:
    std::string ToString() const override;  // "StuffSetItemTBL(8)"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    // The first row of the set; null without a log.
    static const StuffSetData* GetData(int setID);
    // A new list of every row of the set, in file order.
    static std::vector<const StuffSetData*> GetListData(int setID);

    const std::vector<StuffSetData>& lstData() const { return lstData_; }

protected:
    StuffSetItemTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<StuffSetData> lstData_;
};
