#pragma once

#include "base/ConditionState.h"
#include "base/OrderedMap.h"
#include "base/play/PlayerPosition.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PlayerBase;

namespace Match {

// Bonus statistics of one status category, by PlayerStat (ten values).
struct xPlayerStat {
    static constexpr int StatCount = 10;

    xPlayerStat() = default;
    explicit xPlayerStat(int key) : key(key), addStats(std::vector<int>(StatCount, 0)) {}

    // 0 outside the array or without one; a write there is ignored.
    int operator[](int type) const;
    void Set(int type, int value);
    int Length() const { return addStats ? static_cast<int>(addStats->size()) : 0; }
    std::string ToString() const { return {}; }

    int key = 0;
    std::optional<std::vector<int>> addStats;
};

// One player of a loaded team, as the server sends him: card, stamina, condition, batting and
// pitching slots with his order in them, and bonus statistics per status category (in the
// order they arrived). A plain value.
struct xPlayerData {
    // Makes the category entry when missing; the type must name one of the ten statistics.
    void Set_AddStat(int key, int type, int value);
    void Add_AddStat(int key, int type, int value);
    // A new card in this player's state; none, logged, when the card cannot be built.
    std::shared_ptr<PlayerBase> BuildPlayer() const;
    std::string ToString() const { return {}; }

    int uniqueID = 0;
    int cardTID = 0;
    int useStamina = 0;
    ConditionState condition = ConditionState::Worst;
    int nStaminaValue = 0;
    PlayerPosition batter_pos = PlayerPosition::Max;
    int batter_idx = -1;
    int batter_order = 0;
    PlayerPosition pitcher_pos = PlayerPosition::Max;
    int pitcher_idx = -1;
    int pitcher_order = 0;
    int cardRank = 0;
    int cardLv = 0;
    OrderedMap<int, xPlayerStat> addStats;

private:
    static int Get_PlayerLineup(int idx) { return idx >= 0 && idx < 255 ? idx : -1; }
    xPlayerStat& Entry(int key);
};

}  // namespace Match
