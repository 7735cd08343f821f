/*
 * Runs one match between two connections by turning the messages they send into events for one or
 * both of them. Register wraps each method in Seated, which takes the room's lock and finds the
 * caller's seat before the method runs, so the methods share the room's state without locking
 * again. Most notices go straight on to the other seat; phases and the two throw halves wait in
 * the room until their counterpart arrives. Open has to come first, since a closed room gives out
 * no seat. Turn-end reports also go to the store as hex text, and TurnEnds reads them back.
 */
#include "devserver/VersusRoom.h"

#include "base/Format.h"
#include "base/net/body/BodyCheck.h"
#include "devserver/MessageNumber.h"
#include "devserver/Store.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace DevServer {

namespace {

using Net::PROTOCOL_TYPE_AX;
using Match::MatchStatus;
namespace Ax = Net::BodyAx;

// The phase the room moves to once both users reported `reported`; none for the others.
std::optional<MatchStatus> NextPhase(MatchStatus reported) {
    // The switch is on the phase both users have finished, not on the one the match is in. Several
    // endings share one successor: after an intro, a new batter or an inning change the match goes
    // to Prepare2Throw alike.
    switch (reported) {
        case MatchStatus::Ready: return MatchStatus::Start;
        case MatchStatus::Start: return MatchStatus::Load;
        case MatchStatus::LoadComplete: return MatchStatus::Intro;
        case MatchStatus::IntroComplete:
        case MatchStatus::BatterAdmissionComplete:
        case MatchStatus::TurnEndComplete:
        case MatchStatus::ChangePlayerComplete:
        case MatchStatus::ChangeInningComplete: return MatchStatus::Prepare2Throw;
        case MatchStatus::InPlayEnd:
        case MatchStatus::ScoreComplete: return MatchStatus::TurnEnd;
        default: return std::nullopt;
    }
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    // Two digits and the terminator that snprintf writes. The width of 02 keeps the leading zero,
    // so 0x0a and 0xff give "0aff" and FromHex can cut the text into pairs.
    char two[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        text += two;
    }
    return text;
}

std::vector<std::uint8_t> FromHex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    // The bound i + 1 < size leaves out a last digit without a partner, and an empty text gives no
    // bytes. std::stoi throws on a pair that does not start with a hex digit, so the text should
    // come from Hex.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

}  // namespace

// Takes the lock itself, and std::mutex is not recursive, so a method that runs under Seated must
// not call it. changeAway_ keeps its old value here; it is read only while changeAnswered_ is set,
// and OnPlayerChange sets both.
void VersusRoom::Open(int pauseCount) {
    std::lock_guard lock(mutex_);
    open_ = true;
    // Connection 0 marks a free seat, so this unseats both users and forgets their phases and
    // pause flags. The time-outs are filled in afterwards because this line would wipe them.
    seats_ = {};
    for (Seat& seat : seats_) seat.pauseCount = pauseCount;
    pitcherHalf_.reset();
    batterHalf_.reset();
    changeAnswered_ = false;
    situationSequence_ = 0;
    count_ = {};
    currentPitcher_ = {};
    for (auto& lines : lines_) lines.clear();
}

