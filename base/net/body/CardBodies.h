/*
 * Carries the requests that change a player's cards and equipment, and the answers that report the
 * outcome. Requests hold ids and choices, while answers hold the resulting state, so a client can
 * update its own copy from the answer alone. Each answer here declares ResultByte, and that byte
 * is kept out of the fields. The VESK_FIELDS line of a struct sets the order in which its fields
 * travel, and its Read and Write, defined in CardBodies.cpp, follow it. A field left out of that
 * line would still exist in memory but would never be sent.
 */
#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/body/Records.h"

#include <cstdint>
#include <vector>

// A player card's lock, tendency tree, enchanting and equipment. A card is named by its player
// table id; a piece of equipment by its uid.
namespace Net::Body {

struct R_PLAYER_LOCK {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_PLAYER_LOCK;

    // One value covers the whole list: lock 1 with cards 10 and 11 locks both. Locking one card
    // and unlocking another takes two messages.
    std::uint8_t lock = 0;  // 1 lock, 0 unlock
    std::vector<std::int32_t> cardIDs;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(lock, cardIDs)
    bool operator==(const R_PLAYER_LOCK&) const = default;
};

// The cards whose lock changed.
struct A_PLAYER_LOCK {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_PLAYER_LOCK;
    static constexpr bool ResultByte = true;

    std::uint8_t lock = 0;
    // Read the changed cards from this list and not from the request, as the two need not be the
    // same.
    std::vector<std::int32_t> cardIDs;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(lock, cardIDs)
    bool operator==(const A_PLAYER_LOCK&) const = default;
};

struct R_PLAYER_TENDENCY_NEW {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_PLAYER_TENDENCY_NEW;

    std::int32_t cardID = 0;
    // A node number goes together with cardID; the message has no other hint as to which card's
    // tree is meant.
    std::int32_t nodeNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, nodeNo)
    bool operator==(const R_PLAYER_TENDENCY_NEW&) const = default;
};

// A new node has one point; the last value is not used by the client.
struct A_PLAYER_TENDENCY_NEW {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_PLAYER_TENDENCY_NEW;
    static constexpr bool ResultByte = true;

    std::int32_t cardID = 0;
    std::int32_t nodeNo = 0;
    // It has to stay in the field list although the client ignores it, because it is part of the
    // message's layout. Removing it would make the body shorter than the other side expects.
    std::int32_t unused = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, nodeNo, unused)
    bool operator==(const A_PLAYER_TENDENCY_NEW&) const = default;
};

// Has the same two fields as R_PLAYER_TENDENCY_NEW, so only the message number tells opening a
// node from raising one.
struct R_PLAYER_TENDENCY_LEVELUP {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_PLAYER_TENDENCY_LEVELUP;

    std::int32_t cardID = 0;
    std::int32_t nodeNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, nodeNo)
    bool operator==(const R_PLAYER_TENDENCY_LEVELUP&) const = default;
};

struct A_PLAYER_TENDENCY_LEVELUP {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_PLAYER_TENDENCY_LEVELUP;
    static constexpr bool ResultByte = true;

    std::int32_t cardID = 0;
    std::int32_t nodeNo = 0;
    // The points are sent here, unlike in A_PLAYER_TENDENCY_NEW, where a new node has one point by
    // rule. One byte holds at most 255.
    std::uint8_t points = 0;
    std::int32_t unused = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, nodeNo, points, unused)
    bool operator==(const A_PLAYER_TENDENCY_LEVELUP&) const = default;
};

struct R_PLAYER_TENDENCY_LINE_NEW {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_PLAYER_TENDENCY_LINE_NEW;

    std::int32_t cardID = 0;
    // The request names just the node to reach. Nodes on the way to it are not listed, so finding
    // them is left to the receiver.
    std::int32_t targetNodeNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, targetNodeNo)
    bool operator==(const R_PLAYER_TENDENCY_LINE_NEW&) const = default;
};

struct A_PLAYER_TENDENCY_LINE_NEW {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_PLAYER_TENDENCY_LINE_NEW;
    static constexpr bool ResultByte = true;

    // Laid out exactly like A_PLAYER_TENDENCY_LEVELUP: card, node, points and a trailing value. It
    // has room for a single node and its points, not for a list of nodes.
    std::int32_t cardID = 0;
    std::int32_t nodeNo = 0;
    std::uint8_t points = 0;
    std::int32_t unused = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, nodeNo, points, unused)
    bool operator==(const A_PLAYER_TENDENCY_LINE_NEW&) const = default;
};

// An item id below 1 pays the reset with money.
struct R_PLAYER_TENDENCY_CLEAR {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_PLAYER_TENDENCY_CLEAR;

    std::int32_t cardID = 0;
    // The default 0 is below 1, so a request that sets only cardID pays with money. With itemTID 7
    // the reset is paid with item 7 instead.
    std::int32_t itemTID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, itemTID)
    bool operator==(const R_PLAYER_TENDENCY_CLEAR&) const = default;
};

struct A_PLAYER_TENDENCY_CLEAR {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_PLAYER_TENDENCY_CLEAR;
    static constexpr bool ResultByte = true;

    std::int32_t cardID = 0;
    // Tells which way of paying the answer is about, by the same rule as in the request: below 1
    // means money, so check it before using remainCount as the count of an item.
    std::int32_t itemTID = 0;
    std::int32_t remainCount = 0;
    MoneyPair money;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, itemTID, remainCount, money)
    bool operator==(const A_PLAYER_TENDENCY_CLEAR&) const = default;
};

