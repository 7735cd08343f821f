/*
 * Turns design-table rows and counts into the money, items or experience an action takes or gives.
 * The functions read just their arguments, keep no state and change no balance, so they can be
 * called in any order and repeated with the same result. Products of two factors are formed in 64
 * bits.
 */
#include "club/goods/Prices.h"

#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/progression/PlayerEnchantTBL.h"
#include "tables/progression/PlayerLevelupExpList.h"
#include "tables/progression/StuffMakingTBL.h"
#include "tables/progression/StuffRemoveTBL.h"
#include "tables/progression/TendencyResetTBL.h"

#include <algorithm>

namespace Prices {

Money ShopPurchase(int buyMethod, int buyAmount, int count) {
    // The cast comes before the multiplication, so 300000 a piece times 10000 gives 3000000000,
    // which a 32-bit int cannot hold. A negative count costs 0.
    return {.type = buyMethod, .amount = static_cast<std::int64_t>(buyAmount) * std::max(count, 0)};
}

Money StuffRelease(const StuffRemoveData& row) {
    return {.type = static_cast<int>(row.moneyType), .amount = row.moneyValue};
}

Making StuffMaking(const StuffMakingData& row) {
    Making making{.money = {.type = static_cast<int>(row.moneyType), .amount = row.moneyValue}, .items = {}};
    for (const StuffMaterialData& material : row.lstMaterials) {
        // The placeholders of an unused line hold item 0 or a count of 0.
        if (material.tID <= 0 || material.count <= 0) continue;
        // Lines of item 5 x2, item 7 x1 and item 5 x3 become item 5 x5 and item 7 x1. Left apart,
        // the two lines of item 5 could each be covered by a stock of 3 although 5 are needed.
        const auto same = std::find_if(making.items.begin(), making.items.end(),
                                       [&](const ItemUnit& item) { return item.itemTID == material.tID; });
        if (same != making.items.end()) {
            same->AddCount(material.count);
        } else {
            making.items.emplace_back(material.tID, material.count);
        }
    }
    return making;
}

Money TendencyResetMoney(const PlayerTendencyResetData& row) {
    return {.type = static_cast<int>(row.costType), .amount = row.costValue};
}

ItemUnit TendencyResetItem(const PlayerTendencyResetData& row) { return row.itemUnit; }

// Expects the row of the step to be reached, not of the step the card has.
int EnchantCopies(const PlayerEnchantData& nextStep) { return std::max(nextStep.needCount, 0); }

ItemUnit ConversionJokers(const PlayerDefineKindData& kind) { return {kind.jokerItemID, std::max(kind.value, 0)}; }

ItemUnit JokerExchange(const PlayerDefineKindData& kind, int copies) { return {kind.jokerItemID, std::max(copies, 0)}; }

ItemUnit JokerForCard(const PlayerDefineKindData& kind) { return {kind.jokerItemID, 1}; }

int ExperienceGain(const PlayerLevelupExpList& levels, int maxLevel, int exp, int itemValue, int count) {
    const std::int64_t worth = static_cast<std::int64_t>(std::max(itemValue, 0)) * std::max(count, 0);
    const PlayerLevelupExpData* cap = levels.GetDataByLevel(maxLevel);
    // With the cap level starting at 1000, a card at 900 has room for 100, so three items worth 50
    // each give 100, not 150. A missing level row counts as a start of 0, which leaves no room for
    // a card with 0 or more experience.
    const std::int64_t room = std::max<std::int64_t>(0, static_cast<std::int64_t>(cap ? cap->prevExp : 0) - exp);
    return static_cast<int>(std::min(worth, room));
}

// Unlike ExperienceGain, nothing is clamped here, so a negative value or count carries through to
// the result.
std::int64_t ItemUseWorth(int effectValue, int count) { return static_cast<std::int64_t>(effectValue) * count; }

}  // namespace Prices
