// vesk-gentables: writes the regular sample design tables of the match (rule vectors, level
// matrices, constants, motions, formations, run paths) into data/bundles/tbl.
#include "tools/gentables/Tables.h"

#include <filesystem>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "--out") {
        std::cerr << "usage: vesk-gentables --out DIR\n  writes the match tables as DIR/<name>.csv\n";
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "vesk-gentables: cannot make " << folder.string() << ": " << error.message() << "\n";
        return 1;
    }
    const bool written = GenTables::WriteRuleTables(folder) && GenTables::WriteMotionTables(folder) &&
                         GenTables::WriteFieldTables(folder) && GenTables::WriteRunnerTables(folder);
    return written ? 0 : 1;
}
