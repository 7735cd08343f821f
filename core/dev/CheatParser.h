#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A console command line split on single spaces; consecutive spaces give empty words.
class CheatParser {
public:
    explicit CheatParser(std::string_view line);

    // The first word, or the empty text.
    std::string readCommand() const;
    // Word i as a 32-bit integer; none when the word is missing or not a whole number.
    std::optional<int> readInt(int i) const;
    // Word i; empty when missing.
    std::string readString(int i) const;

    std::vector<std::string> aryText;
};
