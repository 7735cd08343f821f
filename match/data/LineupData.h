#pragma once

#include "base/play/PlayerPosition.h"

#include <cstdint>
#include <utility>

class PlayerBase;

namespace Match {

// A player's lineup slot during a match: batting slot and position, pitching slot (lineup
// index minus 14) and position. A plain value each match player owns; substitutions swap it.
class LineupData {
public:
    LineupData() = default;
    // From a card's lineup unit; both positions are the card's lineup position.
    explicit LineupData(const PlayerBase* playerBase);

    void Clear() { *this = LineupData{}; }
    void CopyTo(LineupData& dst) const { dst = *this; }
    // A bench batter or a reliever; a pitcher card's batting index of 14 or more counts too.
    bool IsSubPosition() const { return batter_idx >= 9 || pitcher_idx > 4; }
    bool IsPitcherPosition() const;
    // The four slot values; the card id is not compared.
    bool Equals(const LineupData& other) const;
    std::int32_t GetHashCode() const;

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
    static void SwapPlayer(LineupData* src, LineupData* dst);
    // Each side keeps its pitcher position, so both stay pitchers.
    static void SwapPitcher(LineupData* src, LineupData* dst);
    static void SwapDefensePosition(LineupData* src, LineupData* dst);

    int cardTID = 0;
    int batter_idx = -1;
    PlayerPosition batter_pos = PlayerPosition::Max;
    int pitcher_idx = -1;
    PlayerPosition pitcher_pos = PlayerPosition::Max;
};

}  // namespace Match
