#pragma once

#include "base/OrderedMap.h"
#include "base/settings/GameSetting.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class TableReader;

// One text of a string table, one slot per language. A slot holds nothing when its cell was empty.
struct StringData {
    int stringID = 0;
    std::array<std::optional<std::string>, 2> szString;

    // Empty for an empty slot and for a language the table has no slot for.
    std::string_view GetString(GameSetting::LANGUAGE language) const;
};

// A text cell as the string tables keep it: nothing for an empty cell; otherwise the two
// characters backslash and n become a line break, then each full-width comma (which stands in
// for the comma a cell cannot hold) becomes a comma and a blank.
std::optional<std::string> CleanStringCell(std::string_view cell);

// A string table: id, Korean text, Chinese text per row. The downloaded "String" table and the
// built-in "AppStringTBL" are both read through it. Texts handed out are views into the list,
// valid until it is cleared or loaded again.
class StringList {
public:
    StringList(std::string name, bool logView) : tblName(std::move(name)), logView(logView) {}

    // "String(12)".
    std::string ToString() const;
    // The built-in resource at path.
    bool Load(std::string_view path);
    // The file of the bundle group.
    bool Load(std::string_view path, std::string_view file);
    // Every row until the reader stops; a duplicate id or a short row throws TableLoadError.
    bool LoadData(TableReader& reader);
    void Clear() { dicData.clear(); }

    const StringData* GetData(int id) const;
    // The slot's text; empty for an empty slot and for an id the list lacks (logged with logView).
    std::string_view GetString(int id, GameSetting::LANGUAGE language) const;

    std::string tblName;
    bool logView = false;
    OrderedMap<int, StringData> dicData;
};

// The duplicate-id error of the string tables, with the pause a tool run makes on it.
void LogDuplicateStringKey(int key);