int VersusRoom::SeatOf(const HandlerCall& call) {
    // Known connections are looked up before free seats; otherwise the home user's second message
    // would take the away seat as well. With connections 7, 9 and 12 writing in that order, 7 gets
    // Home, 9 gets Away and 12 gets -1.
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

// The handler runs with the room locked and the caller seated; a caller without a seat is
// ignored, and a notice with a value its field cannot carry is dropped.
Handler VersusRoom::Seated(VersusRoom& room, Method method) {
    // The handler holds the room by reference, so the room must outlive the registry's use of it.
    return [&room, method](HandlerCall& call) {
        std::lock_guard lock(room.mutex_);
        // The seat is taken before the body is read, so even a message that is then dropped as
        // malformed seats its sender. It also lets the methods call SeatOf again and use the
        // result as an index without a check for -1.
        if (room.SeatOf(call) < 0) {
            Engine::Debug::LogWarning(
                Text::Format("[DevServer] versus message {0} from a connection without a seat, ignored", call.packetType));
            return;
        }
        // The methods read the body before they change the room, so a malformed one leaves no
        // half-made update behind. Exceptions of other types pass through to the caller.
        try {
            (room.*method)(call);
        } catch (const Net::MalformedBodyException& e) {
            Engine::Debug::LogWarning(Text::Format("[DevServer] versus message {0} dropped, bad {1}", call.packetType, e.Message()));
        }
    };
}

// The message number is derived from N, the type Relay reads, so number and body cannot drift
// apart. A new pair needs an E that can be brace-initialised from an N.
template <class N, class E>
void VersusRoom::AddRelay(HandlerRegistry& registry, VersusRoom& room) {
    registry.Add(Net::NumberOf<N>(), Seated(room, &VersusRoom::Relay<N, E>));
}

void VersusRoom::Register(HandlerRegistry& registry, VersusRoom& room) {
    registry.Add(Number(PROTOCOL_TYPE_AX::N_PLAYER_STATUS), Seated(room, &VersusRoom::OnPlayerStatus));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_STATUS), Seated(room, &VersusRoom::OnMatchStatus));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_PITCHER_COMPLETE), Seated(room, &VersusRoom::OnPitcherHalf));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_PREPARE2THROW_BATTER_COMPLETE), Seated(room, &VersusRoom::OnBatterHalf));
    // Notices whose event carries the same fields.
    AddRelay<Ax::N_MATCH_BUNT, Ax::E_MATCH_BUNT>(registry, room);
    AddRelay<Ax::N_MATCH_THROWEND, Ax::E_MATCH_THROWEND>(registry, room);
    AddRelay<Ax::N_MATCH_ATTACKER_BASE_REACH, Ax::E_MATCH_ATTACKER_BASE_REACH>(registry, room);
    AddRelay<Ax::N_MATCH_ATTACKER_CHANGE_TOBASE, Ax::E_MATCH_ATTACKER_CHANGE_TOBASE>(registry, room);
    AddRelay<Ax::N_MATCH_DEFENDER_THROW, Ax::E_MATCH_DEFENDER_THROW>(registry, room);
    AddRelay<Ax::N_MATCH_DEFENDER_RUN_TO_BASE, Ax::E_MATCH_DEFENDER_RUN_TO_BASE>(registry, room);
    AddRelay<Ax::N_MATCH_DEFENDER_BASE_REACH, Ax::E_MATCH_DEFENDER_BASE_REACH>(registry, room);
    AddRelay<Ax::N_MATCH_DEFENDER_BASE_TAG, Ax::E_MATCH_DEFENDER_BASE_TAG>(registry, room);
    AddRelay<Ax::N_MATCH_SWITCH_DEFFORM, Ax::E_MATCH_SWITCH_DEFFORM>(registry, room);
    AddRelay<Ax::N_MATCH_EMOTICON, Ax::E_MATCH_EMOTICON>(registry, room);
    AddRelay<Ax::N_MATCH_TAG, Ax::E_MATCH_TAG>(registry, room);
    AddRelay<Ax::N_MATCH_FORMATION_BEHAV, Ax::E_MATCH_FORMATION_BEHAV>(registry, room);
    // These need more than a copy: the body is rebuilt, counted, stored or answered, so each has
    // its own method.
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_SWING), Seated(room, &VersusRoom::OnSwing));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_HIT), Seated(room, &VersusRoom::OnHit));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_SITUATION), Seated(room, &VersusRoom::OnSituation));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_PAUSE), Seated(room, &VersusRoom::OnPause));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_PLAYER_CHANGE), Seated(room, &VersusRoom::OnPlayerChange));
    registry.Add(Number(PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE), Seated(room, &VersusRoom::OnInningChangeRequest));
    registry.Add(Number(PROTOCOL_TYPE_AX::R_MATCH_INGAME_PLAYER_CHANGE), Seated(room, &VersusRoom::OnPlayerChangeRequest));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_INGAME_TURNEND), Seated(room, &VersusRoom::OnTurnEnd));
    registry.Add(Number(PROTOCOL_TYPE_AX::N_MATCH_BALL_COUNT), Seated(room, &VersusRoom::OnBallCount));
}

