#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>

struct PlayerCardConditionResourceData {
    int state = 0;
    std::string rescID;
};

// "PlayerCardConditionResource" by condition state. No registration group names it, so in a
// running client it stays empty and every lookup misses.
class PlayerCardConditionResourceTBL
    : public KeyedTable<PlayerCardConditionResourceTBL, int, PlayerCardConditionResourceData> {
public:
    static constexpr std::string_view fileName = "PlayerCardConditionResource";
    static constexpr std::string_view description = "PlayerCardConditionResourceTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : cardKindTID ({1}) is not exists!";

    PlayerCardConditionResourceData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerCardConditionResourceData& data) { return data.state; }

protected:
    PlayerCardConditionResourceTBL() = default;
};