struct R_PLAYER_ENCHANT_UP {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_PLAYER_ENCHANT_UP;

    // The card alone is enough for the request; the copies, the enchant value and the skill come
    // back in the answer.
    std::int32_t cardID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID)
    bool operator==(const R_PLAYER_ENCHANT_UP&) const = default;
};

struct A_PLAYER_ENCHANT_UP {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_PLAYER_ENCHANT_UP;
    static constexpr bool ResultByte = true;

    std::int32_t cardID = 0;
    std::int32_t copies = 0;  // copies left
    std::int32_t enchant = 0;
    // Slot and level belong together: skillLevel is the level of the skill in this slot. Each is
    // one byte, so values above 255 would be cut off when stored here.
    std::uint8_t skillSlot = 0;
    std::uint8_t skillLevel = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, copies, enchant, skillSlot, skillLevel)
    bool operator==(const A_PLAYER_ENCHANT_UP&) const = default;
};

struct R_PLAYER_STUFF_EQUIP {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_PLAYER_STUFF_EQUIP;

    // cardID and stuffUID are both 32-bit integers, so passing them in the wrong order compiles
    // without a warning. The card comes first in all four equip and unequip bodies.
    std::int32_t cardID = 0;
    std::int32_t stuffUID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, stuffUID)
    bool operator==(const R_PLAYER_STUFF_EQUIP&) const = default;
};

struct A_PLAYER_STUFF_EQUIP {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_PLAYER_STUFF_EQUIP;
    static constexpr bool ResultByte = true;

    std::int32_t cardID = 0;
    // Holds one piece only, so a piece that had to make room for it is not named in this answer.
    std::int32_t stuffUID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, stuffUID)
    bool operator==(const A_PLAYER_STUFF_EQUIP&) const = default;
};

struct R_PLAYER_STUFF_UNEQUIP {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_PLAYER_STUFF_UNEQUIP;

    std::int32_t cardID = 0;
    // The piece is named as well as the card, so one request takes off one given piece and leaves
    // no doubt which.
    std::int32_t stuffUID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, stuffUID)
    bool operator==(const R_PLAYER_STUFF_UNEQUIP&) const = default;
};

struct A_PLAYER_STUFF_UNEQUIP {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_PLAYER_STUFF_UNEQUIP;
    static constexpr bool ResultByte = true;

    std::int32_t cardID = 0;
    std::int32_t stuffUID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, stuffUID)
    bool operator==(const A_PLAYER_STUFF_UNEQUIP&) const = default;
};

struct R_PLAYER_STUFF_MAKE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_PLAYER_STUFF_MAKE;

    // This is neither the uid nor the table id of a piece: those two are known only once the
    // answer brings stuffUID and stuffTID.
    std::int32_t makeTID = 0;  // the recipe

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(makeTID)
    bool operator==(const R_PLAYER_STUFF_MAKE&) const = default;
};

// The piece made, the materials it used up and the new money totals.
struct A_PLAYER_STUFF_MAKE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_PLAYER_STUFF_MAKE;
    static constexpr bool ResultByte = true;

    // stuffUID names this one piece and is what the equip, unequip and release requests take.
    // stuffTID tells its kind, so two pieces of the same kind share it and differ in stuffUID.
    std::int32_t stuffUID = 0;
    std::int32_t stuffTID = 0;
    std::vector<StatEntry> stats;
    std::vector<ItemEntry> materials;
    // These are totals, so they replace the stored money; adding them to it would count the money
    // twice.
    MoneyPair money;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(stuffUID, stuffTID, stats, materials, money)
    bool operator==(const A_PLAYER_STUFF_MAKE&) const = default;
};

struct R_PLAYER_STUFF_RELEASE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_PLAYER_STUFF_RELEASE;

    // Only the piece is named, not a card that may be wearing it.
    std::int32_t stuffUID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(stuffUID)
    bool operator==(const R_PLAYER_STUFF_RELEASE&) const = default;
};

// The piece taken apart, the items it gave back and the new money totals.
struct A_PLAYER_STUFF_RELEASE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_PLAYER_STUFF_RELEASE;
    static constexpr bool ResultByte = true;

    std::int32_t stuffUID = 0;
    // Can hold several kinds of item, or none when the list is empty.
    std::vector<ItemEntry> items;
    MoneyPair money;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(stuffUID, items, money)
    bool operator==(const A_PLAYER_STUFF_RELEASE&) const = default;
};

using CardBodies =
    BodyList<R_PLAYER_LOCK, A_PLAYER_LOCK, R_PLAYER_TENDENCY_NEW, A_PLAYER_TENDENCY_NEW, R_PLAYER_TENDENCY_LEVELUP,
             A_PLAYER_TENDENCY_LEVELUP, R_PLAYER_TENDENCY_LINE_NEW, A_PLAYER_TENDENCY_LINE_NEW, R_PLAYER_TENDENCY_CLEAR,
             A_PLAYER_TENDENCY_CLEAR, R_PLAYER_ENCHANT_UP, A_PLAYER_ENCHANT_UP, R_PLAYER_STUFF_EQUIP, A_PLAYER_STUFF_EQUIP,
             R_PLAYER_STUFF_UNEQUIP, A_PLAYER_STUFF_UNEQUIP, R_PLAYER_STUFF_MAKE, A_PLAYER_STUFF_MAKE,
             R_PLAYER_STUFF_RELEASE, A_PLAYER_STUFF_RELEASE>;

}  // namespace Net::Body
