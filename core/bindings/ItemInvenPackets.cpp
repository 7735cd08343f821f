#include "core/bindings/ItemInvenPackets.h"

#include "net/answers/DataGlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"

ItemInvenBoxUI::Links ItemInvenPackets::Make() {
    using Net::PROTOCOL_TYPE;
    ItemInvenBoxUI::Links links;
    links.sendItemUse = [](int itemID, int count) { return Net::GProtocol::OnSend_R_ITEM_USE(itemID, count).isOK(); };
    links.registAnswer = [](UI ui, int answer, std::function<void()> onAnswer) {
        Net::DataGlobalProtocol::RegistRefresh(static_cast<PROTOCOL_TYPE>(answer), ui, std::move(onAnswer));
    };
    links.clearRegist = [](UI ui) {
        for (const int answer : {ItemInvenBoxUI::A_ITEM_USE, ItemInvenBoxUI::A_ITEM_USE_JOKER}) {
            Net::PacketHandler::PacketDelete(static_cast<PROTOCOL_TYPE>(answer), ui);
        }
    };
    links.sendItemUseJoker = [](int cardID) { return Net::GProtocol::OnSend_R_ITEM_USE_JOKER(cardID).isOK(); };
    return links;
}

ItemInvenBoxUI* ItemInvenPackets::Open() { return ItemInvenBoxUI::OpenBox(Make()); }
