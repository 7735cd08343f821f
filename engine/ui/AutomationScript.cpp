/*
 * Turns a script text into steps and carries them out between frames. Parse checks every line up
 * front, so one bad line yields no steps at all; Load feeds it from a file. Update then runs the
 * steps in order, as many as finish within one call, and asks Run whether the current one is done.
 * From construction on, a listener collects log lines in a buffer guarded by a mutex, which is
 * emptied after each finished step so that a wait-log sees only what came since.
 */
#include "engine/ui/AutomationScript.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace Engine {

namespace {

// Bounds the buffer during a long step: past this count the oldest line is dropped for each new
// one.
constexpr std::size_t KeptLines = 4096;

// Splitting at any whitespace also removes the '\r' of a Windows line end, so only Rest has to
// trim it.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The rest of the line after the first `skip` words, spaces inside kept.
std::string Rest(std::string_view line, std::size_t skip) {
    std::size_t at = 0;
    // Each round passes the blanks before a word and then the word itself. "type Box a  b" with
    // two words skipped leaves "a  b"; a line that ends within the skipped words leaves nothing.
    for (std::size_t word = 0; word < skip; ++word) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) return {};
        at = line.find_first_of(" \t", at);
        if (at == std::string_view::npos) return {};
    }
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return {};
    std::string_view rest = line.substr(at);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
    return std::string(rest);
}

