/*
 * Splits a command line into words once, in the constructor, and lets the readers pick words by
 * index.
 */
#include "core/dev/CheatParser.h"

#include "base/text/NumberParse.h"

CheatParser::CheatParser(std::string_view line) {
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        // "/item 7 3" gives "/item", "7" and "3". The last word has no space after it and runs to
        // the end; an empty line still gives one empty word.
        aryText.emplace_back(line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
}

std::string CheatParser::readCommand() const { return aryText.empty() ? std::string() : aryText.front(); }

std::optional<int> CheatParser::readInt(int i) const {
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (i < 0 || i >= static_cast<int>(aryText.size())) return std::nullopt;
    return Text::ParseInt(aryText[static_cast<std::size_t>(i)]);
}

std::string CheatParser::readString(int i) const {
    if (i < 0 || i >= static_cast<int>(aryText.size())) return {};
    return aryText[static_cast<std::size_t>(i)];
}
