#pragma once

#include "devserver/ServerTables.h"

#include <string_view>

namespace DevServer {

class Store;

// A ready club to look at screens with: every card of the design tables (every kind, every club,
// pitchers and batters), some locked, two rosters filled and the upgrade of a third ready to take,
// team buffs developed and worn.
class SampleAccount {
public:
    // Gives the account of the identifier that club, unless it has one already (then nothing
    // changes). Runs inside the caller's transaction; false when the tables lack a first club.
    static bool Seed(Store& store, const ServerTables& tables, std::string_view identifier);
};

}  // namespace DevServer
