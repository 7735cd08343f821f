/*
 * Loads the settings of each card kind and finds them by the kind's number. LoadData appends the
 * rows to lstData_ in file order, and GetData scans them from the front, giving null for an
 * unknown kind or before loading.
 */
#include "tables/PlayerDefineKindTBL.h"

#include "tables/TableUtil.h"

std::string PlayerDefineKindTBL::ToString() const { return Text::Format("PlayerDefineKindTBL({0})", lstData_.size()); }

bool PlayerDefineKindTBL::Initialize() { return LoadData("TBL", "PlayerDefineKind"); }

// The comparison is made on integers, so a caller may pass a number that has no enumerator and
// simply get null.
const PlayerDefineKindData* PlayerDefineKindTBL::GetData(int kind) {
    return FirstRow(std::span<const PlayerDefineKindData>(Inst().lstData_),
                    [kind](const PlayerDefineKindData& row) { return static_cast<int>(row.kind) == kind; });
}

bool PlayerDefineKindTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerDefineKindData data;
        // By number only: a member name is not a kind here.
        data.kind = static_cast<CardKindType>(row.Int(0));
        data.kindString = row.Int(1);
        // This field and the next are eight bits wide, so they can hold only 0 to 255.
        data.teamDeckUse_Year = row.Byte(2);
        data.teamDeckUse_Team = row.Byte(3);
        data.jokerItemID = row.Int(4);
        data.value = row.Int(5);
        data.skillMaxCount = row.Int(6);
        data.skillMaxLevel = row.Int(7);
        data.mainEmblemType = row.Int(8);
        data.playerEnchant = row.Int(9);
        data.frontBG = row.Text(10);
        data.bottomBG = row.Text(11);
        data.cardEffect = row.Text(12);
        lstData_.push_back(std::move(data));
    });
}
