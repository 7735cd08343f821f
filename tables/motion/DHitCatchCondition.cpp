/*
 * Turns one row into a catch condition through the shared reader, with no extra cells.
 */
#include "tables/motion/DHitCatchCondition.h"

#include "tables/motion/ConditionPairs.h"

DHitCatchCondition ReadHitCatchCondition(const TableRow& row) { return ReadIndexedConditionRow<DHitCatchCondition>(row); }
