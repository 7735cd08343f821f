/*
 * Handles the requests that change a club's cards: locking, tendency nodes, enchanting and the
 * equipment cards wear. Each handler reads its request, resolves the club's user key, checks that
 * what the request names is held, and only then writes to the store and sends the answer. The
 * store holds all the state, so nothing is kept between calls. Costs come from the server's tables
 * by way of Prices, not from the request.
 */
#include "devserver/GameService.h"

#include "club/goods/Prices.h"
#include "devserver/ClubStore.h"
#include "devserver/Store.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/body/CardBodies.h"

#include <algorithm>
#include <vector>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;
namespace Body = Net::Body;

// Must match the number of skill columns that Enchant reads and names.
constexpr int SkillSlots = 5;
// Nodes and skill levels travel as one byte in the answers, so 255 is the highest that can be sent
// without wrapping.
constexpr int MaxPoints = 255;


// No value means the card does not have the node, which Tendency treats differently from any
// stored number of points.
std::optional<int> NodePoints(const Store& store, std::int64_t userKey, std::int64_t cardID, std::int64_t node) {
    Statement query = store.Prepare("SELECT points FROM card_tendency WHERE user_key = ?1 AND player_id = ?2 AND node = ?3");
    query.Bind(1, userKey).Bind(2, cardID).Bind(3, node);
    if (!query.Step()) return std::nullopt;
    return static_cast<int>(query.Int(0));
}

