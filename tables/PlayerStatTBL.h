#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// A card's base rating and its ten base statistics in PlayerStat order.
struct PlayerStatData {
    int cardTID = 0;
    int rating = 0;
    int ratingGap = 0;
    std::array<int, 10> stats{};
};

// "PlayerStat" by card id. Refilled at every login.
class PlayerStatTBL : public Singleton<PlayerStatTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerStatTBL(80)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const PlayerStatData* GetData(int cardTID);
    static int GetCount() { return static_cast<int>(Inst().dicData_.size()); }
    static const OrderedMap<int, PlayerStatData>& GetPlayerDataList() { return Inst().dicData_; }

protected:
    PlayerStatTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerStatData> dicData_;
};
