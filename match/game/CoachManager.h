#pragma once

namespace Match {

// The base coaches of a match. The match makes one with its players; no coach figure stands on
// the field in this build, so it holds nothing yet.
class CoachManager {
public:
    CoachManager() = default;
};

}  // namespace Match
