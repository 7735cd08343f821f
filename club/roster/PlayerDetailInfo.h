#pragma once

#include "base/play/PlayerPosition.h"
#include "club/enchant/PlayerDetailEnchantInfo.h"
#include "club/enchant/PlayerDetailStuffInfo.h"
#include "tables/card/PlayerPitchStat.h"
#include "tables/card/PlayerStat.h"

#include <array>
#include <memory>

class PlayerBase;
struct PlayerBallStatData;
struct PlayerData;
struct PlayerPositionData;
struct PlayerStatData;

namespace PlayerDetail {

// The table values the card detail screen shows for one card. Every value is read from the
// card's rows on each call, so a missing row reads as none or 0.
class DetailInfo {
public:
    void SetPlayerBase(std::shared_ptr<PlayerBase> card) { playerBase = std::move(card); }

    bool isPitcher() const;
    const PlayerPositionData* positionData() const;
    const std::array<int, 14>* positionValues() const;
    const PlayerStatData* statData() const;
    const std::array<int, 10>* statValues() const;
    const PlayerBallStatData* ballStatData() const;
    const std::array<PlayerPitchStat, 8>* pitchStatValues() const;

    // 0 without a row or for a value outside the row.
    int GetPositionDataByValue(PlayerPosition position) const;
    int GetStatByValue(PlayerStat stat) const;

    std::shared_ptr<PlayerBase> playerBase;
};

// The card detail screen's state: the card and its equipment, table and enchant pages. The card
// is shared with the collection.
class PlayerInfo {
public:
    // The card goes to every page; the equipment page's selected slot is cleared.
    void SetPlayerBase(std::shared_ptr<PlayerBase> card);
    const PlayerData* playerData() const;

    std::shared_ptr<PlayerBase> playerBase;
    StuffInfo stuffInfo;
    DetailInfo detailInfo;
    EnchantInfo enchantInfo;
};

}  // namespace PlayerDetail
