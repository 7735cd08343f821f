#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/PlayerPosition.h"

#include <string>
#include <string_view>

// The names of a position: its own and its English one.
struct PlayerDefineMainPositionData {
    PlayerPosition position = PlayerPosition::None;
    int stringID = 0;
    int commonStrID = 0;
};

// "PlayerDefineMainPosition" by position, and the pitcher and batter tests of positions.
class PlayerDefineMainPositionTBL : public Singleton<PlayerDefineMainPositionTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefineMainPosition(15)", without "TBL"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged with the position's name.
    static const PlayerDefineMainPositionData* GetData(PlayerPosition position);
    // P, SP, RP and CP.
    static bool IsPitcher(PlayerPosition position);
    // Everything but P, SP, RP and CP, numbers outside the enumeration included.
    static bool IsBatter(PlayerPosition position) { return !IsPitcher(position); }
    static bool IsBatter(int position) { return !IsPitcher(static_cast<PlayerPosition>(position)); }
    // Unchecked.
    static PlayerPosition ParsePosition(int position) { return static_cast<PlayerPosition>(position); }

    const OrderedMap<PlayerPosition, PlayerDefineMainPositionData>& dicData() const { return dicData_; }

protected:
    PlayerDefineMainPositionTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<PlayerPosition, PlayerDefineMainPositionData> dicData_;
};
