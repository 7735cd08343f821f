#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace DevServer {

// The few design-table columns the game server needs, read once at start from the CSV files
// the client's bundles are packed from. Read only afterwards, so the I/O thread needs no lock.
class ServerTables {
public:
    struct StartLineup {
        int playerTID = 0;
        int lineupIndex = 0;
        int position = 0;
    };
    struct TeamCreate {
        int itemID = 0;
        int itemCount = 0;
        std::vector<StartLineup> lineup;
    };

    ServerTables() = default;
    // Missing or unreadable files leave their part empty and are logged.
    explicit ServerTables(const std::filesystem::path& folder);

    const TeamCreate* FindTeamCreate(int teamGroupTID) const;
    bool IsPlayer(int playerTID) const { return players_.count(playerTID) > 0; }
    bool IsItem(int itemID) const { return items_.count(itemID) > 0; }
    bool IsStuff(int stuffID) const { return stuff_.count(stuffID) > 0; }
    // The experience an experience item is worth; 0 for any other item.
    int ExpItemValue(int itemID) const {
        const auto found = expItems_.find(itemID);
        return found == expItems_.end() ? 0 : found->second;
    }

private:
    std::map<int, TeamCreate> teamCreate_;
    std::set<int> players_;
    std::set<int> items_;
    std::set<int> stuff_;
    std::map<int, int> expItems_;
};

}  // namespace DevServer
