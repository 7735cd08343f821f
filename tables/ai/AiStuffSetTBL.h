#pragma once

#include "base/KeyedTable.h"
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
class AiStuffSetTBL : public KeyedTable<AiStuffSetTBL, int, AiStuffSetDataList> {
public:
    static constexpr std::string_view fileName = "AiStuffSet";
    static constexpr std::string_view description = "AiStuffSetTBL({0})";
    // GetData's miss line; it then gives null.
    static constexpr std::string_view missFormat = "[TBL] {0} : AiStuffSetID ({1}) is not exists!";

    AiStuffSetDataList ReadRow(const TableRow& row) const;
    static int KeyOf(const AiStuffSetDataList& set) { return set.tID; }

protected:
    AiStuffSetTBL() = default;
};
