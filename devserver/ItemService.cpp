/*
 * Handles the four requests that turn items into card experience or copies, a card into jokers,
 * and a joker into a card. RegisterItems binds each request number to a handler, which reads its
 * body, resolves the club's user, checks the request against the shared tables and only then
 * changes the store. The two requests that spend items on a held card share SpendOnCard for the
 * checks and the payment. Handlers keep no state of their own: changes go through ClubStore or
 * direct SQL inside the request's transaction. A refusal is an ordinary queued answer, not a
 * throw, so it rolls nothing back and has to precede the writes.
 */
#include "devserver/GameService.h"

#include "club/goods/Prices.h"
#include "devserver/ClubStore.h"
#include "devserver/Store.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/body/ItemBodies.h"

#include <optional>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;
namespace Body = Net::Body;

// The item type an experience request must name; an item of another type is refused before
// anything is spent.
constexpr int ExpEffect = 3;

// False for an item the tables don't know, so a true result also promises that FindItem gives a
// non-null entry.
bool IsEffect(const ServerTables& tables, int itemID, int effect) {
    const ServerTables::ItemEffect* item = tables.FindItem(itemID);
    return item && item->type == effect;
}

// A request to spend items on a card the club holds: card, item, count.
struct CardItemUse {
    // Callers leave this 0; SpendOnCard fills it in, and the returned copy carries the key for the
    // caller's own queries.
    std::int64_t userKey = 0;
    std::int32_t cardID = 0;
    std::int32_t itemID = 0;
    std::int32_t count = 0;
};

// Spends the items of the request when `allowed` accepts the item; none once the refusal is
// answered.
template <class Allowed>
std::optional<CardItemUse> SpendOnCard(HandlerCall& call, CardItemUse use, const Allowed& allowed) {
    use.userKey = ClubUser(call);
    // With no user the handler ends here, before a ClubStore is made for key 0.
    if (!use.userKey) return std::nullopt;
    ClubStore club(call.store, use.userKey);
    // The order matters: `allowed` runs only for a held card and a count of at least 1, so the
    // predicates need not check either.
    if (!club.CardCount(use.cardID) || use.count < 1 || !allowed(use)) {
        call.Fail(Invalid());
        return std::nullopt;
    }
    // The payment is the last check. Once this succeeds the items are gone, so a caller that gets
    // a value back should finish the exchange rather than call Fail.
    if (!club.UseItem(use.itemID, use.count)) {
        call.Fail(NoMoney());
        return std::nullopt;
    }
    return use;
}

// The experience the box previews: the items' worth, up to where the card's enchant step caps
// its level.
void PlayerExp(HandlerCall& call, const ServerTables& tables) {
    const auto request = call.Read<Body::R_ITEM_PLAYER_EXP_USE>();
    const std::optional<CardItemUse> use = SpendOnCard(
        call, {.userKey = 0, .cardID = request.cardID, .itemID = request.itemTID, .count = request.count},
        [&](const CardItemUse& u) { return IsEffect(tables, u.itemID, ExpEffect); });
    if (!use) return;
    ClubStore club(call.store, use->userKey);
    Statement card = call.store.Prepare("SELECT exp, enchant FROM club_cards WHERE user_key = ?1 AND player_id = ?2");
    card.Bind(1, use->userKey).Bind(2, use->cardID);
    // The result goes unchecked because SpendOnCard has already refused a card the club doesn't
    // hold. Column 0 is then exp and column 1 the enchant step.
    card.Step();
    const int kind = tables.CardKind(use->cardID);
    const PlayerEnchantData* step = tables.FindEnchant(kind, static_cast<int>(card.Int(1)));
    const PlayerLevelupExpList* levels = tables.FindLevels(kind);
    const int exp = static_cast<int>(card.Int(0));
    // Dereferenced without a null check: IsEffect accepted this same item before it was spent.
    const int value = tables.FindItem(use->itemID)->value;
    // Without an enchant step or a level list there is no cap to work with, so the gain is 0 and
    // exp keeps its value.
    const int gain = step && levels ? Prices::ExperienceGain(*levels, step->maxLevel, exp, value, use->count) : 0;
    call.store.Prepare("UPDATE club_cards SET exp = ?1 WHERE user_key = ?2 AND player_id = ?3")
        .Bind(1, static_cast<std::int64_t>(exp) + gain)
        .Bind(2, use->userKey)
        .Bind(3, use->cardID)
        .Run();
    // Sends the new total, not the gain: exp 100 with a gain of 40 is stored and answered as 140.
    // The remaining count is read after the spending.
    call.Send(Body::A_ITEM_PLAYER_EXP_USE{
        .cardID = use->cardID, .exp = exp + gain, .itemTID = use->itemID, .remainCount = club.ItemCount(use->itemID)});
}

