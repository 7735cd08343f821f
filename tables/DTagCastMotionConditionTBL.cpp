/*
 * Turns a row into a tag condition through the shared indexed-row reader.
 */
#include "tables/DTagCastMotionConditionTBL.h"

#include "tables/ConditionPairs.h"

DTagCastMotionCondition DTagCastMotionConditionTBL::ReadRow(const TableRow& row) const {
    return ReadIndexedConditionRow<DTagCastMotionCondition>(row);
}
