#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Census {

// One place that asks for a text by its id: a table column, a template field, a source file.
// `place` is what shows the text (two places showing one id must mean one text); `where` says
// where the id is written down, for the report.
struct TextUse {
    int id = 0;
    std::string place;
    std::string where;
    // How many arguments the text is formatted with, when the place shows it; none when unknown.
    std::optional<int> args;
    // A table column formats every row's text with the same arguments, but a text of the column
    // may leave them out (a name that does not show the value); code gives exactly what it shows.
    bool argsAtMost = false;
};

// The highest placeholder index of a composite format plus one ("{0} Lv.{1}" gives 2); doubled
// braces are literal.
int Placeholders(std::string_view text);

// The text ids that a source file names: integer literals of the id range that sit where a text
// is asked for (the id argument of a text call, a constant or list whose name says text), and
// any other literal of the content's text range that the string tables hold. A literal that a
// sum or difference takes is the base of a range, not an id. `place` names the file without
// its extension, so a header and its source are one place.
std::vector<TextUse> ScanSource(std::string_view source, const std::string& place, const std::string& file,
                                const std::function<bool(int)>& isText);

// ScanSource over every .h and .cpp below the folders of the root.
std::vector<TextUse> ScanFolders(const std::filesystem::path& root, const std::vector<std::string>& folders,
                                 const std::function<bool(int)>& isText);

}  // namespace Census
