#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "match/PartsType.h"

#include <string>
#include <string_view>

struct DefinePartsItemData {
    int TID = 0;
    std::string name;
    partsType type = partsType::total;
    int race = 0;
    std::string resource;
};

// "DefinePatsItem": a short definition per part item. No registration group names it, so it
// stays empty and every look-up misses.
class DefinePartsItemTBL : public Singleton<DefinePartsItemTBL>, public ITable {
public:
    std::string ToString() const override;  // "DefinePatsItemTBL(0)"
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view path, std::string_view file);

    // Null on a miss, without a log.
    static const DefinePartsItemData* GetData(int tid);
    static const OrderedMap<int, DefinePartsItemData>& GetDicData();

protected:
    DefinePartsItemTBL() = default;

private:
    OrderedMap<int, DefinePartsItemData> dicData_;
};
