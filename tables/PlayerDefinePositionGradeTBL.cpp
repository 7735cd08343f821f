/*
 * Loads bands of values and answers with the grade row, its name or its colour id. GetGradeName
 * and GetGradeColorID both go through GetData, so they agree on the band chosen for a value.
 */
#include "tables/PlayerDefinePositionGradeTBL.h"

#include "tables/TableUtil.h"

std::string PlayerDefinePositionGradeTBL::ToString() const {
    return Text::Format("PlayerDefinePositionGradeTBL({0})", lstData_.size());
}

bool PlayerDefinePositionGradeTBL::Initialize() { return LoadData("TBL", "PlayerDefinePositionGrade"); }

const PlayerDefinePositionGradeData* PlayerDefinePositionGradeTBL::GetData(int value) {
    return FirstRow(std::span<const PlayerDefinePositionGradeData>(Inst().lstData_),
                    [value](const PlayerDefinePositionGradeData& r) { return r.minValue <= value && value <= r.maxValue; });
}

// The name is copied, so the result stays valid after the table is cleared. An empty optional
// means no band, which differs from a band whose name is empty.
std::optional<std::string> PlayerDefinePositionGradeTBL::GetGradeName(int value) {
    const PlayerDefinePositionGradeData* row = GetData(value);
    return row ? std::optional<std::string>(row->gradeName) : std::nullopt;
}

// A row may itself hold colour id 0, so 0 alone does not prove that no band matched; GetData tells
// the two apart.
int PlayerDefinePositionGradeTBL::GetGradeColorID(int value) {
    const PlayerDefinePositionGradeData* row = GetData(value);
    return row ? row->gradeColorID : 0;
}

bool PlayerDefinePositionGradeTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerDefinePositionGradeData data;
        data.tID = row.Int(0);
        data.minValue = row.Int(1);
        data.maxValue = row.Int(2);
        data.gradeName = row.Text(3);
        data.gradeColorID = row.Int(4);
        lstData_.push_back(std::move(data));
    });
}
