/*
 * Reads a price line by column position, so the order of the cells must match the file.
 */
#include "tables/progression/StuffRemoveTBL.h"

StuffRemoveData StuffRemoveTBL::ReadRow(const TableRow& row) {
    StuffRemoveData data;
    data.grade = static_cast<StuffGrade>(row.Int(0));
    data.kind = static_cast<StuffKind>(row.Int(1));
    data.moneyType = static_cast<MoneyType>(row.Int(2));
    data.moneyValue = row.Int(3);
    return data;
}
