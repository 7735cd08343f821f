/*
 * Fills a TeamManageLinks with lambdas that forward to the network layer and hands it to the team
 * management box. The links take plain ints, and the casts to MoneyType and PROTOCOL_TYPE happen
 * here.
 */
#include "core/TeamManagePackets.h"

#include "base/MoneyType.h"
#include "core/TeamBuffPackets.h"
#include "net/DataGlobalProtocol.h"
#include "net/GProtocol.h"
#include "net/PacketHandler.h"
#include "ui/team/TeamManagementBoxUI.h"

TeamManageLinks TeamManagePackets::Make() {
    using Net::GProtocol;
    using Net::PROTOCOL_TYPE;
    TeamManageLinks links;
    links.sendUserName = [](std::string_view name) { return GProtocol::OnSend_R_USER_NAME(name).isOK(); };
    links.sendBadgeEquip = [](int badgeID, int moneyType) {
        return GProtocol::OnSend_R_BADGE_EQUIP(badgeID, static_cast<MoneyType>(moneyType)).isOK();
    };
    links.sendUniformBuy = [](int uniformTID, int timeVal) { return GProtocol::OnSend_R_UNIFORM_BUY(uniformTID, timeVal).isOK(); };
    // The answer number and ui together name the registration, so clearRegist needs the same pair.
    // The callback is moved on because the lambda owns its copy.
    links.registAnswer = [](UI ui, int answer, std::function<void()> onAnswer) {
        Net::DataGlobalProtocol::RegistRefresh(static_cast<PROTOCOL_TYPE>(answer), ui, std::move(onAnswer));
    };
    links.clearRegist = [](UI ui, int answer) { Net::PacketHandler::PacketDelete(static_cast<PROTOCOL_TYPE>(answer), ui); };
    links.openTeamBuff = [] { TeamBuffPackets::OpenDeckSelect(); };
    return links;
}

TeamManagementBoxUI* TeamManagePackets::OpenTeamManagement() { return TeamManagementBoxUI::Open(Make()); }
