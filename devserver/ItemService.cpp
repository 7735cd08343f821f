#include "devserver/GameService.h"

#include "devserver/ClubStore.h"
#include "devserver/Store.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/body/ItemBodies.h"

#include <optional>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;
namespace Body = Net::Body;

constexpr int ExpEffect = 3;
constexpr int JokerEffect = 5;

bool IsEffect(const ServerTables& tables, int itemID, int effect) {
    const ServerTables::ItemEffect* item = tables.FindItem(itemID);
    return item && item->type == effect;
}

// A request to spend items of one effect on a card the club holds: card, item, count.
struct CardItemUse {
    std::int64_t userKey = 0;
    std::int32_t cardID = 0;
    std::int32_t itemID = 0;
    std::int32_t count = 0;
};

// Spends the items of the request; none once the refusal is answered.
std::optional<CardItemUse> SpendOnCard(HandlerCall& call, const ServerTables& tables, int effect, CardItemUse use) {
    use.userKey = ClubUser(call);
    if (!use.userKey) return std::nullopt;
    ClubStore club(call.store, use.userKey);
    if (!club.CardCount(use.cardID) || !IsEffect(tables, use.itemID, effect) || use.count < 1) {
        call.Fail(Invalid());
        return std::nullopt;
    }
    if (!club.UseItem(use.itemID, use.count)) {
        call.Fail(NoMoney());
        return std::nullopt;
    }
    return use;
}

void PlayerExp(HandlerCall& call, const ServerTables& tables) {
    const auto request = call.Read<Body::R_ITEM_PLAYER_EXP_USE>();
    const std::optional<CardItemUse> use =
        SpendOnCard(call, tables, ExpEffect, {.userKey = 0, .cardID = request.cardID, .itemID = request.itemTID, .count = request.count});
    if (!use) return;
    ClubStore club(call.store, use->userKey);
    const std::int64_t gain = static_cast<std::int64_t>(tables.FindItem(use->itemID)->value) * use->count;
    call.store.Prepare("UPDATE club_cards SET exp = MIN(2147483647, exp + ?1) WHERE user_key = ?2 AND player_id = ?3")
        .Bind(1, gain)
        .Bind(2, use->userKey)
        .Bind(3, use->cardID)
        .Run();
    Statement exp = call.store.Prepare("SELECT exp FROM club_cards WHERE user_key = ?1 AND player_id = ?2");
    exp.Bind(1, use->userKey).Bind(2, use->cardID);
    exp.Step();
    call.Send(Body::A_ITEM_PLAYER_EXP_USE{.cardID = use->cardID,
                                          .exp = static_cast<std::int32_t>(exp.Int(0)),
                                          .itemTID = use->itemID,
                                          .remainCount = club.ItemCount(use->itemID)});
}

// Joker items become copies of a card the club holds.
void JokerForCopies(HandlerCall& call, const ServerTables& tables) {
    const auto request = call.Read<Body::R_ITEM_JOKER_EXCHANGE_CARD>();
    const std::optional<CardItemUse> use = SpendOnCard(
        call, tables, JokerEffect, {.userKey = 0, .cardID = request.cardID, .itemID = request.itemTID, .count = request.itemCount});
    if (!use) return;
    ClubStore club(call.store, use->userKey);
    const std::int32_t copies = club.AddCard(use->cardID, use->count);
    call.Send(Body::A_ITEM_JOKER_EXCHANGE_CARD{
        .cardID = use->cardID, .itemTID = use->itemID, .remainCount = club.ItemCount(use->itemID), .copies = copies});
}

bool InLineup(const Store& store, std::int64_t userKey, std::int64_t cardID) {
    Statement query = store.Prepare("SELECT 1 FROM lineups WHERE user_key = ?1 AND card_id = ?2");
    query.Bind(1, userKey).Bind(2, cardID);
    return query.Step();
}

// A card that is neither locked nor in a lineup becomes one joker per copy; its pieces stay
// with the club, worn by nobody.
void CardForJoker(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t cardID = call.Read<Body::R_CARD_EXCHANGE_ITEM_JOKER>().cardID;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    Statement card = call.store.Prepare("SELECT count, locked FROM club_cards WHERE user_key = ?1 AND player_id = ?2");
    card.Bind(1, userKey).Bind(2, cardID);
    if (!card.Step() || card.Int(1) != 0 || InLineup(call.store, userKey, cardID) || tables.cardJoker() <= 0)
        return call.Fail(Invalid());
    const std::int32_t jokers = static_cast<std::int32_t>(card.Int(0));
    call.store.Prepare("UPDATE stuff SET owner = 0 WHERE user_key = ?1 AND owner = ?2").Bind(1, userKey).Bind(2, cardID).Run();
    call.store.Prepare("DELETE FROM card_tendency WHERE user_key = ?1 AND player_id = ?2").Bind(1, userKey).Bind(2, cardID).Run();
    call.store.Prepare("DELETE FROM club_cards WHERE user_key = ?1 AND player_id = ?2").Bind(1, userKey).Bind(2, cardID).Run();
    ClubStore(call.store, userKey).AddItem(tables.cardJoker(), jokers);
    call.Send(Body::A_CARD_EXCHANGE_ITEM_JOKER{.cardID = cardID, .itemTID = tables.cardJoker(), .itemCount = jokers});
}

// One joker of the first kind held becomes the chosen player's card.
void UseJoker(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t cardID = call.Read<Body::R_ITEM_USE_JOKER>().cardID;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (!tables.IsPlayer(cardID)) return call.Fail(Invalid());
    Statement held = call.store.Prepare("SELECT item_id FROM items WHERE user_key = ?1 AND count > 0 ORDER BY item_id");
    held.Bind(1, userKey);
    std::int32_t jokerID = 0;
    while (held.Step()) {
        if (IsEffect(tables, static_cast<int>(held.Int(0)), JokerEffect)) {
            jokerID = static_cast<std::int32_t>(held.Int(0));
            break;
        }
    }
    ClubStore club(call.store, userKey);
    if (jokerID == 0 || !club.UseItem(jokerID, 1)) return call.Fail(NoMoney());
    club.AddCard(cardID, 1);
    // The new card's first skill.
    call.Send(Body::A_ITEM_USE_JOKER{.itemTID = jokerID, .used = 1, .cardID = cardID, .unused = 0, .skillIndex = 0});
}

}  // namespace

void GameService::RegisterItems(HandlerRegistry& registry, const GameServiceParts& parts) {
    const ServerTables& tables = parts.tables;
    registry.Add(Number(PROTOCOL_TYPE::R_ITEM_PLAYER_EXP_USE), [&tables](HandlerCall& call) { PlayerExp(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_ITEM_JOKER_EXCHANGE_CARD), [&tables](HandlerCall& call) { JokerForCopies(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_CARD_EXCHANGE_ITEM_JOKER), [&tables](HandlerCall& call) { CardForJoker(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_ITEM_USE_JOKER), [&tables](HandlerCall& call) { UseJoker(call, tables); });
}

}  // namespace DevServer
