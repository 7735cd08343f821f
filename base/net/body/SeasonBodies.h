/*
 * Declares the bodies that load, set up and start a season on the game server, and those that
 * report its games from the match server. The two groups live in separate namespaces, each with
 * its own number enum, so LineupEntry and SeasonBodies can exist in both with different meanings.
 * E_MATCH_SERVER links them: it gives the address and the game uid with which the client goes on
 * to the match server. There E_MATCH_INFO gives the full state, E_MATCH_TURN the changing part of
 * it, and the end messages the results. Apart from E_MATCH_SERVER and the empty requests,
 * VESK_FIELDS fixes each packet's field order.
 */
#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/body/Records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The season mode on the game server, and its events on the match server.
namespace Net::Body {

// The season's header, 23 bytes: series type (-1 invalid, 0 none, 1 pennant race), level, the
// club played, round and game numbers, the games still to play, their speed and the roster.
struct SeasonInfoRecord {
    // Signed, since -1 is one of its values; the default 0 means no series.
    std::int32_t seriesType = 0;
    std::uint8_t seasonLevel = 0;
    std::int32_t teamID = 0;
    std::int32_t roundNo = 0;
    std::int32_t matchNo = 0;
    std::uint8_t playCount = 0;
    std::int32_t playSpeed = 0;
    std::uint8_t playRosterNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // The 23 bytes are 4 + 1 + 4 + 4 + 4 + 1 + 4 + 1, with no padding between the fields. The
    // object in memory may be larger because of alignment, so sizeof must not be used for the
    // packet size.
    VESK_FIELDS(seriesType, seasonLevel, teamID, roundNo, matchNo, playCount, playSpeed, playRosterNo)
    bool operator==(const SeasonInfoRecord&) const = default;
};

// One club of the league table.
struct SeasonRankEntry {
    std::int32_t teamID = 0;
    std::int32_t rank = 0;
    // One byte each, so a club's wins, losses and draws can go up to 255 apiece.
    std::uint8_t wins = 0;
    std::uint8_t losses = 0;
    std::uint8_t draws = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(teamID, rank, wins, losses, draws)
    bool operator==(const SeasonRankEntry&) const = default;
};

// A request without fields: Number alone carries the meaning.
struct R_SEASON_LOAD {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_SEASON_LOAD;

    // Takes nothing from the reader, and Write adds nothing. The methods still exist so that this
    // type has the same Read and Write as the other bodies. With no members to compare, any two
    // objects are equal.
    void Read(PacketRead&) {}
    void Write(PacketWriter&) const {}
    bool operator==(const R_SEASON_LOAD&) const = default;
};

// The whole season, without a result byte: header, league table and the players' records.
struct A_SEASON_LOAD {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_SEASON_LOAD;

    SeasonInfoRecord info;
    std::vector<SeasonRankEntry> ranks;
    // Comes last, after the header and the table. SeasonRecord is also what E_MATCH_END carries
    // for the players of one game.
    std::vector<SeasonRecord> records;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(info, ranks, records)
    bool operator==(const A_SEASON_LOAD&) const = default;
};

// As empty as R_SEASON_LOAD, but with another number; its answer brings the header without the
// table and the records.
struct R_SEASON {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_SEASON;

    void Read(PacketRead&) {}
    void Write(PacketWriter&) const {}
    bool operator==(const R_SEASON&) const = default;
};

// The header alone, without a result byte.
struct A_SEASON {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_SEASON;

    // The same record as in A_SEASON_LOAD, so both answers can be handled by the same code for the
    // header.
    SeasonInfoRecord info;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(info)
    bool operator==(const A_SEASON&) const = default;
};

struct R_SEASON_UPDATE_TEAM {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_SEASON_UPDATE_TEAM;

    std::int32_t teamID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(teamID)
    bool operator==(const R_SEASON_UPDATE_TEAM&) const = default;
};

// Returns the club together with money, which the request does not carry. The result byte stands
// outside the field list, so Read begins at teamID.
struct A_SEASON_UPDATE_TEAM {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_SEASON_UPDATE_TEAM;
    static constexpr bool ResultByte = true;

