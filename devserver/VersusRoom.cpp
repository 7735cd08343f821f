#include "devserver/VersusRoom.h"

#include "devserver/Store.h"
#include "engine/log/Debug.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketRead.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE_AX;

constexpr std::uint16_t Number(PROTOCOL_TYPE_AX type) { return static_cast<std::uint16_t>(type); }

// The pitcher's half: pitch id and six floats, then careless pitch, release, pick-off and walk.
constexpr std::size_t PitcherHalf = 32;
constexpr std::size_t PitcherHead = 28;
// The batter's half: three steal delays and three steal codes.
constexpr std::size_t BatterHalf = 15;

// The phase the room moves to once both users reported `reported`; -1 for none.
int NextPhase(int reported) {
    switch (reported) {
        case 2: return 3;    // Ready -> Start
        case 3: return 4;    // Start -> Load
        case 5: return 6;    // LoadComplete -> Intro
        case 7:              // IntroComplete
        case 9:              // BatterAdmissionComplete
        case 15:             // TurnEndComplete
        case 22:             // ChangePlayerComplete
        case 24: return 10;  // ChangeInningComplete -> Prepare2Throw
        case 18:             // InPlayEnd
        case 20: return 14;  // ScoreComplete -> TurnEnd
        default: return -1;
    }
}

// Notices whose event carries the same bytes.
constexpr PROTOCOL_TYPE_AX Relayed[] = {
    PROTOCOL_TYPE_AX::N_MATCH_BUNT,
    PROTOCOL_TYPE_AX::N_MATCH_SWING,
    PROTOCOL_TYPE_AX::N_MATCH_HIT,
    PROTOCOL_TYPE_AX::N_MATCH_THROWEND,
    PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_BASE_REACH,
    PROTOCOL_TYPE_AX::N_MATCH_ATTACKER_CHANGE_TOBASE,
    PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_THROW,
    PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_RUN_TO_BASE,
    PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_REACH,
    PROTOCOL_TYPE_AX::N_MATCH_DEFENDER_BASE_TAG,
    PROTOCOL_TYPE_AX::N_MATCH_LEAD,
    PROTOCOL_TYPE_AX::N_MATCH_SWITCH_DEFFORM,
    PROTOCOL_TYPE_AX::N_MATCH_EMOTICON,
    PROTOCOL_TYPE_AX::N_MATCH_TAG,
    PROTOCOL_TYPE_AX::N_MATCH_FORMATION_BEHAV,
};

std::vector<std::uint8_t> Rest(Net::PacketRead& body) { return body.ReadBytes(static_cast<int>(body.Remaining())); }

void Put32(std::vector<std::uint8_t>& out, std::int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    char two[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        text += two;
    }
    return text;
}

std::vector<std::uint8_t> FromHex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}


}  // namespace

void VersusRoom::Open(int pauseCount) {
    std::lock_guard lock(mutex_);
    open_ = true;
    seats_ = {};
    for (Seat& seat : seats_) seat.pauseCount = pauseCount;
    pitcherHalf_.clear();
    batterHalf_.clear();
    changeAnswered_ = false;
    situationSequence_ = 0;
    count_ = {};
    currentPitcher_ = {};
    for (auto& lines : lines_) lines.clear();
}

int VersusRoom::SeatOf(const HandlerCall& call) {
    for (int i = 0; i < 2; ++i)
        if (seats_[i].connection == call.connection.id) return i;
    if (!open_) return -1;
    for (int i = 0; i < 2; ++i) {
        if (seats_[i].connection != 0) continue;
        seats_[i].connection = call.connection.id;
        return i;
    }
    return -1;
}

void VersusRoom::Both(HandlerCall& call, int seat, std::uint16_t type, const std::vector<std::uint8_t>& body) const {
    call.Send(type, body, Net::PACKET_ENCRYPT_TYPE::pET_NONE);
    Other(call, seat, type, body);
}

void VersusRoom::Other(HandlerCall& call, int seat, std::uint16_t type, const std::vector<std::uint8_t>& body) const {
    if (const int other = seats_[1 - seat].connection; other != 0) call.SendTo(other, type, body);
}

