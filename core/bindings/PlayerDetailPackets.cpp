#include "core/bindings/PlayerDetailPackets.h"

#include "core/AsyncAsset.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"

#include <vector>

namespace {

using Net::GProtocol;
using Net::PROTOCOL_TYPE;

PROTOCOL_TYPE Type(int answer) { return static_cast<PROTOCOL_TYPE>(answer); }

}  // namespace

PlayerDetailBoxUI::Packets PlayerDetailPackets::Make() {
    PlayerDetailBoxUI::Packets p;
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
    p.registCards = [](int answer, UI ui,
                       std::function<void(std::shared_ptr<std::vector<std::shared_ptr<PlayerBase>>>)> onAnswer) {
        Net::PacketHandler::PacketRegist<std::vector<std::shared_ptr<PlayerBase>>>(Type(answer), ui, std::move(onAnswer));
    };
    p.registItems = [](int answer, UI ui,
                       std::function<void(std::shared_ptr<std::vector<std::shared_ptr<ItemBase>>>)> onAnswer) {
        Net::PacketHandler::PacketRegist<std::vector<std::shared_ptr<ItemBase>>>(Type(answer), ui, std::move(onAnswer));
    };
    p.regist = [](int answer, UI ui, std::function<void()> onAnswer) {
        Net::PacketHandler::PacketRegist(Type(answer), ui, std::move(onAnswer));
    };
    p.clearRegist = [](int answer, UI ui) { Net::PacketHandler::PacketDelete(Type(answer), ui); };
    p.convert.registCardExchangeItemJoker = [](UI ui, std::function<void()> onAnswer) {
        Net::PacketHandler::PacketRegist(PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER, ui, std::move(onAnswer));
    };
    p.convert.clearRegist = [](UI ui) { Net::PacketHandler::PacketDelete(PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER, ui); };
    p.makeLoader = AsyncAsset::Maker();
    PlayerTendencyBoxUI::Packets& tree = p.tendency;
    tree.regist = p.regist;
    tree.clearRegist = p.clearRegist;
    tree.makeLoader = p.makeLoader;
    tree.node.sendPlayerTendencyNew = [](int cardID, int nodeNo) {
        return GProtocol::OnSend_R_PLAYER_TENDENCY_NEW(cardID, nodeNo).isOK();
    };
    tree.node.sendPlayerTendencyLevelUp = [](int cardID, int nodeNo) {
        return GProtocol::OnSend_R_PLAYER_TENDENCY_LEVELUP(cardID, nodeNo).isOK();
    };
    tree.node.regist = p.regist;
    tree.node.clearRegist = p.clearRegist;
    tree.reset.sendPlayerTendencyClear = [](int cardID, int itemID) {
        return GProtocol::OnSend_R_PLAYER_TENDENCY_CLEAR(cardID, itemID).isOK();
    };
    tree.preview.sendPlayerTendencyLineNew = [](int cardID, int nodeNo) {
        return GProtocol::OnSend_R_PLAYER_TENDENCY_LINE_NEW(cardID, nodeNo).isOK();
    };
    tree.preview.regist = p.regist;
    tree.preview.clearRegist = p.clearRegist;
    return p;
}

PlayerDetailBoxUI* PlayerDetailPackets::Open(const std::shared_ptr<PlayerBase>& card) {
    return PlayerDetailBoxUI::Open(card, Make());
}
