/*
 * Rewrites engine log messages as the session's short lines and adds the play-by-play of each
 * match to the same log. Messages arrive at OnLog through a debug listener, get their text from
 * Readable, and pass through WriteLocked to the outputs that take their kind. Table loads are held
 * as a count, which is written just before the next line. mutex_ guards that count and the
 * streams, and the methods named Locked need it held. SessionMatch moves in AfterFrame from
 * waiting to recording to ended, and waits again once the game manager is gone.
 */
#include "app/vesk/SessionLog.h"

#include "base/Format.h"
#include "engine/math/Random.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/run/BoxScore.h"
#include "match/setup/DataManager.h"

#include <utility>

namespace {

// substr clamps the length, so a text shorter than the prefix compares unequal instead of failing.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The size test must come first: on a shorter text the unsigned subtraction would wrap and substr
// would throw.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The text after a prefix, when the line starts with it.
std::optional<std::string_view> After(std::string_view text, std::string_view prefix) {
    if (!StartsWith(text, prefix)) return std::nullopt;
    return text.substr(prefix.size());
}

constexpr std::string_view TablePrefix = "[TBL] Table initialize success!";

}  // namespace

// The listener captures this and may fire at once from another thread, so it is added only after
// outputs_ is filled.
SessionLog::SessionLog(std::vector<Output> outputs) : outputs_(std::move(outputs)) {
    token_ = Engine::Debug::AddListener([this](Engine::LogType type, std::string_view message) { OnLog(type, message); });
}

// The listener goes first, then a count still pending is written. The streams are not owned and
// must outlive this object.
SessionLog::~SessionLog() {
    Engine::Debug::RemoveListener(token_);
    const std::lock_guard lock(mutex_);
    FlushTablesLocked();
    for (const Output& output : outputs_) output.out->flush();
}

// The pending table count is written first, which keeps the log in the order things happened.
void SessionLog::Write(std::string_view line) {
    const std::lock_guard lock(mutex_);
    FlushTablesLocked();
    WriteLocked(line);
}

// Road lines reach every output; the other two kinds reach only the outputs whose flag asks for
// them.
void SessionLog::WriteLocked(std::string_view line, Kind kind) {
    // Flushed a line at a time: a run that is killed leaves its log up to the kill.
    for (const Output& output : outputs_) {
        if (kind == Kind::Problem && !output.problems) continue;
        if (kind == Kind::PitchReport && !output.pitchReports) continue;
        *output.out << line << std::endl;
    }
}

// Forty table loads followed by a scene line give "  tables: 40 loaded" and then the scene. With
// nothing counted it writes nothing, so it can be called before any line.
void SessionLog::FlushTablesLocked() {
    if (tablesLoaded_ == 0) return;
    WriteLocked(Text::Format("  tables: {0} loaded", tablesLoaded_));
    tablesLoaded_ = 0;
}

void SessionLog::OnLog(Engine::LogType type, std::string_view message) {
    const std::lock_guard lock(mutex_);
    if (type == Engine::LogType::Info && StartsWith(message, TablePrefix)) {
        ++tablesLoaded_;
        return;
    }
    const auto line = Readable(type, message);
    if (!line) return;
    // Reached only when there is a line to write, so messages that Readable drops do not split the
    // count of one run of loads.
    FlushTablesLocked();
    // Judged by the rewritten line and not by the log type, since campaign pages arrive as errors
    // but read as sub-scene lines and belong to the road.
    const bool problem = StartsWith(*line, "  error: ") || StartsWith(*line, "  warning: ");
    WriteLocked(*line, problem ? Kind::Problem : IsPitchReport(message) ? Kind::PitchReport : Kind::Road);
}

bool SessionLog::IsPitchReport(std::string_view message) {
    // The turn's end goes to the server after every pitch of a match the server follows.
    return message == "[NET] send N_INGAME_TURNEND";
}

