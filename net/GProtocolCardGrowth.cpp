/*
 * Sends the two requests that spend an item on a card, one for experience and one for more copies,
 * and applies the answers to them. Both requests share one payload: card, item, count, in that
 * order. The answers carry new totals, not differences, so counts and experience are overwritten
 * rather than added to. The card concerned goes back to the caller through pBase.
 */
#include "net/GProtocol.h"

#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/items/ItemManager.h"
#include "ui/overlay/ToastUI.h"

namespace Net {

namespace {

constexpr int JokerExchangedString = 1050103;

Result SendCardItem(PROTOCOL_TYPE type, std::int32_t cardID, std::int32_t itemTID, std::int32_t count) {
    return GProtocol::Send(SendSpec::Game(type), {}, [&](PacketWriter& writer) {
        writer.Serialize(cardID);
        writer.Serialize(itemTID);
        writer.Serialize(count);
    });
}

}  // namespace

Result GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(std::int32_t cardID, std::int32_t itemTID, std::int32_t count) {
    return SendCardItem(PROTOCOL_TYPE::R_ITEM_PLAYER_EXP_USE, cardID, itemTID, count);
}

Result GProtocol::OnSend_R_ITEM_JOKER_EXCHANGE_CARD(std::int32_t cardID, std::int32_t itemTID, std::int32_t count) {
    return SendCardItem(PROTOCOL_TYPE::R_ITEM_JOKER_EXCHANGE_CARD, cardID, itemTID, count);
}

// Card, new experience total, item, item count.
Result GProtocol::OnRecv_A_ITEM_PLAYER_EXP_USE(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::int32_t cardID = r.ReadInt32();
        const std::int32_t exp = r.ReadInt32();
        const std::int32_t itemTID = r.ReadInt32();
        const std::int32_t itemCount = r.ReadInt32();
        // Set before the card is looked up, so the item total is right even when the card is not
        // held.
        ItemManager::Inst().SetCount(itemTID, itemCount);
        pBase = CardManager::Inst().FindCard(cardID);
        if (pBase) pBase->SetExp(exp);
    });
}

// Card, item, item count, new copy count.
Result GProtocol::OnRecv_A_ITEM_JOKER_EXCHANGE_CARD(PacketRead& reader, std::shared_ptr<PlayerBase>& pBase) {
    return Recv(reader, {}, [&](PacketRead& r) {
        const std::int32_t cardID = r.ReadInt32();
        const std::int32_t itemTID = r.ReadInt32();
        const std::int32_t itemCount = r.ReadInt32();
        const std::int32_t copies = r.ReadInt32();
        ItemManager::Inst().SetCount(itemTID, itemCount);
        pBase = CardManager::Inst().FindCard(cardID);
        // Without the card the caller gets a null pBase and no toast appears, though the item
        // count above has already changed.
        if (!pBase) return;
        pBase->playerCount = copies;
        ToastUI::Active(JokerExchangedString, ToastUI::defaultSeconds);
    });
}

}  // namespace Net
