#pragma once

#include "base/KeyedTable.h"
#include "tables/parts/PartsType.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One bone adjustment: local position, Euler rotation in degrees, local scale.
struct PlayerScaleDataItem {
    std::string name;
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
    std::array<float, 3> scale{};
};

struct PlayerScaleData {
    int TID = 0;
    bodyType type = bodyType::normal;
    std::string desc;
    int dataCount = 0;
    std::vector<PlayerScaleDataItem> boneData;  // dataCount items
};

// "PlayerScale": body type and bone adjustments per scale row, in file order.
class PlayerScaleTBL : public KeyedTable<PlayerScaleTBL, int, PlayerScaleData> {
public:
    static constexpr std::string_view fileName = "PlayerScale";
    static constexpr std::string_view description = "PlayerScaleTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : TID({1}) is not exists!";

    // Null without a log: callers fall back to another key.
    static const PlayerScaleData* GetData(int tid) { return Find(tid); }
    static const RowMap& GetDicData() { return rows(); }

    PlayerScaleData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerScaleData& data) { return data.TID; }

protected:
    PlayerScaleTBL() = default;
};
