/*
 * Reads the game situations and finds them by id or by the live state of play. The state lookup
 * needs both the run window and the other conditions to hold, and the first fitting row wins, so
 * file order sets the priority.
 */
#include "tables/ai/AISituationTBL.h"

namespace {

// Compares as int, letting one test serve the count and score enums alike.
template <class E>
bool AnyOr(E value, int given) {
    return static_cast<int>(value) == -1 || static_cast<int>(value) == given;
}

}  // namespace

bool AISituationData::AcceptsUnit(int unit) const {
    // Only the pair means open. With -1 and 3 the -1 is a real bound, and differences from -1 to 3
    // pass.
    if (scoreUnitMin == -1 && scoreUnitMax == -1) return true;
    return unit >= scoreUnitMin && unit <= scoreUnitMax;
}

bool AISituationData::AcceptsState(BaseRunnerState state, int outs, int balls, int strikes, ScoreType score) const {
    // The bases have no wildcard here: a row holding Any fits only a state of Any.
    return runnerState == state && AnyOr(scoreType, static_cast<int>(score)) && AnyOr(outCount, outs) &&
           AnyOr(strikeCount, strikes) && AnyOr(ballCount, balls);
}

AISituationData AISituationTBL::ReadRow(const TableRow& row) {
    AISituationData data;
    data.id = row.Int(0);
    data.mode = row.Int(1);
    data.runnerState = static_cast<BaseRunnerState>(row.Int(2));
    data.outCount = static_cast<ballCountType>(row.Int(3));
    data.strikeCount = static_cast<ballCountType>(row.Int(4));
    data.ballCount = static_cast<ballCountType>(row.Int(5));
    data.scoreType = static_cast<ScoreType>(row.Int(6));
    data.scoreUnitMin = row.Int(7);
    data.scoreUnitMax = row.Int(8);
    return data;
}

const AISituationData* AISituationTBL::GetData(int id) {
    for (const AISituationData& row : Inst().lstData) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

const AISituationData* AISituationTBL::GetData(BaseRunnerState state, int outs, int balls, int strikes,
                                               ScoreType score, int unit) {
    for (const AISituationData& row : Inst().lstData) {
        if (row.AcceptsUnit(unit) && row.AcceptsState(state, outs, balls, strikes, score)) return &row;
    }
    return nullptr;
}
