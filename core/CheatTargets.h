#pragma once

#include "core/MoneyType.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// What an accepted console command changes in the client's own copies: the account's money
// and experience, the item list, the card collection and the lobby's money display. Each
// owner binds its link when its manager comes up; an unbound link changes nothing.
struct CheatTargets {
    // The rewards of a campaign stage row.
    struct StageReward {
        std::vector<std::pair<int, int>> items;  // item id, count
        int costType = -1;  // a MoneyType number
        int costValue = 0;
        int teamExp = 0;
    };

    // UserInfo.AddMoney (money type, amount), UserInfo.AddExp, MainTopUI.RefreshMoney.
    static inline std::function<void(MoneyType type, int amount)> addMoney;
    static inline std::function<void(int exp)> addExp;
    static inline std::function<void()> refreshMoney;
    // ItemTBL.GetData has a row; ItemManager.AddCount and UseCount.
    static inline std::function<bool(int itemId)> hasItem;
    static inline std::function<void(int itemId, int count)> addItemCount;
    static inline std::function<void(int itemId, int count)> useItemCount;
    // CampaignStageRewardTBL.GetData; none without a row.
    static inline std::function<std::optional<StageReward>(int stageId)> stageReward;
    // CardManager.FindCard: adds count to a held card and clears its new mark; false when the
    // card is not held.
    static inline std::function<bool(int id, int count)> addToHeldCard;
    // CardManager.BuildCard: a new card of that player id with the count, marked new, its
    // first skill at level 1.
    static inline std::function<void(int id, int count)> buildCard;
    // CardManager.RemoveCard.
    static inline std::function<void(int id)> removeCard;

    static void Unbind() {
        addMoney = nullptr;
        addExp = nullptr;
        refreshMoney = nullptr;
        hasItem = nullptr;
        addItemCount = nullptr;
        useItemCount = nullptr;
        stageReward = nullptr;
        addToHeldCard = nullptr;
        buildCard = nullptr;
        removeCard = nullptr;
    }
};
