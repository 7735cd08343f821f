/*
 * Parses stages and finds them in two steps, first the chapter's list, then the stage inside it.
 * Join hands each parsed row to Add, which keeps the first stage with an id and logs later ones.
 */
#include "tables/progression/CampaignStageTBL.h"

#include "tables/TableUtil.h"

const CampaignStageData* CampaignStageDataList::GetData(int stageID) const {
    return FirstRow(std::span<const CampaignStageData>(lstStages),
                    [stageID](const CampaignStageData& row) { return row.stageID == stageID; });
}

void CampaignStageDataList::Add(const CampaignStageData* data) {
    if (!data) return;
    if (GetData(data->stageID)) {
        // The log names the list's own chapterID, so that must be set before Add, as Join does.
        Engine::Debug::LogError(Text::Format("[TBL] {0} : chapterID({1}, nodeNo {2} ) is Overlap datas!",
                                             CampaignStageTBL::Inst().ToString(), chapterID, data->stageID));
        return;
    }
    // Growing the vector can move its stages, so pointers from GetData do not outlast an Add.
    lstStages.push_back(*data);
}

const CampaignStageData* CampaignStageTBL::GetData(int chapterID, int stageID) {
    const CampaignStageDataList* list = GetDataList(chapterID);
    return list ? list->GetData(stageID) : nullptr;
}

CampaignStageData CampaignStageTBL::ReadRow(const TableRow& row) {
    CampaignStageData data;
    data.stageID = row.Int(0);
    data.chapterID = row.Int(1);
    data.StepNo = row.Int(2);
    data.nameID = row.Int(3);
    data.stageType = row.Int(4);
    data.expireSec = row.Int(5);
    data.val1 = row.Int(6);
    data.val2 = row.Int(7);
    data.icon = row.Text(8);
    // Needs expireSec, read above.
    data.expireTime.Active(data.expireSec);
    return data;
}
