/*
 * Loads the name ids of each position into dicData_ and tells pitchers from other positions.
 * GetData depends on the loaded rows, while IsPitcher looks only at its argument and so works
 * before Initialize or after Destroy.
 */
#include "tables/PlayerDefineMainPositionTBL.h"

#include "tables/TableUtil.h"

std::string PlayerDefineMainPositionTBL::ToString() const {
    return Text::Format("PlayerDefineMainPosition({0})", dicData_.size());
}

bool PlayerDefineMainPositionTBL::Initialize() { return LoadData("TBL", "PlayerDefineMainPosition"); }

const PlayerDefineMainPositionData* PlayerDefineMainPositionTBL::GetData(PlayerPosition position) {
    const PlayerDefineMainPositionTBL& self = Inst();
    return FindRowOrLog(self.dicData_, position, self, "[TBL] {0} : pos({1}) is not exists!");
}

// A new pitching position must be added to these cases, or IsBatter, which negates this result,
// will count it as a batter.
bool PlayerDefineMainPositionTBL::IsPitcher(PlayerPosition position) {
    switch (position) {
        case PlayerPosition::P:
        case PlayerPosition::SP:
        case PlayerPosition::RP:
        case PlayerPosition::CP: return true;
        default: return false;
    }
}

bool PlayerDefineMainPositionTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerDefineMainPositionData data;
        // The cast checks nothing, so a number outside the enumeration becomes a key like the
        // others.
        data.position = static_cast<PlayerPosition>(row.Int(0));
        data.stringID = row.Int(1);
        data.commonStrID = row.Int(2);
        AddUniqueRow(dicData_, data.position, data, row);
    });
}
