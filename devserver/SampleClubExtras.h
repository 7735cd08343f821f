#pragma once

#include "devserver/ServerTables.h"

#include <cstdint>

namespace DevServer {

class Store;

// What the sample club holds for its team screens beyond its cards and rosters: two more uniforms
// of its own club besides the one it plays in (one kept for ever and worn by roster 2, one
// limited) and another club's that ran out, the completed roster upgrade its second roster stands
// on and the next one developed to its end but not yet taken (taking it opens the third roster),
// and boxes that open an item and a card.
class SampleClubExtras {
public:
    static constexpr int UnlimitedUniform = 12;
    static constexpr int LimitedUniform = 13;
    static constexpr int ExpiredUniform = 21;
    static constexpr int LimitedDays = 7;
    static constexpr int CardBoxItem = 103;
    static constexpr int CardBoxes = 3;
    static constexpr int RosterRune = 901;
    static constexpr int NextRosterRune = 902;

    // Runs inside the caller's transaction, for a club made just now.
    static void Seed(Store& store, const ServerTables& tables, std::int64_t userKey);
};

}  // namespace DevServer
