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

bool Csv::Save(const std::filesystem::path& folder, std::string_view name) const {
    const std::filesystem::path path = folder / (std::string(name) + ".csv");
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
