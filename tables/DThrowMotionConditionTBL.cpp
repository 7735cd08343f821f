/*
 * Hands the row to the shared condition reader, naming DoubleStepID as a member pointer.
 */
#include "tables/DThrowMotionConditionTBL.h"

#include "tables/ConditionPairs.h"

DThrowCondition DThrowMotionConditionTBL::ReadRow(const TableRow& row) const {
    return ReadIndexedConditionRow<DThrowCondition, &DThrowCondition::DoubleStepID>(row);
}
