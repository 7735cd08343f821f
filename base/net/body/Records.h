#pragma once

#include "base/MoneyType.h"
#include "base/net/MessageBody.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"
#include "base/play/MatchDataTypes.h"
#include "base/play/PlayerPosition.h"

#include <array>
#include <cstdint>
#include <vector>

// Records that recur in several message bodies.
namespace Net::Body {

// The records of the club's card, item, mail and shop messages.

// The account's new totals of both moneys.
struct MoneyPair {
    std::int32_t gold = 0;
    std::int32_t cash = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(gold, cash)
    bool operator==(const MoneyPair&) const = default;
};

// An item table id and a count (held, gained or used, as the message says).
struct ItemEntry {
    std::int32_t itemTID = 0;
    std::int32_t count = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(itemTID, count)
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
    VESK_FIELDS(kind, contentID, count)
    bool operator==(const ContentEntry&) const = default;
};

// One added statistic of an equipment piece: an AddStatType value and its size.
struct StatEntry {
    std::uint8_t type = 0;
    std::uint8_t value = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(type, value)
    bool operator==(const StatEntry&) const = default;
};

// The records of the season and team messages.

// One kind of money (a byte on the wire) and its new total.
struct MoneyTotal {
    MoneyType type = MoneyType::Gold;
    std::int32_t total = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(type, total)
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
    VESK_FIELDS(teamTID, playerTID, values)
    bool operator==(const SeasonRecord&) const = default;
};

// The records of the match reports: player records, play-by-play and the user's play pattern.

// One player's record of a match: a batter's or a pitcher's record type and its value (the low
// 8 bits of it).
struct PlayerRecordEntry {
    std::int32_t cardTID = 0;
    std::uint8_t recordType = 0;
    std::uint8_t recordValue = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardTID, recordType, recordValue)
    bool operator==(const PlayerRecordEntry&) const = default;
};

// One play-by-play entry as a client reports it (the entry's sequence is the server's). The
// byte after the situation is reserved: the reports write 0, the versus notice 1. An inning
// half or a position outside its members refuses the body.
struct SituationEntry {
    std::int32_t cardTID = 0;
    std::uint8_t inning = 0;
    Match::InningType inningType = Match::InningType::Top;
    std::uint8_t situation = 0;  // a Match::GameSituationType
    std::uint8_t reserved = 0;
    PlayerPosition position = PlayerPosition::None;  // None travels as 255
    std::uint8_t index = 0;
    std::uint8_t overall = 0;
    std::uint8_t extraValue = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const SituationEntry&) const = default;
};

// The user's play pattern: hot and cold zones of the strike zone and the directions of his
// batted balls, in 16-bit counts. A user without a pattern sends both lists empty.
struct PlayPatternZone {
    static constexpr int LocationCount = 9;
    bool isPitcher = false;
    bool isLeft = false;
    std::array<std::int16_t, LocationCount> total{};
    std::array<std::int16_t, LocationCount> count{};

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const PlayPatternZone&) const = default;
};

struct PlayPatternDirection {
    static constexpr int DirectionCount = 3;
    std::uint8_t index = 0;  // the side: 0 while the user bats, 1 while he pitches
    std::array<std::int16_t, DirectionCount> direction{};  // left, centre, right

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(index, direction)
    bool operator==(const PlayPatternDirection&) const = default;
};

struct PlayPattern {
    std::vector<PlayPatternZone> zones;
    std::vector<PlayPatternDirection> directions;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(zones, directions)
    bool operator==(const PlayPattern&) const = default;
};

// The account and login records.

// A player card as a uid and its player table id.
struct PlayerCardRecord {
    std::int32_t cardUID = 0;
    std::int32_t cardTID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardUID, cardTID)
    bool operator==(const PlayerCardRecord&) const = default;
};

// The other blocks of a watched campaign match's reports.

// A streak of a player: its ongoing and its longest run.
struct StreakRecordEntry {
    std::int32_t cardTID = 0;
    std::uint8_t recordType = 0;
    std::uint16_t ongoing = 0;
    std::uint16_t maximum = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardTID, recordType, ongoing, maximum)
    bool operator==(const StreakRecordEntry&) const = default;
};

// A runner on a base and the pitcher answerable for him; both 0 for an empty base.
struct RunnerEntry {
    std::int32_t cardTID = 0;
    std::int32_t pitcherTID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardTID, pitcherTID)
    bool operator==(const RunnerEntry&) const = default;
};

// A pitcher's stamina used: whole points, and hundredths of a point in 16 bits.
struct PitcherStaminaEntry {
    std::int32_t cardTID = 0;
    std::uint8_t whole = 0;
    std::int16_t hundredths = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(cardTID, whole, hundredths)
    bool operator==(const PitcherStaminaEntry&) const = default;
};

// One substitution: the inning it happens in and the cards going out and in.
struct PlayerChangeEntry {
    std::uint8_t inning = 0;
    std::int32_t outCardTID = 0;
    std::int32_t inCardTID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(inning, outCardTID, inCardTID)
    bool operator==(const PlayerChangeEntry&) const = default;
};

}  // namespace Net::Body
