/*
 * Loads one season record per card, with the card id in cell 0 and the values after it, and looks
 * them up by that id.
 */
#include "tables/PlayerBaseRecordTBL.h"

#include "tables/TableUtil.h"

std::string PlayerBaseRecordTBL::ToString() const { return Text::Format("PlayerBaseRecordTBL({0})", dicData_.size()); }

bool PlayerBaseRecordTBL::Initialize() { return LoadData("TBL", "PlayerBaseRecord"); }

const PlayerBaseRecordData* PlayerBaseRecordTBL::GetData(int cardTID) {
    const PlayerBaseRecordTBL& self = Inst();
    return FindRowOrLog(self.dicData_, cardTID, self, "[TBL] {0} : cardTID ({1}) is not exists!");
}

bool PlayerBaseRecordTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerBaseRecordData data;
        data.cardTID = row.Int(0);
        // The length of the array sets how many cells are read: 26 values, from cells 1 to 26.
        ReadFloatCells(row, 1, std::span<float>(data.baseRecord));
        const int id = data.cardTID;
        // Said first, so the failing load names the card as well as the line.
        if (dicData_.contains(id)) Engine::Debug::Log(Text::Format("{0} 키 중복!", id));
        // The check above only reports; this call is what refuses a repeated card and fails the
        // load.
        AddUniqueRow(dicData_, id, std::move(data), row);
    });
}
