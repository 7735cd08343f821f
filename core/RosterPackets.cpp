/*
 * Supplies the roster change box with its send functions and the maker of its answer protocol,
 * then opens it.
 */
#include "core/RosterPackets.h"

#include "net/GProtocol.h"
#include "net/RosterChangeBoxUIProtocol.h"

#include <cstdint>

RosterChangeBoxUI::Links RosterPackets::MakeChangeBox() {
    RosterChangeBoxUI::Links links;
    links.sendChange = [](int rosterNo) {
        // Roster numbers travel as one byte, so they must lie in 0 to 255: 3 is sent as 3, but 256
        // would become 0.
        return Net::GProtocol::OnSend_R_ROSTER_CHANGE(static_cast<std::uint8_t>(rosterNo)).isOK();
    };
    links.sendCopy = [](int sourceNo, int destNo) {
        return Net::GProtocol::OnSend_R_ROSTER_COPY(static_cast<std::uint8_t>(sourceNo), static_cast<std::uint8_t>(destNo)).isOK();
    };
    links.protocolMaker = [](RosterChangeBoxUI& box) { return std::make_unique<RosterChangeBoxUIProtocol>(box); };
    return links;
}

RosterChangeBoxUI* RosterPackets::OpenChangeBox() { return RosterChangeBoxUI::Open(MakeChangeBox()); }
