#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>
#include <vector>

// The look of a band of enchant values, min to max with both ends included.
struct PlayerDefineEnchantData {
    int tID = 0;
    int min = 0;
    int max = 0;
    std::string strok_L;
    std::string strok_L_FX;
    std::string strok_S;
    std::string strok_S_FX;
    std::string mark_L;
    std::string mark_L_FX;
    std::string mark_S;
    std::string mark_S_FX;
    int labelColorID = 0;
    int labelOptionID = 0;

    // A range test, not the equality of rows.
    bool Equals(int value) const { return min <= value && value <= max; }
};

// "PlayerDefineEnchant" in file order; bands may overlap and the first that covers a value answers.
class PlayerDefineEnchantTBL : public ListTable<PlayerDefineEnchantTBL, PlayerDefineEnchantData> {
public:
    static constexpr std::string_view fileName = "PlayerDefineEnchant";
    static constexpr std::string_view description = "PlayerDefineEnchantTBL({0})";

    // Null, and the miss logged.
    static const PlayerDefineEnchantData* GetData(int value) {
        return FindFirstOrLog([value](const PlayerDefineEnchantData& r) { return r.Equals(value); },
                              "[TBL] {0} : level({1}) is not exists!", value);
    }

    PlayerDefineEnchantData ReadRow(const TableRow& row) const;

protected:
    PlayerDefineEnchantTBL() = default;
};
