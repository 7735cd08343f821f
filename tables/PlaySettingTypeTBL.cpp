/*
 * Loads the inning, tie-break and called-game rules from nine cells per row and hands them out by
 * id.
 */
#include "tables/PlaySettingTypeTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"

std::string PlaySettingTypeTBL::ToString() const { return Text::Format("PlaySettingTypeTBL({0})", dic.size()); }

bool PlaySettingTypeTBL::Initialize() { return LoadData("TBL", "PlaySettingType"); }

bool PlaySettingTypeTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [&](const TableRow& row) {
        PlaySettingData data{row.Int(0), row.Int(1), row.Int(2), row.FlagAbove0(3), row.Int(4), row.Int(5),
                             row.FlagAbove0(6), row.Int(7), row.Int(8)};
        // The id is copied out first, because the row is given away by the move in the next call.
        const int tid = data.tid;
        AddUniqueRow(dic, tid, std::move(data), row);
    });
}

const PlaySettingTypeTBL::PlaySettingData* PlaySettingTypeTBL::GetData(int tid) const {
    const auto it = dic.find(tid);
    if (it == dic.end()) {
        Engine::Debug::LogWarning(Text::Format("[Warning] Not contained Key. tid : {0}", tid));
        return nullptr;
    }
    // Points at the map's own entry, so it must not be kept past Destroy.
    return &it->second;
}
