// vesk-gentables: writes the regular sample design tables of the match (rule vectors, level
// matrices, constants, motions, formations, run paths) into data/bundles/tbl.
#include "tools/gentables/Csv.h"
#include "tools/gentables/Tables.h"

#include <filesystem>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    const bool force = argc == 4 && std::string_view(argv[3]) == "--force";
    if ((argc != 3 && !force) || std::string_view(argv[1]) != "--out") {
        std::cerr << "usage: vesk-gentables --out DIR [--force]\n  writes the match tables as DIR/<name>.csv;"
                     " tables already there are kept unless --force\n";
        return 2;
    }
    GenTables::Csv::SetOverwrite(force);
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
