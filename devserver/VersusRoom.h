#pragma once

#include "base/net/body/VersusBodies.h"
#include "devserver/HandlerRegistry.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace DevServer {

class Store;

// The match server's room of one versus match between two match-server connections. No client
// flow creates one: a test opens it through the local server. Once open, the first connection
// that sends a versus notice takes the home seat and the second the away seat. The room reports
// both users' states when either changes, moves the match to its next phase when both users
// reported the same phase, combines the two prepare-to-throw halves into the throw, relays the
// other notices to the other user as their events (the ball count completed with the outs,
// pitches and pitcher's line the room keeps), keeps the pause flags and counts, answers the
// substitutions (0 the change, 1 the pause over, 2 still paused by the other user) and the two
// in-game requests, and stores each turn-end report in its own table. A notice whose body is
// malformed (a value its field cannot carry) is dropped with a warning; nothing of it is relayed.
class VersusRoom {
public:
    static constexpr int Home = 0;
    static constexpr int Away = 1;

    // Opens the room with empty seats and each side's time-outs.
    void Open(int pauseCount);
    static void Register(HandlerRegistry& registry, VersusRoom& room);
    // The turn-end reports stored, oldest first, with the seat that sent them.
    struct TurnEnd {
        int seat = 0;
        Net::BodyAx::N_MATCH_INGAME_TURNEND report;
    };
    static std::vector<TurnEnd> TurnEnds(Store& store);

private:
    struct Seat {
        int connection = 0;
        Match::MatchPlayerStatus state = Match::MatchPlayerStatus::Init;
        std::optional<Match::MatchStatus> phase;  // the last phase reported
        bool pause = false;
        int pauseCount = 0;
    };

    // The seat of the caller, taking a free one while the room is open; -1 for none.
    int SeatOf(const HandlerCall& call);
    // To the caller and to the other seat.
    template <Net::MessageBody B>
    void Both(HandlerCall& call, int seat, const B& body) const {
        call.Send(body, Net::PACKET_ENCRYPT_TYPE::pET_NONE);
        Other(call, seat, body);
    }
    template <Net::MessageBody B>
    void Other(HandlerCall& call, int seat, const B& body) const {
        if (const int other = seats_[1 - seat].connection; other != 0) call.SendTo(other, body);
    }
    // A notice relayed to the other seat as its event, unchanged.
    template <class N, class E>
    void Relay(HandlerCall& call) {
        Other(call, SeatOf(call), E{call.Read<N>()});
    }
    template <class N, class E>
    static void AddRelay(HandlerRegistry& registry, VersusRoom& room);
    using Method = void (VersusRoom::*)(HandlerCall&);
    static Handler Seated(VersusRoom& room, Method method);

    void OnPlayerStatus(HandlerCall& call);
    void OnMatchStatus(HandlerCall& call);
    void OnPitcherHalf(HandlerCall& call);
    void OnBatterHalf(HandlerCall& call);
    void Throw(HandlerCall& call, int seat);
    void OnSwing(HandlerCall& call);
    void OnHit(HandlerCall& call);
    void OnSituation(HandlerCall& call);
    void OnPause(HandlerCall& call);
    void OnPlayerChange(HandlerCall& call);
    void OnInningChangeRequest(HandlerCall& call);
    void OnPlayerChangeRequest(HandlerCall& call);
    void OnTurnEnd(HandlerCall& call);
    void OnBallCount(HandlerCall& call);
    // What the turn-end reports tell the room of the count and the pitchers.
    void Tally(int seat, const Net::BodyAx::N_MATCH_INGAME_TURNEND& report);
    void SendPause(HandlerCall& call, int seat) const;

    mutable std::mutex mutex_;
    bool open_ = false;
    std::array<Seat, 2> seats_{};
    std::optional<Net::BodyAx::N_MATCH_PREPARE2THROW_PITCHER_COMPLETE> pitcherHalf_;
    std::optional<Net::BodyAx::N_MATCH_PREPARE2THROW_BATTER_COMPLETE> batterHalf_;
    bool changeAnswered_ = false;
    bool changeAway_ = false;
    int situationSequence_ = 0;

    // The count as the room knows it: outs and the pitcher's pitches from the last turn-end
    // report, plus the throws combined since. Each seat's reports name its own pitchers' lines
    // (Outs, ER, PHit, PHomerun, Balls, BallD, OpponentBat), summed per card; the seat's current
    // pitcher is the last one its reports named.
    using PitcherLine = std::array<int, 7>;
    struct Count {
        int outs = 0;
        int pitchCount = 0;
    };
    Count count_{};
    std::array<int, 2> currentPitcher_{};
    std::array<std::map<std::int32_t, PitcherLine>, 2> lines_{};
};

}  // namespace DevServer
