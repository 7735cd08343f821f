/*
 * Groups skill rows by skill and finds one by skill id and level. Each row carries the condition
 * and effect ids that lead into the other two skill tables.
 */
#include "tables/progression/SkillListTBL.h"

#include "tables/TableUtil.h"

#include <algorithm>

const SkillData* SkillDataList::GetData(int skillLevel) const {
    return FirstRow(std::span<const SkillData>(lstData),
                    [skillLevel](const SkillData& row) { return row.skillLevel == skillLevel; });
}

// Null has two causes, an unknown skill or a level it lacks, and only the first is logged.
const SkillData* SkillListTBL::GetData(int skillID, int skillLevel) {
    const SkillDataList* list = GetDataList(skillID);
    return list ? list->GetData(skillLevel) : nullptr;
}

SkillData SkillListTBL::ReadRow(const TableRow& row) const {
    SkillData data;
    data.skillID = row.Int(0);
    data.skillLevel = row.Int(1);
    data.skillNameStringID = row.Int(2);
    data.skillDescStringID = row.Int(3);
    data.conditionID = row.Int(4);
    data.effectID = row.Int(5);
    data.actionType = static_cast<Skill::ActionType>(row.Int(6));
    data.actionValue = row.Int(7);
    data.skillIcon = row.Text(8);
    data.skillBG = row.Text(9);
    data.skillEdge = row.Text(10);
    data.rating = row.Int(11);
    return data;
}

void SkillListTBL::Join(SkillDataList& list, SkillData&& data) {
    list.skillID = data.skillID;
    // Checked before maxLevel and the list change, so the first row of a level stays.
    if (list.GetData(data.skillLevel)) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : skillID({1}), skillLevel({2}) is Overlap datas!",
                                             Inst().ToString(), data.skillID, data.skillLevel));
        return;
    }
    list.maxLevel = std::max(list.maxLevel, data.skillLevel);
    // The move comes last because it empties the row's strings. Growing the vector can relocate
    // rows, so pointers from GetData hold only while no row is added.
    list.lstData.push_back(std::move(data));
}
