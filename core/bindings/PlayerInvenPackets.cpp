/*
 * Gives the card inventory its lock request, its answer pages and the way into the detail box.
 * Opening a card goes through PlayerDetailPackets, which builds its own packets, so the two boxes
 * share no links.
 */
#include "core/bindings/PlayerInvenPackets.h"

#include "core/bindings/PlayerDetailPackets.h"
#include "net/answers/ScreenAnswerSource.h"
#include "net/requests/GProtocol.h"

PlayerInvenBoxUI::Links PlayerInvenPackets::Make() {
    PlayerInvenBoxUI::Links links;
    links.sendPlayerLock = [](bool lock, const std::vector<int>& ids) {
        return Net::GProtocol::OnSend_R_PLAYER_LOCK(lock, ids).isOK();
    };
    links.answers = ScreenAnswers(Net::ScreenAnswerSource::Shared(), UI::PlayerInvenBoxUI);
    links.openPlayerDetail = [](const std::shared_ptr<PlayerBase>& card) { PlayerDetailPackets::Open(card); };
    return links;
}

PlayerInvenBoxUI* PlayerInvenPackets::Open() { return PlayerInvenBoxUI::Open(Make()); }
