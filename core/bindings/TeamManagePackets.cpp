/*
 * Builds the links of the team-management hub and of the upgrade box, and opens the hub. The two
 * sets are separate because each one holds answers under its own slot. The hub does not carry the
 * upgrade links: its openTeamUpgrade lambda makes them.
 */
#include "core/bindings/TeamManagePackets.h"

#include "base/MoneyType.h"
#include "core/bindings/TeamBuffPackets.h"
#include "net/answers/ScreenAnswerSource.h"
#include "net/requests/GProtocol.h"
#include "ui/team/TeamManagementBoxUI.h"
#include "ui/upgrade/TeamUpgradeBoxUI.h"

TeamManageLinks TeamManagePackets::Make() {
    using Net::GProtocol;
    TeamManageLinks links;
    links.sendUserName = [](std::string_view name) { return GProtocol::OnSend_R_USER_NAME(name).isOK(); };
    // As in the upgrade request below, the int must already be a MoneyType number, since the cast
    // does not check it.
    links.sendBadgeEquip = [](int badgeID, int moneyType) {
        return GProtocol::OnSend_R_BADGE_EQUIP(badgeID, static_cast<MoneyType>(moneyType)).isOK();
    };
    links.sendUniformBuy = [](int uniformTID, int timeVal) { return GProtocol::OnSend_R_UNIFORM_BUY(uniformTID, timeVal).isOK(); };
    links.answers = ScreenAnswers(Net::ScreenAnswerSource::Shared(), UI::TeamManagementBoxUI);
    links.openTeamBuff = [] { TeamBuffPackets::OpenDeckSelect(); };
    // MakeUpgrade runs when the link is called, not when the hub opens, so the upgrade box's
    // answers are first made together with that box.
    links.openTeamUpgrade = [] { TeamUpgradeBoxUI::Open(MakeUpgrade()); };
    return links;
}

TeamUpgradeLinks TeamManagePackets::MakeUpgrade() {
    using Net::GProtocol;
    TeamUpgradeLinks links;
    links.sendUpgradeNew = [](int runeTID, int moneyType) {
        return GProtocol::OnSend_R_TEAM_UPGRADE_NEW(runeTID, static_cast<MoneyType>(moneyType)).isOK();
    };
    links.sendFastProduct = [](int runeTID, int itemCount, int itemTID) {
        return GProtocol::OnSend_R_TEAM_UPGRADE_FAST_PRODUCT(runeTID, itemCount, itemTID).isOK();
    };
    links.sendUpgradeUpdate = [](int runeTID) { return GProtocol::OnSend_R_TEAM_UPGRADE_UPDATE(runeTID).isOK(); };
    links.answers = ScreenAnswers(Net::ScreenAnswerSource::Shared(), UI::TeamUpgradeBoxUI);
    return links;
}

TeamManagementBoxUI* TeamManagePackets::OpenTeamManagement() { return TeamManagementBoxUI::Open(Make()); }
