#include "tables/card/PlayerBaseRecordTBL.h"

#include "tables/TableUtil.h"

PlayerBaseRecordData PlayerBaseRecordTBL::ReadRow(const TableRow& row) const {
    PlayerBaseRecordData data;
    data.cardTID = row.Int(0);
    ReadFloatCells(row, 1, std::span<float>(data.baseRecord));
    // Said first, so the failing load names the card as well as the line.
    if (rows_.contains(data.cardTID)) Engine::Debug::Log(Text::Format("{0} 키 중복!", data.cardTID));
    return data;
}
