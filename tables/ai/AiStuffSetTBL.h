#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/progression/AddStatData.h"

#include <string>
#include <string_view>
#include <vector>

// One piece of a computer equipment set with its bonuses.
struct AiStuffData {
    bool isValid() const { return stuffID > 0; }
    // Keeps a bonus of type 0 or more and a value above 0.
    void Add(const AddStatData& bonus);

    int stuffID = 0;
    std::vector<AddStatData> lstAddStat;
};

struct AiStuffSetDataList {
    // Keeps an entry whose equipment id is above 0.
    void Add(const AiStuffData& entry);

    int tID = 0;
    std::vector<AiStuffData> lstAiStuffs;
};

// "AiStuffSet" by set id: the id and five entries of equipment id and two (type, value) bonuses.
class AiStuffSetTBL : public Singleton<AiStuffSetTBL>, public ITable {
public:
    std::string ToString() const override;  // "AiStuffSetTBL(count)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null after the miss line.
    static const AiStuffSetDataList* GetData(int tID);

protected:
    AiStuffSetTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, AiStuffSetDataList> dicData_;
};
