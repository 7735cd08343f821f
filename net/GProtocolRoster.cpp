/*
 * Sends roster and lineup changes to the server and applies the answers to the rosters held by the
 * team manager. Nothing is changed locally when a request goes out; rosters move when the answer
 * arrives, and the slots it carries are written as given. Single changes, swaps and the optimized
 * lineup all end in one helper that finds the card and puts it in its slot. Field order differs
 * between packets, so not all of them can share a reader.
 */
#include "net/GProtocol.h"

#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "tables/PlayerPosition.h"

namespace Net {

namespace {

// Reads card, index, position, the order used in the swap answers. The optimize packets put the
// index first and so are read separately.
GProtocol::LineupSlot ReadSlot(PacketRead& reader) {
    GProtocol::LineupSlot slot;
    slot.cardID = reader.ReadInt32();
    slot.index = reader.ReadByte();
    slot.position = reader.ReadByte();
    return slot;
}

// A card not held leaves the slot empty, with its position set all the same.
void ApplySlot(Roster& roster, const GProtocol::LineupSlot& slot) {
    roster.ApplyLineup(slot.index, static_cast<PlayerPosition>(slot.position), CardManager::Inst().FindCard(slot.cardID));
}

// The two swaps by card send the same fields and differ just in their packet type, so the type
// decides whether players or positions change places.
Result SendRosterPair(PROTOCOL_TYPE type, std::uint8_t rosterNo, std::int32_t first, std::int32_t second) {
    return GProtocol::Send(SendSpec::Game(type), {}, [&](PacketWriter& writer) {
        writer.Serialize(rosterNo);
        writer.Serialize(first);
        writer.Serialize(second);
    });
}

}  // namespace

Result GProtocol::OnSend_R_ROSTER_CHANGE(std::uint8_t rosterNo) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_ROSTER_CHANGE), {}, [&](PacketWriter& writer) { writer.Serialize(rosterNo); });
}

Result GProtocol::OnSend_R_ROSTER_COPY(std::uint8_t sourceNo, std::uint8_t destNo) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_ROSTER_COPY), {}, [&](PacketWriter& writer) {
        writer.Serialize(sourceNo);
        writer.Serialize(destNo);
    });
}

Result GProtocol::OnSend_R_LINEUP_CHANGE_PLAYER(std::int32_t cardID, std::uint8_t rosterNo, std::uint8_t index,
                                                std::uint8_t position) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_LINEUP_CHANGE_PLAYER), {}, [&](PacketWriter& writer) {
        writer.Serialize(cardID);
        writer.Serialize(rosterNo);
        writer.Serialize(index);
        writer.Serialize(position);
    });
}

// Unlike the other two swaps this one names the slots by index, in single bytes, so it can't go
// through SendRosterPair.
Result GProtocol::OnSend_R_LINEUP_SWAP_LINEINDEX(std::uint8_t rosterNo, std::uint8_t firstIndex, std::uint8_t secondIndex) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_LINEUP_SWAP_LINEINDEX), {}, [&](PacketWriter& writer) {
        writer.Serialize(rosterNo);
        writer.Serialize(firstIndex);
        writer.Serialize(secondIndex);
    });
}

Result GProtocol::OnSend_R_LINEUP_SWAP_PLAYER(std::uint8_t rosterNo, std::int32_t firstCardID, std::int32_t secondCardID) {
    return SendRosterPair(PROTOCOL_TYPE::R_LINEUP_SWAP_PLAYER, rosterNo, firstCardID, secondCardID);
}

Result GProtocol::OnSend_R_LINEUP_SWAP_POSITION(std::uint8_t rosterNo, std::int32_t firstCardID, std::int32_t secondCardID) {
    return SendRosterPair(PROTOCOL_TYPE::R_LINEUP_SWAP_POSITION, rosterNo, firstCardID, secondCardID);
}

