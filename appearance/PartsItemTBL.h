#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "match/PartsType.h"

#include <string>
#include <string_view>

// A part by type and resource tag, for an item-based loading path that no flow starts.
struct PartsItemData {
    int TID = 0;
    std::string name;
    partsType type = partsType::total;
    int racevalue = 0;
    std::string resource;  // the tag that finds the item's resource paths
};

// "PartsItem": rows in file order.
class PartsItemTBL : public Singleton<PartsItemTBL>, public ITable {
public:
    std::string ToString() const override;  // "PartsItemTBL(10)"
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view path, std::string_view file);

    // Null, and the miss logged.
    static const PartsItemData* GetData(int tid);
    static const OrderedMap<int, PartsItemData>& GetDicData();

protected:
    PartsItemTBL() = default;

private:
    OrderedMap<int, PartsItemData> dicData_;
};
