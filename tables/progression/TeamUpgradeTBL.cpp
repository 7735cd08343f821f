/*
 * Reads an upgrade node by column position, with the immediate price in columns 7 and 8 and the
 * timed upgrade's in 9 and 10.
 */
#include "tables/progression/TeamUpgradeTBL.h"

#include "tables/TableUtil.h"

TeamUpgradeData TeamUpgradeTBL::ReadRow(const TableRow& row) {
    TeamUpgradeData data;
    data.tID = row.Int(0);
    data.type = static_cast<TeamUpgradeType>(row.Int(1));
    // The cell holds the text id itself, such as 220002 for Increase, so a cast is enough.
    data.operatorString = static_cast<TeamUpgrade::OperatorType>(row.Int(2));
    data.value = row.Int(3);
    data.name = row.Int(4);
    data.desc = row.Int(5);
    data.iconName = row.Text(6);
    data.ImmediateCostType = static_cast<MoneyType>(row.Int(7));
    data.ImmediateCostValue = row.Int(8);
    data.upgradeCostType = static_cast<MoneyType>(row.Int(9));
    data.upgradeCostValue = row.Int(10);
    data.upgradeTime = row.Int(11);
    data.prevUID = row.Int(12);
    data.rating = row.Int(13);
    return data;
}
