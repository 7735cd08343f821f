/*
 * Answers the client's season requests on the game server and streams the season's games on the
 * match server. The two meet in the account's season_state row: OnMatchStart stores a game uid and
 * a number of games there, OnMatchLogin finds the account by that uid, and NextGame reads the row
 * to choose the game. A game is simulated whole beforehand and turned into timed messages;
 * standings, records and counters change when its finish function runs. While games are left,
 * requests to change club, roster or series are refused.
 */
#include "devserver/SeasonService.h"

#include "base/Format.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"
#include "base/net/body/AccountBodies.h"
#include "base/net/body/SeasonBodies.h"
#include "base/net/body/VersusBodies.h"
#include "devserver/ClubStore.h"
#include "devserver/MessageNumber.h"
#include "devserver/SeasonGame.h"
#include "devserver/SeasonStream.h"
#include "devserver/Store.h"
#include "devserver/TcpServer.h"
#include "engine/asset/SecureRandom.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_AX;
namespace Body = Net::Body;
namespace BodyAx = Net::BodyAx;

constexpr int SeriesNone = 0;
constexpr int SeriesPennantRace = 1;
constexpr int MaxLevel = 5;
constexpr int MaxPlayCount = 10;
constexpr int MatchesPerRound = 3;  // each club meets the other three once a round
// Codes passed to call.Fail. BadRequest also stands for a request before the login, a failed uid
// draw and a missing match server, so it does not prove that the client sent a value out of range.
constexpr int BadRequest = 1;
constexpr int AlreadyPlaying = 2;
constexpr int NoSeason = 3;
// Play time of one plate appearance at speed 1; NextGame divides it by the play speed, so speed 2
// makes it 10000.
constexpr int TurnMilliseconds = 20000;
constexpr int UIDAttempts = 16;

// An account's season_state row in memory. playCount is the number of games left in the batch, and
// above 0 it blocks changes to the season. matchUID keeps its value after the last game, so a uid
// alone does not mean that a game is waiting.
struct SeasonRow {
    int seriesType = SeriesNone;
    int level = 0;
    int teamID = 0;
    int roundNo = 0;
    int matchNo = 0;
    int playCount = 0;
    int playSpeed = 1;
    int rosterNo = 1;
    std::int64_t matchUID = 0;
};

SeasonRow ReadSeason(Store& store, std::int64_t userKey) {
    // Creates the row on first use. WriteSeason is a plain UPDATE and would match nothing without
    // it, so read before writing.
    store.Prepare("INSERT OR IGNORE INTO season_state (user_key) VALUES (?1)").Bind(1, userKey).Run();
    Statement row = store.Prepare(
        "SELECT series_type, level, team_id, round_no, match_no, play_count, play_speed, roster_no, match_uid"
        " FROM season_state WHERE user_key = ?1");
    row.Bind(1, userKey);
    SeasonRow season;
    if (row.Step()) {
        // Filled by position: the SELECT list, these values and the members of SeasonRow have to
        // keep the same order.
        season = {static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2)),
                  static_cast<int>(row.Int(3)), static_cast<int>(row.Int(4)), static_cast<int>(row.Int(5)),
                  static_cast<int>(row.Int(6)), static_cast<int>(row.Int(7)), row.Int(8)};
    }
    return season;
}

// Writes every column back, not just the changed ones. Callers start from a fresh ReadSeason and
// alter their own fields; writing a default SeasonRow would erase the club, the roster and the
// uid.
void WriteSeason(Store& store, std::int64_t userKey, const SeasonRow& s) {
    store
        .Prepare("UPDATE season_state SET series_type = ?2, level = ?3, team_id = ?4, round_no = ?5, match_no = ?6,"
                 " play_count = ?7, play_speed = ?8, roster_no = ?9, match_uid = ?10 WHERE user_key = ?1")
        .Bind(1, userKey)
        .Bind(2, s.seriesType)
        .Bind(3, s.level)
        .Bind(4, s.teamID)
        .Bind(5, s.roundNo)
        .Bind(6, s.matchNo)
        .Bind(7, s.playCount)
        .Bind(8, s.playSpeed)
        .Bind(9, s.rosterNo)
        .Bind(10, s.matchUID)
        .Run();
}

