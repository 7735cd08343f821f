#include "devserver/SeasonService.h"

#include "devserver/ClubStore.h"
#include "devserver/SeasonStream.h"
#include "devserver/Store.h"
#include "engine/log/Debug.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"
#include "base/net/PacketWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE;
using Net::PROTOCOL_TYPE_AX;

constexpr std::uint16_t Number(PROTOCOL_TYPE type) { return static_cast<std::uint16_t>(type); }
constexpr std::uint16_t Number(PROTOCOL_TYPE_AX type) { return static_cast<std::uint16_t>(type); }

constexpr int SeriesNone = 0;
constexpr int SeriesPennantRace = 1;
constexpr int MaxLevel = 5;
constexpr int MaxPlayCount = 10;
constexpr int MatchesPerRound = 3;  // each club meets the other three once a round
constexpr int BadRequest = 1;
constexpr int AlreadyPlaying = 2;
constexpr int NoSeason = 3;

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

struct Standing {
    int teamID = 0;
    int rank = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
};

SeasonRow ReadSeason(Store& store, std::int64_t userKey) {
    store.Prepare("INSERT OR IGNORE INTO season_state (user_key) VALUES (?1)").Bind(1, userKey).Run();
    Statement row = store.Prepare(
        "SELECT series_type, level, team_id, round_no, match_no, play_count, play_speed, roster_no, match_uid"
        " FROM season_state WHERE user_key = ?1");
    row.Bind(1, userKey);
    SeasonRow season;
    if (row.Step()) {
        season = {static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1)), static_cast<int>(row.Int(2)),
                  static_cast<int>(row.Int(3)), static_cast<int>(row.Int(4)), static_cast<int>(row.Int(5)),
                  static_cast<int>(row.Int(6)), static_cast<int>(row.Int(7)), row.Int(8)};
    }
    return season;
}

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

std::vector<Standing> ReadStandings(Store& store, std::int64_t userKey) {
    std::vector<Standing> table;
    for (int i = 0; i < SeasonService::TeamCount; ++i) {
        Standing standing{SeasonService::FirstTeamID + i};
        Statement row = store.Prepare("SELECT wins, losses, draws FROM season_standings WHERE user_key = ?1 AND team_id = ?2");
        row.Bind(1, userKey).Bind(2, standing.teamID);
        if (row.Step()) {
            standing.wins = static_cast<int>(row.Int(0));
            standing.losses = static_cast<int>(row.Int(1));
            standing.draws = static_cast<int>(row.Int(2));
        }
        table.push_back(standing);
    }
    // Rank by wins, then fewer losses; ties share the better rank.
    for (Standing& s : table) {
        s.rank = 1;
        for (const Standing& o : table)
            if (o.wins > s.wins || (o.wins == s.wins && o.losses < s.losses)) ++s.rank;
    }
    return table;
}

void AddResult(Store& store, std::int64_t userKey, int teamID, int result) {
    const char* column = result == 0 ? "wins" : result == 1 ? "losses" : "draws";
    store.Prepare("INSERT OR IGNORE INTO season_standings (user_key, team_id) VALUES (?1, ?2)").Bind(1, userKey).Bind(2, teamID).Run();
    store
        .Prepare(std::string("UPDATE season_standings SET ") + column + " = " + column +
                 " + 1 WHERE user_key = ?1 AND team_id = ?2")
        .Bind(1, userKey)
        .Bind(2, teamID)
        .Run();
}

void WriteInfo(Net::PacketWriter& w, const SeasonRow& s) {
    w.Serialize(static_cast<std::int32_t>(s.seriesType));
    w.Serialize(static_cast<std::uint8_t>(s.level));
    w.Serialize(static_cast<std::int32_t>(s.teamID));
    w.Serialize(static_cast<std::int32_t>(s.roundNo));
    w.Serialize(static_cast<std::int32_t>(s.matchNo));
    w.Serialize(static_cast<std::uint8_t>(s.playCount));
    w.Serialize(static_cast<std::int32_t>(s.playSpeed));
    w.Serialize(static_cast<std::uint8_t>(s.rosterNo));
}

