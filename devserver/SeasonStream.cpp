/*
 * Plays a batch of season games to one client in real time, driven by a single timer whose handler
 * sends what is due and then sets the next wait. BeginGame fetches a game and fixes its start
 * time, OnCue sends its messages, and OnEnd stores the result, sends the closing messages and
 * waits a turn before BeginGame runs again. A failed send, a failed store or the lack of a next
 * game ends the cycle. SeasonStreams keeps the current stream of each user key and ties it to the
 * life of its connection.
 */
#include "devserver/SeasonStream.h"

#include "base/Format.h"
#include "base/net/body/VersusBodies.h"
#include "devserver/Store.h"
#include "devserver/TcpServer.h"
#include "engine/log/Debug.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/PacketWriter.h"

#include <asio.hpp>

#include <chrono>

namespace DevServer {

namespace {

// The user states of a client that plays the game itself, in its game-play scene.
constexpr int StatusAi = 2;
constexpr int StatusPlay = 3;

}  // namespace

struct SeasonStream::Timer {
    explicit Timer(asio::io_context& io) : timer(io) {}
    // When a play time of the game comes, in real time.
    std::chrono::steady_clock::time_point Due(std::int64_t playMs, double realPerPlay) const {
        // Counted from the game's start rather than from the last message, so delays do not add
        // up. With realPerPlay 0.5, a cue at 4000 play milliseconds is due 2000 real milliseconds
        // after gameStart.
        const std::chrono::duration<double, std::milli> real(static_cast<double>(playMs) * realPerPlay);
        return gameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(real);
    }
    asio::steady_timer timer;
    std::chrono::steady_clock::time_point gameStart;
};

SeasonStream::SeasonStream(Parts parts) : parts_(std::move(parts)), timer_(std::make_unique<Timer>(parts_.server.io())) {}

// Defined here because the header only declares Timer, and unique_ptr needs the full type to
// delete it.
SeasonStream::~SeasonStream() = default;

void SeasonStream::Start() {
    running_ = true;
    BeginGame();
}

void SeasonStream::Stop() {
    running_ = false;
    // Dropping the game drops its finish function too, so a game cut short is not stored.
    game_.reset();
    timer_->timer.cancel();
}

void SeasonStream::SetUserStatus(int status) { probing_ = status == StatusPlay || status == StatusAi; }

void SeasonStream::Answered(std::uint32_t probe) {
    const auto it = waiting_.find(probe);
    if (it == waiting_.end()) {
        Engine::Debug::LogWarning(
            Text::Format("[DevServer] match server: an answer to latency probe {0}, which is not waiting; ignored", probe));
        return;
    }
    // Clamped at zero because a clock that steps back would otherwise turn into a huge unsigned
    // number. With probes 5, 6 and 7 waiting, an answer to 6 is timed from 6 and leaves only 7.
    latency_ = static_cast<std::uint32_t>(std::max<std::int64_t>(0, NowMs() - it->second));
    // An answer settles the probes sent before it too: the client answers in order.
    waiting_.erase(waiting_.begin(), std::next(it));
}

void SeasonStream::BeginGame() {
    if (!running_) return;
    game_ = parts_.nextGame ? parts_.nextGame(parts_.store) : std::nullopt;
    if (!game_) {
        running_ = false;
        return;
    }
    next_ = 0;
    timer_->gameStart = std::chrono::steady_clock::now();
    if (game_->cues.empty()) return WaitFor(game_->endMs, &SeasonStream::OnEnd);
    WaitFor(game_->cues.front().atMs, &SeasonStream::OnCue);
}

void SeasonStream::WaitFor(std::int64_t playMs, void (SeasonStream::*due)()) {
    timer_->timer.expires_at(timer_->Due(playMs, parts_.clock.realPerPlay));
    // The handler holds a shared pointer, so the stream outlives its wait and must itself be owned
    // by one. Cancelling cannot recall a handler that is already queued, hence the check of
    // running_ as well as the error.
    timer_->timer.async_wait([self = shared_from_this(), due](const asio::error_code& error) {
        if (error || !self->running_) return;
        ((*self).*due)();
    });
}

void SeasonStream::OnCue() {
    // Every cue already due goes now: a late timer does not stretch the game.
    const auto now = std::chrono::steady_clock::now();
    while (running_ && next_ < game_->cues.size()) {
        const StreamedGame::Cue& cue = game_->cues[next_];
        if (timer_->Due(cue.atMs, parts_.clock.realPerPlay) > now) return WaitFor(cue.atMs, &SeasonStream::OnCue);
        if (cue.turn && probing_) Probe();
        if (!Push(cue.message)) return;
        ++next_;
    }
    if (running_) WaitFor(game_->endMs, &SeasonStream::OnEnd);
}

void SeasonStream::OnEnd() {
    std::optional<std::vector<OutMessage>> end;
    try {
        // The closing messages go out only after the transaction returns, so the client is not
        // told of a result that failed to store.
        parts_.store.InTransaction([&] { end = game_->finish(parts_.store); });
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[DevServer] match server: a season game's end could not be stored: ") + e.what() +
                                "; its stream stops");
        return Stop();
    }
    if (!end) return Stop();
    for (const OutMessage& message : *end)
        if (!Push(message)) return;
    // A break of one turn before the next game.
    const std::int64_t pause = game_->endMs + game_->turnMs;
    // Still measured from the old game's start; BeginGame then resets gameStart for the new one.
    WaitFor(pause, &SeasonStream::BeginGame);
}

