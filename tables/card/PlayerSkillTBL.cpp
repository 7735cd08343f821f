/*
 * Reads the card id, then five skill ids from columns 1 to 5.
 */
#include "tables/card/PlayerSkillTBL.h"

#include "tables/TableUtil.h"

PlayerSkillData PlayerSkillTBL::ReadRow(const TableRow& row) const {
    PlayerSkillData data;
    data.tID = row.Int(0);
    ReadIntCells(row, 1, std::span<int>(data.skill));
    return data;
}