    std::int32_t teamID = 0;
    MoneyPair money;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(teamID, money)
    bool operator==(const A_SEASON_UPDATE_TEAM&) const = default;
};

struct R_SEASON_BEGIN {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_SEASON_BEGIN;

    // The same one-byte type as seasonLevel in SeasonInfoRecord, and the answer sends it back in
    // the same form.
    std::uint8_t seasonLevel = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(seasonLevel)
    bool operator==(const R_SEASON_BEGIN&) const = default;
};

struct A_SEASON_BEGIN {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_SEASON_BEGIN;
    static constexpr bool ResultByte = true;

    std::uint8_t seasonLevel = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(seasonLevel)
    bool operator==(const A_SEASON_BEGIN&) const = default;
};

// The request and its answer both carry just the roster number. Number and the answer's ResultByte
// are what set the two types apart.
struct R_SEASON_UPDATE_ROSTERNO {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_SEASON_UPDATE_ROSTERNO;

    std::uint8_t rosterNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo)
    bool operator==(const R_SEASON_UPDATE_ROSTERNO&) const = default;
};

struct A_SEASON_UPDATE_ROSTERNO {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_SEASON_UPDATE_ROSTERNO;
    static constexpr bool ResultByte = true;

    std::uint8_t rosterNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo)
    bool operator==(const A_SEASON_UPDATE_ROSTERNO&) const = default;
};

// Asks with a count only; the speed is first seen in the answer.
struct R_SEASON_MATCHSTART {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_SEASON_MATCHSTART;

    std::uint8_t playCount = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(playCount)
    bool operator==(const R_SEASON_MATCHSTART&) const = default;
};

struct A_SEASON_MATCHSTART {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_SEASON_MATCHSTART;
    static constexpr bool ResultByte = true;

    std::uint8_t playCount = 0;
    // Four bytes, as playSpeed is in SeasonInfoRecord and E_MATCH_INFO, while the count before it
    // is one byte. The answer's field data is therefore 1 + 4 = 5 bytes.
    std::int32_t playSpeed = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(playCount, playSpeed)
    bool operator==(const A_SEASON_MATCHSTART&) const = default;
};

// The match server the season's games stream on; its address is ASCII text. The game's uid
// selects the game at the match server's login, which also checks the account.
struct E_MATCH_SERVER {
    // Sent by the game server although it is about the match server, so it belongs to GSERVER and
    // PROTOCOL_TYPE.
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::E_MATCH_SERVER;
    // The E_ prefix does not tell whether there is a result byte: this message has one, while the
    // E_ messages in Net::BodyAx do not declare it.
    static constexpr bool ResultByte = true;

    std::int32_t matchUID = 0;
    std::uint8_t matchMode = 0;
    std::string matchSvrAdress;
    std::uint16_t matchSvrPort = 0;

    // There is no VESK_FIELDS in this struct, because the ASCII address needs its own string call.
    // Adding a member here changes == at once but not the packet, until Read and Write are
    // extended by hand.
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const E_MATCH_SERVER&) const = default;
};

using SeasonBodies = BodyList<R_SEASON_LOAD, A_SEASON_LOAD, R_SEASON, A_SEASON, R_SEASON_UPDATE_TEAM, A_SEASON_UPDATE_TEAM,
                              R_SEASON_BEGIN, A_SEASON_BEGIN, R_SEASON_UPDATE_ROSTERNO, A_SEASON_UPDATE_ROSTERNO,
                              R_SEASON_MATCHSTART, A_SEASON_MATCHSTART, E_MATCH_SERVER>;

}  // namespace Net::Body

namespace Net::BodyAx {

// The match server's login answer: on success the user key and the address and port (UTF-16
// text) the client reconnects to.
struct A_ACCOUNT_LOGIN {
    // The bodies in this namespace pair ASERVER with PROTOCOL_TYPE_AX. It is a different enum from
    // PROTOCOL_TYPE, so a number from the wrong server's list does not compile here.
    static constexpr SERVER_TYPE Server = SERVER_TYPE::ASERVER;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN;
    static constexpr bool ResultByte = true;

