#pragma once

#include "base/MoneyType.h"

#include <optional>
#include <utility>
#include <vector>

// What an accepted console command changes in the client's own copies: the account's money
// and experience, the item list, the card collection and the lobby's money display. The
// console is handed its targets when it is opened: the club's own managers in the client
// (`Club`), a recorder in tests.
class CheatTargets {
public:
    // The rewards of a campaign stage row.
    struct StageReward {
        std::vector<std::pair<int, int>> items;  // item id, count
        int costType = -1;  // a MoneyType number
        int costValue = 0;
        int teamExp = 0;
    };

    virtual ~CheatTargets() = default;

    // UserInfo.AddMoney, UserInfo.AddExp, MainTopUI.RefreshMoney.
    virtual void AddMoney(MoneyType type, int amount) = 0;
    virtual void AddExp(int exp) = 0;
    virtual void RefreshMoney() = 0;
    // ItemTBL.GetData has a row; ItemManager.AddCount and UseCount.
    virtual bool HasItem(int itemId) = 0;
    virtual void AddItemCount(int itemId, int count) = 0;
    virtual void UseItemCount(int itemId, int count) = 0;
    // CampaignStageRewardTBL.GetData; none without a row.
    virtual std::optional<StageReward> GetStageReward(int stageId) = 0;
    // CardManager.FindCard: adds count to a held card and clears its new mark; false when the
    // card is not held.
    virtual bool AddToHeldCard(int id, int count) = 0;
    // CardManager.BuildCard: a new card of that player id with the count, marked new, its
    // first skill at level 1.
    virtual void BuildCard(int id, int count) = 0;
    virtual void RemoveCard(int id) = 0;

    // The club's managers and design tables, as the client holds them.
    static CheatTargets& Club();
};
