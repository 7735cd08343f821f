#pragma once

#include "base/KeyedTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The grade of a band of position or pitch values, minValue to maxValue with both ends included.
struct PlayerDefinePositionGradeData {
    int tID = 0;
    int minValue = 0;
    int maxValue = 0;
    std::string gradeName;
    int gradeColorID = 0;  // a contents colour id
};

// "PlayerDefinePositionGrade" in file order; bands may overlap and the first that covers a value
// answers. No lookup logs.
class PlayerDefinePositionGradeTBL : public ListTable<PlayerDefinePositionGradeTBL, PlayerDefinePositionGradeData> {
public:
    static constexpr std::string_view fileName = "PlayerDefinePositionGrade";
    static constexpr std::string_view description = "PlayerDefinePositionGradeTBL({0})";

    static const PlayerDefinePositionGradeData* GetData(int value) {
        return FindFirst([value](const PlayerDefinePositionGradeData& r) { return r.minValue <= value && value <= r.maxValue; });
    }
    // Nothing when no band covers the value.
    static std::optional<std::string> GetGradeName(int value);
    // 0 when no band covers the value.
    static int GetGradeColorID(int value);
    static int maxCount() { return static_cast<int>(rows().size()); }

    PlayerDefinePositionGradeData ReadRow(const TableRow& row) const;

protected:
    PlayerDefinePositionGradeTBL() = default;
};
