#include "devserver/ServerTables.h"

#include "engine/log/Debug.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace DevServer {

namespace {

// The integer columns of each row; a cell that is not an integer reads as 0.
std::vector<std::vector<int>> ReadRows(const std::filesystem::path& file) {
    std::vector<std::vector<int>> rows;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Debug::LogError("[DevServer] table " + file.string() + " cannot be read");
        return rows;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<int> cells;
        std::stringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, ',')) {
            int value = 0;
            std::from_chars(cell.data(), cell.data() + cell.size(), value);
            cells.push_back(value);
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::set<int> FirstColumn(const std::filesystem::path& file) {
    std::set<int> ids;
    for (const auto& row : ReadRows(file))
        if (!row.empty() && row[0] > 0) ids.insert(row[0]);
    return ids;
}

}  // namespace

ServerTables::ServerTables(const std::filesystem::path& folder) {
    players_ = FirstColumn(folder / "Player.csv");
    items_ = FirstColumn(folder / "Item.csv");
    // Item: id, ..., effect type (column 6, 3 for experience), effect value (column 7).
    constexpr int ExpItemType = 3;
    for (const auto& row : ReadRows(folder / "Item.csv")) {
        if (row.size() > 7 && row[0] > 0 && row[6] == ExpItemType) expItems_[row[0]] = row[7];
    }
    stuff_ = FirstColumn(folder / "StuffList.csv");
    // TeamCreateList: group, team, order, item, count, emblem.
    for (const auto& row : ReadRows(folder / "TeamCreateList.csv")) {
        if (row.size() < 5 || row[0] <= 0) continue;
        teamCreate_[row[0]] = {row[3], row[4], {}};
    }
    // TeamCreateLineUp: group, player, lineup index, position.
    for (const auto& row : ReadRows(folder / "TeamCreateLineUp.csv")) {
        if (row.size() < 4) continue;
        const auto it = teamCreate_.find(row[0]);
        if (it != teamCreate_.end()) it->second.lineup.push_back({row[1], row[2], row[3]});
    }
}

const ServerTables::TeamCreate* ServerTables::FindTeamCreate(int teamGroupTID) const {
    const auto it = teamCreate_.find(teamGroupTID);
    return it == teamCreate_.end() ? nullptr : &it->second;
}

}  // namespace DevServer