void SendPlain(HandlerCall& call, const std::function<void(Net::PacketWriter&)>& fields) {
    Net::PacketWriter writer(static_cast<std::uint16_t>(call.packetType + 1), Net::PACKET_ENCRYPT_TYPE::pET_AES);
    fields(writer);
    call.Send(writer);
}

std::optional<std::int64_t> User(HandlerCall& call) {
    if (call.connection.userKey != 0) return call.connection.userKey;
    Engine::Debug::LogWarning("[DevServer] season request before the login");
    return std::nullopt;
}

void OnLoad(HandlerCall& call) {
    const std::int64_t userKey = call.connection.userKey;
    const SeasonRow season = userKey ? ReadSeason(call.store, userKey) : SeasonRow{};
    const std::vector<Standing> table = userKey ? ReadStandings(call.store, userKey) : std::vector<Standing>{};
    SendPlain(call, [&](Net::PacketWriter& w) {
        WriteInfo(w, season);
        w.Serialize(static_cast<std::uint8_t>(table.size()));
        for (const Standing& s : table) {
            w.Serialize(static_cast<std::int32_t>(s.teamID));
            w.Serialize(static_cast<std::int32_t>(s.rank));
            w.Serialize(static_cast<std::uint8_t>(s.wins));
            w.Serialize(static_cast<std::uint8_t>(s.losses));
            w.Serialize(static_cast<std::uint8_t>(s.draws));
        }
        w.Serialize(std::uint8_t{0});  // no player records kept yet
    });
}

void OnSeason(HandlerCall& call) {
    const std::int64_t userKey = call.connection.userKey;
    const SeasonRow season = userKey ? ReadSeason(call.store, userKey) : SeasonRow{};
    SendPlain(call, [&](Net::PacketWriter& w) { WriteInfo(w, season); });
}

void OnUpdateTeam(HandlerCall& call) {
    const std::int32_t teamID = call.body.ReadInt32();
    const auto userKey = User(call);
    if (!userKey || teamID < SeasonService::FirstTeamID || teamID >= SeasonService::FirstTeamID + SeasonService::TeamCount)
        return call.Fail(BadRequest);
    SeasonRow season = ReadSeason(call.store, *userKey);
    if (season.playCount > 0) return call.Fail(AlreadyPlaying);
    season.teamID = teamID;
    WriteSeason(call.store, *userKey, season);
    const ClubStore club(call.store, *userKey);
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(teamID);
        club.WriteMoney(w);
    });
}

// The roster the season's games are played with: one the club has, not while games are played.
void OnUpdateRosterNo(HandlerCall& call) {
    const int rosterNo = call.body.ReadByte();
    const auto userKey = User(call);
    if (!userKey) return call.Fail(BadRequest);
    Statement held = call.store.Prepare("SELECT 1 FROM club_rosters WHERE user_key = ?1 AND roster_no = ?2");
    held.Bind(1, *userKey).Bind(2, rosterNo);
    if (!held.Step()) return call.Fail(BadRequest);
    SeasonRow season = ReadSeason(call.store, *userKey);
    if (season.playCount > 0) return call.Fail(AlreadyPlaying);
    season.rosterNo = rosterNo;
    WriteSeason(call.store, *userKey, season);
    call.Answer([&](Net::PacketWriter& w) { w.Serialize(static_cast<std::uint8_t>(rosterNo)); });
}

void OnBegin(HandlerCall& call) {
    const int level = call.body.ReadByte();
    const auto userKey = User(call);
    if (!userKey || level < 1 || level > MaxLevel) return call.Fail(BadRequest);
    SeasonRow season = ReadSeason(call.store, *userKey);
    if (season.playCount > 0) return call.Fail(AlreadyPlaying);
    season.seriesType = SeriesPennantRace;
    season.level = level;
    season.roundNo = 0;
    season.matchNo = 0;
    WriteSeason(call.store, *userKey, season);
    call.store.Prepare("DELETE FROM season_standings WHERE user_key = ?1").Bind(1, *userKey).Run();
    call.Answer([&](Net::PacketWriter& w) { w.Serialize(static_cast<std::uint8_t>(level)); });
}

