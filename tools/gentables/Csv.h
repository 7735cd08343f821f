#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The sample design tables as the client reads them: UTF-8, comma-separated, LF line ends, no
// header row. Numbers are written in their shortest exact form so regenerating gives the same bytes.
namespace GenTables {

std::string Num(float value);
std::string Num(int value);

class Csv {
public:
    // One cell per argument, each already text.
    void Row(std::initializer_list<std::string> cells);
    void Row(const std::vector<std::string>& cells);

    // Whether Save replaces a table that is already there; off by default.
    static void SetOverwrite(bool overwrite);
    // False, with the reason on stderr, when the file cannot be written.
    bool Save(const std::filesystem::path& folder, std::string_view name) const;
    std::size_t lines() const { return lines_; }

private:
    std::string text_;
    std::size_t lines_ = 0;
};

}  // namespace GenTables
