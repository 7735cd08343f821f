/*
 * Turns a condition id and a step count into a state between Worst and Best. Apply picks the row
 * and then hands over to Refresh, which starts again from Normal, while AddCount moves on from
 * wherever the state is.
 */
#include "club/card/Condition.h"

#include "tables/rules/ConditionCommonDefineTBL.h"

#include <algorithm>
#include <cstdint>

namespace {

// Steps past either end stop there; wide arithmetic, so a huge count cannot wrap around.
ConditionState Moved(ConditionState from, int steps) {
    // Steps lost at an end are not remembered: at Best, two steps up followed by one down end one
    // below Best.
    const std::int64_t moved = std::int64_t{static_cast<int>(from)} + steps;
    return static_cast<ConditionState>(std::clamp<std::int64_t>(moved, static_cast<int>(ConditionState::Worst),
                                                                static_cast<int>(ConditionState::Best)));
}

}  // namespace

void Condition::Reset() {
    state = ConditionState::Normal;
    conditionData.reset();
    dayOfWeek = -1;
    addCount = 0;
}

void Condition::Apply(int tID, int count, int today) {
    // Cleared first so that an id the table does not know leaves no row instead of the previous
    // one.
    conditionData.reset();
    if (tID >= 1) {
        if (const PlayerConditionData* row = PlayerConditionTBL::GetData(tID)) conditionData = *row;
    }
    Refresh(count, today);
}

void Condition::Refresh(int count, int today) {
    dayOfWeek = today;
    addCount = count;
    // Repeating the call with the same count gives the same state, whereas AddCount(1) twice moves
    // two steps and still stores 1.
    state = Moved(ConditionState::Normal, count);
}

void Condition::AddCount(int count) {
    addCount = count;
    state = Moved(state, count);
}

bool Condition::isNeedUp() const {
    const int needUp = ConditionCommonDefineTBL::GetData(ConditionCommonDefineData::NeedUp);
    // Best is excluded separately, so even a threshold at or above Best never asks for more there.
    return needUp >= static_cast<int>(state) && state < ConditionState::Best;
}