void VersusRoom::OnPlayerStatus(HandlerCall& call) {
    const auto notice = call.Read<Ax::N_PLAYER_STATUS>();
    const int seat = SeatOf(call);
    seats_[seat].state = notice.status;
    // Both states go out although one changed. A seat nobody has taken yet shows as Init.
    Ax::E_PLAYER_STATUS states;
    states.away = seats_[Away].state;
    states.home = seats_[Home].state;
    Both(call, seat, states);
}

void VersusRoom::OnMatchStatus(HandlerCall& call) {
    const auto notice = call.Read<Ax::N_MATCH_STATUS>();
    const int seat = SeatOf(call);
    seats_[seat].phase = notice.status;
    // The caller's phase was set just above, so equality means the other user has reported the
    // same one; an empty phase never matches. If Home reports LoadComplete while Away is still at
    // Start, nothing is sent until Away catches up.
    if (seats_[Home].phase != seats_[Away].phase) return;
    const std::optional<MatchStatus> next = NextPhase(notice.status);
    if (!next) return;
    // Cleared so that the next phase needs a new report from both. Without this, one user
    // repeating the old report would match again and send the event twice.
    seats_[Home].phase.reset();
    seats_[Away].phase.reset();
    Both(call, seat, Ax::E_MATCH_STATUS{{*next}});
}

void VersusRoom::OnPitcherHalf(HandlerCall& call) {
    pitcherHalf_ = call.Read<Ax::N_MATCH_PREPARE2THROW_PITCHER_COMPLETE>();
    const int seat = SeatOf(call);
    // Goes out before Throw, so the other user hears that the pitcher is ready ahead of the pitch
    // itself, even when the batter's half was already waiting.
    Other(call, seat, Ax::E_MATCH_PREPARE2THROW_PITCHER_COMPLETE{});
    Throw(call, seat);
}

void VersusRoom::OnBatterHalf(HandlerCall& call) {
    batterHalf_ = call.Read<Ax::N_MATCH_PREPARE2THROW_BATTER_COMPLETE>();
    Throw(call, SeatOf(call));
}

// Once both halves are in: the pitch to both users.
void VersusRoom::Throw(HandlerCall& call, int seat) {
    // Either half may come first. A half sent again before its counterpart replaces the one that
    // waits.
    if (!pitcherHalf_ || !batterHalf_) return;
    const Ax::E_MATCH_THROW pitch = Ax::E_MATCH_THROW::Combine(*pitcherHalf_, *batterHalf_);
    pitcherHalf_.reset();
    batterHalf_.reset();
    // Counts on from the last turn-end report, whose figure Tally puts in place of this one: after
    // a report of 12 and two throws, OnBallCount sends 14.
    ++count_.pitchCount;
    Both(call, seat, pitch);
}

// The event carries the catch only when the defence had set one up.
void VersusRoom::OnSwing(HandlerCall& call) {
    const auto notice = call.Read<Ax::N_MATCH_SWING>();
    Other(call, SeatOf(call), Ax::E_MATCH_SWING{notice.swing, notice.catchInfo});
}

// The other user's client reads nothing of the hit but that it came.
void VersusRoom::OnHit(HandlerCall& call) {
    // The result is unused, but the read still checks the body: a malformed one throws here and no
    // event goes out.
    call.Read<Ax::N_MATCH_HIT>();
    Other(call, SeatOf(call), Ax::E_MATCH_HIT{});
}

// The event numbers each entry: the room's sequence before the notice's fields.
void VersusRoom::OnSituation(HandlerCall& call) {
    const auto notice = call.Read<Ax::N_MATCH_SITUATION>();
    Ax::E_MATCH_SITUATION event;
    // The sequence is shared by both seats and runs on across notices: three entries after Open
    // get 1 to 3, and the next notice starts at 4, whoever sends it.
    for (const Net::Body::SituationEntry& entry : notice.entries) event.entries.push_back({++situationSequence_, entry});
    Other(call, SeatOf(call), event);
}

void VersusRoom::SendPause(HandlerCall& call, int seat) const {
    Both(call, seat,
         Ax::E_MATCH_PAUSE{seats_[Home].pause, seats_[Away].pause, seats_[Home].pauseCount, seats_[Away].pauseCount});
}

