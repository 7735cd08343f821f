#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"
#include "base/play/PlayerPosition.h"

#include <string>
#include <string_view>

// The short and full names of a lineup slot.
struct PlayerDefineLineupPositionData {
    PlayerLineupIndexType position = PlayerLineupIndexType::None;
    int shortStrTID = 0;
    int fullStrTID = 0;
};

// "PlayerDefineLineupPosition" by slot, and the label of a card placed in a slot.
class PlayerDefineLineupPositionTBL
    : public KeyedTable<PlayerDefineLineupPositionTBL, PlayerLineupIndexType, PlayerDefineLineupPositionData> {
public:
    static constexpr std::string_view fileName = "PlayerDefineLineupPosition";
    static constexpr std::string_view description = "PlayerDefineLineupPositionTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : pos({1}) is not exists!";

    using KeyedTable::GetData;

    // The row labelling a card of that position in that slot: a pitching slot names itself, then
    // a fielding position names its own slot, then a substitute slot names itself, else Max.
    static const PlayerDefineLineupPositionData* GetData(PlayerPosition position, int slotIndex);
    // The chosen row's slot, Max when there is none.
    static PlayerLineupIndexType GetLineupType(PlayerPosition position, int slotIndex);

    const OrderedMap<PlayerLineupIndexType, PlayerDefineLineupPositionData>& dicData() const { return rows_; }

    PlayerDefineLineupPositionData ReadRow(const TableRow& row) const;
    static PlayerLineupIndexType KeyOf(const PlayerDefineLineupPositionData& data) { return data.position; }

protected:
    PlayerDefineLineupPositionTBL() = default;
};
