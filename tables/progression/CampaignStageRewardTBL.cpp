#include "tables/progression/CampaignStageRewardTBL.h"

#include "tables/TableUtil.h"

std::string CampaignStageRewardTBL::ToString() const {
    return Text::Format("CampaignStageRewardTBL({0})", dicData_.size());
}

bool CampaignStageRewardTBL::Initialize() { return LoadData("TBL", "CampaignStageReward"); }

const CampaignStageRewardData* CampaignStageRewardTBL::GetData(int stageID) {
    return FindRowOrLog(Inst().dicData_, stageID, Inst(), "[TBL] {0} : CampaignStageID ({1}) is not exists!");
}

bool CampaignStageRewardTBL::LoadData(std::string_view path, std::string_view file) {
    return ReadTableRows(path, file, [this](const TableRow& row) {
        CampaignStageRewardData data;
        data.stageID = row.Int(0);
        data.costType = static_cast<MoneyType>(row.Int(1));
        data.costValue = row.Int(2);
        data.teamExp = row.Int(3);
        for (size_t col = 4; col <= 10; col += 2) {
            const ItemUnit item(row.Int(col), row.Int(col + 1));
            data.Add(&item);
        }
        data.rewardType = static_cast<CampaignStageRewardData::RewardType>(row.Int(12));
        data.SetAddReward(ItemUnit(row.Int(13), row.Int(14)));
        AddUniqueRow(dicData_, data.stageID, std::move(data), row);
    });
}
