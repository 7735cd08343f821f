/*
 * Declares one struct for each message body: values that start at zero, the server and message
 * number as constants, and one field list used in both directions. VESK_FIELDS supplies the Tie()
 * that Read and Write call, so its order decides the wire order, not the order in which the
 * members are declared. The ItemBodies list at the end gathers the ten types, and a new body has
 * to be entered there as well to belong to it.
 */
#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/body/Records.h"

#include <cstdint>
#include <vector>

// Experience items, jokers and the items they turn into.
namespace Net::Body {

struct R_ITEM_TEAM_EXP_USE {
    // Server and Number are static, so they describe the type: neither the field list nor
    // operator== takes them in.
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_ITEM_TEAM_EXP_USE;

    std::int32_t itemTID = 0;
    std::int32_t count = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // A member left out of this list would be neither read nor written, yet the defaulted
    // operator== would still compare it. A body read back would then differ from the one written
    // whenever that member was not at its default.
    VESK_FIELDS(itemTID, count)
    bool operator==(const R_ITEM_TEAM_EXP_USE&) const = default;
};

// Nothing in this client gives these fields a meaning; they are read to keep the body whole.
struct A_ITEM_TEAM_EXP_USE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_ITEM_TEAM_EXP_USE;
    // A constant of the type and not a field: the result is not among the values Read fills, and
    // the field list starts at the first value after it.
    static constexpr bool ResultByte = true;

    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t third = 0;
    std::vector<ItemEntry> entries;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(first, second, third, entries)
    bool operator==(const A_ITEM_TEAM_EXP_USE&) const = default;
};

struct R_ITEM_PLAYER_EXP_USE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_ITEM_PLAYER_EXP_USE;

    std::int32_t cardID = 0;
    std::int32_t itemTID = 0;
    std::int32_t count = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // Apart from the leading cardID this is the team request's list, so that request cannot stand
    // in for this one: its itemTID would be taken for the card.
    VESK_FIELDS(cardID, itemTID, count)
    bool operator==(const R_ITEM_PLAYER_EXP_USE&) const = default;
};

struct A_ITEM_PLAYER_EXP_USE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_ITEM_PLAYER_EXP_USE;
    static constexpr bool ResultByte = true;

    std::int32_t cardID = 0;
    std::int32_t exp = 0;  // the card's new total
    std::int32_t itemTID = 0;
    std::int32_t remainCount = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // Here exp stands between cardID and itemTID, where the request has itemTID straight after
    // cardID. All four are std::int32_t, so a swapped pair would still compile and read, with the
    // values in the wrong members.
    VESK_FIELDS(cardID, exp, itemTID, remainCount)
    bool operator==(const A_ITEM_PLAYER_EXP_USE&) const = default;
};

struct R_ITEM_JOKER_EXCHANGE_CARD {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_ITEM_JOKER_EXCHANGE_CARD;

    std::int32_t cardID = 0;
    std::int32_t itemTID = 0;
    std::int32_t itemCount = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, itemTID, itemCount)
    bool operator==(const R_ITEM_JOKER_EXCHANGE_CARD&) const = default;
};

struct A_ITEM_JOKER_EXCHANGE_CARD {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_ITEM_JOKER_EXCHANGE_CARD;
    static constexpr bool ResultByte = true;

    std::int32_t cardID = 0;
    std::int32_t itemTID = 0;
    std::int32_t remainCount = 0;
    std::int32_t copies = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // The values 7, 30, 4, 2 on the wire give cardID 7, itemTID 30, remainCount 4 and copies 2.
    VESK_FIELDS(cardID, itemTID, remainCount, copies)
    bool operator==(const A_ITEM_JOKER_EXCHANGE_CARD&) const = default;
};

struct R_CARD_EXCHANGE_ITEM_JOKER {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_CARD_EXCHANGE_ITEM_JOKER;

    std::int32_t cardID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID)
    bool operator==(const R_CARD_EXCHANGE_ITEM_JOKER&) const = default;
};

struct A_CARD_EXCHANGE_ITEM_JOKER {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_CARD_EXCHANGE_ITEM_JOKER;
    static constexpr bool ResultByte = true;

    std::int32_t cardID = 0;
    std::int32_t itemTID = 0;
    std::int32_t itemCount = 0;  // jokers gained

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // The same names in the same order as in R_ITEM_JOKER_EXCHANGE_CARD, but this body runs the
    // other way: its count is a gain, and a result byte goes with it.
    VESK_FIELDS(cardID, itemTID, itemCount)
    bool operator==(const A_CARD_EXCHANGE_ITEM_JOKER&) const = default;
};

// The chosen player's table id.
struct R_ITEM_USE_JOKER {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_ITEM_USE_JOKER;

    std::int32_t cardID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID)
    bool operator==(const R_ITEM_USE_JOKER&) const = default;
};

// The fourth value is not used by the client; a skill index below 0 sets no skill.
struct A_ITEM_USE_JOKER {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_ITEM_USE_JOKER;
    static constexpr bool ResultByte = true;

    std::int32_t itemTID = 0;
    std::int32_t used = 0;
    std::int32_t cardID = 0;
    // Has to stay in the field list even so: without it, skillIndex would be filled with this
    // value.
    std::int32_t unused = 0;
    // The default 0 is a skill index like any other, not "no skill"; a body built by hand that
    // should set none needs a negative value such as -1.
    std::int32_t skillIndex = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(itemTID, used, cardID, unused, skillIndex)
    bool operator==(const A_ITEM_USE_JOKER&) const = default;
};

using ItemBodies =
    BodyList<R_ITEM_TEAM_EXP_USE, A_ITEM_TEAM_EXP_USE, R_ITEM_PLAYER_EXP_USE, A_ITEM_PLAYER_EXP_USE,
             R_ITEM_JOKER_EXCHANGE_CARD, A_ITEM_JOKER_EXCHANGE_CARD, R_CARD_EXCHANGE_ITEM_JOKER,
             A_CARD_EXCHANGE_ITEM_JOKER, R_ITEM_USE_JOKER, A_ITEM_USE_JOKER>;

}  // namespace Net::Body
