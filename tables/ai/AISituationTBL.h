#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"

// Which bases are taken; Any only in a table row.
VESK_ENUM(BaseRunnerState, int, (Any, -1), (None, 0), (Base1B, 1), (Base2B, 2), (Base3B, 3), (Base1B2B, 4),
          (Base1B3B, 5), (Base2B3B, 6), (BaseFull, 7), (Total, 8))
// The state of the bases from which of them are taken.
constexpr BaseRunnerState BaseRunnerStateOf(bool first, bool second, bool third) {
    if (first && second && third) return BaseRunnerState::BaseFull;
    if (second && third) return BaseRunnerState::Base2B3B;
    if (first && third) return BaseRunnerState::Base1B3B;
    if (first && second) return BaseRunnerState::Base1B2B;
    if (third) return BaseRunnerState::Base3B;
    if (second) return BaseRunnerState::Base2B;
    if (first) return BaseRunnerState::Base1B;
    return BaseRunnerState::None;
}

VESK_ENUM(ballCountType, int, (Any, -1), (None, 0), (One, 1), (Two, 2), (Three, 3))
// From the deciding team's view.
VESK_ENUM(ScoreType, int, (Any, -1), (Draw, 0), (Lead, 1), (Chase, 2))

// One game situation the computer's steal and pinch-hitting rules look up.
struct AISituationData {
    int id = 0;
    int mode = 0;  // kept; no lookup reads it
    BaseRunnerState runnerState = BaseRunnerState::Any;
    ballCountType outCount = ballCountType::Any;
    ballCountType strikeCount = ballCountType::Any;
    ballCountType ballCount = ballCountType::Any;
    ScoreType scoreType = ScoreType::Any;
    // Own runs minus the other team's, inclusive; both -1 leave the difference open.
    int scoreUnitMin = -1;
    int scoreUnitMax = -1;

    // The run window alone.
    bool AcceptsUnit(int unit) const;
    // Everything but the run window: the bases exactly, the others -1 or equal.
    bool AcceptsState(BaseRunnerState state, int outs, int balls, int strikes, ScoreType score) const;
};

// The game situations in file order.
class AISituationTBL : public ListTable<AISituationTBL, AISituationData> {
public:
    static constexpr std::string_view description = "AISituationTBL({0})";
    static constexpr std::string_view fileName = "AISituation";
    static AISituationData ReadRow(const TableRow& row);

    using ListTable::GetData;
    static const AISituationData* GetData(int id);
    // The first row that fits the situation.
    static const AISituationData* GetData(BaseRunnerState state, int outs, int balls, int strikes, ScoreType score,
                                          int unit);

protected:
    AISituationTBL() = default;
};
