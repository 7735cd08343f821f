/*
 * Loads the weights of each position number into dicData_ and returns them by that number. GetData
 * hands out a pointer into the map, so it should be fetched again after a reload.
 */
#include "tables/PlayerDefineOverallValueTBL.h"

#include "tables/TableUtil.h"

std::string PlayerDefineOverallValueTBL::ToString() const {
    return Text::Format("PlayerDefineOverallValueTBL({0})", dicData_.size());
}

bool PlayerDefineOverallValueTBL::Initialize() { return LoadData("TBL", "PlayerDefineOverallValue"); }

const PlayerDefineOverallValueData* PlayerDefineOverallValueTBL::GetData(int positionID) {
    const PlayerDefineOverallValueTBL& self = Inst();
    return FindRowOrLog(self.dicData_, positionID, self, "[TBL] {0} : id({1}) is not exists!");
}

bool PlayerDefineOverallValueTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerDefineOverallValueData data;
        data.positionID = row.Int(0);
        // The span's length sets how many cells are read: five weights, from columns 1 to 5.
        ReadFloatCells(row, 1, std::span<float>(data.statWeight));
        AddUniqueRow(dicData_, data.positionID, data, row);
    });
}