void OnMatchStart(HandlerCall& call, const SeasonServiceParts& parts) {
    const int playCount = call.body.ReadByte();
    const auto userKey = User(call);
    if (!userKey || playCount < 1 || playCount > MaxPlayCount) return call.Fail(BadRequest);
    SeasonRow season = ReadSeason(call.store, *userKey);
    if (season.seriesType != SeriesPennantRace || season.teamID == 0) return call.Fail(NoSeason);
    if (season.playCount > 0) return call.Fail(AlreadyPlaying);
    season.playCount = playCount;
    // A fresh game uid: the user's key in the high bits keeps it unique per club.
    season.matchUID = ((*userKey & 0x7FFF) << 16) | ((season.matchNo + 1) & 0xFFFF);
    WriteSeason(call.store, *userKey, season);
    call.Answer([&](Net::PacketWriter& w) {
        w.Serialize(static_cast<std::uint8_t>(playCount));
        w.Serialize(static_cast<std::int32_t>(season.playSpeed));
    });
    const std::string address = parts.matchAddress ? parts.matchAddress() : std::string("127.0.0.1");
    const int port = parts.matchPort ? parts.matchPort() : 0;
    Net::PacketWriter server(Number(PROTOCOL_TYPE::E_MATCH_SERVER), Net::PACKET_ENCRYPT_TYPE::pET_AES);
    server.Serialize(std::uint8_t{0});
    server.Serialize(static_cast<std::int32_t>(season.matchUID));
    server.Serialize(std::uint8_t{1});
    server.SerializeA(address);
    server.Serialize(static_cast<std::uint16_t>(port));
    call.Send(server);
}

// The devserver's own game: a seeded sequence of plate appearances, half-inning by half-inning.
class SeasonGame {
public:
    struct Side {
        int teamID = 0;
        int runs = 0;
        int batter = 0;
        int pitches = 0;
    };
    struct HalfScore {
        int inning = 0;
        int half = 0;
        int runs = 0;
    };

    SeasonGame(std::uint64_t seed, int awayID, int homeID) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {
        sides_[0].teamID = awayID;
        sides_[1].teamID = homeID;
    }

    // Plays the game; `turn` sees the state after every plate appearance.
    template <class Turn>
    void Play(const Turn& turn) {
        for (inning_ = 1; inning_ <= 9; ++inning_) {
            for (half_ = 0; half_ < 2; ++half_) {
                if (inning_ == 9 && half_ == 1 && sides_[1].runs > sides_[0].runs) return;
                PlayHalf(turn);
            }
        }
    }

