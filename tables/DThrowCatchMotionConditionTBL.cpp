/*
 * Hands the row to the shared condition reader, naming Priority as a member pointer.
 */
#include "tables/DThrowCatchMotionConditionTBL.h"

#include "tables/ConditionPairs.h"

DThrowCatchMotionCondition DThrowCatchMotionConditionTBL::ReadRow(const TableRow& row) const {
    return ReadIndexedConditionRow<DThrowCatchMotionCondition, &DThrowCatchMotionCondition::Priority>(row);
}