// The row as the client sees it. The game uid is not part of it and travels in E_MATCH_SERVER
// instead. Level, play count and roster number are narrowed to one byte; the request handlers hold
// the first two to at most 5 and 10.
Body::SeasonInfoRecord Header(const SeasonRow& s) {
    return {s.seriesType,
            static_cast<std::uint8_t>(s.level),
            s.teamID,
            s.roundNo,
            s.matchNo,
            static_cast<std::uint8_t>(s.playCount),
            s.playSpeed,
            static_cast<std::uint8_t>(s.rosterNo)};
}

// Returns one entry for each club of the league, in team id order and not sorted by rank. A club
// without a stored row, as after OnBegin, appears with zeros.
std::vector<Body::SeasonRankEntry> ReadStandings(Store& store, std::int64_t userKey) {
    std::vector<Body::SeasonRankEntry> table;
    for (int i = 0; i < SeasonService::TeamCount; ++i) {
        Body::SeasonRankEntry standing{SeasonService::FirstTeamID + i, 0, 0, 0, 0};
        Statement row = store.Prepare("SELECT wins, losses, draws FROM season_standings WHERE user_key = ?1 AND team_id = ?2");
        row.Bind(1, userKey).Bind(2, standing.teamID);
        if (row.Step()) {
            // The totals are capped at 255 because the entry holds them in a byte; a plain cast
            // would turn 256 into 0.
            standing.wins = static_cast<std::uint8_t>(std::min<std::int64_t>(row.Int(0), 255));
            standing.losses = static_cast<std::uint8_t>(std::min<std::int64_t>(row.Int(1), 255));
            standing.draws = static_cast<std::uint8_t>(std::min<std::int64_t>(row.Int(2), 255));
        }
        table.push_back(standing);
    }
    // Rank by wins, then fewer losses; ties share the better rank.
    for (Body::SeasonRankEntry& s : table) {
        // The rank is 1 plus the number of clubs that stand better. Records of 3-1, 3-1, 2-2 and
        // 2-3 rank 1, 1, 3 and 4. Draws have no influence.
        s.rank = 1;
        for (const Body::SeasonRankEntry& o : table)
            if (o.wins > s.wins || (o.wins == s.wins && o.losses < s.losses)) ++s.rank;
    }
    return table;
}

void AddResult(Store& store, std::int64_t userKey, int teamID, int result) {
    // A column name cannot be bound as a parameter, so it is joined into the statement; it is one
    // of these three literals and not request data. The codes are those NextGame computes: 0 a
    // win, 1 a loss, anything else a draw.
    const char* column = result == 0 ? "wins" : result == 1 ? "losses" : "draws";
    // Makes sure the row exists, since the UPDATE below would otherwise count nothing for a club's
    // first result.
    store.Prepare("INSERT OR IGNORE INTO season_standings (user_key, team_id) VALUES (?1, ?2)").Bind(1, userKey).Bind(2, teamID).Run();
    store
        .Prepare(std::string("UPDATE season_standings SET ") + column + " = " + column +
                 " + 1 WHERE user_key = ?1 AND team_id = ?2")
        .Bind(1, userKey)
        .Bind(2, teamID)
        .Run();
}

// --- the players' season records: 18 value columns v0 to v17 per club and player ---

// The value columns as `column` writes each from its index, joined by commas.
template <class Column>
std::string ValueColumns(const Column& column) {
    // The callback gets the index both as text for the column name and as a number for arithmetic,
    // which AddRecords needs for its parameter numbers.
    std::string columns;
    for (std::size_t i = 0; i < Body::SeasonRecord::Values; ++i) columns += (i > 0 ? ", " : "") + column(std::to_string(i), i);
    return columns;
}

// Gives "v0, v1, ..." in index order, the order in which RecordOf reads the values back.
std::string Values() {
    return ValueColumns([](const std::string& i, std::size_t) { return "v" + i; });
}

// The values a game adds are bound from ?4 on.
constexpr int FirstAdded = 4;

