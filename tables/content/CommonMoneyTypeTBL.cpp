/*
 * Builds one money record from cells 0 to 3, the first being the key type.
 */
#include "tables/content/CommonMoneyTypeTBL.h"

CommonMoneyTypeData CommonMoneyTypeTBL::ReadRow(const TableRow& row) const {
    CommonMoneyTypeData data;
    data.type = static_cast<MoneyType>(row.Int(0));
    data.typeStringID = row.Int(1);
    data.costIconName = row.Text(2);
    data.moneyIconName = row.Text(3);
    return data;
}
