/*
 * Declares pairs of request (R_) and answer (A_) bodies about rosters and lineups, exchanged with
 * the server named by GSERVER. Each struct names its fields once in VESK_FIELDS, and that order is
 * the packet order for Read and Write alike. The answers add ResultByte, which is a constant and
 * not one of the listed fields. The swap answers embed LineupEntry and the optimizer bodies hold
 * LineupSlot; the type list at the end gathers the messages without those two records.
 */
#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

#include <cstdint>
#include <vector>

// Rosters and lineups. A roster is named by its number (1 to 3), a slot of its lineup by its
// index; a position is a PlayerPosition value.
namespace Net::Body {

// A slot as the swap answers give it: card first.
struct LineupEntry {
    std::int32_t cardID = 0;
    std::uint8_t index = 0;
    std::uint8_t position = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // The field data is 4 + 1 + 1 = 6 bytes, the same as for LineupSlot. Reading one record as the
    // other would not show as a wrong length, only as wrong values.
    VESK_FIELDS(cardID, index, position)
    bool operator==(const LineupEntry&) const = default;
};

// A slot of a whole lineup (the optimizer's request and its answer): index first.
struct LineupSlot {
    std::uint8_t index = 0;
    std::int32_t cardID = 0;
    std::uint8_t position = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // The order is the difference from LineupEntry: card 500 at index 2, position 6 goes out as 2,
    // 500, 6 here and as 500, 2, 6 there.
    VESK_FIELDS(index, cardID, position)
    bool operator==(const LineupSlot&) const = default;
};

// Server and Number are constants of the type, not of the object: they take no room in it, play no
// part in == and are not in the list that Write sends. The field data is the one rosterNo byte.
struct R_ROSTER_CHANGE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_ROSTER_CHANGE;

    // The default 0 lies outside the roster numbers 1 to 3, so a request must set it before it is
    // written.
    std::uint8_t rosterNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo)
    bool operator==(const R_ROSTER_CHANGE&) const = default;
};

struct A_ROSTER_CHANGE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_ROSTER_CHANGE;
    // Says that this answer comes with a result byte. The byte is not in VESK_FIELDS, so Read
    // starts at rosterNo and does not take the result itself.
    static constexpr bool ResultByte = true;

    std::uint8_t rosterNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo)
    bool operator==(const A_ROSTER_CHANGE&) const = default;
};

struct R_ROSTER_COPY {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_ROSTER_COPY;

    std::uint8_t sourceNo = 0;
    std::uint8_t destNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // Source goes before destination and both are single bytes, so exchanging them still compiles
    // but reverses the copy. Copying roster 1 to roster 3 is the bytes 1, 3.
    VESK_FIELDS(sourceNo, destNo)
    bool operator==(const R_ROSTER_COPY&) const = default;
};

struct A_ROSTER_COPY {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_ROSTER_COPY;
    static constexpr bool ResultByte = true;

    std::uint8_t sourceNo = 0;
    std::uint8_t destNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(sourceNo, destNo)
    bool operator==(const A_ROSTER_COPY&) const = default;
};

// Names one slot by roster and index and gives the card and position for it. Card 500 for roster
// 2, index 3, position 6 goes out as 500, 2, 3, 6, which is 4 + 1 + 1 + 1 = 7 bytes.
struct R_LINEUP_CHANGE_PLAYER {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_LINEUP_CHANGE_PLAYER;

    std::int32_t cardID = 0;
    std::uint8_t rosterNo = 0;
    std::uint8_t index = 0;
    std::uint8_t position = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, rosterNo, index, position)
    bool operator==(const R_LINEUP_CHANGE_PLAYER&) const = default;
};

// The first value is not used by the client.
struct A_LINEUP_CHANGE_PLAYER {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_LINEUP_CHANGE_PLAYER;
    static constexpr bool ResultByte = true;

    // Has to stay first in the list. Without it, Read would take these four bytes as cardID and
    // every later field would be read four bytes too early.
    std::int32_t unused = 0;
    std::int32_t cardID = 0;
    std::uint8_t rosterNo = 0;
    std::uint8_t index = 0;
    std::uint8_t position = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(unused, cardID, rosterNo, index, position)
    bool operator==(const A_LINEUP_CHANGE_PLAYER&) const = default;
};