// Stores the points as a final value and does not add to what was there; the caller works out the
// new total first.
void SetNode(Store& store, std::int64_t userKey, std::int64_t cardID, std::int64_t node, int points) {
    store.Prepare("INSERT OR REPLACE INTO card_tendency (user_key, player_id, node, points) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, userKey)
        .Bind(2, cardID)
        .Bind(3, node)
        .Bind(4, points)
        .Run();
}

// No value means the club has no such piece. An owner of 0 means the piece is held but no card
// wears it.
std::optional<std::int64_t> PieceOwner(const Store& store, std::int64_t userKey, std::int64_t uid) {
    Statement query = store.Prepare("SELECT owner FROM stuff WHERE user_key = ?1 AND uid = ?2");
    query.Bind(1, userKey).Bind(2, uid);
    if (!query.Step()) return std::nullopt;
    return query.Int(0);
}

// The list is walked twice, first to check and then to write, so a refusal leaves every lock as it
// was. An empty list passes and gets an empty answer, and an ID named twice is echoed twice.
void Lock(HandlerCall& call) {
    const auto request = call.Read<Body::R_PLAYER_LOCK>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    // A list naming a card the club does not hold is refused whole.
    for (std::int32_t id : request.cardIDs)
        if (!HeldCard(call.store, userKey, id)) return call.Fail(Invalid());
    // The answer repeats the lock byte as sent, while the store keeps just 0 or 1.
    Body::A_PLAYER_LOCK answer{.lock = request.lock, .cardIDs = {}};
    for (std::int32_t id : request.cardIDs) {
        call.store.Prepare("UPDATE club_cards SET locked = ?1 WHERE user_key = ?2 AND player_id = ?3")
            .Bind(1, request.lock != 0 ? 1 : 0)
            .Bind(2, userKey)
            .Bind(3, id)
            .Run();
        answer.cardIDs.push_back(id);
    }
    call.Send(answer);
}

// New: the node must be new. Level: it must be held and below the top. Line: held or new.
enum class NodeChange { New, Level, Line };

// The three node requests share one layout: card, node.
void Tendency(HandlerCall& call, NodeChange change, std::int32_t cardID, std::int32_t node) {
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (!HeldCard(call.store, userKey, cardID) || node < 1) return call.Fail(Invalid());
    const std::optional<int> points = NodePoints(call.store, userKey, cardID, node);
    // A node starts with one point. New, and Line on a node not yet held, keep this value.
    int next = 1;
    if (change == NodeChange::New && points) return call.Fail(Invalid());
    if (change == NodeChange::Level) {
        // A node at 254 can still rise to 255; at 255 the request is refused.
        if (!points || *points >= MaxPoints) return call.Fail(Invalid());
        next = *points + 1;
    }
    // A node already held keeps its points: one with 7 is written back as 7 and answered with 7,
    // not reset to 1.
    if (change == NodeChange::Line && points) next = *points;
    SetNode(call.store, userKey, cardID, node, next);
    // Fits a byte as long as stored points stay within the limit, which the Level check keeps.
    const auto held = static_cast<std::uint8_t>(next);
    switch (change) {
        case NodeChange::New: return call.Send(Body::A_PLAYER_TENDENCY_NEW{.cardID = cardID, .nodeNo = node, .unused = 0});
        case NodeChange::Level:
            return call.Send(Body::A_PLAYER_TENDENCY_LEVELUP{.cardID = cardID, .nodeNo = node, .points = held, .unused = 0});
        case NodeChange::Line:
            return call.Send(Body::A_PLAYER_TENDENCY_LINE_NEW{.cardID = cardID, .nodeNo = node, .points = held, .unused = 0});
    }
}

// Paid as the reset box quotes it: the reset row's money, or its item (and no other) instead.
void TendencyClear(HandlerCall& call, const ServerTables& tables) {
    const auto [cardID, itemTID] = call.Read<Body::R_PLAYER_TENDENCY_CLEAR>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (!HeldCard(call.store, userKey, cardID)) return call.Fail(Invalid());
    // One ClubStore takes the payment and then reports the balances, so the answer shows what is
    // left after paying.
    ClubStore club(call.store, userKey);
    // An item ID of 1 or more chooses payment by item; zero or below chooses money.
    if (itemTID >= 1) {
        const ItemUnit item = Prices::TendencyResetItem(tables.tendencyReset());
        if (!item.isValid() || item.itemTID != itemTID) return call.Fail(Invalid());
        // A shortage of items gives the same failure code as a shortage of money.
        if (!club.UseItem(item.itemTID, item.itemCount)) return call.Fail(NoMoney());
    } else if (!club.Pay(Prices::TendencyResetMoney(tables.tendencyReset()))) {
        return call.Fail(NoMoney());
    }
    // Reached only once the payment has gone through, so a failed payment keeps the nodes.
    call.store.Prepare("DELETE FROM card_tendency WHERE user_key = ?1 AND player_id = ?2").Bind(1, userKey).Bind(2, cardID).Run();
    // Clearing the nodes also takes off each piece the card wears; the pieces stay with the club,
    // free for another card.
    call.store.Prepare("UPDATE stuff SET owner = 0 WHERE user_key = ?1 AND owner = ?2").Bind(1, userKey).Bind(2, cardID).Run();
    call.Send(Body::A_PLAYER_TENDENCY_CLEAR{.cardID = cardID,
                                            .itemTID = itemTID,
                                            .remainCount = itemTID >= 1 ? club.ItemCount(itemTID) : 0,
                                            .money = club.Totals()});
}

// The next step of the card's kind takes the copies its row asks, as the enchant page quotes
// them; a card at its kind's highest step goes no further. Each step raises the next skill slot
// by one level.
void Enchant(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t cardID = call.Read<Body::R_PLAYER_ENCHANT_UP>().cardID;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    Statement card = call.store.Prepare(
        "SELECT count, enchant, skill0, skill1, skill2, skill3, skill4 FROM club_cards WHERE user_key = ?1 AND player_id = ?2");
    card.Bind(1, userKey).Bind(2, cardID);
    if (!card.Step()) return call.Fail(Invalid());
    // The step looked up is the one being reached, not the one the card stands on: a card at 3
    // asks for row 4.
    const std::int32_t enchant = static_cast<std::int32_t>(card.Int(1) + 1);
    // A missing row is how the highest step shows itself, so the table alone sets the limit for
    // each kind.
    const PlayerEnchantData* step = tables.FindEnchant(tables.CardKind(cardID), enchant);
    if (!step) return call.Fail(Invalid());
    const int spent = Prices::EnchantCopies(*step);
    // The copies must cover the whole price: with 7 copies, a step that asks 5 leaves 2, and one
    // that asks 8 is refused.
    if (card.Int(0) < spent) return call.Fail(NoMoney());
    const std::int32_t copies = static_cast<std::int32_t>(card.Int(0) - spent);
    // Steps go round the slots starting from step 2: step 2 raises slot 0, step 6 raises slot 4
    // and step 7 comes back to slot 0.
    const int slot = (enchant - 2) % SkillSlots;
    // Column 2 of the query is skill0, so adding the slot gives its level. At 255 the level stays
    // put while the enchant step still goes up.
    const int level = std::min<int>(static_cast<int>(card.Int(2 + slot)) + 1, MaxPoints);
    // The slot's column name comes from the fixed list, never from the request.
    static const char* const columns[SkillSlots] = {"skill0", "skill1", "skill2", "skill3", "skill4"};
    // Copies, step and skill level change in one statement, so no partly applied step can be
    // stored.
    call.store.Prepare(std::string("UPDATE club_cards SET count = ?1, enchant = ?2, ") + columns[slot] +
                       " = ?3 WHERE user_key = ?4 AND player_id = ?5")
        .Bind(1, copies)
        .Bind(2, enchant)
        .Bind(3, level)
        .Bind(4, userKey)
        .Bind(5, cardID)
        .Run();
    call.Send(Body::A_PLAYER_ENCHANT_UP{.cardID = cardID,
                                        .copies = copies,
                                        .enchant = enchant,
                                        .skillSlot = static_cast<std::uint8_t>(slot),
                                        .skillLevel = static_cast<std::uint8_t>(level)});
}

// Equip and unequip share one layout both ways: card, piece.
template <class Request, class Answer>
void Wear(HandlerCall& call, bool equip) {
    const auto [cardID, uid] = call.Read<Request>();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const std::optional<std::int64_t> owner = PieceOwner(call.store, userKey, uid);
    if (!owner || !HeldCard(call.store, userKey, cardID)) return call.Fail(Invalid());
    // A piece can be taken off only by the card wearing it; without this check, naming another
    // held card would strip the real wearer.
    if (!equip && *owner != cardID) return call.Fail(Invalid());
    // Equipping overwrites the owner, so a piece worn by card 12 moves straight to card 15 without
    // being taken off first.
    call.store.Prepare("UPDATE stuff SET owner = ?1 WHERE user_key = ?2 AND uid = ?3")
        .Bind(1, equip ? cardID : 0)
        .Bind(2, userKey)
        .Bind(3, uid)
        .Run();
    call.Send(Answer{.cardID = cardID, .stuffUID = uid});
}

}  // namespace