    const std::array<Side, 2>& sides() const { return sides_; }
    const std::vector<HalfScore>& scores() const { return scores_; }
    const std::array<bool, 3>& bases() const { return bases_; }
    int inning() const { return inning_; }
    int half() const { return half_; }
    int outs() const { return outs_; }
    int strikes() const { return strikes_; }
    int balls() const { return balls_; }
    int turns() const { return turns_; }

private:
    int Roll(int n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<int>(state_ % static_cast<std::uint64_t>(n));
    }
    void Advance(int bases, bool batterOn, int& runs) {
        for (int step = 0; step < bases; ++step) {
            if (bases_[2]) ++runs;
            bases_ = {step == 0 && batterOn, bases_[0], bases_[1]};
        }
    }
    template <class Turn>
    void PlayHalf(const Turn& turn) {
        outs_ = 0;
        bases_ = {false, false, false};
        Side& bat = sides_[half_];
        Side& field = sides_[1 - half_];
        int runs = 0;
        for (int appearances = 0; outs_ < 3 && appearances < 12; ++appearances) {
            strikes_ = Roll(3);
            balls_ = Roll(4);
            field.pitches += 1 + strikes_ + balls_;
            const int roll = Roll(100);
            if (roll < 64) {
                ++outs_;
            } else if (roll < 80) {
                Advance(1, true, runs);
            } else if (roll < 88) {
                if (bases_[0] && bases_[1] && bases_[2]) ++runs;
                bases_ = {true, bases_[0] || bases_[1], (bases_[0] && bases_[1]) || bases_[2]};
            } else if (roll < 96) {
                Advance(2, true, runs);
            } else {
                runs += 1 + bases_[0] + bases_[1] + bases_[2];
                bases_ = {false, false, false};
            }
            bat.batter = (bat.batter + 1) % 9;
            bat.runs = SideRuns(half_) + runs;
            ++turns_;
            SetHalf(runs);
            turn(*this);
        }
    }
    int SideRuns(int half) const {
        int total = 0;
        for (const HalfScore& s : scores_)
            if (s.half == half && !(s.inning == inning_ && s.half == half_)) total += s.runs;
        return total;
    }
    void SetHalf(int runs) {
        for (HalfScore& s : scores_) {
            if (s.inning == inning_ && s.half == half_) {
                s.runs = runs;
                return;
            }
        }
        scores_.push_back({inning_, half_, runs});
    }

    std::uint64_t state_;
    std::array<Side, 2> sides_{};
    std::vector<HalfScore> scores_;
    std::array<bool, 3> bases_{};
    int inning_ = 1;
    int half_ = 0;
    int outs_ = 0;
    int strikes_ = 0;
    int balls_ = 0;
    int turns_ = 0;
};

constexpr int TurnMilliseconds = 20000;
constexpr int PitcherOf(int teamID) { return teamID % 100 * 1000 + 1; }

void WriteInningState(Net::PacketWriter& w, const SeasonGame& game) {
    w.Serialize(static_cast<std::uint8_t>(game.inning()));
    w.Serialize(static_cast<std::uint8_t>(game.half()));
    w.Serialize(static_cast<std::uint8_t>(game.outs()));
    w.Serialize(static_cast<std::uint8_t>(game.strikes()));
    w.Serialize(static_cast<std::uint8_t>(game.balls()));
}

void WriteScoresAndRunners(Net::PacketWriter& w, const SeasonGame& game) {
    w.Serialize(static_cast<std::uint8_t>(game.scores().size()));
    for (const auto& s : game.scores()) {
        w.Serialize(static_cast<std::uint8_t>(s.inning));
        w.Serialize(static_cast<std::uint8_t>(s.half));
        w.Serialize(static_cast<std::uint8_t>(s.runs));
    }
    const int fielding = game.sides()[1 - game.half()].teamID;
    for (int base = 0; base < 3; ++base) {
        const bool on = game.bases()[base];
        w.Serialize(static_cast<std::int32_t>(on ? PitcherOf(fielding) : 0));
        w.Serialize(static_cast<std::int32_t>(on ? game.sides()[game.half()].teamID % 100 * 1000 + 10 + base : 0));
    }
}

OutMessage Plain(const Net::PacketWriter& w) {
    return {w._pType(), Net::PACKET_ENCRYPT_TYPE::pET_NONE, {w.Body().begin(), w.Body().end()}};
}

