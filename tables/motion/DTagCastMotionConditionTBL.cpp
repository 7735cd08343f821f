/*
 * Reads tag condition rows with no extra cells: Count is cell 2, pairs from 3.
 */
#include "tables/motion/DTagCastMotionConditionTBL.h"

#include "tables/motion/ConditionPairs.h"

DTagCastMotionCondition DTagCastMotionConditionTBL::ReadRow(const TableRow& row) const {
    return ReadIndexedConditionRow<DTagCastMotionCondition>(row);
}
