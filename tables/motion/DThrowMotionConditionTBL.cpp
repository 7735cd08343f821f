/*
 * Reads throw condition rows with DoubleStepID in cell 2, Count in 3, pairs from 4.
 */
#include "tables/motion/DThrowMotionConditionTBL.h"

#include "tables/motion/ConditionPairs.h"

DThrowCondition DThrowMotionConditionTBL::ReadRow(const TableRow& row) const {
    return ReadIndexedConditionRow<DThrowCondition, &DThrowCondition::DoubleStepID>(row);
}