// One game of the batch as the match server streams it: its state at the start and after every
// turn at the play speed's times, then, when it ends, its standings stored and its end and the
// round's end. The game is the season's current match, seeded by the club and the match number.
std::optional<StreamedGame> NextGame(Store& store, std::int64_t userKey) {
    SeasonRow season = ReadSeason(store, userKey);
    if (season.playCount <= 0 || season.teamID == 0) return std::nullopt;
    // The club meets the other three in turn, away in even games.
    std::vector<int> others;
    for (int i = 0; i < SeasonService::TeamCount; ++i)
        if (SeasonService::FirstTeamID + i != season.teamID) others.push_back(SeasonService::FirstTeamID + i);
    const int opponent = others[static_cast<std::size_t>(season.matchNo) % others.size()];
    const bool userAway = season.matchNo % 2 == 0;
    const std::uint64_t seed = static_cast<std::uint64_t>(((userKey & 0x7FFF) << 16) | ((season.matchNo + 1) & 0xFFFF));
    SeasonGame game(seed, userAway ? season.teamID : opponent, userAway ? opponent : season.teamID);
    // The play time runs with the clock; a higher speed plays a turn in less of it.
    const int speed = std::max(1, season.playSpeed);
    const std::int64_t turnMs = TurnMilliseconds / speed;

    StreamedGame streamed;
    streamed.turnMs = turnMs;
    Net::PacketWriter info(Number(PROTOCOL_TYPE_AX::E_MATCH_INFO), Net::PACKET_ENCRYPT_TYPE::pET_NONE);
    WriteInningState(info, game);
    info.Serialize(static_cast<std::int32_t>(season.playSpeed));
    info.Serialize(std::int32_t{0});
    info.Serialize(ClubStore::OADateNow());
    for (const auto& side : game.sides()) {
        info.Serialize(static_cast<std::int32_t>(side.teamID));
        info.Serialize(static_cast<std::int32_t>(side.teamID % 100));  // emblem
        info.Serialize(std::int32_t{0});                               // uniform
        info.Serialize(std::uint8_t{0});
        info.Serialize(std::uint16_t{0});
        for (int buff = 0; buff < 4; ++buff) info.Serialize(std::int32_t{0});
    }
    info.Serialize(std::uint8_t{0});  // players
    info.Serialize(std::uint8_t{0});  // lineup
    WriteScoresAndRunners(info, game);
    streamed.cues.push_back({0, Plain(info), false});

    game.Play([&](const SeasonGame& g) {
        const std::int64_t at = g.turns() * turnMs;
        Net::PacketWriter turn(Number(PROTOCOL_TYPE_AX::E_MATCH_TURN), Net::PACKET_ENCRYPT_TYPE::pET_NONE);
        WriteInningState(turn, g);
        turn.Serialize(static_cast<std::int32_t>(at));
        for (const auto& side : g.sides()) {
            turn.Serialize(static_cast<std::int32_t>(side.teamID));
            turn.Serialize(static_cast<std::uint8_t>(side.batter));
            turn.Serialize(static_cast<std::uint16_t>(side.pitches));
        }
        WriteScoresAndRunners(turn, g);
        streamed.cues.push_back({at, Plain(turn), true});
    });
    streamed.endMs = game.turns() * turnMs;

    const auto sides = game.sides();
    const int matchNo = season.matchNo;
    const int playSeconds = static_cast<int>(streamed.endMs / 1000);
    streamed.finish = [sides, matchNo, playSeconds, userKey](Store& store) -> std::optional<std::vector<OutMessage>> {
        SeasonRow season = ReadSeason(store, userKey);
        if (season.matchNo != matchNo || season.playCount <= 0) {
            Engine::Debug::LogWarning("[DevServer] match server: season game " + std::to_string(matchNo) +
                                      " is no longer due; not stored");
            return std::nullopt;
        }
        std::array<int, 2> results{};
        for (int s = 0; s < 2; ++s) {
            const int mine = sides[s].runs;
            const int theirs = sides[1 - s].runs;
            results[s] = mine > theirs ? 0 : mine < theirs ? 1 : 2;
            AddResult(store, userKey, sides[s].teamID, results[s]);
        }
        Net::PacketWriter end(Number(PROTOCOL_TYPE_AX::E_MATCH_END), Net::PACKET_ENCRYPT_TYPE::pET_NONE);
        end.Serialize(static_cast<std::int32_t>(matchNo));
        for (int s = 0; s < 2; ++s) {
            end.Serialize(static_cast<std::int32_t>(sides[s].teamID));
            end.Serialize(static_cast<std::int32_t>(sides[s].runs));
            end.Serialize(static_cast<std::uint8_t>(results[s]));
            end.Serialize(static_cast<std::int32_t>(PitcherOf(sides[s].teamID)));
            end.Serialize(static_cast<std::int32_t>(playSeconds));
        }
        end.Serialize(std::uint8_t{0});  // no player records kept yet

        ++season.matchNo;
        if (season.matchNo % MatchesPerRound == 0) ++season.roundNo;
        season.playCount -= 1;
        WriteSeason(store, userKey, season);
        Net::PacketWriter round(Number(PROTOCOL_TYPE_AX::E_ROUND_END), Net::PACKET_ENCRYPT_TYPE::pET_NONE);
        round.Serialize(static_cast<std::int32_t>(season.roundNo));
        round.Serialize(static_cast<std::uint8_t>(season.playCount));
        return std::vector<OutMessage>{Plain(end), Plain(round)};
    };
    return streamed;
}