// Expects a row whose SELECT starts with team_id and player_id, followed by Values(); v0 is
// therefore column 2. Both queries that use it have to keep that layout.
Body::SeasonRecord RecordOf(const Statement& row) {
    Body::SeasonRecord record{static_cast<std::int32_t>(row.Int(0)), static_cast<std::int32_t>(row.Int(1)), {}};
    for (std::size_t i = 0; i < Body::SeasonRecord::Values; ++i)
        record.values[i] = static_cast<std::int32_t>(row.Int(static_cast<int>(i) + 2));
    return record;
}

std::vector<Body::SeasonRecord> ReadRecords(Store& store, std::int64_t userKey) {
    // The limit matches the list's count of at most 255. The ordering makes the choice of rows the
    // same each time when there are more.
    Statement rows = store.Prepare("SELECT team_id, player_id, " + Values() +
                                   " FROM season_records WHERE user_key = ?1 ORDER BY team_id, player_id LIMIT 255");
    rows.Bind(1, userKey);
    std::vector<Body::SeasonRecord> records;
    while (rows.Step()) records.push_back(RecordOf(rows));
    return records;
}

// Adds a game's figures to the players' season records; the season totals of those players, at
// most 255 (the list's count).
std::vector<Body::SeasonRecord> AddRecords(Store& store, std::int64_t userKey, const SeasonLines& lines) {
    // Works in three steps for each player: create the row if it is missing, add the game's
    // figures, then read the new total back. It adds on every call, so a game must be passed in
    // once; the match number check in NextGame's finish function sees to that.
    std::vector<Body::SeasonRecord> totals;
    for (const auto& [who, values] : lines) {
        store.Prepare("INSERT OR IGNORE INTO season_records (user_key, team_id, player_id) VALUES (?1, ?2, ?3)")
            .Bind(1, userKey)
            .Bind(2, who.first)
            .Bind(3, who.second)
            .Run();
        Statement add = store.Prepare("UPDATE season_records SET " + ValueColumns([](const std::string& i, std::size_t at) {
                                          // Builds "v0 = v0 + ?4", "v1 = v1 + ?5" and so on.
                                          // Parameters 1 to 3 are taken by the WHERE clause, and
                                          // the binding loop below counts from the same
                                          // FirstAdded.
                                          return "v" + i + " = v" + i + " + ?" + std::to_string(FirstAdded + at);
                                      }) + " WHERE user_key = ?1 AND team_id = ?2 AND player_id = ?3");
        add.Bind(1, userKey).Bind(2, who.first).Bind(3, who.second);
        for (std::size_t i = 0; i < values.size(); ++i) add.Bind(FirstAdded + static_cast<int>(i), values[i]);
        add.Run();
        // Comes after the update on purpose: once the list is full, further players still have
        // their figures stored and are just not reported.
        if (totals.size() == Net::MaxListCount) continue;
        Statement total = store.Prepare("SELECT team_id, player_id, " + Values() +
                                        " FROM season_records WHERE user_key = ?1 AND team_id = ?2 AND player_id = ?3");
        total.Bind(1, userKey).Bind(2, who.first).Bind(3, who.second);
        if (total.Step()) totals.push_back(RecordOf(total));
    }
    return totals;
}

// A game uid nobody has had: 32 bits from the system's secure generator (the wire field's width),
// kept with its account so that it is never handed out again. None when the generator fails.
std::optional<std::int32_t> NewMatchUID(Store& store, std::int64_t userKey) {
    // Draws again after a zero or a uid already used, at most 16 times, so that the loop ends even
    // if no free number turns up.
    for (int attempt = 0; attempt < UIDAttempts; ++attempt) {
        std::array<std::uint8_t, 4> bytes{};
        if (!Engine::SecureRandom::Fill(bytes)) return std::nullopt;
        // The first byte is the lowest: bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513. With the top bit
        // of the last byte set, the uid is negative, which is as valid as any other.
        const auto uid = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                                   static_cast<std::uint32_t>(bytes[2]) << 16 |
                                                   static_cast<std::uint32_t>(bytes[3]) << 24);
        // 0 is the matchUID of a season that has not started a batch, and OnMatchLogin refuses it,
        // so it cannot name a game.
        if (uid == 0) continue;
        Statement used = store.Prepare("SELECT 1 FROM season_match_uids WHERE match_uid = ?1");
        used.Bind(1, uid);
        if (used.Step()) continue;
        store.Prepare("INSERT INTO season_match_uids (match_uid, user_key) VALUES (?1, ?2)").Bind(1, uid).Bind(2, userKey).Run();
        return uid;
    }
    return std::nullopt;
}

