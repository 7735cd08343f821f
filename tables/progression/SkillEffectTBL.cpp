#include "tables/progression/SkillEffectTBL.h"

#include "tables/TableUtil.h"

std::string SkillEffectTBL::ToString() const { return Text::Format("SkillEffectTBL({0})", dicData_.size()); }

bool SkillEffectTBL::Initialize() { return LoadData("TBL", "SkillEffect"); }

const SkillEffectListData* SkillEffectTBL::GetDataList(int effectID) {
    return FindRowOrLog(Inst().dicData_, effectID, Inst(), "[TBL] {0} : effectID({1}) is not exists!");
}

bool SkillEffectTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        SkillEffectData data;
        data.effectID = row.Int(0);
        data.targetType = static_cast<Skill::TargetType>(row.Int(1));
        data.kindType = static_cast<Skill::EffectKindType>(row.Int(2));
        data.kindValue = row.Int(3);
        SkillEffectListData& list = dicData_[data.effectID];
        list.effectID = data.effectID;
        list.lstData.push_back(data);
    });
}
