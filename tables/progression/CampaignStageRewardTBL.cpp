/*
 * Parses one stage's rewards from fixed columns, dropping invalid items but keeping the extra
 * reward as read.
 */
#include "tables/progression/CampaignStageRewardTBL.h"

#include "tables/TableUtil.h"

CampaignStageRewardData CampaignStageRewardTBL::ReadRow(const TableRow& row) {
    CampaignStageRewardData data;
    data.stageID = row.Int(0);
    data.costType = static_cast<MoneyType>(row.Int(1));
    data.costValue = row.Int(2);
    data.teamExp = row.Int(3);
    // Four pairs start at columns 4, 6, 8 and 10; the last ends at 11, just before the reward
    // type.
    for (size_t col = 4; col <= 10; col += 2) {
        const ItemUnit item(row.Int(col), row.Int(col + 1));
        data.Add(&item);
    }
    data.rewardType = static_cast<CampaignStageRewardData::RewardType>(row.Int(12));
    data.SetAddReward(ItemUnit(row.Int(13), row.Int(14)));
    return data;
}