// The connection's user key is 0 until a login sets it. The caller has to turn an empty result
// into an answer of its own; this only logs.
std::optional<std::int64_t> User(HandlerCall& call) {
    if (call.connection.userKey != 0) return call.connection.userKey;
    Engine::Debug::LogWarning("[DevServer] season request before the login");
    return std::nullopt;
}

// Unlike the handlers that change the season, this one and OnSeason answer a connection without a
// login with an empty season instead of a failure.
void OnLoad(HandlerCall& call) {
    call.Read<Body::R_SEASON_LOAD>();
    const std::int64_t userKey = call.connection.userKey;
    if (!userKey) return call.Send(Body::A_SEASON_LOAD{Header(SeasonRow{}), {}, {}});
    const SeasonRow season = ReadSeason(call.store, userKey);
    call.Send(Body::A_SEASON_LOAD{Header(season), ReadStandings(call.store, userKey), ReadRecords(call.store, userKey)});
}

void OnSeason(HandlerCall& call) {
    call.Read<Body::R_SEASON>();
    const std::int64_t userKey = call.connection.userKey;
    call.Send(Body::A_SEASON{Header(userKey ? ReadSeason(call.store, userKey) : SeasonRow{})});
}

void OnUpdateTeam(HandlerCall& call) {
    const auto request = call.Read<Body::R_SEASON_UPDATE_TEAM>();
    const auto userKey = User(call);
    if (!userKey || request.teamID < SeasonService::FirstTeamID ||
        request.teamID >= SeasonService::FirstTeamID + SeasonService::TeamCount)
        return call.Fail(BadRequest);
    SeasonRow season = ReadSeason(call.store, *userKey);
    // NextGame takes the club from the row anew for each game, so a change in the middle of a
    // batch would make the remaining games another club's.
    if (season.playCount > 0) return call.Fail(AlreadyPlaying);
    season.teamID = request.teamID;
    WriteSeason(call.store, *userKey, season);
    const ClubStore club(call.store, *userKey);
    call.Send(Body::A_SEASON_UPDATE_TEAM{request.teamID, {club.gold(), club.cash()}});
}

// The roster the season's games are played with: one the club has, not while games are played.
void OnUpdateRosterNo(HandlerCall& call) {
    const auto request = call.Read<Body::R_SEASON_UPDATE_ROSTERNO>();
    const auto userKey = User(call);
    if (!userKey) return call.Fail(BadRequest);
    // The roster must exist in club_rosters for this account, so a number the club has not opened
    // is refused before anything is written.
    Statement held = call.store.Prepare("SELECT 1 FROM club_rosters WHERE user_key = ?1 AND roster_no = ?2");
    held.Bind(1, *userKey).Bind(2, request.rosterNo);
    if (!held.Step()) return call.Fail(BadRequest);
    SeasonRow season = ReadSeason(call.store, *userKey);
    if (season.playCount > 0) return call.Fail(AlreadyPlaying);
    season.rosterNo = request.rosterNo;
    WriteSeason(call.store, *userKey, season);
    call.Send(Body::A_SEASON_UPDATE_ROSTERNO{request.rosterNo});
}

