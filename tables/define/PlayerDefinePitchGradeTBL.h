#pragma once

#include "base/KeyedTable.h"
#include "base/OrderedMap.h"

#include <string>
#include <string_view>

// The grade of a band of pitch values, statMin to statMax with both ends included.
struct PlayerDefinePitchGradeData {
    int tID = 0;
    int statMin = 0;
    int statMax = 0;
    std::string gradeStringID;  // the grade label itself, shown as it is
    int gradeColorID = 0;       // a contents colour id
};

// "PlayerDefinePitchGrade" by id, searched by value in load order.
class PlayerDefinePitchGradeTBL : public KeyedTable<PlayerDefinePitchGradeTBL, int, PlayerDefinePitchGradeData> {
public:
    static constexpr std::string_view fileName = "PlayerDefinePitchGrade";
    static constexpr std::string_view description = "PlayerDefinePitchGradeTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : id({1}) is not exists!";

    // The first band in load order that covers the value; null without a log.
    static const PlayerDefinePitchGradeData* GetDataByValue(int value);

    PlayerDefinePitchGradeData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerDefinePitchGradeData& data) { return data.tID; }

protected:
    PlayerDefinePitchGradeTBL() = default;
};
