#include "tables/progression/TeamUpgradeTBL.h"

#include "tables/TableUtil.h"

std::string TeamUpgradeTBL::ToString() const { return Text::Format("TeamUpgradeTBL({0})", dicData_.size()); }

bool TeamUpgradeTBL::Initialize() { return LoadData("TBL", "TeamUpgrade"); }

const TeamUpgradeData* TeamUpgradeTBL::GetData(int tID) {
    return FindRowOrLog(Inst().dicData_, tID, Inst(), "[TBL] {0} : TeamUpgradeData ID ({1}) is not exists!");
}

bool TeamUpgradeTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        TeamUpgradeData data;
        data.tID = row.Int(0);
        data.type = static_cast<TeamUpgradeType>(row.Int(1));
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
        const int id = data.tID;
        AddUniqueRow(dicData_, id, std::move(data), row);
    });
}
