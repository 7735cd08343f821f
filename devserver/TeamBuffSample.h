#pragma once

#include <cstdint>

namespace DevServer {

class Store;

// Gives one club the state the team-buff screens are tried with: the first two clubs bought,
// finished levels in both, one development finished and waiting to be taken (club 1), one still
// running (club 2), and five 600-second speed-up items. Runs inside the caller's transaction (a
// handler's); what the club already had of these rows is replaced.
void SeedTeamBuffSample(Store& store, std::int64_t userKey);

}  // namespace DevServer
