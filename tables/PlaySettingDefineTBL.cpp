/*
 * Maps a game mode to its play-setting type id, read from the first two cells of each row. Loading
 * does not clear the map, and a repeated mode fails the load, so Destroy comes before a reload.
 */
#include "tables/PlaySettingDefineTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

std::string PlaySettingDefineTBL::ToString() const { return Text::Format("PlaySettingDefineTBL({0})", dic.size()); }

bool PlaySettingDefineTBL::Initialize() { return LoadData("TBL", "PlaySettingDefine"); }

bool PlaySettingDefineTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        const auto mode = static_cast<GameMode>(row.Int(0));
        AddUniqueRow(dic, mode, row.Int(1), row);
    });
}

int PlaySettingDefineTBL::GetPlaySettingType(GameMode mode) const {
    const auto it = dic.find(mode);
    if (it == dic.end()) {
        Engine::Debug::LogWarning(Text::Format("[Warning] Not contained Key. Mode : {0}", mode));
        return 0;
    }
    // A row may itself hold 0, so only the warning tells a miss from a stored 0.
    return it->second;
}
