#pragma once

#include "club/card/PlayerPitchStat.h"
#include "club/card/PlayerStat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

// The ten statistics and eight pitch slots of one status category, a plain value owned by
// its category, item or bonus. Values are not limited here; a card limits them when it sums
// its categories. It holds only the statistic operations the bonus records need so far; the
// pitch-slot and whole-unit operations come with the player card.
class StatUnit {
public:
    // -1 for an index of 10 or more.
    int Get(PlayerStat stat) const;
    // Stores the value and notifies; an index out of range does nothing.
    void Set(PlayerStat stat, int value);
    // Set to current + value, then notifies once more.
    void Add(PlayerStat stat, int value);
    void OnRefresh() const {
        if (onRefresh) onRefresh();
    }

    std::array<std::int32_t, 10> stats{};
    std::array<PlayerPitchStat, 8> pitchStats{};
    // Set by the card's status container when it makes the category.
    std::function<void()> onRefresh;

private:
    static bool InRange(PlayerStat stat) {
        return static_cast<int>(stat) >= 0 && static_cast<int>(stat) < static_cast<int>(PlayerStat::Max);
    }
};