// A new series starts its league table and its players' records afresh.
void OnBegin(HandlerCall& call) {
    const auto request = call.Read<Body::R_SEASON_BEGIN>();
    const auto userKey = User(call);
    if (!userKey || request.seasonLevel < 1 || request.seasonLevel > MaxLevel) return call.Fail(BadRequest);
    SeasonRow season = ReadSeason(call.store, *userKey);
    if (season.playCount > 0) return call.Fail(AlreadyPlaying);
    // Club, roster, play speed and the last uid stay as they are. The match number goes back to 0,
    // so the opponents and the home and away order start over, and so do the match numbers that
    // NextGame puts into its seeds.
    season.seriesType = SeriesPennantRace;
    season.level = request.seasonLevel;
    season.roundNo = 0;
    season.matchNo = 0;
    WriteSeason(call.store, *userKey, season);
    call.store.Prepare("DELETE FROM season_standings WHERE user_key = ?1").Bind(1, *userKey).Run();
    call.store.Prepare("DELETE FROM season_records WHERE user_key = ?1").Bind(1, *userKey).Run();
    call.Send(Body::A_SEASON_BEGIN{request.seasonLevel});
}

void OnMatchStart(HandlerCall& call, const SeasonServiceParts& parts) {
    const auto request = call.Read<Body::R_SEASON_MATCHSTART>();
    const auto userKey = User(call);
    if (!userKey || request.playCount < 1 || request.playCount > MaxPlayCount) return call.Fail(BadRequest);
    SeasonRow season = ReadSeason(call.store, *userKey);
    // Needs both an earlier OnBegin and a chosen club, in either order.
    if (season.seriesType != SeriesPennantRace || season.teamID == 0) return call.Fail(NoSeason);
    if (season.playCount > 0) return call.Fail(AlreadyPlaying);
    // Drawn after the checks, because each uid is recorded for good and a refused request should
    // not use one up.
    const std::optional<std::int32_t> uid = NewMatchUID(call.store, *userKey);
    if (!uid) {
        Engine::Debug::LogError("[DevServer] season: no game uid could be drawn; the batch is not started");
        return call.Fail(BadRequest);
    }
    season.playCount = request.playCount;
    season.matchUID = *uid;
    // The row is stored before the client learns the uid and the address, since OnMatchLogin looks
    // for exactly this uid with a play count above 0.
    WriteSeason(call.store, *userKey, season);
    call.Send(Body::A_SEASON_MATCHSTART{request.playCount, season.playSpeed});
    // Without a bound address the batch stays started and the message still goes out, with an
    // empty address or port 0; the log entry is the sign of it.
    if (!parts.matchAddress || !parts.matchPort) Engine::Debug::LogError("[DevServer] season: no match server address bound");
    call.Send(Body::E_MATCH_SERVER{*uid, 1, parts.matchAddress ? parts.matchAddress() : std::string(),
                                   static_cast<std::uint16_t>(parts.matchPort ? parts.matchPort() : 0)});
}

// --- the match server: the season's games as it streams them ---

// The clubs of the league with the players their team group has in the player table; a club
// short of players (the sample tables give the fourth club none) is made up to nine batters and a
// pitcher with numbers of its own, which the client files as batters' records.
std::map<int, SeasonLineup> LeagueLineups(const ServerTables& tables) {
    std::map<int, SeasonLineup> league;
    for (int i = 0; i < SeasonService::TeamCount; ++i) {
        const int teamID = SeasonService::FirstTeamID + i;
        const int group = tables.TeamGroupOf(teamID);
        SeasonLineup lineup{teamID, {}, 0};
        std::size_t batters = 0;
        for (const auto& [id, card] : tables.players()) {
            // A club whose team group is 0 takes no cards at all; without this test it would
            // collect the cards whose own group is 0.
            if (group == 0 || card.teamGroupTID != group) continue;
            // Positions 10 to 12 are starters, relievers and the closer. The first such card
            // pitches and the first nine others bat, in the order of the player table.
            const bool pitcher = card.mainPosition >= 10 && card.mainPosition <= 12;
            if (pitcher && lineup.pitcher == 0) lineup.pitcher = id;
            if (!pitcher && batters < lineup.batters.size()) lineup.batters[batters++] = id;
        }
        if (lineup.pitcher == 0) lineup.pitcher = teamID % 100 * 1000 + 1;
        for (std::size_t b = batters; b < lineup.batters.size(); ++b)
            lineup.batters[b] = teamID % 100 * 1000 + 10 + static_cast<int>(b);
        league[teamID] = lineup;
    }
    return league;
}

