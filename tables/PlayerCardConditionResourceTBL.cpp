/*
 * Maps a condition state to a resource id text, one row per state, with a repeated state failing
 * the load.
 */
#include "tables/PlayerCardConditionResourceTBL.h"

#include "tables/TableUtil.h"

std::string PlayerCardConditionResourceTBL::ToString() const {
    return Text::Format("PlayerCardConditionResourceTBL({0})", dicData_.size());
}

bool PlayerCardConditionResourceTBL::Initialize() { return LoadData("TBL", "PlayerCardConditionResource"); }

const PlayerCardConditionResourceData* PlayerCardConditionResourceTBL::GetData(int state) {
    const PlayerCardConditionResourceTBL& self = Inst();
    return FindRowOrLog(self.dicData_, state, self, "[TBL] {0} : cardKindTID ({1}) is not exists!");
}

bool PlayerCardConditionResourceTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerCardConditionResourceData data;
        data.state = row.Int(0);
        data.rescID = row.Text(1);
        // The key is read from the same row that is passed, so the row is handed over without a
        // move.
        AddUniqueRow(dicData_, data.state, data, row);
    });
}
