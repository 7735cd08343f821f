/*
 * Builds, edits and combines a card's ten statistics and eight pitch slots. Single-statistic edits
 * go through Set, which stores and notifies; the forms for all ten loop over them. Slot edits
 * funnel into WalkSlotValue, which skips slots without a pitch id, while AddUnit, CopyTo and Reset
 * write the slots directly, empty ones included. Indices out of range are ignored on writes.
 */
#include "tables/card/StatUnit.h"

#include "tables/card/PlayerBallStatTBL.h"
#include "tables/card/PlayerStatTBL.h"
#include "tables/card/PlayerTBL.h"

std::optional<StatUnit> StatUnit::Build(std::span<const int> pitchTIDs) {
    // A span of seven or nine ids gives no unit, so the loop below cannot read past its end.
    if (pitchTIDs.size() != static_cast<std::size_t>(PitchType::Max)) return std::nullopt;
    StatUnit unit;
    for (std::size_t i = 0; i < unit.pitchStats.size(); ++i) unit.pitchStats[i].pitchTID = pitchTIDs[i];
    return unit;
}

std::optional<StatUnit> StatUnit::Build(int cardTID) {
    // All three are asked so that every missing row is logged.
    const PlayerData* player = PlayerTBL::GetData(cardTID);
    const PlayerBallStatData* ballStat = PlayerBallStatTBL::GetData(cardTID);
    const PlayerStatData* stat = PlayerStatTBL::GetData(cardTID);
    if (!player || !ballStat || !stat) return std::nullopt;
    StatUnit unit;
    // Only the ids are copied: the card's own pitch values and statistics stay out, and player and
    // stat serve just as proof that their rows exist.
    for (std::size_t i = 0; i < unit.pitchStats.size(); ++i) unit.pitchStats[i].pitchTID = ballStat->ballStat[i].pitchTID;
    return unit;
}

int StatUnit::Get(PlayerStat stat) const { return InRange(stat) ? stats[static_cast<std::size_t>(stat)] : -1; }

void StatUnit::Set(PlayerStat stat, int value) {
    if (!InRange(stat)) return;
    stats[static_cast<std::size_t>(stat)] = value;
    OnRefresh();
}

void StatUnit::Add(PlayerStat stat, int value) {
    if (!InRange(stat)) return;
    Set(stat, stats[static_cast<std::size_t>(stat)] + value);
    OnRefresh();
}

void StatUnit::Sub(PlayerStat stat, int value) {
    if (!InRange(stat)) return;
    Set(stat, stats[static_cast<std::size_t>(stat)] - value);
    OnRefresh();
}

void StatUnit::Set(int value) {
    for (int i = 0; i < static_cast<int>(PlayerStat::Max); ++i) Set(static_cast<PlayerStat>(i), value);
}

// Each single Add notifies twice, so this runs the callback 20 times; the Set form runs it 10
// times.
void StatUnit::Add(int value) {
    for (int i = 0; i < static_cast<int>(PlayerStat::Max); ++i) Add(static_cast<PlayerStat>(i), value);
}

void StatUnit::Sub(int value) {
    for (int i = 0; i < static_cast<int>(PlayerStat::Max); ++i) Sub(static_cast<PlayerStat>(i), value);
}

PlayerPitchStat* StatUnit::Slot(PitchType slot) {
    const int i = static_cast<int>(slot);
    return i >= 0 && i < static_cast<int>(PitchType::Max) ? &pitchStats[static_cast<std::size_t>(i)] : nullptr;
}

const PlayerPitchStat* StatUnit::Slot(PitchType slot) const {
    const int i = static_cast<int>(slot);
    return i >= 0 && i < static_cast<int>(PitchType::Max) ? &pitchStats[static_cast<std::size_t>(i)] : nullptr;
}

int StatUnit::Get(PitchType slot) const {
    const PlayerPitchStat* pitch = Slot(slot);
    if (!pitch) return -1;
    return pitch->isValid() ? pitch->average() : 0;
}

int StatUnit::Get(PitchType slot, PitchStatType value) const {
    const PlayerPitchStat* pitch = Slot(slot);
    // Unlike the average form, a bad slot index gives 0 here, not -1, so callers cannot tell it
    // from a stored 0.
    if (!pitch || !pitch->isValid() || !InRange(value)) return 0;
    return pitch->stats[static_cast<std::size_t>(value)];
}

