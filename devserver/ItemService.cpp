#include "devserver/GameService.h"

#include "devserver/ClubStore.h"
#include "devserver/Store.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;

constexpr int ExpEffect = 3;
constexpr int JokerEffect = 5;

std::uint16_t Number(PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }
int Invalid() { return static_cast<int>(GameFailure::Invalid); }
int NoMoney() { return static_cast<int>(GameFailure::NoMoney); }

bool IsEffect(const ServerTables& tables, int itemID, int effect) {
    const ServerTables::ItemEffect* item = tables.FindItem(itemID);
    return item && item->type == effect;
}

void PlayerExp(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t cardID = call.body.ReadInt32();
    const std::int32_t itemID = call.body.ReadInt32();
    const std::int32_t count = call.body.ReadInt32();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    ClubStore club(call.store, userKey);
    if (!club.CardCount(cardID) || !IsEffect(tables, itemID, ExpEffect) || count < 1) return call.Fail(Invalid());
    if (!club.UseItem(itemID, count)) return call.Fail(NoMoney());
    const std::int64_t gain = static_cast<std::int64_t>(tables.FindItem(itemID)->value) * count;
    call.store.Prepare("UPDATE club_cards SET exp = MIN(2147483647, exp + ?1) WHERE user_key = ?2 AND player_id = ?3")
        .Bind(1, gain)
        .Bind(2, userKey)
        .Bind(3, cardID)
        .Run();
    Statement exp = call.store.Prepare("SELECT exp FROM club_cards WHERE user_key = ?1 AND player_id = ?2");
    exp.Bind(1, userKey).Bind(2, cardID);
    exp.Step();
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(cardID);
        w.Serialize(static_cast<std::int32_t>(exp.Int(0)));
        w.Serialize(itemID);
        w.Serialize(club.ItemCount(itemID));
    });
}

// Joker items become copies of a card the club holds.
void JokerForCopies(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t cardID = call.body.ReadInt32();
    const std::int32_t itemID = call.body.ReadInt32();
    const std::int32_t count = call.body.ReadInt32();
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    ClubStore club(call.store, userKey);
    if (!club.CardCount(cardID) || !IsEffect(tables, itemID, JokerEffect) || count < 1) return call.Fail(Invalid());
    if (!club.UseItem(itemID, count)) return call.Fail(NoMoney());
    const std::int32_t copies = club.AddCard(cardID, count);
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(cardID);
        w.Serialize(itemID);
        w.Serialize(club.ItemCount(itemID));
        w.Serialize(copies);
    });
}

bool InLineup(const Store& store, std::int64_t userKey, std::int64_t cardID) {
    Statement query = store.Prepare("SELECT 1 FROM lineups WHERE user_key = ?1 AND card_id = ?2");
    query.Bind(1, userKey).Bind(2, cardID);
    return query.Step();
}

// A card that is neither locked nor in a lineup becomes one joker per copy; its pieces stay
// with the club, worn by nobody.
void CardForJoker(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t cardID = call.body.ReadInt32();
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
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(cardID);
        w.Serialize(static_cast<std::int32_t>(tables.cardJoker()));
        w.Serialize(jokers);
    });
}

// One joker of the first kind held becomes the chosen player's card.
void UseJoker(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t cardID = call.body.ReadInt32();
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
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(jokerID);
        w.Serialize(std::int32_t{1});
        w.Serialize(cardID);
        w.Serialize(std::int32_t{0});
        w.Serialize(std::int32_t{0});  // the new card's first skill
    });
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
