/*
 * Builds the links of two boxes, the roster hub and the roster change box. The hub takes its
 * answer pages directly in its links, whereas the change box gets a maker that creates a protocol
 * object for the box passed to it. From the hub, further links open the change box, card detail,
 * card inventory and equipment manager, each through its own Open call. Requests return isOK() of
 * the send.
 */
#include "core/bindings/RosterPackets.h"

#include "core/bindings/PlayerDetailPackets.h"
#include "core/bindings/PlayerInvenPackets.h"
#include "core/bindings/RosterChangeBoxUIProtocol.h"
#include "core/bindings/StuffManagerPackets.h"
#include "net/answers/ScreenAnswerSource.h"
#include "net/requests/GProtocol.h"

#include <cstdint>

RosterChangeBoxUI::Links RosterPackets::MakeChangeBox() {
    RosterChangeBoxUI::Links links;
    links.sendChange = [](int rosterNo) {
        // Roster numbers travel as one byte here and in the hub's requests: the cast keeps the low
        // eight bits, so 3 stays 3 but 256 would become 0. Callers must pass 0 to 255.
        return Net::GProtocol::OnSend_R_ROSTER_CHANGE(static_cast<std::uint8_t>(rosterNo)).isOK();
    };
    links.sendCopy = [](int sourceNo, int destNo) {
        return Net::GProtocol::OnSend_R_ROSTER_COPY(static_cast<std::uint8_t>(sourceNo), static_cast<std::uint8_t>(destNo)).isOK();
    };
    // The box must exist before its protocol can, so the links carry a maker instead of a finished
    // object. The returned unique_ptr owns the answer pages, which are cleared when it is
    // destroyed.
    links.protocolMaker = [](RosterChangeBoxUI& box) { return std::make_unique<RosterChangeBoxUIProtocol>(box); };
    return links;
}

RosterChangeBoxUI* RosterPackets::OpenChangeBox() { return RosterChangeBoxUI::Open(MakeChangeBox()); }

PlayerManagementBoxUI::Links RosterPackets::MakeHub() {
    using Net::GProtocol;
    using Byte = std::uint8_t;
    PlayerManagementBoxUI::Links links;
    links.sendSwapPlayer = [](int roster, int source, int dest) {
        return GProtocol::OnSend_R_LINEUP_SWAP_PLAYER(static_cast<Byte>(roster), source, dest).isOK();
    };
    links.sendSwapPosition = [](int roster, int source, int dest) {
        return GProtocol::OnSend_R_LINEUP_SWAP_POSITION(static_cast<Byte>(roster), source, dest).isOK();
    };
    links.sendSwapLineIndex = [](int roster, int source, int dest) {
        // Unlike the two swaps above, source and dest are narrowed to bytes as well, so all three
        // values must fit in 0 to 255.
        return GProtocol::OnSend_R_LINEUP_SWAP_LINEINDEX(static_cast<Byte>(roster), static_cast<Byte>(source), static_cast<Byte>(dest)).isOK();
    };
    links.sendBuffEquip = [](int buff, int roster, int slot) {
        return GProtocol::OnSend_R_TEAM_BUFF_SLOT_EQUIP(buff, static_cast<Byte>(roster), static_cast<Byte>(slot)).isOK();
    };
    links.sendBuffUnequip = [](int roster, int slot) {
        return GProtocol::OnSend_R_TEAM_BUFF_SLOT_UNEQUIP(static_cast<Byte>(roster), static_cast<Byte>(slot)).isOK();
    };
    links.sendUniformEquip = [](int uniform, int roster) {
        return GProtocol::OnSend_R_UNIFORM_EQUIP(uniform, static_cast<Byte>(roster)).isOK();
    };
    links.sendChangePlayer = [](int card, int roster, int slot, int position) {
        return GProtocol::OnSend_R_LINEUP_CHANGE_PLAYER(card, static_cast<Byte>(roster), static_cast<Byte>(slot), static_cast<Byte>(position)).isOK();
    };
    links.sendOptimize = [](int roster, const std::vector<std::array<int, 3>>& entries) {
        std::vector<GProtocol::LineupSlot> slots;
        // Each entry is read in the order index, card, position. For example, {2, 5012, 7} becomes
        // a slot with index 2, card 5012 and position 7; the card keeps its full int. Empty
        // entries still send a request, with no slots.
        for (const auto& [index, card, position] : entries)
            slots.push_back({static_cast<Byte>(index), card, static_cast<Byte>(position)});
        return GProtocol::OnSend_R_LINEUP_OPTIMIZE(static_cast<Byte>(roster), slots).isOK();
    };
    links.answers = ScreenAnswers(Net::ScreenAnswerSource::Shared(), UI::PlayerManagementBoxUI);
    links.openRosterChange = [] { OpenChangeBox(); };
    links.openPlayerDetail = [](const std::shared_ptr<PlayerBase>& card) { PlayerDetailPackets::Open(card); };
    links.openCardInven = [] { PlayerInvenPackets::Open(); };
    links.openEquipManager = [] { StuffManagerPackets::Open(); };
    return links;
}

PlayerManagementBoxUI* RosterPackets::OpenHub() { return PlayerManagementBoxUI::Open(MakeHub()); }