// Runs a handler with the room locked and the caller seated; a caller without a seat is ignored.
#define VESK_ROOM(method)                                                                                  \
    [&room](HandlerCall& call) {                                                                           \
        std::lock_guard lock(room.mutex_);                                                                 \
        if (room.SeatOf(call) < 0) {                                                                       \
            Engine::Debug::LogWarning("[DevServer] versus message " + std::to_string(call.packetType) +   \
                                      " from a connection without a seat, ignored");                       \
            return;                                                                                        \
        }                                                                                                  \
        room.method(call);                                                                                 \
    }

void VersusRoom::Register(HandlerRegistry& registry, VersusRoom& room) {
    registry.Add(Number(PROTOCOL_TYPE_AX::N_PLAYER_STATUS), VESK_ROOM(OnPlayerStatus));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_STATUS), VESK_ROOM(OnMatchStatus));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_PITCHER_COMPLETE), [&room](HandlerCall& call) {
        std::lock_guard lock(room.mutex_);
        if (room.SeatOf(call) >= 0) room.OnPitchHalf(call, true);
    });
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_BATTER_COMPLETE), [&room](HandlerCall& call) {
        std::lock_guard lock(room.mutex_);
        if (room.SeatOf(call) >= 0) room.OnPitchHalf(call, false);
    });
    for (PROTOCOL_TYPE_AX type : Relayed) registry.Add(Number(type), VESK_ROOM(OnRelay));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_SITUATION), VESK_ROOM(OnSituation));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_PAUSE), VESK_ROOM(OnPause));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_PLAYER_CHANGE), VESK_ROOM(OnPlayerChange));
    registry.Add(Number(PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE), VESK_ROOM(OnInningChangeRequest));
    registry.Add(Number(PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE), VESK_ROOM(OnPlayerChangeRequest));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_INGAME_TURNEND), VESK_ROOM(OnTurnEnd));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_BALL_COUNT), VESK_ROOM(OnBallCount));
}

#undef VESK_ROOM

void VersusRoom::OnPlayerStatus(HandlerCall& call) {
    const int seat = SeatOf(call);
    seats_[seat].state = call.body.ReadByte();
    std::vector<std::uint8_t> body;
    Put32(body, 0);
    body.push_back(static_cast<std::uint8_t>(seats_[Away].state));
    body.push_back(0);
    Put32(body, 0);
    body.push_back(static_cast<std::uint8_t>(seats_[Home].state));
    body.push_back(0);
    Both(call, seat, Number(PROTOCOL_TYPE_AX::E_PLAYER_STATUS), body);
}

void VersusRoom::OnMatchStatus(HandlerCall& call) {
    const int seat = SeatOf(call);
    seats_[seat].phase = call.body.ReadByte();
    if (seats_[Home].phase != seats_[Away].phase) return;
    const int next = NextPhase(seats_[seat].phase);
    if (next < 0) return;
    seats_[Home].phase = seats_[Away].phase = -1;
    Both(call, seat, Number(PROTOCOL_TYPE_AX::E_MATCH_STATUS), {static_cast<std::uint8_t>(next)});
}

void VersusRoom::OnPitchHalf(HandlerCall& call, bool pitcher) {
    const int seat = SeatOf(call);
    std::vector<std::uint8_t> half = Rest(call.body);
    if (half.size() != (pitcher ? PitcherHalf : BatterHalf)) {
        Engine::Debug::LogWarning("[DevServer] prepare-to-throw half of " + std::to_string(half.size()) +
                                  " bytes, ignored");
        return;
    }
    (pitcher ? pitcherHalf_ : batterHalf_) = std::move(half);
    if (pitcher) Other(call, seat, Number(PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_PITCHER_COMPLETE), {});
    if (pitcherHalf_.empty() || batterHalf_.empty()) return;
    // The pitcher's fields around the batter's, each part copied to its place.
    std::vector<std::uint8_t> thrown(pitcherHalf_.size() + batterHalf_.size());
    auto at = std::copy_n(pitcherHalf_.begin(), PitcherHead, thrown.begin());
    at = std::copy(batterHalf_.begin(), batterHalf_.end(), at);
    std::copy(pitcherHalf_.begin() + PitcherHead, pitcherHalf_.end(), at);
    pitcherHalf_.clear();
    batterHalf_.clear();
    ++count_.pitchCount;
    Both(call, seat, Number(PROTOCOL_TYPE_AX::E_MATCH_THROW), thrown);
}

