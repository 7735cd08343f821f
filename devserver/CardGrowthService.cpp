/*
 * Spends a club's items on one of its cards, either for experience or for more copies of the card.
 * Both handlers read the same three-field request, check the club and the card, take the items
 * through Spend and then raise one column of the card through AddToCard. The checks come before
 * the spending, so a refused request changes nothing. The answer carries the item count left and
 * the card's new value.
 */
#include "devserver/GameService.h"

#include "devserver/Store.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;

std::uint16_t Number(PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }
int Invalid() { return static_cast<int>(GameFailure::Invalid); }

struct CardItemRequest {
    std::int32_t cardID = 0;
    std::int32_t itemTID = 0;
    std::int32_t count = 0;
};

// The reads consume the body in wire order, so their sequence is the packet's layout and must not
// change.
CardItemRequest ReadRequest(HandlerCall& call) {
    CardItemRequest request;
    request.cardID = call.body.ReadInt32();
    request.itemTID = call.body.ReadInt32();
    request.count = call.body.ReadInt32();
    return request;
}

// No value means the club has no row for the item; a row spent down to nothing gives 0 instead.
std::optional<std::int64_t> ItemCount(const Store& store, std::int64_t userKey, std::int64_t itemTID) {
    Statement query = store.Prepare("SELECT count FROM items WHERE user_key = ?1 AND item_id = ?2");
    query.Bind(1, userKey).Bind(2, itemTID);
    if (!query.Step()) return std::nullopt;
    return query.Int(0);
}

// Takes count items when the club holds that many; the count left, or none.
std::optional<std::int32_t> Spend(Store& store, std::int64_t userKey, const CardItemRequest& request) {
    // A count below 1 is refused because subtracting a negative count would add items. Holding 10
    // and asking for 3 stores and returns 7; asking for 11 returns none and leaves the row alone.
    const std::optional<std::int64_t> held = ItemCount(store, userKey, request.itemTID);
    if (request.count < 1 || !held || *held < request.count) return std::nullopt;
    const auto left = static_cast<std::int32_t>(*held - request.count);
    store.Prepare("UPDATE items SET count = ?1 WHERE user_key = ?2 AND item_id = ?3")
        .Bind(1, left)
        .Bind(2, userKey)
        .Bind(3, request.itemTID)
        .Run();
    return left;
}

// The column name is joined into the SQL because a bound parameter can't stand for a name, so
// callers must pass only fixed names. A card without a row reads as 0.
std::int64_t CardColumn(const Store& store, std::int64_t userKey, std::int64_t cardID, const char* column) {
    Statement query = store.Prepare(std::string("SELECT ") + column + " FROM club_cards WHERE user_key = ?1 AND player_id = ?2");
    query.Bind(1, userKey).Bind(2, cardID);
    return query.Step() ? query.Int(0) : 0;
}

// The sum stops at 2147483647, the highest 32-bit signed value, so the handlers can narrow it for
// the answer without wrapping.
void AddToCard(Store& store, std::int64_t userKey, std::int64_t cardID, const char* column, std::int64_t amount) {
    store.Prepare(std::string("UPDATE club_cards SET ") + column + " = MIN(2147483647, " + column +
                  " + ?1) WHERE user_key = ?2 AND player_id = ?3")
        .Bind(1, amount)
        .Bind(2, userKey)
        .Bind(3, cardID)
        .Run();
}

// The experience is added as the items are worth; the client caps what it asks for.
void ExpUse(HandlerCall& call, const ServerTables& tables) {
    const CardItemRequest request = ReadRequest(call);
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    // A worth of zero or less refuses the item before any are spent.
    const int worth = tables.ExpItemValue(request.itemTID);
    if (worth <= 0 || !HeldCard(call.store, userKey, request.cardID)) return call.Fail(Invalid());
    const std::optional<std::int32_t> left = Spend(call.store, userKey, request);
    if (!left) return call.Fail(Invalid());
    // The product is widened to 64 bits before multiplying: 3 items worth 100 each add 300.
    AddToCard(call.store, userKey, request.cardID, "exp", static_cast<std::int64_t>(worth) * request.count);
    // Read back rather than computed, so the answer shows the total after the cap.
    const auto exp = static_cast<std::int32_t>(CardColumn(call.store, userKey, request.cardID, "exp"));
    call.Answer([&](Net::PacketWriter& writer) {
        writer.Serialize(request.cardID);
        writer.Serialize(exp);
        writer.Serialize(request.itemTID);
        writer.Serialize(*left);
    });
}

void JokerExchange(HandlerCall& call) {
    const CardItemRequest request = ReadRequest(call);
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    if (!HeldCard(call.store, userKey, request.cardID)) return call.Fail(Invalid());
    const std::optional<std::int32_t> left = Spend(call.store, userKey, request);
    if (!left) return call.Fail(Invalid());
    // Items become copies one for one: 4 items spent add 4 to the card's count.
    AddToCard(call.store, userKey, request.cardID, "count", request.count);
    const auto copies = static_cast<std::int32_t>(CardColumn(call.store, userKey, request.cardID, "count"));
    call.Answer([&](Net::PacketWriter& writer) {
        writer.Serialize(request.cardID);
        writer.Serialize(request.itemTID);
        writer.Serialize(*left);
        writer.Serialize(copies);
    });
}

}  // namespace

void GameService::RegisterCardGrowth(HandlerRegistry& registry, const GameServiceParts& parts) {
    // The handler keeps a reference to the tables, so they must outlive the registry's use of it.
    const ServerTables& tables = parts.tables;
    registry.Add(Number(PROTOCOL_TYPE::R_ITEM_PLAYER_EXP_USE), [&tables](HandlerCall& call) { ExpUse(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_ITEM_JOKER_EXCHANGE_CARD), JokerExchange);
}

}  // namespace DevServer