// A whole text that is a number; "inf" and "nan" are none, as a wait of them would never end.
template <class T>
bool Number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(out)) return false;
    }
    // Reaching the end matters as much as the error code: "5s" parses as 5 but stops at the s and
    // is refused.
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<std::vector<AutomationScript::Step>> AutomationScript::Parse(std::string_view text, std::string& problem) {
    std::vector<Step> steps;
    std::istringstream in{std::string(text)};
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        const std::vector<std::string> w = Words(line);
        // The words are split first, so an indented '#' starts a comment too, and w[0] has at
        // least one character here.
        if (w.empty() || w[0][0] == '#') continue;
        Step step;
        step.line = lineNo;
        const std::string& verb = w[0];
        auto bad = [&](const std::string& why) {
            problem = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        if (verb == "read") {
            if (w.size() != 2) return bad("read needs an object path");
            step.kind = Kind::Read;
            step.target = w[1];
        } else if (verb == "wait-path" || verb == "press") {
            if (w.size() < 2) return bad(verb + " needs an object path");
            step.kind = verb == "press" ? Kind::Press : Kind::WaitPath;
            step.target = w[1];
            // Without a number, seconds stays 0, which Run takes as a sign to use the general
            // timeout. A given number must therefore be above zero.
            if (w.size() > 2 && !(verb == "wait-path" && Number(w[2], step.seconds) && step.seconds > 0))
                return bad(verb == "press" ? "press takes only an object path" : "wait-path takes a path and a number of seconds");
        } else if (verb == "press-if") {
            step.kind = Kind::PressIf;
            if (w.size() != 3 || !Number(w[2], step.seconds) || !(step.seconds > 0))
                return bad("press-if needs an object path and a number of seconds");
            step.target = w[1];
        } else if (verb == "wait-log") {
            step.kind = Kind::WaitLog;
            // Taken from the raw line, not from the words, so that runs of spaces still match the
            // logged text.
            step.text = Rest(line, 1);
            if (step.text.empty()) return bad("wait-log needs the text to wait for");
        } else if (verb == "drag") {
            step.kind = Kind::Drag;
            // Four words leave frames at its default of 10; a fifth one replaces it.
            if (w.size() < 4 || w.size() > 5 || !Number(w[2], step.delta.x) || !Number(w[3], step.delta.y) ||
                (w.size() == 5 && (!Number(w[4], step.frames) || step.frames < 1)))
                return bad("drag needs a path, two numbers and optionally a number of frames");
            // The drag runs its frames within one step: a huge count would hold the client there.
            if (step.frames > MaxDragFrames) return bad("drag takes at most " + std::to_string(MaxDragFrames) + " frames");
            step.target = w[1];
        } else if (verb == "type") {
            step.kind = Kind::Type;
            if (w.size() < 3) return bad("type needs an input field's path and the text");
            step.target = w[1];
            step.text = Rest(line, 2);
        } else if (verb == "wait" || verb == "timeout") {
            step.kind = verb == "wait" ? Kind::Wait : Kind::Timeout;
            // Zero is allowed: "wait 0" is done at once, and after "timeout 0" a step fails on its
            // first try if its object is not there.
            if (w.size() != 2 || !Number(w[1], step.seconds) || !(step.seconds >= 0)) return bad(verb + " needs a number of seconds");
        } else if (verb == "dump") {
            step.kind = Kind::Dump;
        } else if (verb == "quit") {
            step.kind = Kind::Quit;
        } else {
            return bad("unknown step '" + verb + "'");
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::string AutomationScript::ShownTexts(const GameObject& object) {
    std::string shown;
    for (const Text* text : object.GetComponentsInChildren<Text>()) {
        // Empty texts are skipped before the separator is added, so "A", "" and "B" give "A | B".
        if (!text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
        if (!shown.empty()) shown += " | ";
        shown += text->text();
    }
    return shown;
}

std::optional<std::vector<AutomationScript::Step>> AutomationScript::Load(const std::filesystem::path& file, std::string& problem) {
    // Binary mode leaves line ends as they are; Words and Rest cope with a '\r'.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto steps = Parse(text.str(), problem);
    if (!steps) problem = file.string() + ", " + problem;
    return steps;
}

AutomationScript::AutomationScript(std::vector<Step> steps) : steps_(std::move(steps)), lines_(std::make_shared<Lines>()) {
    // The listener captures the shared buffer and not this, so a call still running on another
    // thread while the script is destroyed writes to memory that it keeps alive itself.
    token_ = Debug::AddListener([lines = lines_](LogType, std::string_view message) {
        std::lock_guard<std::mutex> lock(lines->mutex);
        lines->lines.emplace_back(message);
        if (lines->lines.size() > KeptLines) lines->lines.pop_front();
    });
}

AutomationScript::~AutomationScript() { Debug::RemoveListener(token_); }

bool AutomationScript::LogSeen(std::string_view text) {
    std::lock_guard<std::mutex> lock(lines_->mutex);
    for (const std::string& line : lines_->lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Lets a press-if give up early once the interface has moved on. It looks at all steps after the
// current one, not just the next, and passes over those that have no target.
bool AutomationScript::NextTargetShown() const {
    for (std::size_t i = next_ + 1; i < steps_.size(); ++i) {
        if (!steps_[i].target.empty() && UIAutomation::Find(steps_[i].target)) return true;
    }
    return false;
}

void AutomationScript::Fail(const Step& step, const std::string& why) {
    // This also makes finished() true, so no later step runs.
    failed_ = true;
    failure_ = "automation line " + std::to_string(step.line) + ": " + why;
    Debug::LogError(failure_);
}

void AutomationScript::Update() {
    while (!finished()) {
        const Step& step = steps_[next_];
        // Set on the first try and kept over the following frames, so limits count from when the
        // step began. Run reads it without a check, so it must be set before the call.
        if (!stepStart_) stepStart_ = Clock::now();
        if (!Run(step)) return;
        // A type step that fails still comes back from Run as done, so the flag is tested again
        // before moving on.
        if (failed_) return;
        ++next_;
        stepStart_.reset();
        // The listener takes this same mutex, so nothing may be logged while it is held.
        std::lock_guard<std::mutex> lock(lines_->mutex);
        lines_->lines.clear();
    }
}

// True when the step is done; false to try again next frame (or when it failed).
bool AutomationScript::Run(const Step& step) {
    const double waited = std::chrono::duration<double>(Clock::now() - *stepStart_).count();
    // Only these two kinds carry a limit of their own; a wait step's seconds are its duration, not
    // a limit.
    const bool ownLimit = (step.kind == Kind::WaitPath || step.kind == Kind::PressIf) && step.seconds > 0;
    const double limit = ownLimit ? step.seconds : timeout_;
    // Callers return false whatever the answer; a failure reaches Update through failed_.
    auto timedOut = [&](const std::string& what) {
        if (waited < limit) return false;
        Fail(step, what + " did not come within " + std::to_string(static_cast<int>(limit)) + " s");
        return true;
    };
    switch (step.kind) {
        case Kind::Timeout: timeout_ = step.seconds; return true;
        // Points at the last step, so that the increment in Update lands just past the end: with
        // 10 steps, 9 and then 10.
        case Kind::Quit: next_ = steps_.size() - 1; return true;
        case Kind::Dump: Debug::Log(UIAutomation::DumpTree()); return true;
        case Kind::Wait: return waited >= step.seconds;
        case Kind::WaitLog:
            if (LogSeen(step.text)) return true;
            timedOut("the log line '" + step.text + "'");
            return false;
        case Kind::WaitPath:
        case Kind::PressIf:
        case Kind::Press:
        case Kind::Drag:
        case Kind::Type:
        case Kind::Read: {
            // Looked up again on each try, so no pointer is kept across frames in which the object
            // could go away.
            GameObject* target = UIAutomation::Find(step.target);
            if (!target) {
                // An object that has not come ends a press-if as done, not as failed.
                if (step.kind == Kind::PressIf) return waited >= limit || NextTargetShown();
                timedOut("'" + step.target + "'");
                return false;
            }
            if (step.kind == Kind::Press || step.kind == Kind::PressIf) {
                // A press waits until nothing covers the object (a waiting overlay, a toast).
                const std::optional<UIAutomation::Hit> hit = UIAutomation::HitAt(target);
                // A covered object is tried again next frame, and on a timeout the message names
                // what lay on top, or "?" when there was no hit to ask.
                if (!hit || !hit->landed) {
                    timedOut("a press of '" + step.target + "' (under '" + (hit ? hit->onTop : std::string("?")) + "')");
                    return false;
                }
                UIAutomation::Press(target);
            } else if (step.kind == Kind::Drag) {
                UIAutomation::DragObject(target, step.delta, step.frames);
            } else if (step.kind == Kind::Read) {
                Debug::Log("[Automation] read " + step.target + " : " + ShownTexts(*target));
            } else if (step.kind == Kind::Type) {
                if (!UIAutomation::Type(target, step.text)) Fail(step, "'" + step.target + "' takes no text");
            }
            return true;
        }
    }
    return true;
}

}  // namespace Engine