void VersusRoom::OnRelay(HandlerCall& call) {
    Other(call, SeatOf(call), static_cast<std::uint16_t>(call.packetType + 1), Rest(call.body));
}

// The event numbers each entry: the room's sequence before the notice's fields.
void VersusRoom::OnSituation(HandlerCall& call) {
    const int n = call.body.ReadByte();
    std::vector<std::uint8_t> body{static_cast<std::uint8_t>(n)};
    for (int i = 0; i < n; ++i) {
        Put32(body, ++situationSequence_);
        const std::vector<std::uint8_t> entry = call.body.ReadBytes(12);
        body.insert(body.end(), entry.begin(), entry.end());
    }
    Other(call, SeatOf(call), Number(PROTOCOL_TYPE_AX::E_MATCH_SITUATION), body);
}

void VersusRoom::SendPause(HandlerCall& call, int seat) const {
    std::vector<std::uint8_t> body{static_cast<std::uint8_t>(seats_[Home].pause ? 1 : 0),
                                   static_cast<std::uint8_t>(seats_[Away].pause ? 1 : 0)};
    Put32(body, seats_[Home].pauseCount);
    Put32(body, seats_[Away].pauseCount);
    Both(call, seat, Number(PROTOCOL_TYPE_AX::E_MATCH_PAUSE), body);
}

void VersusRoom::OnPause(HandlerCall& call) {
    const int seat = SeatOf(call);
    const bool decease = call.body.ReadBoolean();
    const bool pause = call.body.ReadBoolean();
    Seat& side = seats_[call.body.ReadByte() != 0 ? Away : Home];
    side.pause = pause;
    if (pause && decease) side.pauseCount = std::max(side.pauseCount - 1, 0);
    SendPause(call, seat);
    if (pause || !changeAnswered_) return;
    // The change is over once nobody holds the match; otherwise the other user still changes.
    const bool held = seats_[Home].pause || seats_[Away].pause;
    if (!held) changeAnswered_ = false;
    Both(call, seat, Number(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE),
         {static_cast<std::uint8_t>(held ? 2 : 1), static_cast<std::uint8_t>(changeAway_ ? 1 : 0)});
}

void VersusRoom::OnPlayerChange(HandlerCall& call) {
    const int seat = SeatOf(call);
    changeAway_ = call.body.ReadBoolean();
    changeAnswered_ = true;
    std::vector<std::uint8_t> body{0, static_cast<std::uint8_t>(changeAway_ ? 1 : 0)};
    const std::vector<std::uint8_t> list = Rest(call.body);
    body.insert(body.end(), list.begin(), list.end());
    Both(call, seat, Number(PROTOCOL_TYPE_AX::E_MATCH_PLAYER_CHANGE), body);
}

void VersusRoom::OnInningChangeRequest(HandlerCall& call) {
    call.body.ReadInt32();  // the game number
    const int type = call.body.ReadByte();
    const int inning = call.body.ReadByte();
    const bool top = type == 0;
    call.Reply({0, static_cast<std::uint8_t>(top ? 1 : 0), static_cast<std::uint8_t>(top ? inning : inning + 1)},
               Net::PACKET_ENCRYPT_TYPE::pET_NONE);
}

void VersusRoom::OnPlayerChangeRequest(HandlerCall& call) {
    std::vector<std::uint8_t> body{0};
    const std::vector<std::uint8_t> rest = Rest(call.body);
    body.insert(body.end(), rest.begin(), rest.end());
    call.Reply(body, Net::PACKET_ENCRYPT_TYPE::pET_NONE);
}

void VersusRoom::OnTurnEnd(HandlerCall& call) {
    const int seat = SeatOf(call);
    const std::vector<std::uint8_t> report = Rest(call.body);
    call.store.Prepare("INSERT INTO versus_turn_ends (seat, body) VALUES (?1, ?2)")
        .Bind(1, static_cast<std::int64_t>(seat))
        .Bind(2, Hex(report))
        .Run();
    Tally(seat, report);
}

std::vector<VersusRoom::TurnEnd> VersusRoom::TurnEnds(Store& store) {
    std::vector<TurnEnd> out;
    Statement rows = store.Prepare("SELECT seat, body FROM versus_turn_ends ORDER BY report_id");
    while (rows.Step()) out.push_back({static_cast<int>(rows.Int(0)), FromHex(rows.Text(1))});
    return out;
}

}  // namespace DevServer
