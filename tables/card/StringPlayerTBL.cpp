/*
 * Reads each player's names and looks them up by id, name type and language, answering with an
 * empty view when the id or type is absent.
 */
#include "tables/card/StringPlayerTBL.h"

std::string_view StringPlayerData::GetString(StringPlayerType type, GameSetting::LANGUAGE language) const {
    // A negative type wraps to a huge index, so the one bound check catches it too.
    const auto slot = static_cast<size_t>(type);
    if (slot >= dicStringData.size()) return {};
    return dicStringData[slot].GetString(language);
}

std::string_view StringPlayerTBL::GetString(int id, StringPlayerType type, GameSetting::LANGUAGE language) {
    const StringPlayerData* row = Find(id);
    return row ? row->GetString(type, language) : std::string_view();
}

std::pair<int, StringPlayerData> StringPlayerTBL::ReadRow(const TableRow& row) const {
    const int id = row.Int(0);
    StringPlayerData data;
    for (size_t type = 0; type < data.dicStringData.size(); ++type) {
        StringData& name = data.dicStringData[type];
        name.stringID = id;
        name.szString[static_cast<size_t>(GameSetting::LANGUAGE::KOR)] = CleanStringCell(row.Text(1 + type));
    }
    // A repeated id is only logged here; the row is returned either way.
    if (rows_.contains(id)) LogDuplicateStringKey(id);
    return {id, std::move(data)};
}
