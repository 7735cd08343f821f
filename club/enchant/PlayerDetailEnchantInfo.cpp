/*
 * Derives a card's level, experience, enchant and joker figures on each call from playerBase and
 * the design tables, caching nothing. The getters build on one another: the card's kind and
 * enchant step select the rows, the rows give the figures, and GetJokerExchangeCount combines
 * copies needed, copies held and jokers owned. A missing card or row travels along as null and
 * ends as 0 or false in the figures, except the level, which falls back to 1.
 */
#include "club/enchant/PlayerDetailEnchantInfo.h"

#include "club/card/PlayerBase.h"
#include "club/goods/Prices.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "tables/content/ItemTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpData.h"
#include "tables/progression/PlayerLevelupExpList.h"
#include "tables/progression/PlayerLevelupExpTBL.h"

#include <algorithm>

namespace PlayerDetail {

const PlayerData* EnchantInfo::playerData() const { return playerBase ? playerBase->playerData() : nullptr; }
int EnchantInfo::cardKind() const { return playerBase ? static_cast<int>(playerBase->cardKind()) : 0; }
int EnchantInfo::playerCount() const { return playerBase ? playerBase->playerCount : 0; }
int EnchantInfo::playerEnchant() const { return playerBase ? playerBase->playerEnchant() : 0; }
int EnchantInfo::playerExp() const { return playerBase ? playerBase->playerExp() : 0; }
const PlayerLevelupExpData* EnchantInfo::currExpData() const { return playerBase ? playerBase->expData() : nullptr; }

int EnchantInfo::playerLv() const {
    const PlayerLevelupExpData* row = currExpData();
    return row ? row->level : 1;
}

int EnchantInfo::playerMaxLv() const {
    if (!playerBase) return 0;
    const PlayerEnchantData* row = PlayerEnchantTBL::GetData(cardKind(), playerEnchant());
    return row ? row->maxLevel : 0;
}

const PlayerLevelupExpData* EnchantInfo::nextExpData() const {
    // Asks for one level above the present one without testing for the last level. A card without
    // an experience row counts as level 1, so this asks for level 2.
    return PlayerLevelupExpTBL::GetDataByLevel(cardKind(), playerLv() + 1);
}

int EnchantInfo::currentExp() const {
    const PlayerLevelupExpData* row = currExpData();
    if (!row) return 0;
    // The card's experience is a running total and prevExp is the total at which the level starts.
    // With prevExp 300, nextExp 500 and a total of 420, this gives 120 and nextExp() gives 200.
    return row->isMax ? row->prevExp : playerExp() - row->prevExp;
}

int EnchantInfo::nextExp() const {
    const PlayerLevelupExpData* row = currExpData();
    if (!row) return 0;
    return row->isMax ? row->prevExp : row->nextExp - row->prevExp;
}

bool EnchantInfo::isMaxEnchant() const {
    return playerBase && PlayerEnchantTBL::IsMaxEnchant(cardKind(), playerEnchant());
}

const PlayerEnchantData* EnchantInfo::enchantData() const {
    if (!playerBase) return nullptr;
    // A card at step 3 reads the row of step 4. At the highest step it stays on its own row, so
    // enchantNeedCount() then still gives that row's count, not 0.
    const int step = isMaxEnchant() ? playerEnchant() : playerEnchant() + 1;
    return PlayerEnchantTBL::GetData(cardKind(), step);
}

int EnchantInfo::enchantNeedCount() const {
    const PlayerEnchantData* row = enchantData();
    return row ? Prices::EnchantCopies(*row) : 0;
}

const PlayerLevelupExpList* EnchantInfo::expList() const {
    return playerBase ? PlayerLevelupExpTBL::GetDataList(cardKind()) : nullptr;
}

bool EnchantInfo::isMaxLv() const {
    const PlayerLevelupExpList* list = expList();
    return list && playerLv() >= list->maxLv;
}

const PlayerDefineKindData* EnchantInfo::kindData() const {
    return playerBase ? PlayerDefineKindTBL::GetData(cardKind()) : nullptr;
}

int EnchantInfo::jokerItemID() const {
    const PlayerDefineKindData* kind = kindData();
    return kind ? kind->jokerItemID : 0;
}

std::shared_ptr<ItemBase> EnchantInfo::itemBase() const {
    if (!kindData()) return nullptr;
    const int item = jokerItemID();
    for (const auto& held : ItemManager::Inst().itemList) {
        if (held && held->itemID() == item) return held;
    }
    // A new object on each call, so two calls give different pointers and a change made to one is
    // not seen by the next.
    return std::make_shared<ItemBase>(item, 0, 0);
}

int EnchantInfo::jokerCount() const {
    std::shared_ptr<ItemBase> base = itemBase();
    return base ? std::max(0, base->itemCount) : 0;
}

const ItemData* EnchantInfo::itemData() const {
    std::shared_ptr<ItemBase> base = itemBase();
    return base ? base->itemData : nullptr;
}

int EnchantInfo::jokerConvertValue() const {
    const PlayerDefineKindData* kind = kindData();
    return kind ? kind->value : 0;
}

int EnchantInfo::GetJokerExchangeCount() const {
    // Needing 10 copies, holding 4 and owning 9 jokers gives min(9, 6) = 6. Holding 12 makes the
    // difference -2, which the outer max turns into 0.
    return std::max(0, std::min(jokerCount(), enchantNeedCount() - playerCount()));
}

}  // namespace PlayerDetail
