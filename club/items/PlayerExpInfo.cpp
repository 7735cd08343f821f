/*
 * Previews what a number of experience items would do to a card, without changing the card or the
 * items. The methods build on each other: itemValue and useItem give the raw gain, prevMaxExp is
 * the total at which the card counts as full, and isMaxLevel and needItem measure against it.
 * Nothing is cached, so a new card, item or count shows in the next call.
 */
#include "club/items/PlayerExpInfo.h"

#include "base/values/Saturated.h"
#include "club/card/PlayerBase.h"
#include "club/goods/Prices.h"
#include "tables/progression/PlayerLevelupExpTBL.h"

#include <algorithm>
#include <cstdint>

// Sums of counts and values are taken in 64 bits and saturated back to int.
using Math::SaturatedInt;

std::vector<std::shared_ptr<ItemBase>> PlayerExpInfo::GetItemList() const {
    std::vector<std::shared_ptr<ItemBase>> list;
    for (const ItemData* row : ItemTBL::GetData(ItemEffectType::ExpItem)) {
        std::shared_ptr<ItemBase> held;
        for (const auto& base : itemMgr().itemList) {
            if (base->itemID() == row->TID) held = base;
        }
        list.push_back(held ? held : std::make_shared<ItemBase>(row->TID, 0, 0));
    }
    return list;
}

int PlayerExpInfo::cardKind() const { return playerBase ? static_cast<int>(playerBase->cardKind()) : 0; }

int PlayerExpInfo::exp() const { return playerBase ? playerBase->playerExp() : 0; }

int PlayerExpInfo::itemValue() const {
    const int value = selectItem && selectItem->itemData ? selectItem->itemData->itemEffectValue : 0;
    // Clamped so that a negative table value cannot preview a loss.
    return std::max(0, value);
}

const PlayerLevelupExpData* PlayerExpInfo::Row(int level) const {
    return PlayerLevelupExpTBL::GetDataByLevel(cardKind(), level);
}

const PlayerLevelupExpData* PlayerExpInfo::RowForExp(int total) const {
    return PlayerLevelupExpTBL::GetDataByExp(cardKind(), total);
}

int PlayerExpInfo::currLevel() const { return playerBase ? playerBase->playerLevel() : 1; }

int PlayerExpInfo::maxLevel() const { return playerBase ? playerBase->GetMaxLevel() : 0; }

int PlayerExpInfo::currExp() const { return PlayerLevelupExpTBL::GetExp(cardKind(), exp()); }

int PlayerExpInfo::maxExp() const {
    const PlayerLevelupExpData* row = Row(currLevel() + 1);
    return row ? row->needExp : 0;
}

int PlayerExpInfo::prevMaxExp() const {
    const PlayerLevelupExpData* row = Row(maxLevel());
    return row ? row->prevExp : 0;
}

// 30000 items worth 100000 each would make 3000000000; the result stays at 2147483647.
int PlayerExpInfo::addUseItemExp() const { return SaturatedInt(static_cast<std::int64_t>(useItem) * itemValue()); }

int PlayerExpInfo::addTotalExp() const {
    const PlayerLevelupExpList* levels = PlayerLevelupExpTBL::GetDataList(cardKind());
    return levels ? Prices::ExperienceGain(*levels, maxLevel(), exp(), itemValue(), useItem) : 0;
}

bool PlayerExpInfo::isMaxLevel() const {
    // Takes the raw gain: 900 held plus 150 gained reaches a limit of 1000, although only 100 were
    // missing.
    return static_cast<std::int64_t>(exp()) + addUseItemExp() >= prevMaxExp();
}

int PlayerExpInfo::nextLevel() const {
    // Asked first, so a total at or past the limit is answered without a curve lookup.
    if (isMaxLevel()) return maxLevel();
    const PlayerLevelupExpData* row = RowForExp(SaturatedInt(static_cast<std::int64_t>(exp()) + addTotalExp()));
    return row ? row->level : 0;
}

int PlayerExpInfo::addNextExp() const {
    const int within = PlayerLevelupExpTBL::GetExp(cardKind(), SaturatedInt(static_cast<std::int64_t>(exp()) + addTotalExp()));
    return std::min(within, prevMaxExp());
}

int PlayerExpInfo::nextMaxExp() const {
    const PlayerLevelupExpData* row = Row(nextLevel() + 1);
    return row ? row->needExp : 0;
}

int PlayerExpInfo::diffLevel() const {
    const int reached = isMaxLevel() ? maxLevel() : nextLevel();
    return std::max(0, reached - currLevel());
}

int PlayerExpInfo::needItem() const {
    const int value = itemValue();
    // Also keeps the division below from a zero divisor.
    if (value <= 0) return 0;
    const std::int64_t room = static_cast<std::int64_t>(prevMaxExp()) - exp();
    if (room <= 0) return 0;
    // Rounds up so that a partly needed item counts: room 250 at value 100 gives 2 + 1 = 3, room
    // 200 gives 2.
    return SaturatedInt(room / value + (room % value > 0 ? 1 : 0));
}

int PlayerExpInfo::GetNextExp() const {
    const PlayerLevelupExpData* row = playerBase ? playerBase->expData() : nullptr;
    // Negative while the gain falls short: 120 held, 50 gained and a nextExp of 200 give -30.
    return SaturatedInt(static_cast<std::int64_t>(exp()) + addUseItemExp() - (row ? row->nextExp : 0));
}
