#pragma once

#include "base/MoneyType.h"
#include "tables/progression/ItemUnit.h"

#include <cstdint>
#include <vector>

class PlayerLevelupExpList;
struct PlayerDefineKindData;
struct PlayerEnchantData;
struct PlayerTendencyResetData;
struct StuffMakingData;
struct StuffRemoveData;

// What a priced action of the club takes and gives, worked out from its design-table row. The
// screen that quotes an action and the local server that charges it call the same function on
// the same row, so the figure a box shows is the figure the server takes.
namespace Prices {

// An amount of one money, by its MoneyType number (a product's buy method for a shop price). A
// price of 0 or less is free; the club holds only gold and cash, so a price above 0 in another
// type cannot be paid.
struct Money {
    int type = static_cast<int>(MoneyType::Gold);
    std::int64_t amount = 0;

    bool IsWallet() const { return type == static_cast<int>(MoneyType::Gold) || type == static_cast<int>(MoneyType::Cash); }
    bool operator==(const Money&) const = default;
};

// `count` of a listed product: its buy amount a piece, in the money it is bought with.
Money ShopPurchase(int buyMethod, int buyAmount, int count);

// Taking a piece of the row's grade and kind apart.
Money StuffRelease(const StuffRemoveData& row);

// Making the recipe: its money and the items it uses up, one entry an item id with the counts of
// every line naming it summed (a recipe may name one item on two lines), in first-named order.
struct Making {
    Money money;
    std::vector<ItemUnit> items;
};
Making StuffMaking(const StuffMakingData& row);

// Resetting a card's tendency tree with money, or with the row's item instead.
Money TendencyResetMoney(const PlayerTendencyResetData& row);
ItemUnit TendencyResetItem(const PlayerTendencyResetData& row);

// The copies a card spends to reach the step of the row.
int EnchantCopies(const PlayerEnchantData& nextStep);

// Converting a card of the kind: the joker items it gives.
ItemUnit ConversionJokers(const PlayerDefineKindData& kind);
// Exchanging jokers for `copies` copies of a card of the kind: one joker of the kind a copy.
ItemUnit JokerExchange(const PlayerDefineKindData& kind, int copies);
// A chosen player's card of the kind for one joker of the kind.
ItemUnit JokerForCard(const PlayerDefineKindData& kind);

// The experience `count` items worth `itemValue` each give a card of `exp` whose enchant step
// caps its level at `maxLevel`: the whole worth, up to the experience at which that level starts,
// and nothing for a card already there.
int ExperienceGain(const PlayerLevelupExpList& levels, int maxLevel, int exp, int itemValue, int count);

// The money or account experience `count` items worth `effectValue` each give when used.
std::int64_t ItemUseWorth(int effectValue, int count);

}  // namespace Prices
