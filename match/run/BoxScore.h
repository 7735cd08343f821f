#pragma once

#include "match/run/MatchRecord.h"

#include <string>
#include <vector>

namespace Match {

// The printed forms of a watched match and the checks that its numbers agree with each other.
// Pure functions of the record, so the same match prints the same bytes.
namespace BoxScore {

std::string FormatPlay(const PlayLine& play);
// Innings across, "X" for a half not played, then runs, hits and errors.
std::string FormatLineScore(const MatchRecord& record);
// Each side's batting lines with totals, then its pitching lines with decisions.
std::string FormatBoxScore(const MatchRecord& record);
// Innings pitched as baseball writes them: 6.2 for twenty outs.
std::string InningsPitched(int outs);

// What disagrees, one text per fault; empty for a consistent record. Only a match that ended is
// held to the rules of a finished game (three outs a half, no unneeded last half).
std::vector<std::string> CheckConsistency(const MatchRecord& record);

}  // namespace BoxScore

}  // namespace Match