void OnMatchLogin(HandlerCall& call, const SeasonMatchParts& parts, SeasonStreams& streams) {
    call.body.ReadStringA();  // the account identifier: the game uid says who plays
    call.body.ReadStringA();
    call.body.ReadStringA();
    call.body.ReadInt32();
    call.body.ReadInt32();
    call.body.ReadInt32();
    call.body.ReadDouble();
    const std::int32_t matchUID = call.body.ReadInt32();
    Statement owner = call.store.Prepare("SELECT user_key FROM season_state WHERE match_uid = ?1 AND play_count > 0");
    owner.Bind(1, matchUID);
    if (matchUID == 0 || !owner.Step()) return call.Fail(BadRequest);
    const std::int64_t userKey = owner.Int(0);
    if (!parts.server) {
        Engine::Debug::LogError("[DevServer] season: no match server to stream the games on");
        return call.Fail(BadRequest);
    }
    call.connection.userKey = static_cast<std::int32_t>(userKey);
    call.Answer();
    // The games follow the answer, each message when its time comes.
    streams.Start(parts.server(), call.store, call.connection.id, userKey,
                  [userKey](Store& store) { return NextGame(store, userKey); });
}

void OnUserStatus(HandlerCall& call, const SeasonStreams& streams) {
    const int status = call.body.ReadByte();
    if (SeasonStream* stream = streams.Find(call.connection.id)) stream->SetUserStatus(status);
}

void OnLatencyAnswer(HandlerCall& call, const SeasonStreams& streams) {
    const std::uint32_t probe = call.body.ReadUInt32();
    if (SeasonStream* stream = streams.Find(call.connection.id)) stream->Answered(probe);
}

}  // namespace

void SeasonService::RegisterGame(HandlerRegistry& registry, const SeasonServiceParts& parts) {
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON_LOAD), OnLoad);
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON), OnSeason);
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON_UPDATE_TEAM), OnUpdateTeam);
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON_BEGIN), OnBegin);
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON_UPDATE_ROSTERNO), OnUpdateRosterNo);
    registry.Add(Number(PROTOCOL_TYPE::R_SEASON_MATCHSTART), [parts](HandlerCall& call) { OnMatchStart(call, parts); });
}

void SeasonService::RegisterMatch(HandlerRegistry& registry, const SeasonMatchParts& parts) {
    auto streams = std::make_shared<SeasonStreams>(parts.clock);
    registry.Add(Number(PROTOCOL_TYPE_AX::R_ACCOUNT_LOGIN),
                 [parts, streams](HandlerCall& call) { OnMatchLogin(call, parts, *streams); });
    registry.Add(Number(PROTOCOL_TYPE_AX::N_USER_STATUS), [streams](HandlerCall& call) { OnUserStatus(call, *streams); });
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_LATENCY), [streams](HandlerCall& call) { OnLatencyAnswer(call, *streams); });
}

}  // namespace DevServer