void StatUnit::WalkSlotValues(PitchType slot, int sign, int value, bool set) {
    for (int t = 0; t < static_cast<int>(PitchStatType::Max); ++t) {
        WalkSlotValue(slot, static_cast<PitchStatType>(t), sign, value, set);
    }
}

void StatUnit::WalkSlotValue(PitchType slot, PitchStatType type, int sign, int value, bool set) {
    PlayerPitchStat* pitch = Slot(slot);
    if (!pitch || !pitch->isValid() || !InRange(type)) return;
    std::int32_t& cell = pitch->stats[static_cast<std::size_t>(type)];
    // sign is 1 to add and -1 to subtract: 10 with value 3 becomes 13 or 7. With set, the old
    // value and the sign do not matter.
    cell = set ? value : cell + sign * value;
}

void StatUnit::Set(PitchType slot, int value) { WalkSlotValues(slot, 1, value, true); }
void StatUnit::Add(PitchType slot, int value) { WalkSlotValues(slot, 1, value, false); }
void StatUnit::Sub(PitchType slot, int value) { WalkSlotValues(slot, -1, value, false); }
void StatUnit::Set(PitchType slot, PitchStatType type, int value) { WalkSlotValue(slot, type, 1, value, true); }
void StatUnit::Add(PitchType slot, PitchStatType type, int value) { WalkSlotValue(slot, type, 1, value, false); }
void StatUnit::Sub(PitchType slot, PitchStatType type, int value) { WalkSlotValue(slot, type, -1, value, false); }

void StatUnit::Add(PitchStatType type, int value) {
    // Slots without a pitch id are skipped further down, in WalkSlotValue.
    for (int s = 0; s < static_cast<int>(PitchType::Max); ++s) Add(static_cast<PitchType>(s), type, value);
}

void StatUnit::Sub(PitchStatType type, int value) {
    for (int s = 0; s < static_cast<int>(PitchType::Max); ++s) Sub(static_cast<PitchType>(s), type, value);
}

void StatUnit::Reset() {
    stats.fill(0);
    for (PlayerPitchStat& pitch : pitchStats) pitch.Reset();
    OnRefresh();
}

void StatUnit::CopyTo(const StatUnit& source) {
    stats = source.stats;
    for (std::size_t i = 0; i < pitchStats.size(); ++i) {
        pitchStats[i].pitchTID = source.pitchStats[i].pitchTID;
        pitchStats[i].stats = source.pitchStats[i].stats;
    }
    // Runs last so that the callback, which is the target's own, sees the statistics and slots
    // already copied.
    OnRefresh();
}

void StatUnit::AddUnit(const StatUnit& source, int sign) {
    for (int i = 0; i < static_cast<int>(PlayerStat::Max); ++i) {
        const auto stat = static_cast<PlayerStat>(i);
        // Goes through Add and Sub so that the target's callback runs for each statistic; the
        // slots below change afterwards, without a callback.
        if (sign > 0) {
            Add(stat, source.Get(stat));
        } else {
            Sub(stat, source.Get(stat));
        }
    }
    for (std::size_t i = 0; i < pitchStats.size(); ++i) {
        PlayerPitchStat& target = pitchStats[i];
        const PlayerPitchStat& from = source.pitchStats[i];
        // The id is taken when subtracting too. A slot with id 7 and value 10, given id 9 and
        // value 3, ends as id 9 with 13, or with 7 when subtracting.
        target.pitchTID = from.pitchTID;
        for (std::size_t v = 0; v < target.stats.size(); ++v) target.stats[v] += sign * from.stats[v];
    }
}

void StatUnit::AddTo(const StatUnit* source) {
    if (source) AddUnit(*source, 1);
}

void StatUnit::SubTo(const StatUnit* source) {
    if (source) AddUnit(*source, -1);
}

bool StatUnit::IsHaveStatValue() const {
    // Negative values do not count, while slot values count even if the slot has no pitch id,
    // velocities included.
    for (std::int32_t value : stats) {
        if (value > 0) return true;
    }
    for (const PlayerPitchStat& pitch : pitchStats) {
        if (pitch.IsHaveStat()) return true;
    }
    return false;
}
