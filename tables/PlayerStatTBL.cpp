/*
 * Loads one row per card into a dictionary keyed by card id and answers lookups from it.
 */
#include "tables/PlayerStatTBL.h"

#include "tables/TableUtil.h"

std::string PlayerStatTBL::ToString() const { return Text::Format("PlayerStatTBL({0})", dicData_.size()); }

bool PlayerStatTBL::Initialize() { return LoadData("TBL", "PlayerStat"); }

const PlayerStatData* PlayerStatTBL::GetData(int cardTID) {
    const PlayerStatTBL& self = Inst();
    return FindRowOrLog(self.dicData_, cardTID, self, "[TBL] {0} : player({1}) is not exists!");
}

bool PlayerStatTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerStatData data;
        data.cardTID = row.Int(0);
        data.rating = row.Int(1);
        data.ratingGap = row.Int(2);
        // The span's length sets how many cells are read: ten, so cell 3 goes to stats[0] and cell
        // 12 to stats[9].
        ReadIntCells(row, 3, std::span<int>(data.stats));
        // The key is copied out first because the next call takes the row itself by std::move.
        const int id = data.cardTID;
        AddUniqueRow(dicData_, id, std::move(data), row);
    });
}
