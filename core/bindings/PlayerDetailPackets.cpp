/*
 * Assembles one nested packet set for the detail box and the boxes under it: card conversion, the
 * tendency tree, and the tree's node, reset and preview parts. Requests return isOK() of their
 * send, while answers arrive separately through pages on one shared source, with a slot for each
 * box that has them. Open builds the whole set again for each card shown.
 */
#include "core/bindings/PlayerDetailPackets.h"

#include "base/assets/AsyncAsset.h"
#include "net/answers/ScreenAnswerSource.h"
#include "net/requests/GProtocol.h"

#include <vector>

namespace {

using Net::GProtocol;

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
    // The same source serves all five answer sets below; only the UI slot differs, which keeps the
    // pages of one box apart from those of another.
    const std::shared_ptr<Net::ScreenAnswerSource>& source = Net::ScreenAnswerSource::Shared();
    p.answers = ScreenAnswers(source, UI::PlayerDetailBoxUI);
    p.convert.sendCardExchangeItemJoker = [](int cardID) { return GProtocol::OnSend_R_CARD_EXCHANGE_ITEM_JOKER(cardID).isOK(); };
    p.convert.answers = ScreenAnswers(source, UI::PlayerConvertBoxUI);
    p.makeLoader = AsyncAsset::Maker();
    // This is a reference into p, so everything set through tree is part of the value returned. A
    // copy here would lose the tendency links.
    PlayerTendencyBoxUI::Packets& tree = p.tendency;
    tree.answers = ScreenAnswers(source, UI::PlayerTendencyBoxUI);
    // Copies the maker already stored in p, so the assignment to p.makeLoader has to come first.
    tree.makeLoader = p.makeLoader;
    tree.node.sendPlayerTendencyNew = [](int cardID, int nodeNo) {
        return GProtocol::OnSend_R_PLAYER_TENDENCY_NEW(cardID, nodeNo).isOK();
    };
    tree.node.sendPlayerTendencyLevelUp = [](int cardID, int nodeNo) {
        return GProtocol::OnSend_R_PLAYER_TENDENCY_LEVELUP(cardID, nodeNo).isOK();
    };
    tree.node.answers = ScreenAnswers(source, UI::PlayerTendencyNodeDetailBoxUI);
    tree.reset.sendPlayerTendencyClear = [](int cardID, int itemID) {
        return GProtocol::OnSend_R_PLAYER_TENDENCY_CLEAR(cardID, itemID).isOK();
    };
    tree.preview.sendPlayerTendencyLineNew = [](int cardID, int nodeNo) {
        return GProtocol::OnSend_R_PLAYER_TENDENCY_LINE_NEW(cardID, nodeNo).isOK();
    };
    tree.preview.answers = ScreenAnswers(source, UI::PlayerTendencyPreviewBoxUI);
    return p;
}

PlayerDetailBoxUI* PlayerDetailPackets::Open(const std::shared_ptr<PlayerBase>& card) {
    return PlayerDetailBoxUI::Open(card, Make());
}
