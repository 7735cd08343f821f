#pragma once

#include "base/GroupedTable.h"
#include "base/TableRow.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One enchant step of one card kind.
struct PlayerEnchantData {
    int cardKind = 0;
    int enchant = 0;
    int needCount = 0;   // card copies the step takes
    int lowerLevel = 0;  // kept in the row
    int maxLevel = 0;    // the level cap of a card at this step
};

// The enchant steps of one card kind in file order.
struct PlayerEnchantDataList {
    int maxEnchant = 0;
    std::vector<PlayerEnchantData> lstData;

    // Null at or beyond Count.
    const PlayerEnchantData* operator[](std::size_t index) const {
        return index < lstData.size() ? &lstData[index] : nullptr;
    }
    std::size_t Count() const { return lstData.size(); }
};

// "PlayerEnchant": per card kind, the copies each enchant step takes and the level cap it grants.
class PlayerEnchantTBL : public GroupedTable<PlayerEnchantTBL, int, PlayerEnchantDataList> {
public:
    static constexpr std::string_view fileName = "PlayerEnchant";
    static constexpr std::string_view description = "PlayerEnchantTBL({0})";  // the card kinds held
    static constexpr std::string_view missFormat = "[TBL] {0} : cardKind({1}) is not exists!";

    // One line's cells by position, as every reader of the file takes them (the local server too).
    static PlayerEnchantData ReadRow(const TableRow& row);
    static int KeyOf(const PlayerEnchantData& row) { return row.cardKind; }
    // A step the kind holds already is logged and dropped.
    static void Join(PlayerEnchantDataList& list, PlayerEnchantData&& row);

    // Null, and the miss logged; every lookup below logs a missing kind through it.
    static const PlayerEnchantDataList* GetDataList(int cardKind) { return GroupedTable::GetData(cardKind); }
    static const PlayerEnchantData* GetData(int cardKind, int enchant);
    static bool IsMaxEnchant(int cardKind, int enchant);
    static int GetMaxEnchant(int cardKind);
    // The cap of the kind's last row in file order, which need not be its highest step.
    static int GetMaxLevel(int cardKind);

    const RowMap& dicData() const { return rows_; }

protected:
    PlayerEnchantTBL() = default;
};
