#include "tables/presentation/IngameDirectionConditionTBL.h"

#include "base/Format.h"
#include "tables/TableUtil.h"

#include <utility>

std::string IngameDirectionConditionTBL::ToString() const {
    return Text::Format("IngameDirectionConditionTBL({0})", dicData.size());
}

bool IngameDirectionConditionTBL::Initialize() { return LoadData("TBL", "IngameDirectionCondition"); }

bool IngameDirectionConditionTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        IngameDirectionConditionData data;
        data.type = row.Enum<IngameDirectionType>(0);
        data.directionLink = row.Int(1);
        data.stadium = row.Int(2);
        data.camType = row.Text(3);
        data.camTarget = row.Int(4);
        data.directionTime = row.Float(5);
        data.SetAllDeactive = row.Flag(6);
        data.motionPlayer = row.Int(7);
        data.partsType = row.Enum<DirectionPlayerPartsType>(8);
        data.motion = row.Text(9);
        data.SetPositionType = row.Enum<DirectionSetPositionType>(10);
        data.situationID = row.Int(11);
        for (std::size_t i = 0; i < data.condition.size(); ++i) {
            data.condition[i] = row.Int(12 + i * 2);
            data.conditionValue[i] = row.Int(13 + i * 2);
        }
        if (row.Text(18).size() > 1) data.nextDirection = row.Enum<IngameDirectionType>(18);
        data.probability = row.Int(19);
        AddData(std::move(data));
    });
}

void IngameDirectionConditionTBL::AddData(IngameDirectionConditionData data) {
    Group& group = dicData[data.type][data.directionLink];
    group.push_back(std::move(data));
}

const IngameDirectionConditionTBL::Groups* IngameDirectionConditionTBL::GetData(IngameDirectionType type) {
    const auto& self = Inst();
    const auto it = self.dicData.find(type);
    return it == self.dicData.end() ? nullptr : &it->second;
}
