#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/body/Records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The four bulk loads that follow a login: the club's whole state. None has a result byte.
namespace Net::Body {

// A uniform held: ownership 2 is for ever, any other value limited; negative seconds are for
// ever too.
struct LoadUniform {
    static constexpr std::uint8_t Unlimited = 2;

    std::int32_t uniformTID = 0;
    std::uint8_t ownership = 0;
    std::int32_t seconds = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(uniformTID, ownership, seconds)
    bool operator==(const LoadUniform&) const = default;
};

struct E_LOAD_GAMEDATA {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::E_LOAD_GAMEDATA;

    std::int32_t accountID = 0;
    std::string accountName;
    std::int32_t accountRating = 0;
    std::int32_t accountExp = 0;
    std::int32_t badgeID = 0;
    std::int32_t teamGroupTID = 0;
    std::uint8_t selectRosterNo = 0;
    std::int32_t nameChangeCount = 0;
    MoneyPair money;
    double createDate = 0;  // OLE automation date
    std::vector<LoadUniform> uniforms;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(accountID, accountName, accountRating, accountExp, badgeID, teamGroupTID, selectRosterNo, nameChangeCount, money, createDate, uniforms)
    bool operator==(const E_LOAD_GAMEDATA&) const = default;
};

// An equipment piece held, worn by the owner card (0: by nobody).
struct LoadStuff {
    std::int32_t uID = 0;
    std::int32_t stuffTID = 0;
    std::int32_t ownerCardID = 0;
    std::vector<StatEntry> stats;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(uID, stuffTID, ownerCardID, stats)
    bool operator==(const LoadStuff&) const = default;
};

struct E_LOAD_ITEMDATA {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::E_LOAD_ITEMDATA;

    std::vector<ItemEntry> items;
    std::vector<LoadStuff> stuff;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(items, stuff)
    bool operator==(const E_LOAD_ITEMDATA&) const = default;
};

// A team upgrade rune (state 0 developing, 1 completed) or a team buff (a BuffState value),
// with the seconds its development has left.
struct LoadTimer {
    std::int32_t tID = 0;
    std::uint8_t state = 0;
    std::int32_t seconds = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(tID, state, seconds)
    bool operator==(const LoadTimer&) const = default;
};

struct E_LOAD_BUFFDATA {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::E_LOAD_BUFFDATA;

    std::vector<std::int32_t> decks;  // team group table ids
    std::vector<LoadTimer> upgrades;
    std::vector<LoadTimer> buffs;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(decks, upgrades, buffs)
    bool operator==(const E_LOAD_BUFFDATA&) const = default;
};

struct LoadCard {
    static constexpr std::size_t SkillSlots = 5;

    std::int32_t cardID = 0;  // the player table id
    std::int32_t count = 0;
    std::int32_t enchant = 0;
    std::int32_t exp = 0;
    std::int32_t unused = 0;  // read and not used by the client
    std::uint8_t isNew = 0;
    double acquired = 0;  // OLE automation date
    std::uint8_t locked = 0;
    std::array<std::uint8_t, SkillSlots> skills{};  // the levels of skills 0 to 4

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const LoadCard&) const = default;
};

struct LoadTendency {
    std::int32_t cardID = 0;
    std::int32_t nodeNo = 0;
    std::uint8_t points = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardID, nodeNo, points)
    bool operator==(const LoadTendency&) const = default;
};

// A roster with its uniform and its four team-buff slots (-1 closed, 0 open and empty,
// otherwise a buff table id).
struct LoadRoster {
    static constexpr std::size_t BuffSlots = 4;

    std::uint8_t rosterNo = 0;
    std::int32_t uniformTID = 0;
    std::array<std::int32_t, BuffSlots> buffs{};

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const LoadRoster&) const = default;
};

// One lineup slot: a PlayerPosition value, and the card in it (-1 closed, 0 open and empty).
struct LoadLineup {
    std::uint8_t rosterNo = 0;
    std::uint8_t position = 0;
    std::uint8_t index = 0;
    std::int32_t cardID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo, position, index, cardID)
    bool operator==(const LoadLineup&) const = default;
};

struct E_LOAD_CARDDATA {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::E_LOAD_CARDDATA;

    std::vector<LoadCard> cards;
    std::vector<LoadTendency> tendencies;
    std::vector<LoadRoster> rosters;
    std::vector<LoadLineup> lineups;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cards, tendencies, rosters, lineups)
    bool operator==(const E_LOAD_CARDDATA&) const = default;
};

using LoadBodies = BodyList<E_LOAD_GAMEDATA, E_LOAD_ITEMDATA, E_LOAD_BUFFDATA, E_LOAD_CARDDATA>;

}  // namespace Net::Body