// The order of the tests matters: campaign pages are picked out before the error test, and errors
// and warnings before the prefixes below, so an error that starts with "[NET] send " is still told
// as an error.
std::optional<std::string> SessionLog::Readable(Engine::LogType type, std::string_view message) {
    // The campaign names its pages at the error level; they are the road, not a fault.
    if (auto page = After(message, "[Campaign] Enter SubScene - ")) return "  sub-scene CampaignScene " + std::string(*page);
    if (type == Engine::LogType::Error) return "  error: " + std::string(message);
    if (type == Engine::LogType::Warning) {
        // The quality level is set again at every scene: noise, not the road.
        if (StartsWith(message, "QualitySetting")) return std::nullopt;
        return "  warning: " + std::string(message);
    }
    if (auto scene = After(message, "[SCENE] ")) {
        // 7 is the length of " enter!": "[SCENE] Lobby enter!" becomes "scene Lobby".
        if (EndsWith(*scene, " enter!")) return "scene " + std::string(scene->substr(0, scene->size() - 7));
        // 18 is the length of the searched text: "Lobby change sub scene Shop" becomes "
        // sub-scene Lobby Shop".
        if (const size_t at = scene->find(" change sub scene "); at != std::string_view::npos)
            return "  sub-scene " + std::string(scene->substr(0, at)) + " " + std::string(scene->substr(at + 18));
        return std::nullopt;
    }
    if (auto box = After(message, "[UI] message box : ")) return "  message box: " + std::string(*box);
    if (auto toast = After(message, "[UI] toast : ")) return "  toast: " + std::string(*toast);
    if (auto screen = After(message, "[UI] open ")) return "  open " + std::string(*screen);
    if (auto step = After(message, "[Automation] ")) return "  automation " + std::string(*step);
    if (auto step = After(message, "[Login] ")) return "  login " + std::string(*step);
    if (auto patch = After(message, "[Patch] ")) {
        // The downloader's slots are its own business; the totals are the road's.
        if (StartsWith(*patch, "slot ")) return std::nullopt;
        return "  patch: " + std::string(*patch);
    }
    if (auto sent = After(message, "[NET] send ")) return "  > " + std::string(*sent);
    if (auto answer = After(message, "[NET] answer ")) return "  < " + std::string(*answer);
    if (auto result = After(message, "[NET] result ")) return "    result " + std::string(*result);
    if (auto count = After(message, "[NET] LoadDataCount : ")) {
        // Keeps what follows the first "> ", so "3 -> 12" gives "12"; without an arrow the whole
        // text stays.
        const size_t arrow = count->find("> ");
        return "  bulk load " + std::string(arrow == std::string_view::npos ? *count : count->substr(arrow + 2));
    }
    if (auto bundle = After(message, "[Async LoadBundle Done] ")) {
        // With no " : " the position is npos, and substr then keeps the whole text.
        const size_t colon = bundle->find(" : ");
        return "  bundle " + std::string(bundle->substr(0, colon)) + " loaded";
    }
    if (auto end = After(message, "[ GAME END ] ")) return "  game end: " + std::string(*end);
    return std::nullopt;
}

SessionMatch::SessionMatch(SessionLog& log, std::optional<int> seed)
    : log_(log), seed_(seed), runner_(Match::MatchOptions{}) {}

void SessionMatch::AfterFrame() {
    Match::GameManager* mgr = Match::Instance::gameMgr();
    // The manager outlives the end of its match by some frames. Until it is gone nothing may
    // begin, or the same match would be recorded twice.
    if (ended_) {
        ended_ = mgr != nullptr;
        return;
    }
    if (!record_) {
        // The match has started once its first play module runs.
        if (mgr && mgr->curModuleType() != Match::PlayModuleType::Max) Begin();
        return;
    }
    // A match that loses its manager while recording gets no box score and is not counted as
    // watched.
    if (!mgr) {
        log_.Write("  the match was torn down before its end");
        record_.reset();
        return;
    }
    // Plays are observed before the exit test, so those of the last frame are written ahead of the
    // box score.
    runner_.Observe(*record_, [this](const Match::PlayLine& play) { log_.Write("  " + Match::BoxScore::FormatPlay(play)); });
    if (Match::Instance::MatchInfo::gameState() == Match::GameStateType::GameExit) End();
}

void SessionMatch::Begin() {
    if (seed_) Engine::Random::InitState(*seed_);
    runner_.BeginWatch();
    record_.emplace();
    // Without a seed the record holds 0, the same as for a given seed of 0; only the log line
    // below tells them apart.
    record_->seed = seed_.value_or(0);
    const Match::DataManager* data = Match::Instance::dataMgr();
    // An endInning of 3 gives 3 innings; 0, a negative value or no data manager gives 9.
    record_->scheduledInnings = data && data->setInfo().endInning > 0 ? data->setInfo().endInning : 9;
    log_.Write(seed_ ? Text::Format("  match start, seed {0}", *seed_) : std::string("  match start"));
}

void SessionMatch::End() {
    // Refers into record_, so the reset below has to come after its last use.
    Match::MatchRecord& record = *record_;
    runner_.EndWatch(record, [this](const Match::PlayLine& play) { log_.Write("  " + Match::BoxScore::FormatPlay(play)); });
    record.ended = true;
    log_.Write("  match end, box score:");
    log_.Write(Match::BoxScore::FormatLineScore(record));
    log_.Write(Match::BoxScore::FormatBoxScore(record));
    log_.Write("  end of the box score");
    // These go out as engine warnings and come back through OnLog, which locks mutex_; it must not
    // be held here.
    for (const std::string& fault : Match::BoxScore::CheckConsistency(record))
        Engine::Debug::LogWarning("vesk: the match's box score disagrees: " + fault);
    ++watched_;
    record_.reset();
    ended_ = true;
}
