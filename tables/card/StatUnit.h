#pragma once

#include "tables/card/PlayerPitchStat.h"
#include "tables/card/PlayerStat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

// The ten statistics and eight pitch slots of one status category, a plain value owned by
// its category, item or bonus. Values are not limited here; a card limits them when it sums
// its categories. Only the ten statistics notify `onRefresh`; pitch-slot operations never do.
class StatUnit {
public:
    StatUnit() = default;
    // A copy belongs to no category, so it takes the values without the change callback; an
    // assignment keeps the target's own callback.
    StatUnit(const StatUnit& other) : stats(other.stats), pitchStats(other.pitchStats) {}
    StatUnit& operator=(const StatUnit& other) {
        stats = other.stats;
        pitchStats = other.pitchStats;
        return *this;
    }

    // Ten zeros and eight empty slots.
    static StatUnit Build() { return {}; }
    // Slot i carries pitch id i and six zeros; none unless exactly eight ids are given.
    static std::optional<StatUnit> Build(std::span<const int> pitchTIDs);
    // Ten zeros and the card's own pitch ids (values 0); none when the card lacks its player,
    // pitch-statistics or statistics row (each table logs its miss).
    static std::optional<StatUnit> Build(int cardTID);

    // -1 for an index of 10 or more.
    int Get(PlayerStat stat) const;
    // Stores the value and notifies; an index out of range does nothing.
    void Set(PlayerStat stat, int value);
    // Set to current + value, then notifies once more.
    void Add(PlayerStat stat, int value);
    void Sub(PlayerStat stat, int value);
    // The statistic forms for each of the ten statistics in index order.
    void Set(int value);
    void Add(int value);
    void Sub(int value);

    // -1 for a slot index of 8 or more, 0 for an empty slot, else the slot's average.
    int Get(PitchType slot) const;
    // 0 for a slot index of 8 or more or an empty slot.
    int Get(PitchType slot, PitchStatType value) const;
    // All six values of a valid slot; an empty slot is left alone.
    void Set(PitchType slot, int value);
    void Add(PitchType slot, int value);
    void Sub(PitchType slot, int value);
    // One value of a valid slot.
    void Set(PitchType slot, PitchStatType type, int value);
    void Add(PitchType slot, PitchStatType type, int value);
    void Sub(PitchType slot, PitchStatType type, int value);
    // That value of every valid slot.
    void Add(PitchStatType type, int value);
    void Sub(PitchStatType type, int value);

    // Statistics to 0 and every slot's values to 0 (pitch ids stay); notifies once.
    void Reset();
    // Statistics, pitch ids and pitch values of the source; notifies once at the end.
    void CopyTo(const StatUnit& source);
    // Adds the source's statistics and, per slot, takes the source's pitch id (an empty one
    // too) and adds its six values. Nothing for a null source.
    void AddTo(const StatUnit* source);
    void SubTo(const StatUnit* source);
    bool IsHaveStatValue() const;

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
    // The slot, or null for an index out of range.
    PlayerPitchStat* Slot(PitchType slot);
    const PlayerPitchStat* Slot(PitchType slot) const;
    static bool InRange(PitchStatType type) {
        return static_cast<int>(type) >= 0 && static_cast<int>(type) < static_cast<int>(PitchStatType::Max);
    }
    void WalkSlotValues(PitchType slot, int sign, int value, bool set);
    void WalkSlotValue(PitchType slot, PitchStatType type, int sign, int value, bool set);
    void AddUnit(const StatUnit& source, int sign);
};
