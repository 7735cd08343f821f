/*
 * Connects the player detail box to the server protocol in both directions. Make fills the box's
 * table of functions: requests go out through GProtocol, and answer handlers are registered per
 * answer type and page. When an answer arrives, Recv reads it and, if the read succeeded, Notify
 * or NotifyPlain runs the handlers registered for that type.
 */
#include "core/PlayerDetailPackets.h"

#include "club/card/PlayerBase.h"
#include "core/AsyncAsset.h"
#include "core/EffectPlayerEnchantInfo.h"
#include "core/EffectSkillUpInfo.h"
#include "net/GProtocol.h"
#include "net/PacketHandler.h"

#include <vector>

namespace {

using Net::GProtocol;
using Net::PROTOCOL_TYPE;

// The box names its answers by plain int. The cast checks nothing, so callers must pass real
// PROTOCOL_TYPE numbers.
PROTOCOL_TYPE Type(int answer) { return static_cast<PROTOCOL_TYPE>(answer); }

// Notifies the answer's pages with its card when the read succeeded.
bool Notify(PROTOCOL_TYPE type, const Net::Result& result, const std::shared_ptr<PlayerBase>& card) {
    // A failed read skips the pages but still returns true: the result says that the answer
    // belonged to the box, not that it was read well.
    if (result.isOK()) Net::PacketHandler::PacketAction<PlayerBase>(type, card);
    return true;
}

// For answers that carry no card; it pairs with handlers added through regist, as Notify pairs
// with registCard.
bool NotifyPlain(PROTOCOL_TYPE type, const Net::Result& result) {
    if (result.isOK()) Net::PacketHandler::PacketAction(type);
    return true;
}

}  // namespace

PlayerDetailBoxUI::Packets PlayerDetailPackets::Make() {
    PlayerDetailBoxUI::Packets p;
    // The bool reports just the Result of sending. The server's answer comes later, through Recv.
    p.sendPlayerLock = [](bool lock, const std::vector<int>& ids) { return GProtocol::OnSend_R_PLAYER_LOCK(lock, ids).isOK(); };
    p.sendPlayerStuffEquip = [](int cardID, int uID) { return GProtocol::OnSend_R_PLAYER_STUFF_EQUIP(cardID, uID).isOK(); };
    p.sendPlayerStuffUnEquip = [](int cardID, int uID) { return GProtocol::OnSend_R_PLAYER_STUFF_UNEQUIP(cardID, uID).isOK(); };
    p.sendPlayerEnchantUp = [](int cardID) { return GProtocol::OnSend_R_PLAYER_ENCHANT_UP(cardID).isOK(); };
    p.sendItemJokerExchangeCard = [](int cardID, int itemID, int count) {
        return GProtocol::OnSend_R_ITEM_JOKER_EXCHANGE_CARD(cardID, itemID, count).isOK();
    };
    p.sendItemPlayerExpUse = [](int cardID, int itemID, int count) {
        return GProtocol::OnSend_R_ITEM_PLAYER_EXP_USE(cardID, itemID, count).isOK();
    };
    p.registCard = [](int answer, UI ui, std::function<void(std::shared_ptr<PlayerBase>)> onAnswer) {
        Net::PacketHandler::PacketRegist<PlayerBase>(Type(answer), ui, std::move(onAnswer));
    };
    p.regist = [](int answer, UI ui, std::function<void()> onAnswer) {
        Net::PacketHandler::PacketRegist(Type(answer), ui, std::move(onAnswer));
    };
    p.clearRegist = [](int answer, UI ui) { Net::PacketHandler::PacketDelete(Type(answer), ui); };
    // This answer's type is fixed, so the caller gives just the page. Recv does not handle it and
    // returns false for it.
    p.convert.registCardExchangeItemJoker = [](UI ui, std::function<void()> onAnswer) {
        Net::PacketHandler::PacketRegist(PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER, ui, std::move(onAnswer));
    };
    p.convert.clearRegist = [](UI ui) { Net::PacketHandler::PacketDelete(PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER, ui); };
    p.makeLoader = AsyncAsset::Maker();
    return p;
}

PlayerDetailBoxUI* PlayerDetailPackets::Open(const std::shared_ptr<PlayerBase>& card) {
    return PlayerDetailBoxUI::Open(card, Make());
}

bool PlayerDetailPackets::Recv(PROTOCOL_TYPE type, Net::PacketRead& reader) {
    std::shared_ptr<PlayerBase> card;
    switch (type) {
        // The braces are needed: without them the later case labels would jump past the
        // initialised locals, which does not compile.
        case PROTOCOL_TYPE::A_PLAYER_LOCK: {
            std::vector<std::shared_ptr<PlayerBase>> cards;
            const Net::Result result = GProtocol::OnRecv_A_PLAYER_LOCK(reader, cards);
            // One request can lock several cards, but the page gets just the first. If the read is
            // OK and the list is empty, handlers run with a null card.
            return Notify(type, result, cards.empty() ? nullptr : cards.front());
        }
        case PROTOCOL_TYPE::A_PLAYER_ENCHANT_UP: {
            EffectSkillUpInfo skillUp;
            EffectPlayerEnchantInfo enchant;
            const Net::Result result = GProtocol::OnRecv_A_PLAYER_ENCHANT_UP(reader, card, skillUp, enchant);
            return Notify(type, result, card);
        }
        // OnRecv fills card while Notify's arguments are being evaluated. This works in any
        // evaluation order because Notify takes the card by reference; by value, it could copy the
        // pointer while still null.
        case PROTOCOL_TYPE::A_PLAYER_STUFF_EQUIP: return Notify(type, GProtocol::OnRecv_A_PLAYER_STUFF_EQUIP(reader, card), card);
        case PROTOCOL_TYPE::A_PLAYER_STUFF_UNEQUIP:
            return Notify(type, GProtocol::OnRecv_A_PLAYER_STUFF_UNEQUIP(reader, card), card);
        case PROTOCOL_TYPE::A_ITEM_PLAYER_EXP_USE: return Notify(type, GProtocol::OnRecv_A_ITEM_PLAYER_EXP_USE(reader, card), card);
        case PROTOCOL_TYPE::A_ITEM_JOKER_EXCHANGE_CARD:
            return Notify(type, GProtocol::OnRecv_A_ITEM_JOKER_EXCHANGE_CARD(reader, card), card);
        case PROTOCOL_TYPE::A_PLAYER_TENDENCY_NEW: return NotifyPlain(type, GProtocol::OnRecv_A_PLAYER_TENDENCY_NEW(reader));
        case PROTOCOL_TYPE::A_PLAYER_TENDENCY_LEVELUP: return NotifyPlain(type, GProtocol::OnRecv_A_PLAYER_TENDENCY_LEVELUP(reader));
        case PROTOCOL_TYPE::A_PLAYER_TENDENCY_CLEAR: return NotifyPlain(type, GProtocol::OnRecv_A_PLAYER_TENDENCY_CLEAR(reader));
        default: return false;
    }
}
