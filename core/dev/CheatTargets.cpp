/*
 * Carries out the console's changes on the client's own managers and tables. ClubCheatTargets
 * holds no state: its methods forward to UserInfo, ItemManager, CardManager or the top bar, and
 * Club hands out its single instance. Adding money does not redraw the display, so the caller
 * follows it with RefreshMoney.
 */
#include "core/dev/CheatTargets.h"

#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemManager.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/CampaignStageRewardTBL.h"
#include "ui/lobby/MainTopUI.h"

namespace {

// The client's copies, and the lobby's top bar that shows the money.
class ClubCheatTargets final : public CheatTargets {
public:
    void AddMoney(MoneyType type, int amount) override { UserInfo::AddMoney(type, amount); }
    void AddExp(int exp) override { UserInfo::AddExp(exp); }
    void RefreshMoney() override { MainTopUI::RefreshMoney(); }
    bool HasItem(int itemId) override { return ItemTBL::GetData(itemId) != nullptr; }
    void AddItemCount(int itemId, int count) override { ItemManager::Inst().AddCount(itemId, count); }
    void UseItemCount(int itemId, int count) override { ItemManager::Inst().UseCount(itemId, count); }

    // Turns the table row into plain numbers, so the console needs no table types. A stage without
    // a row gives none, which differs from a row whose reward list is empty.
    std::optional<StageReward> GetStageReward(int stageId) override {
        const CampaignStageRewardData* row = CampaignStageRewardTBL::GetData(stageId);
        if (!row) return std::nullopt;
        StageReward reward;
        for (const ItemUnit& item : row->lstRewardItems) reward.items.emplace_back(item.itemTID, item.itemCount);
        reward.costType = static_cast<int>(row->costType);
        reward.costValue = row->costValue;
        reward.teamExp = row->teamExp;
        return reward;
    }

    // Adds to the existing count: a card with 2 copies and a count of 3 ends at 5. BuildCard sets
    // the count instead, which is why the console tries this method first.
    bool AddToHeldCard(int id, int count) override {
        const std::shared_ptr<PlayerBase> card = CardManager::Inst().FindCard(id);
        if (!card) return false;
        card->playerCount += count;
        card->SetNewCard(false);
        return true;
    }

    void BuildCard(int id, int count) override {
        const std::shared_ptr<PlayerBase> card = CardManager::Inst().BuildCard(id);
        if (!card) return;  // the collection logged the unknown player id
        card->playerCount = count;
        card->btNew = 1;
        card->SetNewCard(true);
        // A card may have no skill object; it then keeps its count and new mark without a skill.
        if (PlayerBase::SkillBase* skills = card->playerSkill()) skills->AddSkill(0, 1);
    }

    void RemoveCard(int id) override { CardManager::Inst().RemoveCard(id); }
};

}  // namespace

CheatTargets& CheatTargets::Club() {
    // Made on the first call and kept until the program ends, so the console can hold a pointer to
    // it.
    static ClubCheatTargets targets;
    return targets;
}
