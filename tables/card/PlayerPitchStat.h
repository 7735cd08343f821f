#pragma once

#include "tables/card/PlayerStat.h"

#include <array>
#include <cstdint>

// One pitch slot of a card: the pitch definition id and its six values in PitchStatType order.
// A plain value: a card's status categories and the pitch-statistics rows each hold their own.
class PlayerPitchStat {
public:
    PlayerPitchStat() = default;
    PlayerPitchStat(int pitchTID, const std::array<int, 6>& stats) : pitchTID(pitchTID), stats(stats) {}

    int control() const { return Value(PitchStatType::Control); }
    int stuff() const { return Value(PitchStatType::Stuff); }
    int movement() const { return Value(PitchStatType::Movement); }
    int velocityMin() const { return Value(PitchStatType::Velocity_Min); }
    int velocityAvg() const { return Value(PitchStatType::Velocity_Avg); }
    int velocityMax() const { return Value(PitchStatType::Velocity_Max); }

    // An id of 0 or less is an empty slot.
    bool isValid() const { return pitchTID > 0; }
    // Control, stuff and movement: a positive sum divided by three with the fraction dropped, any
    // other sum as it is; 0 for an empty slot. The velocities take no part.
    int average() const;
    bool isHaveStat() const;
    bool IsHaveStat() const { return isHaveStat(); }
    // The six values to 0; the pitch id stays.
    void Reset() { stats.fill(0); }
    PlayerPitchStat Clone() const { return *this; }

    std::int32_t pitchTID = 0;
    std::array<std::int32_t, 6> stats{};

private:
    int Value(PitchStatType type) const { return stats[static_cast<size_t>(type)]; }
};
