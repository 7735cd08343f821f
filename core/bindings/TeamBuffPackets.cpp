/*
 * Builds the links shared by the deck selection and the team-buff box and opens either one. Both
 * Open methods call Make for themselves, so two boxes never work from the same set.
 */
#include "core/bindings/TeamBuffPackets.h"

#include "base/MoneyType.h"
#include "net/answers/ScreenAnswerSource.h"
#include "net/requests/GProtocol.h"
#include "ui/teambuff/TeamBuffBoxUI.h"
#include "ui/teambuff/TeamDeckSelectBoxUI.h"

TeamBuffLinks TeamBuffPackets::Make() {
    using Net::GProtocol;
    TeamBuffLinks links;
    links.sendDeckOpen = [](int deckID) { return GProtocol::OnSend_R_TEAM_DECK_OPEN(deckID).isOK(); };
    // The links carry the money type as a plain int and it becomes a MoneyType just here; the cast
    // checks no range, so the caller must pass a number of that enum.
    links.sendBuffNew = [](int buffTID, int moneyType) {
        return GProtocol::OnSend_R_TEAM_BUFF_NEW(buffTID, static_cast<MoneyType>(moneyType)).isOK();
    };
    links.sendFastProduct = [](int buffTID, int itemCount, int itemTID) {
        return GProtocol::OnSend_R_TEAM_BUFF_FAST_PRODUCT(buffTID, itemCount, itemTID).isOK();
    };
    links.sendBuffUpdate = [](int buffTID) { return GProtocol::OnSend_R_TEAM_BUFF_UPDATE(buffTID).isOK(); };
    links.answers = ScreenAnswers(Net::ScreenAnswerSource::Shared(), UI::TeamBuffBoxUI);
    return links;
}

TeamDeckSelectBoxUI* TeamBuffPackets::OpenDeckSelect() { return TeamDeckSelectBoxUI::Open(Make()); }

TeamBuffBoxUI* TeamBuffPackets::OpenTeamBuff(int teamGroupTID) { return TeamBuffBoxUI::Open(teamGroupTID, Make()); }
