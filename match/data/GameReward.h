#pragma once

#include "base/MoneyType.h"
#include "club/items/ItemUnits.h"
#include "tables/progression/ItemUnit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PlayerBase;

namespace Match {

// What a finished match pays out: points with event multipliers, items, experience per card,
// reward cards and money, ranking points, golden balls and the winning streak. A plain record
// filled from outside (the match data owns it); it computes only sums and validity flags. The
// experience entries share their cards with the collection.
class GameReward {
public:
    struct EXP {
        int uID = 0;
        int TID = 0;
        int cardKind = 0;
        int position = 0;
        int addExp = 0;
        int totalExp = 0;
        int index = 0;
        std::shared_ptr<PlayerBase> pBase;

        int prevExp() const { return totalExp - addExp; }
        static int CompareByIndex(const EXP& left, const EXP& right);
    };

    struct RewardPlayer {
        int cardUID = 0;
        int cardTID = 0;
        std::uint8_t cardRank = 0;
        std::uint8_t cardLv = 0;
        bool isCardLock = false;
        bool operator==(const RewardPlayer&) const = default;
    };

    struct RewardMoney {
        MoneyType type = MoneyType::Gold;
        std::int64_t value = 0;
        bool operator==(const RewardMoney&) const = default;
    };

    using ExpList = std::vector<std::shared_ptr<EXP>>;

    GameReward() { Clear(); }

    void Clear();
    void CopyTo(GameReward& obj) const;
    // Percentages.
    void SetEventRate(int goldRate, int expRate);
    // These three assign, whatever their names say.
    void AddRewardPoint(int match, int active, int addition);
    void AddRewardPointEx(int mission, int mvp);
    void AddActionPoint(int point) { actionPoint = point; }

    int totalPoint() const { return matchPoint + activePoint + missionPoint + mvpPoint; }
    int addTotalPoint() const { return rankPoint + streakWinBonusPoint; }

    void SetPickItem(int iID, int count) { pickItem = ItemUnit(iID, count); }
    void SetComboItem(int iID, int count) { comboItem = ItemUnit(iID, count); }
    void NewDecoItems(int count) { decoItems.emplace(count); }
    // Only a real item with a count; makes the list when missing.
    void AddDecoItem(int iID, int count);

    void NewPlayerExp(int count);
    void AddPlayerExp(const std::shared_ptr<PlayerBase>& player, int addExp, int totalExp, int index);

    void Set_RankPoint(int value) { rankPoint = value; }
    void Set_GoldenBalls(int value) { goldenBalls = value; }
    void SetStreakWinBonusPoint(int value) { streakWinBonusPoint = value; }
    void SetStreakWin(int value) { streakWin = value; }

    void SetRewardItemCount(int count) { rewardItem.emplace(count); }
    void SetBonusRewardItemCount(int count) { bonusRewardItem.emplace(count); }
    // Any pair; makes the list when missing.
    void AddRewardItem(int itemTID, int count) { AddItem(rewardItem, itemTID, count); }
    void AddBonusRewardItem(int itemTID, int count) { AddItem(bonusRewardItem, itemTID, count); }

    // The lock byte counts only as 0 or 1; anything else leaves the card unlocked.
    void AddRewardPlayer(int cardUID, int cardTID, std::uint8_t cardRank, std::uint8_t cardLv, std::uint8_t btCardLock);
    void AddBonusRewardPlayer(int cardUID, int cardTID, std::uint8_t cardRank, std::uint8_t cardLv,
                              std::uint8_t btCardLock);
    void SetRewardMoney(MoneyType type, std::int64_t value);
    void SetBonusRewardMoney(MoneyType type, std::int64_t value);

    bool isValidItem() const { return rewardItem && rewardItem->count() > 0; }
    bool isValidBonusItem() const { return bonusRewardItem && bonusRewardItem->count() > 0; }
    bool isValidPlayer() const { return lstRewardPlayer && !lstRewardPlayer->empty(); }
    bool isValidBonusPlayer() const { return lstBonusRewardPlayer && !lstBonusRewardPlayer->empty(); }
    bool isValidMoney() const { return lstRewardMoney && !lstRewardMoney->empty(); }
    bool isValidBonusMoney() const { return lstBonusRewardMoney && !lstBonusRewardMoney->empty(); }

    double eventGoldRate = 1.0;
    double eventExpRate = 1.0;
    int matchPoint = 0;
    int activePoint = 0;
    int additionPoint = 0;
    int missionPoint = 0;
    int mvpPoint = 0;
    ItemUnit pickItem;
    std::optional<ItemUnits> decoItems;
    ItemUnit comboItem;
    int actionPoint = 0;
    std::optional<ExpList> addExpList;
    int rankPoint = 0;
    int goldenBalls = 0;
    int streakWinBonusPoint = 0;
    int streakWin = 0;
    std::optional<ItemUnits> rewardItem;
    std::optional<ItemUnits> bonusRewardItem;
    std::optional<std::vector<RewardPlayer>> lstRewardPlayer;
    std::optional<std::vector<RewardPlayer>> lstBonusRewardPlayer;
    std::optional<std::vector<RewardMoney>> lstRewardMoney;
    std::optional<std::vector<RewardMoney>> lstBonusRewardMoney;

private:
    static void AddItem(std::optional<ItemUnits>& list, int itemTID, int count);
    static void AddPlayer(std::optional<std::vector<RewardPlayer>>& list, int cardUID, int cardTID,
                          std::uint8_t cardRank, std::uint8_t cardLv, std::uint8_t btCardLock);
    static void AddMoney(std::optional<std::vector<RewardMoney>>& list, MoneyType type, std::int64_t value);
};

}  // namespace Match
