#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/body/Records.h"

#include <array>
#include <cstdint>
#include <vector>

// The reports of a watched match to the game server. A campaign match names its stage in the turn
// and game ends, so the server credits the stage that was played.
namespace Net::Body {

// The records changed since the last report: both sides' pitchers and batters, and the user's
// streaks.
struct ReportRecords {
    std::vector<PlayerRecordEntry> awayPitchers;
    std::vector<PlayerRecordEntry> homePitchers;
    std::vector<PlayerRecordEntry> awayBatters;
    std::vector<PlayerRecordEntry> homeBatters;
    std::vector<StreakRecordEntry> userStreaks;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(awayPitchers, homePitchers, awayBatters, homeBatters, userStreaks)
    bool operator==(const ReportRecords&) const = default;
};

// What every report ends with: the runners on first, second and third, the decision pitchers,
// the play pattern, the new play-by-play and both staffs' stamina.
struct ReportTail {
    std::array<RunnerEntry, 3> runners{};
    std::int32_t winPitcherID = 0;
    std::int32_t losePitcherID = 0;
    std::int32_t savePitcherID = 0;
    PlayPattern playPattern;
    std::vector<SituationEntry> situations;
    std::vector<PitcherStaminaEntry> awayStamina;
    std::vector<PitcherStaminaEntry> homeStamina;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(runners, winPitcherID, losePitcherID, savePitcherID, playPattern, situations, awayStamina, homeStamina)
    bool operator==(const ReportTail&) const = default;
};

// The state of a match at the end of a turn: the half and its runs (then two reserved zero
// bytes), the records, the defending pitcher's pitch count, the batting order and the count.
struct TurnReport {
    std::uint8_t playInning = 0;
    std::uint8_t playInningType = 0;  // 0 top, 1 bottom
    std::int16_t playInningScore = 0;
    ReportRecords records;
    std::int32_t pitchCount = 0;
    std::uint8_t batterIndex = 0;
    std::uint8_t outCount = 0;
    std::uint8_t strikeCount = 0;
    std::uint8_t ballCount = 0;
    ReportTail tail;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const TurnReport&) const = default;
};

// The end of a turn of the campaign stage being played.
struct N_INGAME_TURNEND {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::N_INGAME_TURNEND;

    std::int32_t stageID = 0;
    TurnReport turn;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(stageID, turn)
    bool operator==(const N_INGAME_TURNEND&) const = default;
};

// The end of the game: the last turn, then the away and home runs.
struct N_INGAME_GAMEEND {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::N_INGAME_GAMEEND;

    std::int32_t stageID = 0;
    TurnReport turn;
    std::int16_t awayRuns = 0;
    std::int16_t homeRuns = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(stageID, turn, awayRuns, homeRuns)
    bool operator==(const N_INGAME_GAMEEND&) const = default;
};

// The state after skipped highlights: both halves' runs of twelve innings (then two reserved
// zero bytes), the records, the half, both current pitchers' pitch counts and batting orders,
// the count and the tail.
struct N_INGAME_HIGHLIGHT_SKIPPED {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::N_INGAME_HIGHLIGHT_SKIPPED;
    static constexpr std::size_t Innings = 12;

    std::array<std::int16_t, Innings> topRuns{};
    std::array<std::int16_t, Innings> bottomRuns{};
    ReportRecords records;
    std::uint8_t playInning = 0;
    std::uint8_t playInningType = 0;
    std::int16_t playInningScore = 0;
    std::int32_t awayPitchCount = 0;
    std::int32_t homePitchCount = 0;
    std::uint8_t awayBattingOrder = 0;
    std::uint8_t homeBattingOrder = 0;
    std::uint8_t outCount = 0;
    std::uint8_t strikeCount = 0;
    std::uint8_t ballCount = 0;
    ReportTail tail;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const N_INGAME_HIGHLIGHT_SKIPPED&) const = default;
};

// A side's hold condition.
struct N_INGAME_HOLDCONDITION {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::N_INGAME_HOLDCONDITION;

    std::uint8_t side = 0;  // 0 away, else home
    std::int32_t holdCondition = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(side, holdCondition)
    bool operator==(const N_INGAME_HOLDCONDITION&) const = default;
};

// The match is now played or watched.
struct N_INGAME_PLAYTYPE_CHANGE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::N_INGAME_PLAYTYPE_CHANGE;

    std::uint8_t playType = 0;  // a play type: 0 play, 1 view

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(playType)
    bool operator==(const N_INGAME_PLAYTYPE_CHANGE&) const = default;
};

// The half that ends; a match that asks waits for the answer before the next half.
struct R_INGAME_INNING_CHANGE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_INGAME_INNING_CHANGE;

    std::uint8_t inningType = 0;
    std::uint8_t inning = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(inningType, inning)
    bool operator==(const R_INGAME_INNING_CHANGE&) const = default;
};

// The half the server takes as ended.
struct A_INGAME_INNING_CHANGE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_INGAME_INNING_CHANGE;
    static constexpr bool ResultByte = true;

    std::uint8_t inningType = 0;
    std::uint8_t inning = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(inningType, inning)
    bool operator==(const A_INGAME_INNING_CHANGE&) const = default;
};

// A side's substitutions, as the match makes them.
struct N_INGAME_PLAYER_CHANGE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::N_INGAME_PLAYER_CHANGE;

    std::uint8_t side = 0;  // 0 away, 1 home
    std::vector<PlayerChangeEntry> changes;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(side, changes)
    bool operator==(const N_INGAME_PLAYER_CHANGE&) const = default;
};

using IngameBodies =
    BodyList<N_INGAME_TURNEND, N_INGAME_GAMEEND, N_INGAME_HIGHLIGHT_SKIPPED, N_INGAME_HOLDCONDITION,
             N_INGAME_PLAYTYPE_CHANGE, R_INGAME_INNING_CHANGE, A_INGAME_INNING_CHANGE, N_INGAME_PLAYER_CHANGE>;

}  // namespace Net::Body