// Joker items of the card's kind become copies of the card, one a joker, as the exchange box
// offers them.
void JokerForCopies(HandlerCall& call, const ServerTables& tables) {
    const auto request = call.Read<Body::R_ITEM_JOKER_EXCHANGE_CARD>();
    const std::optional<CardItemUse> use = SpendOnCard(
        call, {.userKey = 0, .cardID = request.cardID, .itemID = request.itemTID, .count = request.itemCount},
        [&](const CardItemUse& u) {
            const PlayerDefineKindData* kind = tables.FindKind(tables.CardKind(u.cardID));
            // The client's item and count must equal the quoted price: for a count of 3, the quote
            // has to be exactly 3 of the item named in the request.
            return kind && Prices::JokerExchange(*kind, u.count) == ItemUnit(u.itemID, u.count);
        });
    if (!use) return;
    ClubStore club(call.store, use->userKey);
    // Uses the count already paid, so 3 jokers add 3 copies.
    const std::int32_t copies = club.AddCard(use->cardID, use->count);
    call.Send(Body::A_ITEM_JOKER_EXCHANGE_CARD{
        .cardID = use->cardID, .itemTID = use->itemID, .remainCount = club.ItemCount(use->itemID), .copies = copies});
}

// One matching row is enough, whichever lineup it belongs to.
bool InLineup(const Store& store, std::int64_t userKey, std::int64_t cardID) {
    Statement query = store.Prepare("SELECT 1 FROM lineups WHERE user_key = ?1 AND card_id = ?2");
    query.Bind(1, userKey).Bind(2, cardID);
    return query.Step();
}

// A card that is neither locked nor in a lineup becomes the jokers its kind's conversion gives,
// as the conversion box quotes them; its pieces stay with the club, worn by nobody.
void CardForJoker(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t cardID = call.Read<Body::R_CARD_EXCHANGE_ITEM_JOKER>().cardID;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    Statement card = call.store.Prepare("SELECT count, locked FROM club_cards WHERE user_key = ?1 AND player_id = ?2");
    card.Bind(1, userKey).Bind(2, cardID);
    const PlayerDefineKindData* kind = tables.FindKind(tables.CardKind(cardID));
    // Step comes first because the locked column can be read only once a row is there.
    if (!card.Step() || card.Int(1) != 0 || InLineup(call.store, userKey, cardID) || !kind) return call.Fail(Invalid());
    const ItemUnit jokers = Prices::ConversionJokers(*kind);
    // A kind without a valid conversion is refused while the card is still untouched.
    if (!jokers.isValid()) return call.Fail(Invalid());
    // Owner 0 marks a piece as worn by nobody; the rows stay, so the club keeps the pieces when
    // the card's own rows are deleted below.
    call.store.Prepare("UPDATE stuff SET owner = 0 WHERE user_key = ?1 AND owner = ?2").Bind(1, userKey).Bind(2, cardID).Run();
    call.store.Prepare("DELETE FROM card_tendency WHERE user_key = ?1 AND player_id = ?2").Bind(1, userKey).Bind(2, cardID).Run();
    call.store.Prepare("DELETE FROM club_cards WHERE user_key = ?1 AND player_id = ?2").Bind(1, userKey).Bind(2, cardID).Run();
    ClubStore(call.store, userKey).AddItem(jokers.itemTID, jokers.itemCount);
    call.Send(Body::A_CARD_EXCHANGE_ITEM_JOKER{.cardID = cardID, .itemTID = jokers.itemTID, .itemCount = jokers.itemCount});
}

// One joker of the chosen player's kind becomes the player's card.
void UseJoker(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t cardID = call.Read<Body::R_ITEM_USE_JOKER>().cardID;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    // An ID that is no player gives a null kind and shares the refusal below with a player whose
    // kind is unknown.
    const PlayerDefineKindData* kind = tables.IsPlayer(cardID) ? tables.FindKind(tables.CardKind(cardID)) : nullptr;
    if (!kind) return call.Fail(Invalid());
    const ItemUnit joker = Prices::JokerForCard(*kind);
    ClubStore club(call.store, userKey);
    // Validity is tested first, so an invalid price never reaches UseItem; both cases get the same
    // NoMoney answer.
    if (!joker.isValid() || !club.UseItem(joker.itemTID, joker.itemCount)) return call.Fail(NoMoney());
    club.AddCard(cardID, 1);
    // The new card's first skill.
    call.Send(Body::A_ITEM_USE_JOKER{
        .itemTID = joker.itemTID, .used = joker.itemCount, .cardID = cardID, .unused = 0, .skillIndex = 0});
}

}  // namespace

// The handlers capture the tables by reference, so the tables must outlive every registry holding
// these handlers, including one that copied them through Override.
void GameService::RegisterItems(HandlerRegistry& registry, const GameServiceParts& parts) {
    const ServerTables& tables = parts.tables;
    registry.Add(Number(PROTOCOL_TYPE::R_ITEM_PLAYER_EXP_USE), [&tables](HandlerCall& call) { PlayerExp(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_ITEM_JOKER_EXCHANGE_CARD), [&tables](HandlerCall& call) { JokerForCopies(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_CARD_EXCHANGE_ITEM_JOKER), [&tables](HandlerCall& call) { CardForJoker(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_ITEM_USE_JOKER), [&tables](HandlerCall& call) { UseJoker(call, tables); });
}

}  // namespace DevServer