// This swap names its two slots by lineup index; the other two swap requests name them by card.
struct R_LINEUP_SWAP_LINEINDEX {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_LINEUP_SWAP_LINEINDEX;

    std::uint8_t rosterNo = 0;
    std::uint8_t firstIndex = 0;
    std::uint8_t secondIndex = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo, firstIndex, secondIndex)
    bool operator==(const R_LINEUP_SWAP_LINEINDEX&) const = default;
};

// The three swap answers give both slots as they are after the swap.
struct A_LINEUP_SWAP_LINEINDEX {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_LINEUP_SWAP_LINEINDEX;
    static constexpr bool ResultByte = true;

    std::uint8_t rosterNo = 0;
    // Each entry holds card, index and position together, so the receiver can set both slots from
    // the answer alone, without working out what the swap moved.
    LineupEntry first;
    LineupEntry second;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo, first, second)
    bool operator==(const A_LINEUP_SWAP_LINEINDEX&) const = default;
};

// Has the same fields in the same order as R_LINEUP_SWAP_POSITION, 1 + 4 + 4 = 9 bytes. With equal
// values the two bodies are identical, and only Number tells which swap is meant.
struct R_LINEUP_SWAP_PLAYER {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_LINEUP_SWAP_PLAYER;

    std::uint8_t rosterNo = 0;
    std::int32_t firstCardID = 0;
    std::int32_t secondCardID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo, firstCardID, secondCardID)
    bool operator==(const R_LINEUP_SWAP_PLAYER&) const = default;
};

// All three swap answers share this shape: a roster byte and two entries of 6 bytes, 13 bytes in
// all, besides the result byte.
struct A_LINEUP_SWAP_PLAYER {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_LINEUP_SWAP_PLAYER;
    static constexpr bool ResultByte = true;

    std::uint8_t rosterNo = 0;
    LineupEntry first;
    LineupEntry second;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo, first, second)
    bool operator==(const A_LINEUP_SWAP_PLAYER&) const = default;
};

struct R_LINEUP_SWAP_POSITION {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_LINEUP_SWAP_POSITION;

    std::uint8_t rosterNo = 0;
    std::int32_t firstCardID = 0;
    std::int32_t secondCardID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo, firstCardID, secondCardID)
    bool operator==(const R_LINEUP_SWAP_POSITION&) const = default;
};

struct A_LINEUP_SWAP_POSITION {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_LINEUP_SWAP_POSITION;
    static constexpr bool ResultByte = true;

    std::uint8_t rosterNo = 0;
    LineupEntry first;
    LineupEntry second;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo, first, second)
    bool operator==(const A_LINEUP_SWAP_POSITION&) const = default;
};

struct R_LINEUP_OPTIMIZE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_LINEUP_OPTIMIZE;

    std::uint8_t rosterNo = 0;
    // Each slot carries its own index, so a slot's place in the vector is not what says where it
    // belongs in the lineup.
    std::vector<LineupSlot> slots;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo, slots)
    bool operator==(const R_LINEUP_OPTIMIZE&) const = default;
};

// Repeats the request's fields but stays a type of its own, because Number differs and the answer
// has a result byte.
struct A_LINEUP_OPTIMIZE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_LINEUP_OPTIMIZE;
    static constexpr bool ResultByte = true;

    std::uint8_t rosterNo = 0;
    std::vector<LineupSlot> slots;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo, slots)
    bool operator==(const A_LINEUP_OPTIMIZE&) const = default;
};

using RosterBodies =
    BodyList<R_ROSTER_CHANGE, A_ROSTER_CHANGE, R_ROSTER_COPY, A_ROSTER_COPY, R_LINEUP_CHANGE_PLAYER,
             A_LINEUP_CHANGE_PLAYER, R_LINEUP_SWAP_LINEINDEX, A_LINEUP_SWAP_LINEINDEX, R_LINEUP_SWAP_PLAYER,
             A_LINEUP_SWAP_PLAYER, R_LINEUP_SWAP_POSITION, A_LINEUP_SWAP_POSITION, R_LINEUP_OPTIMIZE,
             A_LINEUP_OPTIMIZE>;

}  // namespace Net::Body
