#include "tools/gentables/Csv.h"

#include <charconv>
#include <fstream>
#include <iostream>

namespace GenTables {

std::string Num(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Num(int value) { return std::to_string(value); }

void Csv::Row(std::initializer_list<std::string> cells) { Row(std::vector<std::string>(cells)); }

void Csv::Row(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) text_ += ',';
        text_ += cells[i];
    }
    text_ += '\n';
    ++lines_;
}

namespace {
bool& Overwrite() {
    static bool overwrite = false;
    return overwrite;
}
}  // namespace

void Csv::SetOverwrite(bool overwrite) { Overwrite() = overwrite; }

bool Csv::Save(const std::filesystem::path& folder, std::string_view name) const {
    const std::filesystem::path path = folder / (std::string(name) + ".csv");
    std::error_code error;
    // Sample tables are tuned by hand after they are first written; those edits are kept.
    if (!Overwrite() && std::filesystem::exists(path, error)) {
        std::cerr << "vesk-gentables: kept " << path.string() << " (--force writes over it)\n";
        return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text_;
    out.close();
    if (!out) {
        std::cerr << "vesk-gentables: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace GenTables
