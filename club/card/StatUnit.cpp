/*
 * Checks the statistic's range before indexing the array, and reports changes through onRefresh so
 * that the owner can recompute its sums.
 */
#include "club/card/StatUnit.h"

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
