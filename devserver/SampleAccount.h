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
    // The sample account's identifier, made as a device makes its own (32 upper-case hexadecimal
    // digits of a GUID) and listed in the sample whitelist, so a device holding it passes the
    // maintenance check; `--sample-account` seeds the club for it.
    static constexpr std::string_view Identifier = "D49D351403CD4A85BD6209FC1E787CE7";

    // Gives the account of the identifier that club, unless it has one already (then nothing
    // changes). Runs inside the caller's transaction; false when the tables lack a first club.
    static bool Seed(Store& store, const ServerTables& tables, std::string_view identifier);
};

}  // namespace DevServer