    // The fields follow the result byte, which Read does not take itself. The key, address and
    // port have meaning only when that result is a success.
    std::int32_t userKey = 0;
    std::string address;
    std::uint16_t port = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(userKey, address, port)
    bool operator==(const A_ACCOUNT_LOGIN&) const = default;
};

// Inning, half (an InningType: 0 top, 1 bottom) and the count; strikes come before balls.
struct InningState {
    std::uint8_t inningNo = 0;
    std::uint8_t inningType = 0;
    std::uint8_t outs = 0;
    std::uint8_t strikes = 0;
    std::uint8_t balls = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // All five fields are single bytes, so a changed order would compile and only show as a wrong
    // count. Inning 3, bottom half, one out, two strikes and three balls is 3, 1, 1, 2, 3.
    VESK_FIELDS(inningNo, inningType, outs, strikes, balls)
    bool operator==(const InningState&) const = default;
};

// The runs of one half-inning.
struct ScoreEntry {
    std::uint8_t inningNo = 0;
    std::uint8_t inningType = 0;
    // One entry covers one half-inning, so a side's total is the sum over the entries with its
    // inningType: with runs of 2 and 1 for type 0, the top side has 3.
    std::uint8_t runs = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(inningNo, inningType, runs)
    bool operator==(const ScoreEntry&) const = default;
};

// The runner of one base (first, second, third in order) and the pitcher he reached against;
// no runner is 0.
struct RunnerEntry {
    // The pitcher comes before the runner, and both are plain integers, so exchanging them would
    // not be noticed by the compiler. Test runnerID for 0 to see whether the base is empty.
    std::int32_t pitcherID = 0;
    std::int32_t runnerID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(pitcherID, runnerID)
    bool operator==(const RunnerEntry&) const = default;
};

// One side of the game shown: away first, home second.
struct MatchTeamEntry {
    std::int32_t teamID = 0;
    std::int32_t emblemID = 0;
    std::int32_t uniformID = 0;
    std::uint8_t batterIndex = 0;
    // Two bytes, unlike the one-byte batterIndex before it, so the count can pass 255.
    std::uint16_t pitchCount = 0;
    // Exactly four values, set by the type. The braces make them 0 in a new object; without them
    // the array would start with undefined values.
    std::array<std::int32_t, 4> buffs{};

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(teamID, emblemID, uniformID, batterIndex, pitchCount, buffs)
    bool operator==(const MatchTeamEntry&) const = default;
};

// One player of the game with the team he belongs to. Players of both sides share one vector in
// E_MATCH_INFO, so teamID is needed to sort them out. The five integers and two bytes make 22
// bytes of field data.
struct MatchPlayerEntry {
    std::int32_t teamID = 0;
    std::int32_t playerID = 0;
    std::int32_t exp = 0;
    std::int32_t enchant = 0;
    std::int32_t count = 0;
    std::uint8_t position = 0;
    std::uint8_t lineupIndex = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(teamID, playerID, exp, enchant, count, position, lineupIndex)
    bool operator==(const MatchPlayerEntry&) const = default;
};

// Where a player stands now.
struct LineupEntry {
    // Team and player together link this entry to the fuller MatchPlayerEntry, which has the same
    // pair.
    std::int32_t teamID = 0;
    std::int32_t playerID = 0;
    std::uint8_t position = 0;
    std::uint8_t lineupIndex = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(teamID, playerID, position, lineupIndex)
    bool operator==(const LineupEntry&) const = default;
};

// The whole state of the season game shown, played at the speed given, `playTimeMs` into it.
struct E_MATCH_INFO {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::ASERVER;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_INFO;

