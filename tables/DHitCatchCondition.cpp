/*
 * Binds the shared indexed-row reader to DHitCatchCondition; its pairs start at cell 3.
 */
#include "tables/DHitCatchCondition.h"

#include "tables/ConditionPairs.h"

DHitCatchCondition ReadHitCatchCondition(const TableRow& row) { return ReadIndexedConditionRow<DHitCatchCondition>(row); }
