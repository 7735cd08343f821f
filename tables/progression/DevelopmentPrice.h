#pragma once

#include <cstdint>

// What a timed development (a team buff or a team upgrade) costs and how long it runs: one
// definition that the client's boxes quote with and the local server charges with, on the same
// design-table row.
namespace TeamBuff {

// ceiling(value - percent% of value) in single precision, at least 0; value itself when the
// percent is not above 0.
int ReduceCeil(int value, float percent);
// The same, rounded down.
int ReduceFloor(int value, float percent);

// A timer's seconds left with the fraction dropped; 0 for a time run out.
std::int64_t WholeSeconds(double seconds);

// Finishing a running development now: the common rule `BasicAccelProgressValue` (`perMinute`)
// for each begun minute of the whole seconds left; 0 once the time has run out.
int FinishNowPrice(std::int64_t remainSeconds, int perMinute);

// The speed-up items a user lacks, paid in money instead: `perMinute` for each whole minute the
// missing items would take off (part minutes are free).
int MissingItemsPrice(int itemSeconds, int missingCount, int perMinute);

}  // namespace TeamBuff
