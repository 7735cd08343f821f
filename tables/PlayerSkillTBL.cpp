/*
 * Loads skill rows into lstData_ and finds them by id with a scan from the front.
 */
#include "tables/PlayerSkillTBL.h"

#include "tables/TableUtil.h"

std::string PlayerSkillTBL::ToString() const { return Text::Format("PlayerSkill({0})", lstData_.size()); }

bool PlayerSkillTBL::Initialize() { return LoadData("TBL", "PlayerSkill"); }

// If an id repeats, the first row in the file answers. A miss gives null and writes no log here.
const PlayerSkillData* PlayerSkillTBL::GetData(int tID) {
    return FirstRow(std::span<const PlayerSkillData>(Inst().lstData_),
                    [tID](const PlayerSkillData& row) { return row.tID == tID; });
}

bool PlayerSkillTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerSkillData data;
        data.tID = row.Int(0);
        // The length of the skill array decides how many columns are read, starting right after
        // the id.
        ReadIntCells(row, 1, std::span<int>(data.skill));
        lstData_.push_back(data);
    });
}
