/*
 * Handles the request to take a piece apart: the piece is looked up under the caller's own user
 * key, its release row is found in the tables, the price is paid, the piece is deleted and the
 * materials are credited through ClubStore.
 */
#include "devserver/StuffRelease.h"

#include "devserver/ClubStore.h"
#include "devserver/GameService.h"
#include "devserver/Store.h"
#include "base/net/body/CardBodies.h"

#include <optional>

namespace DevServer {

void AnswerStuffRelease(HandlerCall& call, const ServerTables& tables) {
    const std::int32_t uid = call.Read<Net::Body::R_PLAYER_STUFF_RELEASE>().stuffUID;
    const std::int64_t userKey = ClubUser(call);
    if (!userKey) return;
    Statement piece = call.store.Prepare("SELECT stuff_id FROM stuff WHERE user_key = ?1 AND uid = ?2");
    piece.Bind(1, userKey).Bind(2, uid);
    // A uid that belongs to another user finds no row, so it fails the same way as one that does
    // not exist.
    if (!piece.Step()) return call.Fail(Invalid());
    const std::optional<ServerTables::Release> release = tables.FindRelease(static_cast<int>(piece.Int(0)));
    if (!release) return call.Fail(Invalid());
    ClubStore club(call.store, userKey);
    if (!club.Pay(release->cost)) return call.Fail(NoMoney());
    call.store.Prepare("DELETE FROM stuff WHERE user_key = ?1 AND uid = ?2").Bind(1, userKey).Bind(2, uid).Run();
    for (const ServerTables::Content& material : release->returned) club.AddItem(material.id, material.count);
    // Totals are read after the payment, so the answer shows the money left.
    Net::Body::A_PLAYER_STUFF_RELEASE answer{.stuffUID = uid, .items = {}, .money = club.Totals()};
    for (const ServerTables::Content& material : release->returned)
        answer.items.push_back({.itemTID = material.id, .count = material.count});
    call.Send(answer);
}

}  // namespace DevServer
