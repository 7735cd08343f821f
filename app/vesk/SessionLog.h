#pragma once

#include "boot/scenes/MatchRunner.h"
#include "engine/log/Debug.h"
#include "match/run/MatchRecord.h"

#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The readable log of a client session: the engine's log lines that tell the road (scenes and
// sub-scenes entered, screens and message boxes opened, login steps, downloads, requests and
// answers, bulk loads) rewritten as one short line each, with every warning and error, to the
// outputs given. The design tables' loads are counted into one line. The reports a match sends
// at every pitch are lines of their own, which an output takes only when it asks for them: a
// reader follows the play-by-play without some three hundred of them between its lines. Lines
// may come from any thread.
class SessionLog {
public:
    struct Output {
        std::ostream* out = nullptr;
        bool problems = false;      // the warnings and errors too (the console has them already)
        bool pitchReports = false;  // the per-pitch reports to the server too
    };
    explicit SessionLog(std::vector<Output> outputs);
    ~SessionLog();
    SessionLog(const SessionLog&) = delete;
    SessionLog& operator=(const SessionLog&) = delete;

    // A line of the session's own (the match, the end of the run).
    void Write(std::string_view line);
    // The readable form of an engine log line; nothing for a line the session does not tell.
    static std::optional<std::string> Readable(Engine::LogType type, std::string_view message);
    // True for the engine log line of a report sent at every pitch.
    static bool IsPitchReport(std::string_view message);

private:
    void OnLog(Engine::LogType type, std::string_view message);
    enum class Kind { Road, Problem, PitchReport };
    void WriteLocked(std::string_view line, Kind kind = Kind::Road);
    void FlushTablesLocked();

    std::vector<Output> outputs_;
    std::mutex mutex_;
    int tablesLoaded_ = 0;
    Engine::LogListenerToken token_ = 0;
};

// Watches the match the client's game-play scene plays: seeds the match's random stream as it
// starts (so the same seed plays the same match whatever the boot drew), and writes its
// play-by-play, line score and box score to the session log. Called after every frame.
class SessionMatch {
public:
    SessionMatch(SessionLog& log, std::optional<int> seed);
    void AfterFrame();
    int matchesWatched() const { return watched_; }

private:
    void Begin();
    void End();

    SessionLog& log_;
    std::optional<int> seed_;
    Match::MatchRunner runner_;
    std::optional<Match::MatchRecord> record_;
    bool ended_ = false;  // the match ended; its objects are not yet gone
    int watched_ = 0;
};