Result GProtocol::OnSend_R_LINEUP_OPTIMIZE(std::uint8_t rosterNo, const std::vector<LineupSlot>& slots) {
    return Send(SendSpec::Game(PROTOCOL_TYPE::R_LINEUP_OPTIMIZE), {slots.size()}, [&](PacketWriter& writer) {
        writer.Serialize(rosterNo);
        // Per slot the order is index, card, position, the same as in the answer to this request.
        // It is not the order ReadSlot uses.
        WriteList(writer, slots, [](PacketWriter& w, const LineupSlot& slot) {
            w.Serialize(slot.index);
            w.Serialize(slot.cardID);
            w.Serialize(slot.position);
        });
    });
}

Result GProtocol::OnRecv_A_ROSTER_CHANGE(PacketRead& reader) {
    // The selected roster changes here, with the number the server sends back, and not when the
    // request is sent.
    return Recv(reader, {}, [](PacketRead& r) { UserInfo::SetSelectRosetNo(r.ReadByte()); });
}

Result GProtocol::OnRecv_A_ROSTER_COPY(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        const std::uint8_t sourceNo = r.ReadByte();
        const std::uint8_t destNo = r.ReadByte();
        UserTeamManager& team = UserTeamManager::Inst();
        const std::shared_ptr<Roster> source = team.FindRoster(sourceNo);
        // The target is built rather than just found, since a copy may go to a number that has no
        // roster yet. The source must already exist.
        const std::shared_ptr<Roster> dest = team.BuildRoster(destNo);
        // Compares the pointers, so copying roster 1 onto roster 1 does nothing instead of cloning
        // an object from itself.
        if (source && dest && source != dest) dest->Clone(*source);
    });
}

Result GProtocol::OnRecv_A_LINEUP_CHANGE_PLAYER(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        r.ReadInt32();  // not used by the client
        LineupSlot slot;
        slot.cardID = r.ReadInt32();
        const std::uint8_t rosterNo = r.ReadByte();
        slot.index = r.ReadByte();
        slot.position = r.ReadByte();
        // If the roster is not found, the answer is read in full and changes nothing.
        if (const auto roster = UserTeamManager::Inst().FindRoster(rosterNo)) ApplySlot(*roster, slot);
    });
}

// Serves all three swap answers, which share one layout: the roster number, then two full slots.
// The server sends both slots as they stand after the swap, so nothing is exchanged here.
Result GProtocol::RecvLineupPair(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        const std::uint8_t rosterNo = r.ReadByte();
        const LineupSlot first = ReadSlot(r);
        const LineupSlot second = ReadSlot(r);
        const auto roster = UserTeamManager::Inst().FindRoster(rosterNo);
        // Tested after both slots are read, so the packet is consumed either way.
        if (!roster) return;
        // Each slot is written on its own from the packet, so the second does not depend on what
        // the first one replaced.
        ApplySlot(*roster, first);
        ApplySlot(*roster, second);
    });
}

Result GProtocol::OnRecv_A_LINEUP_SWAP_LINEINDEX(PacketRead& reader) { return RecvLineupPair(reader); }
Result GProtocol::OnRecv_A_LINEUP_SWAP_PLAYER(PacketRead& reader) { return RecvLineupPair(reader); }
Result GProtocol::OnRecv_A_LINEUP_SWAP_POSITION(PacketRead& reader) { return RecvLineupPair(reader); }

Result GProtocol::OnRecv_A_LINEUP_OPTIMIZE(PacketRead& reader) {
    return Recv(reader, {}, [](PacketRead& r) {
        const std::uint8_t rosterNo = r.ReadByte();
        const std::uint8_t count = ReadCount(r);
        std::shared_ptr<Roster> roster;
        for (std::uint8_t i = 0; i < count; ++i) {
            LineupSlot slot;
            slot.index = r.ReadByte();
            slot.cardID = r.ReadInt32();
            slot.position = r.ReadByte();
            // Looked up at the first slot and then kept, as all slots belong to one roster; an
            // empty list does no lookup. If the roster is not found, the search repeats for each
            // slot while the fields are still read.
            if (!roster) roster = UserTeamManager::Inst().FindRoster(rosterNo);
            if (roster) ApplySlot(*roster, slot);
        }
    });
}

}  // namespace Net
