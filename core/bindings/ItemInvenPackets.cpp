/*
 * Fills the inventory box's links with two item-use requests, each reporting isOK() of its send as
 * a bool, and with answer pages registered on the shared source under the box's own slot.
 */
#include "core/bindings/ItemInvenPackets.h"

#include "net/answers/ScreenAnswerSource.h"
#include "net/requests/GProtocol.h"

ItemInvenBoxUI::Links ItemInvenPackets::Make() {
    ItemInvenBoxUI::Links links;
    links.sendItemUse = [](int itemID, int count) { return Net::GProtocol::OnSend_R_ITEM_USE(itemID, count).isOK(); };
    links.answers = ScreenAnswers(Net::ScreenAnswerSource::Shared(), UI::ItemInvenBoxUI);
    links.sendItemUseJoker = [](int cardID) { return Net::GProtocol::OnSend_R_ITEM_USE_JOKER(cardID).isOK(); };
    return links;
}

ItemInvenBoxUI* ItemInvenPackets::Open() { return ItemInvenBoxUI::OpenBox(Make()); }
