/*
 * Fills the equipment manager's links with lambdas and opens its box with them. Make builds a new
 * set on every call and Open passes it straight on; each send lambda cuts the request's result
 * down to isOK(), so its caller gets a plain bool.
 */
#include "core/bindings/StuffManagerPackets.h"

#include "core/bindings/PlayerDetailPackets.h"
#include "net/answers/ScreenAnswerSource.h"
#include "net/requests/GProtocol.h"

StuffManagerLinks StuffManagerPackets::Make() {
    StuffManagerLinks links;
    links.sendStuffMake = [](int makeTID) { return Net::GProtocol::OnSend_R_PLAYER_STUFF_MAKE(makeTID).isOK(); };
    links.sendStuffRelease = [](int uID) { return Net::GProtocol::OnSend_R_PLAYER_STUFF_RELEASE(uID).isOK(); };
    links.answers = ScreenAnswers(Net::ScreenAnswerSource::Shared(), UI::StuffManagerBoxUI);
    links.openPlayerDetail = [](const std::shared_ptr<PlayerBase>& card) { PlayerDetailPackets::Open(card); };
    return links;
}

StuffManagerBoxUI* StuffManagerPackets::Open() { return StuffManagerBoxUI::Open(Make()); }
