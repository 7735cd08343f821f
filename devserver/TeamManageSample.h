#pragma once

#include <cstdint>

namespace DevServer {

class Store;

// Gives the sample account what the upgrade tree is tried with: the first upgrade done and the
// next one half an hour from its end (its uniforms, a running and a run-out one among them, come
// with the club's extras). Runs inside the caller's transaction.
void SeedTeamManageSample(Store& store, std::int64_t userKey);

}  // namespace DevServer
