/*
 * Sends the item and joker requests and applies their answers to the player's cards and items.
 * Each send packs its arguments into one request body and passes it to Send, changing nothing
 * locally. The handlers that change state decode with Recv, stop at a result that is not OK, and
 * then write the server's values into the shared CardManager and ItemManager. Out-parameters hand
 * the touched card or item back to the caller and keep their earlier value when the answer fails.
 * Some answers carry totals, which are set, and others carry amounts, which are added or taken
 * off.
 */
#include "net/requests/GProtocol.h"

#include "base/net/body/ItemBodies.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "club/items/PackageContentInfo.h"
#include "club/items/PlayerExpInfo.h"
#include "club/stuff/StuffUtility.h"
#include "engine/platform/DateTime.h"
#include "tables/card/PlayerTBL.h"
#include "tables/progression/PlayerLevelupExpTBL.h"
#include "ui/items/ItemPackageOpenBoxUI.h"

namespace Net {

Result GProtocol::OnSend_R_ITEM_TEAM_EXP_USE(std::int32_t itemTID, std::int32_t count) {
    return Send(Body::R_ITEM_TEAM_EXP_USE{.itemTID = itemTID, .count = count});
}

Result GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(std::int32_t cardID, std::int32_t itemTID, std::int32_t count) {
    return Send(Body::R_ITEM_PLAYER_EXP_USE{.cardID = cardID, .itemTID = itemTID, .count = count});
}

Result GProtocol::OnSend_R_ITEM_JOKER_EXCHANGE_CARD(std::int32_t cardID, std::int32_t itemTID, std::int32_t itemCount) {
    return Send(Body::R_ITEM_JOKER_EXCHANGE_CARD{.cardID = cardID, .itemTID = itemTID, .itemCount = itemCount});
}

Result GProtocol::OnSend_R_CARD_EXCHANGE_ITEM_JOKER(std::int32_t cardID) {
    return Send(Body::R_CARD_EXCHANGE_ITEM_JOKER{.cardID = cardID});
}

Result GProtocol::OnSend_R_ITEM_USE_JOKER(std::int32_t cardID) { return Send(Body::R_ITEM_USE_JOKER{.cardID = cardID}); }

Result GProtocol::OnRecv_A_ITEM_TEAM_EXP_USE(PacketRead& reader, PlayerExpInfo& /*info*/) {
    // The client gives these fields no meaning; they are read to keep the stream whole.
    Body::A_ITEM_TEAM_EXP_USE answer;
    return Recv(reader, {}, answer);
}

Result GProtocol::OnRecv_A_ITEM_PLAYER_EXP_USE(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase) {
    Body::A_ITEM_PLAYER_EXP_USE answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    // May come back null for a card not held; the result stays OK, so callers must test pBase
    // itself.
    pBase = CardManager::Inst().FindCard(answer.cardID);
    if (pBase) {
        pBase->SetExp(answer.exp);
        // The answer names no level: it is looked up from the card's kind and its new total exp.
        // Without a matching row, or without an upgrade part on the card, the exp is stored and
        // the level stays as it was.
        const PlayerLevelupExpData* level =
            PlayerLevelupExpTBL::GetDataByExp(static_cast<int>(pBase->cardKind()), answer.exp);
        if (level && pBase->playerUpgrade()) pBase->playerUpgrade()->SetCardLevel(static_cast<std::uint8_t>(level->level));
    }
    // remainCount is what is left after the use, so it replaces the count. It is written even when
    // the card was not found.
    ItemManager::Inst().SetCount(answer.itemTID, answer.remainCount);
    return result;
}

Result GProtocol::OnRecv_A_ITEM_JOKER_EXCHANGE_CARD(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase) {
    Body::A_ITEM_JOKER_EXCHANGE_CARD answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    pBase = CardManager::Inst().FindCard(answer.cardID);
    // copies is a total: a card at 2 whose answer says 3 ends at 3, not 5.
    if (pBase) pBase->playerCount = answer.copies;
    ItemManager::Inst().SetCount(answer.itemTID, answer.remainCount);
    return result;
}

Result GProtocol::OnRecv_A_CARD_EXCHANGE_ITEM_JOKER(PacketRead& reader, std::shared_ptr<ItemBase>& iBase, std::int32_t& itemCount) {
    Body::A_CARD_EXCHANGE_ITEM_JOKER answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    itemCount = answer.itemCount;
    // The pieces come off before the card goes, so none stays worn by a card that is gone.
    Manage::StuffUtility::AllUnStuff(answer.cardID);
    CardManager::Inst().RemoveCard(answer.cardID);
    ItemManager::Inst().AddCount(answer.itemTID, answer.itemCount);
    // Fetched after AddCount, so the caller gets the item with the grant already counted.
    iBase = ItemManager::Inst().GetItemBase(answer.itemTID);
    return result;
}

Result GProtocol::OnRecv_A_ITEM_USE_JOKER(PacketRead& reader) {
    Body::A_ITEM_USE_JOKER answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    // used is an amount to take off, not a remainder. It is spent before the card is checked, so
    // an id without a table row still costs the item but gives no card and opens no box.
    ItemManager::Inst().UseCount(answer.itemTID, answer.used);
    if (!PlayerTBL::GetData(answer.cardID)) return result;
    // A player already held gains a copy: a second record under the same id would shadow it.
    if (const auto held = CardManager::Inst().FindCard(answer.cardID)) {
        held->playerCount += 1;
    } else if (const auto card = CardManager::Inst().BuildCard(answer.cardID)) {
        // The new card is one copy, as the server holds it.
        card->playerCount = 1;
        // A negative skillIndex adds no skill; index 0 is a valid one.
        if (answer.skillIndex >= 0 && card->playerSkill()) card->playerSkill()->AddSkill(answer.skillIndex, 1);
        card->createData = Engine::DateTime::UtcNow();
    }
    ItemPackageOpenBoxUI::Open({PackageContentInfo(PackageContentType::PlayerCard, answer.cardID, 0)}, true);
    return result;
}

}  // namespace Net