template <class B>
OutMessage Event(const B& body) {
    // The number is derived from the body's type, so a message cannot carry the number of another
    // body. The messages go out unencrypted.
    return {Net::NumberOf<B>(), Net::PACKET_ENCRYPT_TYPE::pET_NONE, Net::MessageBytes(body)};
}

BodyAx::InningState InningOf(const SeasonGame& game) {
    return {static_cast<std::uint8_t>(game.inning()), static_cast<std::uint8_t>(game.half()),
            static_cast<std::uint8_t>(game.outs()), static_cast<std::uint8_t>(game.strikes()),
            static_cast<std::uint8_t>(game.balls())};
}

std::vector<BodyAx::ScoreEntry> ScoresOf(const SeasonGame& game) {
    std::vector<BodyAx::ScoreEntry> scores;
    for (const auto& s : game.scores())
        scores.push_back({static_cast<std::uint8_t>(s.inning), static_cast<std::uint8_t>(s.half), static_cast<std::uint8_t>(s.runs)});
    return scores;
}

// Each runner is paired with the pitcher now in the field; an empty base has 0 for both.
std::array<BodyAx::RunnerEntry, 3> RunnersOf(const SeasonGame& game) {
    std::array<BodyAx::RunnerEntry, 3> runners{};
    for (int base = 0; base < 3; ++base) {
        const int runner = game.bases()[static_cast<std::size_t>(base)];
        runners[static_cast<std::size_t>(base)] = {runner != 0 ? game.fieldingPitcher() : 0, runner};
    }
    return runners;
}

// Has to be called before SeasonGame::Play, while the game still stands at the top of the first
// inning with no scores and empty bases.
BodyAx::E_MATCH_INFO StartOf(const SeasonGame& game, int playSpeed) {
    BodyAx::E_MATCH_INFO info;
    info.inning = InningOf(game);
    info.playSpeed = playSpeed;
    info.playTimeMs = 0;
    info.startDate = ClubStore::OADateNow();
    for (std::size_t s = 0; s < 2; ++s) {
        const int teamID = game.sides()[s].teamID;
        info.teams[s] = {teamID, teamID % 100, 0, 0, 0, {}};  // the emblem by the club's number, no uniform
    }
    info.scores = ScoresOf(game);
    info.runners = RunnersOf(game);
    return info;
}

// A snapshot after one plate appearance: the counts are those of the turn just played, while the
// batter index already points to the next man.
BodyAx::E_MATCH_TURN TurnOf(const SeasonGame& game, std::int64_t atMs) {
    BodyAx::E_MATCH_TURN turn;
    turn.inning = InningOf(game);
    turn.playTimeMs = static_cast<std::int32_t>(atMs);
    for (std::size_t s = 0; s < 2; ++s) {
        const auto& side = game.sides()[s];
        turn.teams[s] = {side.teamID, static_cast<std::uint8_t>(side.batter), static_cast<std::uint16_t>(side.pitches)};
    }
    turn.scores = ScoresOf(game);
    turn.runners = RunnersOf(game);
    return turn;
}

