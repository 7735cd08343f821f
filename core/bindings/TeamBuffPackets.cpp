#include "core/bindings/TeamBuffPackets.h"

#include "base/MoneyType.h"
#include "club/teambuff/TeamBuffBase.h"
#include "net/answers/DataGlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"
#include "ui/teambuff/TeamBuffBoxUI.h"
#include "ui/teambuff/TeamDeckSelectBoxUI.h"

TeamBuffLinks TeamBuffPackets::Make() {
    using Net::GProtocol;
    using Net::PROTOCOL_TYPE;
    TeamBuffLinks links;
    links.sendDeckOpen = [](int deckID) { return GProtocol::OnSend_R_TEAM_DECK_OPEN(deckID).isOK(); };
    links.sendBuffNew = [](int buffTID, int moneyType) {
        return GProtocol::OnSend_R_TEAM_BUFF_NEW(buffTID, static_cast<MoneyType>(moneyType)).isOK();
    };
    links.sendFastProduct = [](int buffTID, int itemCount, int itemTID) {
        return GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(buffTID, itemCount, itemTID).isOK();
    };
    links.sendBuffUpdate = [](int buffTID) { return GProtocol::OnSend_R_TEAM_BUFF_UPDATE(buffTID).isOK(); };
    links.registAnswer = [](UI ui, int answer, std::function<void()> onAnswer) {
        Net::DataGlobalProtocol::RegistRefresh(static_cast<PROTOCOL_TYPE>(answer), ui, std::move(onAnswer));
    };
    links.registBuffAnswer = [](UI ui, int answer, std::function<void(std::shared_ptr<TeamBuffBase>)> onAnswer) {
        Net::PacketHandler::PacketRegist<TeamBuffBase>(static_cast<PROTOCOL_TYPE>(answer), ui, std::move(onAnswer));
    };
    links.clearRegist = [](UI ui, int answer) { Net::PacketHandler::PacketDelete(static_cast<PROTOCOL_TYPE>(answer), ui); };
    return links;
}

TeamDeckSelectBoxUI* TeamBuffPackets::OpenDeckSelect() { return TeamDeckSelectBoxUI::Open(Make()); }

TeamBuffBoxUI* TeamBuffPackets::OpenTeamBuff(int teamGroupTID) { return TeamBuffBoxUI::Open(teamGroupTID, Make()); }