void GameService::RegisterCards(HandlerRegistry& registry, const GameServiceParts& parts) {
    // The handlers below that need the tables capture this reference, so the tables must live as
    // long as the handlers can be called.
    const ServerTables& tables = parts.tables;
    registry.Add(Number(PROTOCOL_TYPE::R_PLAYER_LOCK), Lock);
    registry.Add(Number(PROTOCOL_TYPE::R_PLAYER_TENDENCY_NEW), [](HandlerCall& call) {
        const auto request = call.Read<Body::R_PLAYER_TENDENCY_NEW>();
        Tendency(call, NodeChange::New, request.cardID, request.nodeNo);
    });
    registry.Add(Number(PROTOCOL_TYPE::R_PLAYER_TENDENCY_LEVELUP), [](HandlerCall& call) {
        const auto request = call.Read<Body::R_PLAYER_TENDENCY_LEVELUP>();
        Tendency(call, NodeChange::Level, request.cardID, request.nodeNo);
    });
    registry.Add(Number(PROTOCOL_TYPE::R_PLAYER_TENDENCY_LINE_NEW), [](HandlerCall& call) {
        const auto request = call.Read<Body::R_PLAYER_TENDENCY_LINE_NEW>();
        // This request calls its node targetNodeNo, but it plays the same part as nodeNo in the
        // other two.
        Tendency(call, NodeChange::Line, request.cardID, request.targetNodeNo);
    });
    registry.Add(Number(PROTOCOL_TYPE::R_PLAYER_TENDENCY_CLEAR), [&tables](HandlerCall& call) { TendencyClear(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_PLAYER_ENCHANT_UP), [&tables](HandlerCall& call) { Enchant(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_PLAYER_STUFF_EQUIP),
                 [](HandlerCall& call) { Wear<Body::R_PLAYER_STUFF_EQUIP, Body::A_PLAYER_STUFF_EQUIP>(call, true); });
    registry.Add(Number(PROTOCOL_TYPE::R_PLAYER_STUFF_UNEQUIP),
                 [](HandlerCall& call) { Wear<Body::R_PLAYER_STUFF_UNEQUIP, Body::A_PLAYER_STUFF_UNEQUIP>(call, false); });
}

}  // namespace DevServer