void SeasonStream::Probe() {
    const std::int64_t now = NowMs();
    // An unanswered probe: the figure is how long the oldest has waited so far.
    const std::uint32_t figure =
        waiting_.empty() ? latency_ : static_cast<std::uint32_t>(std::max<std::int64_t>(0, now - waiting_.begin()->second));
    const std::uint32_t probe = ++probes_;
    const Net::BodyAx::E_MATCH_LATENCY latency{probe, figure};
    if (Push({Net::NumberOf<Net::BodyAx::E_MATCH_LATENCY>(), Net::PACKET_ENCRYPT_TYPE::pET_NONE, Net::MessageBytes(latency)}))
        waiting_[probe] = now;
}

std::int64_t SeasonStream::NowMs() const {
    if (parts_.clock.nowMs) return parts_.clock.nowMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool SeasonStream::Push(const OutMessage& message) {
    if (parts_.server.Push(parts_.connection, message)) return true;
    Stop();
    return false;
}

void SeasonStreams::Start(TcpServer& server, Store& store, int connection, std::int64_t userKey, NextSeasonGame nextGame) {
    if (const auto it = byUser_.find(userKey); it != byUser_.end()) it->second->Stop();
    auto stream = std::make_shared<SeasonStream>(SeasonStream::Parts{server, store, clock_, connection, std::move(nextGame)});
    byUser_[userKey] = stream;
    // The callback holds weak pointers, so a waiting connection keeps neither the stream nor the
    // collection alive.
    server.WhenClosed(connection, [streams = weak_from_this(), weak = std::weak_ptr<SeasonStream>(stream), userKey] {
        const auto stopped = weak.lock();
        if (!stopped) return;
        stopped->Stop();
        const auto held = streams.lock();
        if (!held) return;
        // The user may have a newer stream on another connection by now; only the stream that
        // closed is removed.
        if (const auto it = held->byUser_.find(userKey); it != held->byUser_.end() && it->second == stopped)
            held->byUser_.erase(it);
    });
    // A connection already gone has stopped and dropped the stream.
    if (const auto it = byUser_.find(userKey); it != byUser_.end() && it->second == stream) stream->Start();
}

SeasonStream* SeasonStreams::Find(int connection) const {
    // A stopped stream can stay in the map until its connection closes, so running() is checked
    // too.
    for (const auto& [user, stream] : byUser_)
        if (stream->connection() == connection && stream->running()) return stream.get();
    return nullptr;
}

}  // namespace DevServer
