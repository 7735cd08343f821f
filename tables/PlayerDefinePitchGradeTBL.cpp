/*
 * Loads the grades of pitch values and offers two ways to find them: by id through the map key, or
 * by a value that falls inside a band. Both read the dicData_ that LoadData fills.
 */
#include "tables/PlayerDefinePitchGradeTBL.h"

#include "tables/TableUtil.h"

std::string PlayerDefinePitchGradeTBL::ToString() const {
    return Text::Format("PlayerDefinePitchGradeTBL({0})", dicData_.size());
}

bool PlayerDefinePitchGradeTBL::Initialize() { return LoadData("TBL", "PlayerDefinePitchGrade"); }

const PlayerDefinePitchGradeData* PlayerDefinePitchGradeTBL::GetData(int tID) {
    const PlayerDefinePitchGradeTBL& self = Inst();
    return FindRowOrLog(self.dicData_, tID, self, "[TBL] {0} : id({1}) is not exists!");
}

// Bands are not keyed by value, so this walks the rows until one fits. With bands 0 to 49 and 50
// to 79, value 50 gives the second and 80 gives null.
const PlayerDefinePitchGradeData* PlayerDefinePitchGradeTBL::GetDataByValue(int value) {
    for (const auto& [tID, row] : Inst().dicData_) {
        if (row.statMin <= value && value <= row.statMax) return &row;
    }
    return nullptr;
}

bool PlayerDefinePitchGradeTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        PlayerDefinePitchGradeData data;
        data.tID = row.Int(0);
        data.statMin = row.Int(1);
        data.statMax = row.Int(2);
        data.gradeStringID = row.Text(3);
        data.gradeColorID = row.Int(4);
        // The id is copied out first so that the key does not depend on an object being moved from
        // in the same call.
        const int id = data.tID;
        AddUniqueRow(dicData_, id, std::move(data), row);
    });
}
