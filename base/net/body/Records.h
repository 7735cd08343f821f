#pragma once

#include "base/MoneyType.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"

#include <array>
#include <cstdint>

// Records that recur in several message bodies.
namespace Net::Body {

// The records of the club's card, item, mail and shop messages.

// The account's new totals of both moneys.
struct MoneyPair {
    std::int32_t gold = 0;
    std::int32_t cash = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const MoneyPair&) const = default;
};

// An item table id and a count (held, gained or used, as the message says).
struct ItemEntry {
    std::int32_t itemTID = 0;
    std::int32_t count = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const ItemEntry&) const = default;
};

// One line of a reward, a mail or a box.
struct ContentEntry {
    static constexpr std::uint8_t Gold = 1;
    static constexpr std::uint8_t Cash = 2;
    static constexpr std::uint8_t UserExp = 3;
    static constexpr std::uint8_t Card = 4;  // the content id is a card id
    static constexpr std::uint8_t Item = 5;  // the content id is an item table id

    std::uint8_t kind = 0;
    std::int32_t contentID = 0;
    std::int32_t count = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const ContentEntry&) const = default;
};

// One added statistic of an equipment piece: an AddStatType value and its size.
struct StatEntry {
    std::uint8_t type = 0;
    std::uint8_t value = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const StatEntry&) const = default;
};

// The records of the season and team messages.

// One kind of money (a byte on the wire) and its new total.
struct MoneyTotal {
    MoneyType type = MoneyType::Gold;
    std::int32_t total = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const MoneyTotal&) const = default;
};

// One player's season figures for one club: a pitcher's 18 counters, or a batter's 15 and three
// values the batter's sheet does not keep. Which of the two the player table decides.
struct SeasonRecord {
    static constexpr std::size_t Values = 18;

    std::int32_t teamTID = 0;
    std::int32_t playerTID = 0;
    std::array<std::int32_t, Values> values{};

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const SeasonRecord&) const = default;
};

}  // namespace Net::Body
