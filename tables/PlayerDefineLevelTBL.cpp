/*
 * Loads the bands of card levels and finds the one that covers a level. Initialize must have
 * filled lstData_ before GetData can succeed, since both work on the same singleton list.
 */
#include "tables/PlayerDefineLevelTBL.h"

#include "tables/TableUtil.h"

std::string PlayerDefineLevelTBL::ToString() const { return Text::Format("PlayerDefineLevelTBL({0})", lstData_.size()); }

bool PlayerDefineLevelTBL::Initialize() { return LoadData("TBL", "PlayerDefineLevel"); }

const PlayerDefineLevelData* PlayerDefineLevelTBL::GetData(int level) {
    const PlayerDefineLevelTBL& self = Inst();
    const PlayerDefineLevelData* row = FirstRow(std::span<const PlayerDefineLevelData>(self.lstData_),
                                                [level](const PlayerDefineLevelData& r) { return r.Equals(level); });
    // A miss is logged but does not stop the caller, who must still test for null. With bands 1 to
    // 10 and 11 to 20, level 21 ends here.
    if (!row) Engine::Debug::LogError(Text::Format("[TBL] {0} : level({1}) is not exists!", self.ToString(), level));
    return row;
}

bool PlayerDefineLevelTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerDefineLevelData data;
        data.tID = row.Int(0);
        data.min = row.Int(1);
        data.max = row.Int(2);
        data.stringID = row.Int(3);
        data.colorID = row.Int(4);
        lstData_.push_back(data);
    });
}
