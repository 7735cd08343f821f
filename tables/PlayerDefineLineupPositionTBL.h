#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/PlayerPosition.h"

#include <string>
#include <string_view>

// The short and full names of a lineup slot.
struct PlayerDefineLineupPositionData {
    PlayerLineupIndexType position = PlayerLineupIndexType::None;
    int shortStrTID = 0;
    int fullStrTID = 0;
};

// "PlayerDefineLineupPosition" by slot, and the label of a card placed in a slot.
class PlayerDefineLineupPositionTBL : public Singleton<PlayerDefineLineupPositionTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefineLineupPositionTBL(26)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged with the slot's name.
    static const PlayerDefineLineupPositionData* GetData(PlayerLineupIndexType position);
    // The row labelling a card of that position in that slot: a pitching slot names itself, then
    // a fielding position names its own slot, then a substitute slot names itself, else Max.
    static const PlayerDefineLineupPositionData* GetData(PlayerPosition position, int slotIndex);
    // The chosen row's slot, Max when there is none.
    static PlayerLineupIndexType GetLineupType(PlayerPosition position, int slotIndex);

    const OrderedMap<PlayerLineupIndexType, PlayerDefineLineupPositionData>& dicData() const { return dicData_; }

protected:
    PlayerDefineLineupPositionTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<PlayerLineupIndexType, PlayerDefineLineupPositionData> dicData_;
};
