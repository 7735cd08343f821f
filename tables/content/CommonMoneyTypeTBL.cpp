#include "tables/content/CommonMoneyTypeTBL.h"

#include "tables/TableUtil.h"

std::string CommonMoneyTypeTBL::ToString() const {
    return Text::Format("CommonMoneyTypeTBL({0})", dicData_.size());
}

bool CommonMoneyTypeTBL::Initialize() { return LoadData("TBL", "CommonMoneyType"); }

const CommonMoneyTypeData* CommonMoneyTypeTBL::GetData(MoneyType type) {
    const CommonMoneyTypeTBL& self = Inst();
    return FindRowOrLog(self.dicData_, type, self, "[TBL] {0} : moneyType({1}) is not exists!");
}

bool CommonMoneyTypeTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        CommonMoneyTypeData data;
        data.type = static_cast<MoneyType>(row.Int(0));
        data.typeStringID = row.Int(1);
        data.costIconName = row.Text(2);
        data.moneyIconName = row.Text(3);
        AddUniqueRow(dicData_, data.type, std::move(data), row);
    });
}
