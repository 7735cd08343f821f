/*
 * Sends roster and lineup changes and writes the answers into the rosters held by UserTeamManager.
 * No send touches the local lineup; a slot moves only when the server's answer says how it now
 * stands. The lineup answers all end in ApplySlot, which turns a card id into a held card and sets
 * it at an index with a position. When the roster named by an answer is not held, the handlers
 * return the server's result and change nothing.
 */
#include "net/requests/GProtocol.h"

#include "base/net/body/RosterBodies.h"
#include "base/play/PlayerPosition.h"
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"

namespace Net {

namespace {

// A card not held leaves the slot empty, with its position set all the same.
void ApplySlot(Roster& roster, std::uint8_t index, std::int32_t cardID, std::uint8_t position) {
    roster.ApplyLineup(index, static_cast<PlayerPosition>(position), CardManager::Inst().FindCard(cardID));
}

// The three swap answers share one layout: both slots as they are after the swap.
template <class Answer>
Result RecvLineupPair(PacketRead& reader) {
    // Answer needs rosterNo plus first and second, each with index, cardID and position. Nothing
    // is exchanged locally: if slot 0 held card 10 and slot 3 card 20, the answer carries slot 0
    // with 20 and slot 3 with 10, and both are simply written. Applying it twice gives the same
    // lineup.
    Answer answer;
    const Result result = GProtocol::Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    const auto roster = UserTeamManager::Inst().FindRoster(answer.rosterNo);
    if (!roster) return result;
    for (const Body::LineupEntry& slot : {answer.first, answer.second}) ApplySlot(*roster, slot.index, slot.cardID, slot.position);
    return result;
}

}  // namespace

Result GProtocol::OnSend_R_ROSTER_CHANGE(std::uint8_t rosterNo) { return Send(Body::R_ROSTER_CHANGE{.rosterNo = rosterNo}); }

Result GProtocol::OnSend_R_ROSTER_COPY(std::uint8_t sourceNo, std::uint8_t destNo) {
    return Send(Body::R_ROSTER_COPY{.sourceNo = sourceNo, .destNo = destNo});
}

Result GProtocol::OnSend_R_LINEUP_CHANGE_PLAYER(std::int32_t cardID, std::uint8_t rosterNo, std::uint8_t index,
                                                std::uint8_t position) {
    return Send(Body::R_LINEUP_CHANGE_PLAYER{.cardID = cardID, .rosterNo = rosterNo, .index = index, .position = position});
}

Result GProtocol::OnSend_R_LINEUP_SWAP_LINEINDEX(std::uint8_t rosterNo, std::uint8_t firstIndex, std::uint8_t secondIndex) {
    return Send(Body::R_LINEUP_SWAP_LINEINDEX{.rosterNo = rosterNo, .firstIndex = firstIndex, .secondIndex = secondIndex});
}

Result GProtocol::OnSend_R_LINEUP_SWAP_PLAYER(std::uint8_t rosterNo, std::int32_t firstCardID, std::int32_t secondCardID) {
    return Send(Body::R_LINEUP_SWAP_PLAYER{.rosterNo = rosterNo, .firstCardID = firstCardID, .secondCardID = secondCardID});
}

Result GProtocol::OnSend_R_LINEUP_SWAP_POSITION(std::uint8_t rosterNo, std::int32_t firstCardID, std::int32_t secondCardID) {
    return Send(Body::R_LINEUP_SWAP_POSITION{.rosterNo = rosterNo, .firstCardID = firstCardID, .secondCardID = secondCardID});
}

Result GProtocol::OnSend_R_LINEUP_OPTIMIZE(std::uint8_t rosterNo, const std::vector<LineupSlot>& slots) {
    return Send(Body::R_LINEUP_OPTIMIZE{.rosterNo = rosterNo, .slots = slots});
}

Result GProtocol::OnRecv_A_ROSTER_CHANGE(PacketRead& reader) {
    Body::A_ROSTER_CHANGE answer;
    const Result result = Recv(reader, {}, answer);
    // Takes the number from the answer rather than from the request, so the selection moves only
    // when the server confirms it.
    if (result.isOK()) UserInfo::SetSelectRosetNo(answer.rosterNo);
    return result;
}

Result GProtocol::OnRecv_A_ROSTER_COPY(PacketRead& reader) {
    Body::A_ROSTER_COPY answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    UserTeamManager& team = UserTeamManager::Inst();
    const std::shared_ptr<Roster> source = team.FindRoster(answer.sourceNo);
    // The source must already exist, but the destination is built, so a roster number not yet in
    // use can receive the copy.
    const std::shared_ptr<Roster> dest = team.BuildRoster(answer.destNo);
    // Copying a roster onto itself is skipped, as Clone would then read from the object it is
    // writing to.
    if (source && dest && source != dest) dest->Clone(*source);
    return result;
}

Result GProtocol::OnRecv_A_LINEUP_CHANGE_PLAYER(PacketRead& reader) {
    Body::A_LINEUP_CHANGE_PLAYER answer;
    const Result result = Recv(reader, {}, answer);
    if (!result.isOK()) return result;
    // Writes only the slot the answer names; other slots are not visited here.
    if (const auto roster = UserTeamManager::Inst().FindRoster(answer.rosterNo))
        ApplySlot(*roster, answer.index, answer.cardID, answer.position);
    return result;
}

// The three swaps differ only in their body type, which picks the packet to decode; the shared
// template does the rest.
Result GProtocol::OnRecv_A_LINEUP_SWAP_LINEINDEX(PacketRead& reader) {
    return RecvLineupPair<Body::A_LINEUP_SWAP_LINEINDEX>(reader);
}
Result GProtocol::OnRecv_A_LINEUP_SWAP_PLAYER(PacketRead& reader) { return RecvLineupPair<Body::A_LINEUP_SWAP_PLAYER>(reader); }
Result GProtocol::OnRecv_A_LINEUP_SWAP_POSITION(PacketRead& reader) {
    return RecvLineupPair<Body::A_LINEUP_SWAP_POSITION>(reader);
}

Result GProtocol::OnRecv_A_LINEUP_OPTIMIZE(PacketRead& reader) {
    Body::A_LINEUP_OPTIMIZE answer;
    const Result result = Recv(reader, {}, answer);
    // An OK answer without slots means there is nothing to write, and the lineup stays as it is.
    if (!result.isOK() || answer.slots.empty()) return result;
    const auto roster = UserTeamManager::Inst().FindRoster(answer.rosterNo);
    if (!roster) return result;
    // Each entry carries its own index, so the list may cover only part of the lineup, and slots
    // it does not name keep their card.
    for (const Body::LineupSlot& slot : answer.slots) ApplySlot(*roster, slot.index, slot.cardID, slot.position);
    return result;
}

}  // namespace Net
