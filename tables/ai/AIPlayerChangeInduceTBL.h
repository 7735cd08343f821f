#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"
#include "base/play/PlayerPosition.h"

#include <string>
#include <string_view>
#include <vector>

// A prompt to change the pitcher: when it applies and the text it shows.
struct AIPlayerChangeInduceData {
    VESK_ENUM_NESTED(E_ScoreSituation, int, (None, -1), (Chase, 1), (Draw, 2), (Lead, 3))

    int uid = 0;
    PlayerPosition position = PlayerPosition::Max;
    int inning = -1;     // below 0: any
    int lostPoint = -1;  // earned runs at least; below 0: any
    E_ScoreSituation situation = E_ScoreSituation::None;  // None: any
    float minStamina = -1.0f;  // remaining stamina rate at most; below 0: any
    int stringNo = 0;
};

// The prompts in file order. A line that does not parse ends the reading and keeps the rows
// before it: the load still counts as done.
class AIPlayerChangeInduceTBL : public ListTable<AIPlayerChangeInduceTBL, AIPlayerChangeInduceData> {
public:
    static constexpr std::string_view fileName = "AIPlayerChangeInduce";
    static constexpr std::string_view description = "AIPlayerChangeInduceTBL({0})";
    // A bad row is a warning: the rows before it are the table.
    static constexpr TablePolicy policy{.badRow = TablePolicy::BadRow::WarnAndStop};

    // The rows stay: a new login reads the file again on top of them.
    void Destroy() override {}

    // What the prompts ask of the pitcher on the mound; the match reads it off its player and his
    // pitching record.
    struct PitcherState {
        PlayerPosition position = PlayerPosition::Max;
        int earnedRuns = 0;
        float remainStaminaRate = 0.0f;
    };
    // The first prompt for the pitcher; false, with stringNo 0, without a fitting row.
    bool Check_Condition(const PitcherState& pitcher, int inning, AIPlayerChangeInduceData::E_ScoreSituation situation,
                         int& stringNo) const;

    AIPlayerChangeInduceData ReadRow(const TableRow& row) const;

protected:
    AIPlayerChangeInduceTBL() = default;
};
