#include "core/bindings/PlayerInvenPackets.h"

#include "core/bindings/PlayerDetailPackets.h"
#include "net/answers/DataGlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"

PlayerInvenBoxUI::Links PlayerInvenPackets::Make() {
    using Net::PROTOCOL_TYPE;
    PlayerInvenBoxUI::Links links;
    links.sendPlayerLock = [](bool lock, const std::vector<int>& ids) {
        return Net::GProtocol::OnSend_R_PLAYER_LOCK(lock, ids).isOK();
    };
    links.registAnswer = [](UI ui, int answer, std::function<void()> onAnswer) {
        Net::DataGlobalProtocol::RegistRefresh(static_cast<PROTOCOL_TYPE>(answer), ui, std::move(onAnswer));
    };
    links.clearRegist = [](UI ui) {
        for (const int answer : PlayerInvenBoxUI::redrawAnswers) {
            Net::PacketHandler::PacketDelete(static_cast<PROTOCOL_TYPE>(answer), ui);
        }
    };
    links.openPlayerDetail = [](const std::shared_ptr<PlayerBase>& card) { PlayerDetailPackets::Open(card); };
    return links;
}

PlayerInvenBoxUI* PlayerInvenPackets::Open() { return PlayerInvenBoxUI::Open(Make()); }