    InningState inning;
    std::int32_t playSpeed = 0;
    // Milliseconds in a signed 32-bit value, which is enough for about 24 days.
    std::int32_t playTimeMs = 0;
    // In this format the whole part counts days and the fraction is the time of day, so .25 is
    // 06:00 and .5 is noon.
    double startDate = 0;  // OLE automation date
    // Index 0 is the away team and index 1 the home team. The size is part of the type, so there
    // are always two entries.
    std::array<MatchTeamEntry, 2> teams{};
    std::vector<MatchPlayerEntry> players;
    std::vector<LineupEntry> lineup;
    std::vector<ScoreEntry> scores;
    // The index is the base: a lone runner on second means runners[1].runnerID is set while
    // runners[0] and runners[2] have 0.
    std::array<RunnerEntry, 3> runners{};

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(inning, playSpeed, playTimeMs, startDate, teams, players, lineup, scores, runners)
    bool operator==(const E_MATCH_INFO&) const = default;
};

// The part of MatchTeamEntry that a turn can change: 4 + 1 + 2 = 7 bytes, without emblem, uniform
// and buffs.
struct TurnTeamEntry {
    std::int32_t teamID = 0;
    std::uint8_t batterIndex = 0;
    std::uint16_t pitchCount = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(teamID, batterIndex, pitchCount)
    bool operator==(const TurnTeamEntry&) const = default;
};

// The state after one turn.
struct E_MATCH_TURN {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::ASERVER;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_TURN;

    // A turn leaves out play speed, start date, players and lineup. A client that shows those has
    // to keep them from E_MATCH_INFO and lay the turn's values over them.
    InningState inning;
    std::int32_t playTimeMs = 0;
    std::array<TurnTeamEntry, 2> teams{};
    std::vector<ScoreEntry> scores;
    // All three bases are sent with each turn, so a base that has become empty arrives as runnerID
    // 0 and has to overwrite the earlier runner.
    std::array<RunnerEntry, 3> runners{};

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(inning, playTimeMs, teams, scores, runners)
    bool operator==(const E_MATCH_TURN&) const = default;
};

// A MatchUserStatus value (4: watching).
struct N_USER_STATUS {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::ASERVER;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::N_USER_STATUS;

    std::uint8_t userStatus = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(userStatus)
    bool operator==(const N_USER_STATUS&) const = default;
};

// One side's end of a game: its score, its result (0 win, 1 loss, 2 draw), its pitcher and the
// game's play seconds.
struct RoundEntry {
    std::int32_t teamID = 0;
    std::int32_t score = 0;
    // Since 0 stands for a win, a RoundEntry that has not been filled in looks like one; the
    // default is not a neutral value.
    std::uint8_t roundResult = 0;
    std::int32_t pitcherID = 0;
    // Whole seconds, whereas playTimeMs in the match messages counts milliseconds: two minutes are
    // 120 here and 120000 there.
    std::int32_t playSeconds = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(teamID, score, roundResult, pitcherID, playSeconds)
    bool operator==(const RoundEntry&) const = default;
};

// A game's end: the top side first, then the bottom side, then the season records of the
// players who played it.
struct E_MATCH_END {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::ASERVER;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_MATCH_END;

    std::int32_t matchNo = 0;
    // Each side has its own result and score, so a 5 to 3 game won by the top side has 5 with
    // result 0 in sides[0] and 3 with result 1 in sides[1].
    std::array<RoundEntry, 2> sides{};
    // The type comes from Net::Body, so it needs the Body:: prefix in this namespace.
    std::vector<Body::SeasonRecord> records;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(matchNo, sides, records)
    bool operator==(const E_MATCH_END&) const = default;
};

// Carries no scores or records; those come with E_MATCH_END. The field data is a four-byte round
// number and a one-byte count, 5 bytes in all.
struct E_ROUND_END {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::ASERVER;
    static constexpr PROTOCOL_TYPE_AX Number = PROTOCOL_TYPE_AX::E_ROUND_END;

    std::int32_t roundNo = 0;
    std::uint8_t playCount = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(roundNo, playCount)
    bool operator==(const E_ROUND_END&) const = default;
};

using SeasonBodies = BodyList<A_ACCOUNT_LOGIN, E_MATCH_INFO, E_MATCH_TURN, N_USER_STATUS, E_MATCH_END, E_ROUND_END>;

}  // namespace Net::BodyAx
