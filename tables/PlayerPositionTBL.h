#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// A card's fitness for each field position, indexed by PlayerPosition value. The file fills C
// to CP; DH, P and BENCH stay 0.
struct PlayerPositionData {
    int TID = 0;
    std::array<int, 14> position{};
};

// "PlayerPosition" by card id. Refilled at every login.
class PlayerPositionTBL : public Singleton<PlayerPositionTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerPositionTBL(80)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const PlayerPositionData* GetData(int positionID);

    const OrderedMap<int, PlayerPositionData>& dicData() const { return dicData_; }

protected:
    PlayerPositionTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerPositionData> dicData_;
};