void VersusRoom::OnPause(HandlerCall& call) {
    const auto notice = call.Read<Ax::N_MATCH_PAUSE>();
    const int seat = SeatOf(call);
    // The side comes from the notice, not from the sender's seat, so one user's message can set
    // the other side's pause.
    Seat& side = seats_[notice.bAway != 0 ? Away : Home];
    side.pause = notice.pause;
    if (notice.pause && notice.bDecease) side.pauseCount = std::max(side.pauseCount - 1, 0);
    SendPause(call, seat);
    if (notice.pause || !changeAnswered_) return;
    // The change is over once nobody holds the match; otherwise the other user still changes.
    const bool held = seats_[Home].pause || seats_[Away].pause;
    // With both sides paused after a substitution, the first release sends 2 and keeps the flag;
    // the second sends 1 and clears it, so later pauses are no longer followed by a change event.
    if (!held) changeAnswered_ = false;
    Both(call, seat, Ax::E_MATCH_PLAYER_CHANGE{static_cast<std::uint8_t>(held ? 2 : 1), changeAway_, {}});
}

void VersusRoom::OnPlayerChange(HandlerCall& call) {
    const auto notice = call.Read<Ax::N_MATCH_PLAYER_CHANGE>();
    changeAway_ = notice.bAway;
    // Makes the next release of a pause report on the change, see OnPause.
    changeAnswered_ = true;
    Both(call, SeatOf(call), Ax::E_MATCH_PLAYER_CHANGE{0, notice.bAway, notice.changes});
}

// The next half: the bottom of the same inning after a top, the top of the next after a bottom.
void VersusRoom::OnInningChangeRequest(HandlerCall& call) {
    const auto request = call.Read<Ax::R_MATCH_INGAME_INNING_CHANGE>();
    // The top of inning 3 leads to the bottom of 3, and the bottom of 3 to the top of 4. The
    // answer goes to the caller alone and the room keeps no inning.
    const bool top = request.playInningType == Match::InningType::Top;
    call.Send(Ax::A_MATCH_INGAME_INNING_CHANGE{top ? Match::InningType::Bottom : Match::InningType::Top,
                                               static_cast<std::uint8_t>(top ? request.playInning : request.playInning + 1)},
              Net::PACKET_ENCRYPT_TYPE::pET_NONE);
}

void VersusRoom::OnPlayerChangeRequest(HandlerCall& call) {
    const auto request = call.Read<Ax::R_MATCH_INGAME_PLAYER_CHANGE>();
    // The requested changes are sent back as they came, to the caller alone; nothing is checked or
    // kept.
    call.Send(Ax::A_MATCH_INGAME_PLAYER_CHANGE{static_cast<std::uint8_t>(request.fieldType), request.changes},
              Net::PACKET_ENCRYPT_TYPE::pET_NONE);
}

void VersusRoom::OnTurnEnd(HandlerCall& call) {
    const auto report = call.Read<Ax::N_MATCH_INGAME_TURNEND>();
    const int seat = SeatOf(call);
    // Each user's report gets its own row, so one turn can leave two, told apart by seat.
    call.store.Prepare("INSERT INTO versus_turn_ends (seat, body) VALUES (?1, ?2)")
        .Bind(1, static_cast<std::int64_t>(seat))
        .Bind(2, Hex(Net::MessageBytes(report)))
        .Run();
    Tally(seat, report);
}

std::vector<VersusRoom::TurnEnd> VersusRoom::TurnEnds(Store& store) {
    std::vector<TurnEnd> out;
    Statement rows = store.Prepare("SELECT seat, body FROM versus_turn_ends ORDER BY report_id");
    while (rows.Step()) {
        // The body column holds no message number, so the reader is given the one OnTurnEnd
        // stores. Result columns count from 0 here, while Bind counts parameters from 1.
        Net::PacketRead body(Net::SERVER_TYPE::ASERVER, Number(PROTOCOL_TYPE_AX::N_MATCH_INGAME_TURNEND),
                             FromHex(rows.Text(1)));
        out.push_back({static_cast<int>(rows.Int(0)), Net::ReadBody<Ax::N_MATCH_INGAME_TURNEND>(body)});
    }
    return out;
}

}  // namespace DevServer
