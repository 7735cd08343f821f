#pragma once

#include "base/KeyedTable.h"

#include <string_view>

// The text and colour of a band of card levels, min to max with both ends included.
struct PlayerDefineLevelData {
    int tID = 0;
    int min = 0;
    int max = 0;
    int stringID = 0;
    int colorID = 0;

    // A range test, not the equality of rows.
    bool Equals(int value) const { return min <= value && value <= max; }
};

// "PlayerDefineLevel" in file order; bands may overlap and the first that covers a value answers.
class PlayerDefineLevelTBL : public ListTable<PlayerDefineLevelTBL, PlayerDefineLevelData> {
public:
    static constexpr std::string_view fileName = "PlayerDefineLevel";
    static constexpr std::string_view description = "PlayerDefineLevelTBL({0})";

    // Null, and the miss logged.
    static const PlayerDefineLevelData* GetData(int level) {
        return FindFirstOrLog([level](const PlayerDefineLevelData& r) { return r.Equals(level); },
                              "[TBL] {0} : level({1}) is not exists!", level);
    }

    PlayerDefineLevelData ReadRow(const TableRow& row) const {
        return {.tID = row.Int(0), .min = row.Int(1), .max = row.Int(2), .stringID = row.Int(3), .colorID = row.Int(4)};
    }

protected:
    PlayerDefineLevelTBL() = default;
};
