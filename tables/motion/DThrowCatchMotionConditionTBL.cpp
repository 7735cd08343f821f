/*
 * Reads throw-catch condition rows with Priority as the extra cell 2, which moves Count to cell 3
 * and the pairs to cell 4.
 */
#include "tables/motion/DThrowCatchMotionConditionTBL.h"

#include "tables/motion/ConditionPairs.h"

DThrowCatchMotionCondition DThrowCatchMotionConditionTBL::ReadRow(const TableRow& row) const {
    return ReadIndexedConditionRow<DThrowCatchMotionCondition, &DThrowCatchMotionCondition::Priority>(row);
}
