/*
 * Registers the two stuff requests and makes pieces from recipes; taking them apart is left to
 * AnswerStuffRelease. Make resolves the recipe and its price from the tables, takes the cost
 * through ClubStore and inserts the piece, all on the store of one HandlerCall.
 */
#include "club/goods/Prices.h"
#include "devserver/ClubStore.h"
#include "devserver/GameService.h"
#include "devserver/ServerTables.h"
#include "devserver/Store.h"
#include "devserver/StuffRelease.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/body/CardBodies.h"

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;

// Makes the recipe's piece at the price the making page quotes: every material and the money
// are checked before anything is taken, all within the request's transaction.
void Make(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t makeTID = call.Read<Net::Body::R_PLAYER_STUFF_MAKE>().makeTID;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    const StuffMakingData* recipe = tables.FindRecipeRow(makeTID);
    // A missing recipe row gives 0 here without the pointer being read, and the next line turns
    // both failures into one Invalid result.
    const int stuffID = recipe ? tables.StuffOf(static_cast<int>(recipe->grade), static_cast<int>(recipe->kind)) : 0;
    if (!recipe || stuffID <= 0) return call.Fail(Invalid());
    const Prices::Making price = Prices::StuffMaking(*recipe);
    ClubStore club(call.store, userKey);
    for (const ItemUnit& item : price.items)
        if (club.ItemCount(item.itemTID) < item.itemCount) return call.Fail(NoMoney());
    // Pay comes after the material check and before the first UseItem, so neither refusal leaves a
    // material spent.
    if (!club.Pay(price.money)) return call.Fail(NoMoney());
    for (const ItemUnit& item : price.items) club.UseItem(item.itemTID, item.itemCount);
    call.store.Prepare("INSERT INTO stuff (user_key, stuff_id) VALUES (?1, ?2)").Bind(1, userKey).Bind(2, stuffID).Run();
    // The uid is read back as this user's highest, which relies on uids growing with each insert.
    Statement made = call.store.Prepare("SELECT MAX(uid) FROM stuff WHERE user_key = ?1");
    made.Bind(1, userKey);
    const std::int32_t uid = made.Step() ? static_cast<std::int32_t>(made.Int(0)) : 0;
    Net::Body::A_PLAYER_STUFF_MAKE answer{
        .stuffUID = uid, .stuffTID = stuffID, .stats = {}, .materials = {}, .money = club.Totals()};  // no stats rolled
    for (const ItemUnit& item : price.items) answer.materials.push_back({.itemTID = item.itemTID, .count = item.itemCount});
    call.Send(answer);
}

}  // namespace

void GameService::RegisterStuff(HandlerRegistry& registry, const GameServiceParts& parts) {
    const ServerTables& tables = parts.tables;
    // Both handlers hold a reference to the tables, which must outlive the registry's use of them.
    registry.Add(Number(PROTOCOL_TYPE::R_PLAYER_STUFF_MAKE), [&tables](HandlerCall& call) { Make(call, tables); });
    registry.Add(Number(PROTOCOL_TYPE::R_PLAYER_STUFF_RELEASE), [&tables](HandlerCall& call) { AnswerStuffRelease(call, tables); });
}

}  // namespace DevServer
