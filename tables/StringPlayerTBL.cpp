/*
 * Loads three names per player id and serves them as views into the stored strings. The table
 * lookup finds the row by id, then the row picks the name by type and the text by language.
 */
#include "tables/StringPlayerTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"

std::string_view StringPlayerData::GetString(StringPlayerType type, GameSetting::LANGUAGE language) const {
    const auto slot = static_cast<size_t>(type);
    // Max converts to 3, equal to the array size, and is refused; a negative type becomes a huge
    // unsigned number and is refused too.
    if (slot >= dicStringData.size()) return {};
    return dicStringData[slot].GetString(language);
}

std::string StringPlayerTBL::ToString() const { return Text::Format("StringPlayerTBL({0})", dicData_.size()); }

bool StringPlayerTBL::Initialize() { return LoadData("TBL", "StringPlayer"); }

std::string_view StringPlayerTBL::GetString(int id, StringPlayerType type, GameSetting::LANGUAGE language) {
    const auto& rows = Inst().dicData_;
    auto it = rows.find(id);
    return it == rows.end() ? std::string_view() : it->second.GetString(type, language);
}

bool StringPlayerTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        const int id = row.Int(0);
        StringPlayerData data;
        for (size_t type = 0; type < data.dicStringData.size(); ++type) {
            StringData& name = data.dicStringData[type];
            name.stringID = id;
            // Cell 0 is the id, so the names are one cell further on: type 0 reads cell 1 and type
            // 2 reads cell 3.
            name.szString[static_cast<size_t>(GameSetting::LANGUAGE::KOR)] = CleanStringCell(row.Text(1 + type));
        }
        // Must run before the insert, after which the id would be found for a new row as well.
        if (dicData_.contains(id)) LogDuplicateStringKey(id);
        AddUniqueRow(dicData_, id, std::move(data), row);
    });
}
