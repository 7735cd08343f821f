/*
 * Turns table rows into cleaned texts and hands them out by id and language. Loading opens a
 * reader and passes it to LoadData, which cleans the cells once, so lookups just return views into
 * the stored strings. A missing id, an empty cell and an unknown language all read as empty text.
 */
#include "tables/texts/StringList.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "base/text/StringUtil.h"
#include "engine/log/Debug.h"

std::string_view StringData::GetString(GameSetting::LANGUAGE language) const {
    // A negative language wraps to a huge size_t, so the one bounds check refuses it as well.
    const auto slot = static_cast<size_t>(language);
    if (slot >= szString.size() || !szString[slot]) return {};
    return *szString[slot];
}

// One pass: the two patterns share no byte, so replacing both at once reads as the two
// replacements in turn, and a cell without either is copied once.
std::optional<std::string> CleanStringCell(std::string_view cell) {
    if (cell.empty()) return std::nullopt;
    constexpr std::string_view FullWidthComma = "\xEF\xBC\x8C";
    constexpr auto npos = std::string_view::npos;
    std::string out;
    // Both replacements shorten the text by one byte (two bytes to one, three to two), so the
    // cell's size is enough room for the result.
    out.reserve(cell.size());
    std::size_t done = 0;
    std::size_t backslash = cell.find('\\');
    std::size_t comma = cell.find(FullWidthComma);
    while (backslash != npos || comma != npos) {
        // npos is the largest size_t, so a pattern that is no longer found loses this comparison
        // and the other one is handled. For a\nb，c the backslash at 1 goes first and done becomes
        // 3; then the comma at 4 adds "b, " and done becomes 7; the tail adds c.
        if (backslash < comma) {
            if (cell.substr(backslash, 2) == "\\n") {
                out.append(cell, done, backslash - done).push_back('\n');
                done = backslash + 2;
                backslash = cell.find('\\', done);
            } else {
                // Another backslash stays in the text: done does not move, so the next append
                // copies it along.
                backslash = cell.find('\\', backslash + 1);
            }
        } else {
            out.append(cell, done, comma - done).append(", ");
            done = comma + FullWidthComma.size();
            comma = cell.find(FullWidthComma, done);
        }
    }
    out.append(cell, done);
    return out;
}

void LogDuplicateStringKey(int key) {
    Engine::Debug::LogError(Text::Format(" [TBL] Same key already exists in the dictionary. ( key = {0} )", key));
    Engine::Debug::Break();
}

std::string StringList::ToString() const { return Text::Format("{0}({1})", tblName, dicData.size()); }

bool StringList::Load(std::string_view path) {
    TableReader reader;
    if (!reader.Open(path)) return false;
    return LoadData(reader);
}

bool StringList::Load(std::string_view path, std::string_view file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    return LoadData(reader);
}

bool StringList::LoadData(TableReader& reader) {
    return ReadOpenTableRows(
        reader, TablePolicy{},
        [&](const TableRow& row) {
            StringData data;
            data.stringID = row.Int(0);
            // The enum value is the slot index, so both languages must stay below the array's size
            // of 2.
            data.szString[static_cast<size_t>(GameSetting::LANGUAGE::KOR)] = CleanStringCell(row.View(1));
            data.szString[static_cast<size_t>(GameSetting::LANGUAGE::CHI)] = CleanStringCell(row.View(2));
            const int id = data.stringID;
            // Logged before AddUniqueRow, which ends the load on the same duplicate.
            if (dicData.contains(id)) LogDuplicateStringKey(id);
            AddUniqueRow(dicData, id, std::move(data), row);
        },
        [] {});
}

const StringData* StringList::GetData(int id) const {
    auto it = dicData.find(id);
    return it == dicData.end() ? nullptr : &it->second;
}

std::string_view StringList::GetString(int id, GameSetting::LANGUAGE language) const {
    // A row that exists ends the lookup here even when its slot is empty; just an unknown id goes
    // on to the log.
    if (const StringData* data = GetData(id)) return data->GetString(language);
    if (logView) {
        Engine::Debug::LogError(
            Text::Format("[TBL] {0} : data({1},{2}) is not exists!", ToString(), id, static_cast<int>(language)));
    }
    return {};
}
