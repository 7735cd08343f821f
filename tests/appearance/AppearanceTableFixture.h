#pragma once

#include "tests/tables/MatchTableFixture.h"

#include <map>
#include <string>
#include <vector>

// The table fixture with a way to write a CSV line of a given width: every cell "0" except
// the ones named.
class AppearanceTableFixture : public MatchTableFixture {
protected:
    static std::string Line(size_t width, const std::map<size_t, std::string>& cells, std::string fill = "0") {
        std::string line;
        for (size_t c = 0; c < width; ++c) {
            if (c > 0) line += ',';
            const auto it = cells.find(c);
            line += it != cells.end() ? it->second : fill;
        }
        return line + "\n";
    }
};