// One game of the batch as the match server streams it: its state at the start and after every
// turn at the play speed's times, then, when it ends, its standings and records stored and its
// end and the round's end. The game is the season's current match, seeded by the club and the
// match number.
std::optional<StreamedGame> NextGame(Store& store, std::int64_t userKey, const std::map<int, SeasonLineup>& league) {
    // Read anew for each game, so the next one follows the match number and play count that the
    // previous finish stored. None comes back when no games are left or the season's club is not
    // in the league.
    SeasonRow season = ReadSeason(store, userKey);
    const auto own = league.find(season.teamID);
    if (season.playCount <= 0 || own == league.end()) return std::nullopt;
    // The club meets the other three in turn, away in even games.
    std::vector<const SeasonLineup*> others;
    for (const auto& [teamID, lineup] : league)
        if (teamID != season.teamID) others.push_back(&lineup);
    // With three opponents, match 0 is away to the first, match 1 at home to the second, match 2
    // away to the third and match 3 at home to the first. The league must hold a second club, as
    // the remainder needs a divisor above 0.
    const SeasonLineup& opponent = *others[static_cast<std::size_t>(season.matchNo) % others.size()];
    const bool userAway = season.matchNo % 2 == 0;
    // The low 15 bits of the user key stand above 16 bits of the match number plus one: user 5 and
    // match 0 give 5 * 65536 + 1 = 327681. A game streamed again before it is stored therefore
    // runs the same way.
    const std::uint64_t seed = static_cast<std::uint64_t>(((userKey & 0x7FFF) << 16) | ((season.matchNo + 1) & 0xFFFF));
    SeasonGame game(seed, userAway ? own->second : opponent, userAway ? opponent : own->second);
    // The play time runs with the clock; a higher speed plays a turn in less of it.
    const std::int64_t turnMs = TurnMilliseconds / std::max(1, season.playSpeed);

    StreamedGame streamed;
    streamed.turnMs = turnMs;
    streamed.cues.push_back({0, Event(StartOf(game, season.playSpeed)), false});
    // Plays the whole game at once and only notes when each message is due. turns() has already
    // been raised when the callback runs, so at speed 1 the first turn falls at 20000 ms and the
    // start message alone at 0.
    game.Play([&](const SeasonGame& g) {
        const std::int64_t at = g.turns() * turnMs;
        streamed.cues.push_back({at, Event(TurnOf(g, at)), true});
    });
    streamed.endMs = game.turns() * turnMs;

    const int matchNo = season.matchNo;
    const int playSeconds = static_cast<int>(streamed.endMs / 1000);
    // Runs after NextGame has returned, so it holds copies of everything it needs from the game
    // and is handed the store as an argument. Nothing of the game counts until it is called: a
    // stream that stops earlier leaves the match to be played.
    streamed.finish = [sides = game.sides(), pitchers = std::array<int, 2>{game.pitcherOf(0), game.pitcherOf(1)},
                       lines = game.lines(), matchNo, playSeconds, userKey](Store& store) -> std::optional<std::vector<OutMessage>> {
        SeasonRow season = ReadSeason(store, userKey);
        // The row may have moved on while the game was streamed. Storing a game raises matchNo, so
        // a second stream of the same match fails this test and its figures are not added twice.
        if (season.matchNo != matchNo || season.playCount <= 0) {
            Engine::Debug::LogWarning(
                Text::Format("[DevServer] match server: season game {0} is no longer due; not stored", matchNo));
            return std::nullopt;
        }
        BodyAx::E_MATCH_END end;
        end.matchNo = matchNo;
        for (std::size_t s = 0; s < 2; ++s) {
            // Each side is judged from its own point of view: 5 to 3 gives result 0 to one club
            // and 1 to the other, and equal runs give 2 to both.
            const int mine = sides[s].runs;
            const int theirs = sides[1 - s].runs;
            const int result = mine > theirs ? 0 : mine < theirs ? 1 : 2;
            AddResult(store, userKey, sides[s].teamID, result);
            end.sides[s] = {sides[s].teamID, mine, static_cast<std::uint8_t>(result), pitchers[s], playSeconds};
        }
        end.records = AddRecords(store, userKey, lines);

        ++season.matchNo;
        // matchNo already counts the game just stored, so matches 0, 1 and 2 make up a round and
        // the third of them brings the number to 3 and raises roundNo.
        if (season.matchNo % MatchesPerRound == 0) ++season.roundNo;
        season.playCount -= 1;
        WriteSeason(store, userKey, season);
        // Built from the updated row, so the client gets the new round number and the games still
        // left, 0 after the last one.
        const BodyAx::E_ROUND_END round{season.roundNo, static_cast<std::uint8_t>(season.playCount)};
        return std::vector<OutMessage>{Event(end), Event(round)};
    };
    return streamed;
}

