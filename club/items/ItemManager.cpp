/*
 * Keeps the owned items in a flat list searched by id and applies count changes to it. SetCount,
 * AddCount and UseCount share one path: find the entry, change its count, drop it if that left it
 * invalid. ApplyItemUse runs a whole item-use answer through these methods and UserInfo. A removed
 * entry lives on while a page still holds its pointer.
 */
#include "club/items/ItemManager.h"

#include "base/Format.h"
#include "club/account/UserInfo.h"
#include "engine/log/Debug.h"

#include <algorithm>

std::shared_ptr<ItemBase> ItemManager::Find(int itemID) const {
    for (const auto& base : itemList) {
        if (base->itemID() == itemID) return base;
    }
    return nullptr;
}

std::shared_ptr<ItemBase> ItemManager::GetItemBase(int itemID) const {
    std::shared_ptr<ItemBase> base = Find(itemID);
    if (!base) Engine::Debug::LogError(Text::Format("[InvenManager] is Not Find Item : ({0})", itemID));
    return base;
}

std::shared_ptr<ItemBase> ItemManager::AddItemBase(std::shared_ptr<ItemBase> base) {
    if (!base) return nullptr;
    // Keeps one entry per id. When the id is already held, the base returned is not the one in the
    // list.
    if (!Find(base->itemID())) itemList.push_back(base);
    return base;
}

std::shared_ptr<ItemBase> ItemManager::AddItemBase(int itemID, int count, int expireSec) {
    return AddItemBase(std::make_shared<ItemBase>(itemID, count, expireSec));
}

bool ItemManager::OnRemove(const std::shared_ptr<ItemBase>& base, bool force) {
    // Without force a valid entry stays and the answer is false; a null from Find ends here too.
    if (!base || !(force || !base->isValid())) return false;
    const auto it = std::find(itemList.begin(), itemList.end(), base);
    if (it == itemList.end()) return false;
    itemList.erase(it);
    return true;
}

bool ItemManager::OnRemove(int itemID, bool force) { return OnRemove(Find(itemID), force); }

void ItemManager::RemoveIfInvalid(const std::shared_ptr<ItemBase>& base) {
    if (base && !base->isValid()) OnRemove(base, false);
}

void ItemManager::SetCount(int itemID, int count) {
    std::shared_ptr<ItemBase> base = GetItemBase(itemID);
    if (base) {
        base->SetCount(count);
    } else {
        // An id unknown to the table gives an entry without a row, which RemoveIfInvalid drops
        // again below.
        base = AddItemBase(itemID, count, 0);
    }
    RemoveIfInvalid(base);
}

void ItemManager::AddCount(int itemID, int count) {
    std::shared_ptr<ItemBase> base = GetItemBase(itemID);
    if (base) {
        base->AddCount(count);
    } else {
        base = AddItemBase(itemID, count, 0);
    }
    RemoveIfInvalid(base);
}

void ItemManager::UseCount(int itemID, int count) {
    std::shared_ptr<ItemBase> base = GetItemBase(itemID);
    if (!base) return;
    base->UseCount(count);
    RemoveIfInvalid(base);
}

std::vector<std::shared_ptr<ItemBase>> ItemManager::GetItemBaseList(ItemCategory category) const {
    std::vector<std::shared_ptr<ItemBase>> list;
    for (const auto& base : itemList) {
        // isValid comes first because it proves the row that the category is read from.
        if (base->isValid() && base->itemData->itemCategory == category) list.push_back(base);
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->itemID() < b->itemID(); });
    return list;
}

std::vector<std::shared_ptr<ItemBase>> ItemManager::GetItemBaseList(ItemEffectType effectType) const {
    std::vector<std::shared_ptr<ItemBase>> list;
    for (const auto& base : itemList) {
        if (base->itemData && base->itemData->itemEffectType == effectType) list.push_back(base);
    }
    return list;
}

UseItemResultInfo ItemManager::ApplyItemUse(const UseItemAnswer& answer,
                                            const std::function<void(const UseItemResult&)>& onPlayer) {
    UseItemResultInfo info;
    for (UseItemResult result : answer.results) {
        result.useItemCount = answer.useCount;
        if (result.getItemType == UseItemResult::Type::Item) {
            AddCount(result.getItemID, result.getItemCount);
        } else if (result.getItemType == UseItemResult::Type::Player && onPlayer) {
            onPlayer(result);
        }
        info.Add(result);
    }
    UserInfo::SetMoney(MoneyType::Gold, answer.gold);
    UserInfo::SetMoney(MoneyType::Cash, answer.cash);
    // The old experience must be read before SetExp replaces it, or the record would show no
    // change.
    info.levelupInfo.SetPrevExp(UserInfo::accountExp());
    info.levelupInfo.SetCurrExp(answer.accountExp);
    UserInfo::SetExp(answer.accountExp);
    // Spent last: with 1 held, 1 gained of the same id and 1 used, the count goes 1, 2, 1 and the
    // entry stays. Spending first would remove it at 0.
    UseCount(answer.itemTID, answer.useCount);
    return info;
}
