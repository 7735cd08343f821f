// vesk-genplayers: writes the sample player tables (cards, statistics, pitches, records,
// position fitness, skills, scouting reports) and the player definition, condition and
// correction tables into a table folder, and the name and text rows those tables refer to.
// The committed output comes from
//     vesk-genplayers --out data/bundles/tbl --strings tools/genplayers/rows
// run in the repository root; the same seed gives the same bytes on every machine.
#include "tools/genplayers/Tables.h"

#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

constexpr std::uint64_t Seed = 20230401;

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) std::cerr << "vesk-genplayers: cannot make " << folder.string() << ": " << error.message() << "\n";
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || std::string_view(argv[1]) != "--out" || std::string_view(argv[3]) != "--strings") {
        std::cerr << "usage: vesk-genplayers --out TABLE_DIR --strings ROWS_DIR\n"
                     "  writes the player tables as TABLE_DIR/<name>.csv, and the rows to add to the\n"
                     "  string tables as ROWS_DIR/StringPlayer.rows.csv and ROWS_DIR/String.rows.csv\n";
        return 2;
    }
    const std::filesystem::path tables = argv[2];
    const std::filesystem::path strings = argv[4];
    if (!MakeFolder(tables) || !MakeFolder(strings)) return 1;
    const GenPlayers::SampleSet set = GenPlayers::BuildSampleSet(Seed);
    const bool written = GenPlayers::WritePlayerTables(set, tables) && GenPlayers::WriteDefinitionTables(tables) &&
                         GenPlayers::WriteStringRows(set, strings);
    return written ? 0 : 1;
}
