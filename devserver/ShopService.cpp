/*
 * Serves three requests: listing a shop group, buying a product and using an item. Each handler
 * reads its request, finds the account and takes products or item effects from the shared tables,
 * while balances and items change through ClubStore. Purchase and Use run their checks first, then
 * charge, and only then grant, so a refused request has granted nothing. Their answers are built
 * last and so carry the balances after the change.
 */
#include "devserver/GameService.h"

#include "club/goods/Prices.h"
#include "devserver/ClubStore.h"
#include "devserver/Store.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/body/ShopBodies.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;
namespace Body = Net::Body;

// The product type for which Purchase holds an account to buyMaxCount.
constexpr int LimitedProduct = 2;
// Products with these two item ids are credited as money and not added to the account's items.
constexpr int GoldItem = 1;
constexpr int CashItem = 2;
// Limits both the products of one list answer and the reward lines of one item use. A list is cut
// off there, while a use that would go past it is refused as a whole.
constexpr int MaxRewards = 255;
// A product without an end of sale is shown as on sale for a year from every list.
constexpr std::int32_t OpenSaleSeconds = 365 * 86400;

// Item effects the use request serves.
constexpr int BoxEffect = 1;
constexpr int CardDraftEffect = 2;
constexpr int GoldEffect = 9;
constexpr int CashEffect = 10;
constexpr int AccountExpEffect = 103;


// No row means the account has not bought the product yet, so the count is 0.
std::int32_t Bought(const Store& store, std::int64_t userKey, int uid) {
    Statement query = store.Prepare("SELECT count FROM shop_purchases WHERE user_key = ?1 AND prd_uid = ?2");
    query.Bind(1, userKey).Bind(2, uid);
    return query.Step() ? static_cast<std::int32_t>(query.Int(0)) : 0;
}

// A product of limited sale is on sale for its saleSeconds from the account's creation, so
// every account has a window of its own.
std::int32_t SaleSeconds(const Store& store, std::int64_t userKey, const ServerTables::Product& product) {
    if (product.saleSeconds <= 0) return OpenSaleSeconds;
    Statement query = store.Prepare("SELECT created_at FROM accounts WHERE user_key = ?1");
    query.Bind(1, userKey);
    // Without an account row the window starts now, so the full sale time is left.
    const std::int64_t created = query.Step() ? query.Int(0) : ClubStore::Now();
    return ClubStore::Remaining(created + product.saleSeconds);
}

// Without an account the answer is still sent, only with no products in it. Products keep the
// catalogue's order.
void List(HandlerCall& call, const ServerTables& tables) {
    const std::uint8_t group = call.Read<Body::R_SHOPPRODUCT_LIST>().productGroup;
    const std::int64_t userKey = ClubUserOrNone(call);
    std::vector<const ServerTables::Product*> shown;
    for (const ServerTables::Product& product : tables.products())
        if (userKey && product.group == group && shown.size() < MaxRewards) shown.push_back(&product);
    // No result byte: the list is the answer.
    Body::A_SHOPPRODUCT_LIST answer;
    for (const ServerTables::Product* p : shown) {
        answer.products.push_back({.prdUID = p->uid,
                                   .prdType = static_cast<std::uint8_t>(p->type),
                                   .prdSeq = p->seq,
                                   .itemID = p->itemID,
                                   .itemCount = p->itemCount,
                                   .buyMethod = static_cast<std::uint8_t>(p->buyMethod),
                                   .buyAmount = p->buyAmount,
                                   .saleAmount = p->saleAmount,
                                   .buyMaxCount = p->buyMaxCount,
                                   .buyNowCount = Bought(call.store, userKey, p->uid),
                                   .remainSeconds = SaleSeconds(call.store, userKey, *p)});
    }
    call.Send(answer);
}

