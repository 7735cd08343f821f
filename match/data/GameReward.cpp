/*
 * Fills, empties and copies the payout record of one match. The plain fields are overwritten by
 * their setters, while the item, card, money and experience lists are optional and come into being
 * on the first append. A missing list and an empty one therefore both mean nothing to pay, which
 * is how the isValid checks read them. The regular and bonus variants share the same static
 * helpers and differ only in the list they hand over.
 */
#include "match/data/GameReward.h"

#include "club/card/PlayerBase.h"

namespace Match {

// Three-way result of -1, 0 or 1, so a standard sort needs it wrapped as "< 0". Comparing instead
// of subtracting avoids overflow for indexes far apart.
int GameReward::EXP::CompareByIndex(const EXP& left, const EXP& right) {
    if (left.index < right.index) return -1;
    return left.index > right.index ? 1 : 0;
}

void GameReward::Clear() {
    matchPoint = activePoint = additionPoint = missionPoint = mvpPoint = 0;
    eventGoldRate = eventExpRate = 1.0;
    pickItem = ItemUnit();
    comboItem = ItemUnit();
    // These two go back to missing, whereas the reward lists below stay engaged and are only
    // emptied.
    decoItems.reset();
    addExpList.reset();
    actionPoint = rankPoint = goldenBalls = streakWin = 0;
    // Left standing by the old clear, the streak bonus leaked into the next match's total.
    streakWinBonusPoint = 0;
    if (lstRewardMoney) lstRewardMoney->clear();
    if (lstBonusRewardMoney) lstBonusRewardMoney->clear();
    if (rewardItem) rewardItem->Clear();
    if (bonusRewardItem) bonusRewardItem->Clear();
    if (lstRewardPlayer) lstRewardPlayer->clear();
    if (lstBonusRewardPlayer) lstBonusRewardPlayer->clear();
}

// A partial copy: fields not assigned here keep what obj already held. The experience list copies
// shared pointers, so both records then refer to the same EXP objects and a change to one entry
// shows in both.
void GameReward::CopyTo(GameReward& obj) const {
    obj.eventGoldRate = eventGoldRate;
    obj.eventExpRate = eventExpRate;
    obj.matchPoint = matchPoint;
    obj.activePoint = activePoint;
    obj.additionPoint = additionPoint;
    obj.missionPoint = missionPoint;
    obj.mvpPoint = mvpPoint;
    obj.pickItem = pickItem;
    obj.decoItems = decoItems;
    obj.comboItem = comboItem;
    obj.actionPoint = actionPoint;
    obj.addExpList = addExpList;
}

void GameReward::SetEventRate(int goldRate, int expRate) {
    // A percentage becomes a factor: 150 gives 1.5, and 100 gives 1.0, the neutral value that
    // Clear sets.
    eventGoldRate = goldRate * 0.01;
    eventExpRate = expRate * 0.01;
}

void GameReward::AddRewardPoint(int match, int active, int addition) {
    matchPoint = match;
    activePoint = active;
    additionPoint = addition;
}

void GameReward::AddRewardPointEx(int mission, int mvp) {
    missionPoint = mission;
    mvpPoint = mvp;
}

void GameReward::AddDecoItem(int iID, int count) {
    if (iID <= 0 || count <= 0) return;
    if (!decoItems) decoItems.emplace();
    decoItems->Add(std::make_shared<ItemUnit>(iID, count));
}

void GameReward::NewPlayerExp(int count) {
    // Replaces a list that already exists, so entries added earlier are dropped.
    addExpList.emplace();
    // A negative count cast to size_t would be huge and make reserve throw, hence the floor of 0.
    addExpList->reserve(static_cast<std::size_t>(count > 0 ? count : 0));
}

void GameReward::AddPlayerExp(const std::shared_ptr<PlayerBase>& player, int addExp, int totalExp, int index) {
    if (!addExpList) addExpList.emplace();
    auto exp = std::make_shared<EXP>();
    // Without a card the entry is still appended, with its id, kind and position left at 0.
    if (player) {
        exp->uID = player->uniqueID();
        exp->TID = player->playerTID();
        exp->cardKind = static_cast<int>(player->cardKind());
        exp->position = static_cast<int>(player->mainPosition());
    }
    exp->addExp = addExp;
    // The total already includes the gain: addExp 30 with totalExp 130 makes prevExp return 100.
    exp->totalExp = totalExp;
    exp->index = index;
    exp->pBase = player;
    addExpList->push_back(std::move(exp));
}

void GameReward::AddRewardPlayer(int cardUID, int cardTID, std::uint8_t cardRank, std::uint8_t cardLv,
                                 std::uint8_t btCardLock) {
    AddPlayer(lstRewardPlayer, cardUID, cardTID, cardRank, cardLv, btCardLock);
}

void GameReward::AddBonusRewardPlayer(int cardUID, int cardTID, std::uint8_t cardRank, std::uint8_t cardLv,
                                      std::uint8_t btCardLock) {
    AddPlayer(lstBonusRewardPlayer, cardUID, cardTID, cardRank, cardLv, btCardLock);
}

// Appends rather than replaces, so two calls with the same type leave two entries.
void GameReward::SetRewardMoney(MoneyType type, std::int64_t value) { AddMoney(lstRewardMoney, type, value); }

void GameReward::SetBonusRewardMoney(MoneyType type, std::int64_t value) {
    AddMoney(lstBonusRewardMoney, type, value);
}

void GameReward::AddItem(std::optional<ItemUnits>& list, int itemTID, int count) {
    if (!list) list.emplace();
    list->Add(std::make_shared<ItemUnit>(itemTID, count));
}

void GameReward::AddPlayer(std::optional<std::vector<RewardPlayer>>& list, int cardUID, int cardTID,
                           std::uint8_t cardRank, std::uint8_t cardLv, std::uint8_t btCardLock) {
    if (!list) list.emplace();
    RewardPlayer player{cardUID, cardTID, cardRank, cardLv, false};
    if (btCardLock <= 1) player.isCardLock = btCardLock == 1;
    list->push_back(player);
}

void GameReward::AddMoney(std::optional<std::vector<RewardMoney>>& list, MoneyType type, std::int64_t value) {
    if (!list) list.emplace();
    list->push_back({type, value});
}

}  // namespace Match