// Only the account that owns a game waiting to be played watches it: the uid selects the game,
// the account identifier must be its owner's.
void OnMatchLogin(HandlerCall& call, const SeasonMatchParts& parts, SeasonStreams& streams,
                  const std::shared_ptr<const std::map<int, SeasonLineup>>& league) {
    const auto request = call.Read<BodyAx::R_ACCOUNT_LOGIN>();
    Statement owner = call.store.Prepare(
        "SELECT s.user_key FROM season_state s JOIN accounts a ON a.user_key = s.user_key"
        " WHERE s.match_uid = ?1 AND s.play_count > 0 AND a.account_key = ?2");
    owner.Bind(1, request.matchUID).Bind(2, Store::AccountKey(request.login.userID));
    // The query also requires games left to play, because the uid stays in the row after the
    // batch. Uid 0 is refused in any case, as it names no game.
    if (request.matchUID == 0 || !owner.Step()) {
        Engine::Debug::LogWarning("[DevServer] match server: a login names no game of its account waiting to be played; refused");
        return call.Fail(BadRequest);
    }
    const std::int64_t userKey = owner.Int(0);
    if (!parts.server) {
        Engine::Debug::LogError("[DevServer] season: no match server to stream the games on");
        return call.Fail(BadRequest);
    }
    if (!parts.address) Engine::Debug::LogError("[DevServer] season: no match server address bound for the login's answer");
    // Set only after the uid and the account key have matched the same row; a refused login leaves
    // the connection without a user.
    call.connection.userKey = static_cast<std::int32_t>(userKey);
    call.Send(BodyAx::A_ACCOUNT_LOGIN{static_cast<std::int32_t>(userKey), parts.address ? parts.address() : std::string(),
                                      static_cast<std::uint16_t>(parts.server().port())});
    // The games follow the answer, each message when its time comes.
    streams.Start(parts.server(), call.store, call.connection.id, userKey,
                  [userKey, league](Store& store) { return NextGame(store, userKey, *league); });
}

// The status goes to the stream that the login started on this connection. Without one, the notice
// is read and dropped.
void OnUserStatus(HandlerCall& call, const SeasonStreams& streams) {
    const auto notice = call.Read<BodyAx::N_USER_STATUS>();
    if (SeasonStream* stream = streams.Find(call.connection.id)) stream->SetUserStatus(notice.userStatus);
}

void OnLatencyAnswer(HandlerCall& call, const SeasonStreams& streams) {
    const std::uint32_t probe = call.Read<Net::BodyAx::N_MATCH_LATENCY>().probe;
    if (SeasonStream* stream = streams.Find(call.connection.id)) stream->Answered(probe);
}

}  // namespace

// The match start handler keeps its own copy of the parts, as the reference passed in need not
// outlive this call.
void SeasonService::RegisterGame(HandlerRegistry& registry, const SeasonServiceParts& parts) {
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON_LOAD), OnLoad);
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON), OnSeason);
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON_UPDATE_TEAM), OnUpdateTeam);
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON_BEGIN), OnBegin);
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON_UPDATE_ROSTERNO), OnUpdateRosterNo);
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON_MATCHSTART), [parts](HandlerCall& call) { OnMatchStart(call, parts); });
}

void SeasonService::RegisterMatch(HandlerRegistry& registry, const SeasonMatchParts& parts) {
    // One set of streams is shared by the three handlers: the login starts a stream and the other
    // two find it by connection id. The handlers' shared pointers keep the set alive for as long
    // as they are registered.
    auto streams = std::make_shared<SeasonStreams>(parts.clock);
    // The lineups are worked out once, at registration, and are constant from then on; each
    // login's games read the same map through a shared pointer.
    auto league = std::make_shared<const std::map<int, SeasonLineup>>(LeagueLineups(parts.tables));
    registry.Add(Number(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN),
                 [parts, streams, league](HandlerCall& call) { OnMatchLogin(call, parts, *streams, league); });
    registry.Add(Number(PROTOCOL_TYPE_AX::N_USER_STATUS), [streams](HandlerCall& call) { OnUserStatus(call, *streams); });
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_LATENCY), [streams](HandlerCall& call) { OnLatencyAnswer(call, *streams); });
}

}  // namespace DevServer