void Purchase(HandlerCall& call, const ServerTables& tables) {
    const auto [uid, count] = call.Read<Body::R_SHOPPRODUCT_PURCHASE>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const ServerTables::Product* product = tables.FindProduct(uid);
    // The bounds on count also keep the sums below small, and a negative count could otherwise
    // lower the purchase counter.
    if (!product || count < 1 || count > 100) return call.Fail(Invalid());
    const std::int32_t bought = Bought(call.store, userKey, uid);
    if (SaleSeconds(call.store, userKey, *product) <= 0) return call.Fail(Invalid());
    // With a maximum of 5 and 3 already bought, 2 more pass and 3 are refused.
    if (product->type == LimitedProduct && bought + count > product->buyMaxCount) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    // The price the shop shows is the one paid: the sale amount is only listed.
    if (!club.Pay(Prices::ShopPurchase(product->buyMethod, product->buyAmount, count))) return call.Fail(NoMoney());
    // The first purchase inserts the row and later ones add to it. This is the counter that Bought
    // reads for the limit and for the list.
    call.store.Prepare("INSERT INTO shop_purchases (user_key, prd_uid, count) VALUES (?1, ?2, ?3)"
                       " ON CONFLICT (user_key, prd_uid) DO UPDATE SET count = count + ?3")
        .Bind(1, userKey)
        .Bind(2, uid)
        .Bind(3, count)
        .Run();
    // The counter above goes up by units bought, the account by items: 3 units of a product
    // holding 10 add 3 to the counter and give 30.
    const std::int32_t total = product->itemCount * count;
    // Money goods go straight to the account; the answer then names no item.
    const bool money = product->itemID == GoldItem || product->itemID == CashItem;
    if (money) {
        // AddMoney is given 0 for gold and 1 for cash, which are not the item ids 1 and 2.
        club.AddMoney(product->itemID == GoldItem ? 0 : 1, total);
    } else {
        club.AddItem(product->itemID, total);
    }
    call.Send(Body::A_SHOPPRODUCT_PURCHASE{.prdUID = uid,
                                           .purchaseItemID = product->itemID,
                                           .purchaseItemCount = total,
                                           .added = count,
                                           .item = {.itemTID = money ? 0 : product->itemID, .count = money ? 0 : total},
                                           .money = club.Totals()});
}

// What the item-use summary quotes, within the range an answer's count carries.
int Worth(int effectValue, int count) {
    // Clamped in 64 bits before the cast, so a worth of 5000000000 becomes 2147483647 and a
    // negative one 0.
    return static_cast<int>(std::clamp<std::int64_t>(Prices::ItemUseWorth(effectValue, count), 0, INT32_MAX));
}

// What using `count` of the item gives: money, experience, or a box's contents.
std::optional<std::vector<ServerTables::Content>> Rewards(const ServerTables& tables, int itemID, int count) {
    // Only works out the rewards and changes nothing, so Use can refuse the request before the
    // item is taken.
    const ServerTables::ItemEffect* effect = tables.FindItem(itemID);
    if (!effect) return std::nullopt;
    switch (effect->type) {
        // The first number is the content kind that ClubStore::Give receives: 1 gold, 2 cash, 3
        // experience. The id names the item used, so the answer can show where the reward came
        // from.
        case GoldEffect: return std::vector<ServerTables::Content>{{1, itemID, Worth(effect->value, count)}};
        case CashEffect: return std::vector<ServerTables::Content>{{2, itemID, Worth(effect->value, count)}};
        case AccountExpEffect: return std::vector<ServerTables::Content>{{3, itemID, Worth(effect->value, count)}};
        case BoxEffect:
        case CardDraftEffect: {
            const auto* box = tables.FindBox(itemID);
            if (!box) return std::nullopt;
            std::vector<ServerTables::Content> all;
            // The box's lines are repeated for each one opened and not merged. A box of 3 lines
            // can be opened 85 times at once, making 255 lines; 86 would make 258 and is refused.
            for (int i = 0; i < count; ++i) all.insert(all.end(), box->begin(), box->end());
            if (all.size() > MaxRewards) return std::nullopt;
            return all;
        }
        default: return std::nullopt;
    }
}

void Use(HandlerCall& call, const ServerTables& tables) {
    const auto [itemID, count] = call.Read<Body::R_ITEM_USE>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    // The count is checked before Rewards is called, which keeps its box loop to at most 100
    // rounds.
    const auto rewards = count >= 1 && count <= 100 ? Rewards(tables, itemID, count) : std::nullopt;
    if (!rewards) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    // Taking the items is the last step that can refuse, so it has to come before the first reward
    // is given.
    if (!club.UseItem(itemID, count)) return call.Fail(NoMoney());
    for (const ServerTables::Content& reward : *rewards) club.Give(reward);
    // Built after the rewards are given, so the experience and balances already include them.
    Body::A_ITEM_USE answer{.itemTID = itemID, .used = count, .rewards = {}, .exp = club.exp(), .money = club.Totals()};
    for (const ServerTables::Content& reward : *rewards)
        answer.rewards.push_back({.kind = static_cast<std::uint8_t>(reward.kind), .contentID = reward.id, .count = reward.count});
    call.Send(answer);
}

}  // namespace

// The handlers hold a reference to the tables and not a copy, so the tables must outlive the
// registry's use of them.
void GameService::RegisterShop(HandlerRegistry& registry, const GameServiceParts& parts) {
    const ServerTables& tables = parts.tables;
    registry.Add(Number(PROTOCOL_TYPE::R_SHOPPRODUCT_LIST), [&tables](HandlerCall& call) { List(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_SHOPPRODUCT_PURCHASE), [&tables](HandlerCall& call) { Purchase(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_ITEM_USE), [&tables](HandlerCall& call) { Use(call, tables); });
}

}  // namespace DevServer
