#include "core/bindings/TeamManagePackets.h"

#include "base/MoneyType.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "core/bindings/TeamBuffPackets.h"
#include "net/answers/DataGlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/GProtocol.h"
#include "ui/team/TeamManagementBoxUI.h"
#include "ui/upgrade/TeamUpgradeBoxUI.h"

TeamManageLinks TeamManagePackets::Make() {
    using Net::GProtocol;
    using Net::PROTOCOL_TYPE;
    TeamManageLinks links;
    links.sendUserName = [](std::string_view name) { return GProtocol::OnSend_R_USER_NAME(name).isOK(); };
    links.sendBadgeEquip = [](int badgeID, int moneyType) {
        return GProtocol::OnSend_R_BADGE_EQUIP(badgeID, static_cast<MoneyType>(moneyType)).isOK();
    };
    links.sendUniformBuy = [](int uniformTID, int timeVal) { return GProtocol::OnSend_R_UNIFORM_BUY(uniformTID, timeVal).isOK(); };
    links.registAnswer = [](UI ui, int answer, std::function<void()> onAnswer) {
        Net::DataGlobalProtocol::RegistRefresh(static_cast<PROTOCOL_TYPE>(answer), ui, std::move(onAnswer));
    };
    links.clearRegist = [](UI ui, int answer) { Net::PacketHandler::PacketDelete(static_cast<PROTOCOL_TYPE>(answer), ui); };
    links.openTeamBuff = [] { TeamBuffPackets::OpenDeckSelect(); };
    links.openTeamUpgrade = [] { TeamUpgradeBoxUI::Open(MakeUpgrade()); };
    return links;
}

TeamUpgradeLinks TeamManagePackets::MakeUpgrade() {
    using Net::GProtocol;
    using Net::PROTOCOL_TYPE;
    TeamUpgradeLinks links;
    links.sendUpgradeNew = [](int runeTID, int moneyType) {
        return GProtocol::OnSend_R_TEAM_UPGRADE_NEW(runeTID, static_cast<MoneyType>(moneyType)).isOK();
    };
    links.sendFastProduct = [](int runeTID, int itemCount, int itemTID) {
        return GProtocol::OnSend_R_TEAM_UPGRADE_FAST_PRODUCT(runeTID, itemCount, itemTID).isOK();
    };
    links.sendUpgradeUpdate = [](int runeTID) { return GProtocol::OnSend_R_TEAM_UPGRADE_UPDATE(runeTID).isOK(); };
    links.registRuneAnswer = [](UI ui, int answer, std::function<void(std::shared_ptr<TeamUpgradeRuneBase>)> onAnswer) {
        Net::PacketHandler::PacketRegist<TeamUpgradeRuneBase>(static_cast<PROTOCOL_TYPE>(answer), ui, std::move(onAnswer));
    };
    links.clearRegist = [](UI ui, int answer) { Net::PacketHandler::PacketDelete(static_cast<PROTOCOL_TYPE>(answer), ui); };
    return links;
}

TeamManagementBoxUI* TeamManagePackets::OpenTeamManagement() { return TeamManagementBoxUI::Open(Make()); }
