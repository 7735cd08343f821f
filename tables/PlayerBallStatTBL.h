#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/card/PlayerPitchStat.h"

#include <array>
#include <string>
#include <string_view>

// A card's eight pitch slots, Pitch01 to Pitch08: each a pitch id and its six values.
struct PlayerBallStatData {
    int cardTID = 0;
    std::array<PlayerPitchStat, 8> ballStat{};
};

// "PlayerBallStat" by card id: the card id, then seven cells per slot. Refilled at every login.
class PlayerBallStatTBL : public Singleton<PlayerBallStatTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerBallStatTBL(80)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const PlayerBallStatData* GetData(int cardTID);
    // The card's first valid slot holding that pitch; null when the card has none (an id of 0
    // or less never matches, although empty slots carry it).
    static const PlayerPitchStat* GetBallStat(int cardTID, int pitchTID);
    static int GetCount() { return static_cast<int>(Inst().dicData_.size()); }
    static const OrderedMap<int, PlayerBallStatData>& GetPlayerDataList() { return Inst().dicData_; }

protected:
    PlayerBallStatTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerBallStatData> dicData_;
};
