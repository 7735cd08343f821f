#include "tables/progression/SkillConditionTBL.h"

#include "tables/TableUtil.h"

std::string SkillConditionTBL::ToString() const { return Text::Format("SkillConditionTBL({0})", dicData_.size()); }

bool SkillConditionTBL::Initialize() { return LoadData("TBL", "SkillCondition"); }

const SkillConditionListData* SkillConditionTBL::GetDataList(int conditionID) {
    return FindRowOrLog(Inst().dicData_, conditionID, Inst(), "[TBL] {0} : conditionID({1}) is not exists!");
}

bool SkillConditionTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        SkillConditionData data;
        data.conditionID = row.Int(0);
        data.situationType = static_cast<Skill::SituationType>(row.Int(1));
        data.situationValue = row.Int(2);
        data.situationSymbolType = static_cast<Skill::SituationSymbolType>(row.Int(3));
        SkillConditionListData& list = dicData_[data.conditionID];
        list.conditionID = data.conditionID;
        list.lstData.push_back(data);
    });
}
