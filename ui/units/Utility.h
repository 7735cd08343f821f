#pragma once

#include "match/data/GameSituation.h"

#include <optional>
#include <string>

namespace Unit {

// The short texts of play results for the screens.
class Utility {
public:
    Utility() = delete;

    // The result's string id; none outside the results that have one.
    static std::optional<int> GetResultStringID(Match::GameSituationType result);
    // The result's text, or "-" for a value without one.
    static std::string GetResultFromSituationType(Match::GameSituationType result);
    // The text with the extra value: runs of a home run, or the count written after a hit,
    // walk, sacrifice or ground-out.
    static std::string GetResultFromSituationType(Match::GameSituationType result, int extra);
};

}  // namespace Unit
