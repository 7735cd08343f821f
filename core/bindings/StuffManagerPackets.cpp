#include "core/bindings/StuffManagerPackets.h"

#include "core/bindings/PlayerDetailPackets.h"
#include "net/answers/DataGlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"

StuffManagerLinks StuffManagerPackets::Make() {
    using Net::PROTOCOL_TYPE;
    StuffManagerLinks links;
    links.sendStuffMake = [](int makeTID) { return Net::GProtocol::OnSend_R_PLAYER_STUFF_MAKE(makeTID).isOK(); };
    links.sendStuffRelease = [](int uID) { return Net::GProtocol::OnSend_R_PLAYER_STUFF_RELEASE(uID).isOK(); };
    links.registAnswer = [](UI ui, int answer, std::function<void()> onAnswer) {
        Net::DataGlobalProtocol::RegistRefresh(static_cast<PROTOCOL_TYPE>(answer), ui, std::move(onAnswer));
    };
    links.registRelease = [](UI ui, std::function<void(StuffManagerLinks::Items)> onAnswer) {
        Net::PacketHandler::PacketRegist<std::vector<std::shared_ptr<ItemBase>>>(PROTOCOL_TYPE::A_PLAYER_STUFF_RELEASE, ui,
                                                                                std::move(onAnswer));
    };
    links.clearRegist = [](UI ui) {
        for (const int answer : {StuffManagerBoxUI::A_PLAYER_STUFF_MAKE, StuffManagerBoxUI::A_PLAYER_STUFF_RELEASE}) {
            Net::PacketHandler::PacketDelete(static_cast<PROTOCOL_TYPE>(answer), ui);
        }
    };
    links.openPlayerDetail = [](const std::shared_ptr<PlayerBase>& card) { PlayerDetailPackets::Open(card); };
    return links;
}

StuffManagerBoxUI* StuffManagerPackets::Open() { return StuffManagerBoxUI::Open(Make()); }
