/*
 * Keeps the emblem rows as a plain list and finds one by scanning from the front.
 */
#include "tables/PlayerDefineEmblemTBL.h"

#include "tables/TableUtil.h"

std::string PlayerDefineEmblemTBL::ToString() const {
    return Text::Format("PlayerDefineEmblemTBL({0})", lstData_.size());
}

bool PlayerDefineEmblemTBL::Initialize() { return LoadData("TBL", "PlayerDefineEmblem"); }

const PlayerDefineEmblemData* PlayerDefineEmblemTBL::GetData(int typeID) {
    return FirstRow(std::span<const PlayerDefineEmblemData>(Inst().lstData_),
                    [typeID](const PlayerDefineEmblemData& row) { return row.tID == typeID; });
}

bool PlayerDefineEmblemTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerDefineEmblemData data;
        data.tID = row.Int(0);
        data.cardTypeStr = row.Text(1);
        data.cardFrontEmblem = row.Text(2);
        // No check for a repeated id: a later row with the same id stays in the list, but GetData
        // does not reach it. Loading again without Destroy appends after the old rows, which go on
        // answering.
        lstData_.push_back(std::move(data));
    });
}
