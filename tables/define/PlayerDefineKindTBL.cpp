/*
 * Turns a row into the data of one card kind, reading columns 0 to 12 by fixed position.
 */
#include "tables/define/PlayerDefineKindTBL.h"

#include "tables/TableUtil.h"

PlayerDefineKindData PlayerDefineKindTBL::ReadRow(const TableRow& row) {
    PlayerDefineKindData data;
    // By number only: a member name is not a kind here.
    data.kind = static_cast<CardKindType>(row.Int(0));
    data.kindString = row.Int(1);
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
    return data;
}
