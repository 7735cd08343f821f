#pragma once

#include "base/EnumNames.h"
#include "base/KeyedTable.h"
#include "base/MoneyType.h"
#include "base/OrderedMap.h"
#include "tables/progression/ItemUnit.h"

#include <string>
#include <string_view>
#include <vector>

// The rewards of one stage: money, team experience, up to four items and one extra reward.
struct CampaignStageRewardData {
    VESK_ENUM_NESTED(RewardType, int, (Gold, 1), (Cash, 2), (UserExp, 3), (Player, 4), (Item, 5))

    int stageID = 0;
    MoneyType costType = MoneyType::Gold;
    int costValue = 0;
    int teamExp = 0;
    std::vector<ItemUnit> lstRewardItems;
    RewardType rewardType = RewardType::Gold;
    // An item id for Item, a player id for Player; kept even when the id is 0.
    ItemUnit addRewardItem;

    // Invalid units are not rewards.
    void Add(const ItemUnit* item) {
        if (item && item->isValid()) lstRewardItems.push_back(*item);
    }
    void SetAddReward(const ItemUnit& item) { addRewardItem = item; }
};

// "CampaignStageReward" by stage id; a repeated stage id fails the load.
class CampaignStageRewardTBL : public KeyedTable<CampaignStageRewardTBL, int, CampaignStageRewardData> {
public:
    static constexpr std::string_view fileName = "CampaignStageReward";
    static constexpr std::string_view description = "CampaignStageRewardTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : CampaignStageID ({1}) is not exists!";

    const OrderedMap<int, CampaignStageRewardData>& dicData() const { return rows_; }

    static CampaignStageRewardData ReadRow(const TableRow& row);
    static int KeyOf(const CampaignStageRewardData& data) { return data.stageID; }

protected:
    CampaignStageRewardTBL() = default;
};
