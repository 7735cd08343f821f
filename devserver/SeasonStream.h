#pragma once

#include "devserver/HandlerRegistry.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace DevServer {

class Store;
class TcpServer;

// The time the match server streams season games by.
struct SeasonClock {
    // Real milliseconds per play millisecond; below 1 plays faster than real time (tests).
    double realPerPlay = 1.0;
    // The clock probe answers are timed by, in milliseconds; empty: the steady clock.
    std::function<std::int64_t()> nowMs;
};

// One game as the match server streams it: its messages at their play times, then its end.
struct StreamedGame {
    struct Cue {
        std::int64_t atMs = 0;  // play milliseconds from the game's start
        OutMessage message;
        bool turn = false;  // a latency probe goes out before it
    };
    std::vector<Cue> cues;  // in time order
    std::int64_t endMs = 0;  // when the game ends; the next one starts a turn's time later
    std::int64_t turnMs = 0;
    // Stores the game's result in the end's transaction and gives the messages that end it; none
    // when the game is no longer due (the batch was played elsewhere meanwhile).
    std::function<std::optional<std::vector<OutMessage>>(Store&)> finish;
};

// The batch's next game for the club; none when the batch is played.
using NextSeasonGame = std::function<std::optional<StreamedGame>(Store&)>;

// One club's batch streamed to one match-server connection, on the server's io thread: every
// message when its play time comes, the store written when a game ends, the next game after a
// break. A closed connection stops it; a game it stopped in is neither stored nor counted.
// While the client reports that it plays the game (not when it watches, as the season does, whose
// scene answers no probe), each turn goes with a latency probe: a running number and the round
// trip of the probe before, in milliseconds, or how long that one has waited when unanswered.
class SeasonStream : public std::enable_shared_from_this<SeasonStream> {
public:
    struct Parts {
        TcpServer& server;
        Store& store;
        const SeasonClock& clock;
        int connection = 0;
        NextSeasonGame nextGame;
    };

    explicit SeasonStream(Parts parts);
    ~SeasonStream();
    SeasonStream(const SeasonStream&) = delete;
    SeasonStream& operator=(const SeasonStream&) = delete;

    void Start();
    void Stop();
    // The user state the client reported (a `MatchUserStatus`).
    void SetUserStatus(int status);
    // A probe's answer with its number; an unknown number is logged and ignored.
    void Answered(std::uint32_t probe);

    bool running() const { return running_; }
    int connection() const { return parts_.connection; }

private:
    void BeginGame();
    void WaitFor(std::int64_t playMs, void (SeasonStream::*due)());
    void OnCue();
    void OnEnd();
    void Probe();
    std::int64_t NowMs() const;
    bool Push(const OutMessage& message);

    Parts parts_;
    struct Timer;
    std::unique_ptr<Timer> timer_;
    std::optional<StreamedGame> game_;
    std::size_t next_ = 0;
    bool running_ = false;
    bool probing_ = false;
    std::uint32_t probes_ = 0;
    std::map<std::uint32_t, std::int64_t> waiting_;  // probes unanswered, by number: sent at
    std::uint32_t latency_ = 0;
};

// The match server's season streams, one per connection and at most one per club.
class SeasonStreams : public std::enable_shared_from_this<SeasonStreams> {
public:
    explicit SeasonStreams(SeasonClock clock) : clock_(std::move(clock)) {}

    // Streams the club's batch on the connection, stopping one it had on another connection.
    void Start(TcpServer& server, Store& store, int connection, std::int64_t userKey, NextSeasonGame nextGame);
    // The connection's stream; nullptr when it has none.
    SeasonStream* Find(int connection) const;

private:
    SeasonClock clock_;
    std::map<std::int64_t, std::shared_ptr<SeasonStream>> byUser_;
};

}  // namespace DevServer
