#pragma once

#include "base/Format.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "engine/log/Debug.h"
#include "ui/framework/UI.h"

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

// Where the game server's answers reach screens: the shell implements it over its page table.
class IAnswerSource {
public:
    virtual ~IAnswerSource() = default;
    // Runs `run` after each successful `answer`, under the screen's slot, until Clear. The body is
    // the answer's decoded record as a std::shared_ptr<T>, or empty for an answer without one.
    virtual void On(UI screen, Net::PROTOCOL_TYPE answer, std::function<void(const std::any& body)> run) = 0;
    // Removes every answer the slot registered through this source.
    virtual void Clear(UI screen) = 0;
};

// One screen's answers, a value handed to the screen with its other links. Unbound, it names the
// screen and logs once that its answers are not linked: a screen that never hears its answers is
// a wiring fault, never a quiet default.
class ScreenAnswers {
public:
    ScreenAnswers() = default;
    explicit ScreenAnswers(UI screen) : screen_(screen) {}
    ScreenAnswers(std::shared_ptr<IAnswerSource> source, UI screen) : source_(std::move(source)), screen_(screen) {}

    void On(Net::PROTOCOL_TYPE answer, std::function<void()> run);
    // `run` gets the decoded body; null, with an error naming screen and answer, when the answer
    // came without a T.
    template <class T>
    void On(Net::PROTOCOL_TYPE answer, std::function<void(std::shared_ptr<T>)> run) {
        if (!Linked() || !HasPage(answer, static_cast<bool>(run))) return;
        source_->On(screen_, answer, [screen = screen_, answer, run = std::move(run)](const std::any& body) {
            const auto* typed = std::any_cast<std::shared_ptr<T>>(&body);
            if (!typed) {
                Engine::Debug::LogError(Text::Format("[{0}] answer {1} came without its body", screen, answer));
            }
            run(typed ? *typed : nullptr);
        });
    }
    void Clear();
    // The same source under another slot: a box that shares its opener's links, or a screen
    // that registers a second page for one answer.
    ScreenAnswers For(UI screen) const { return source_ ? ScreenAnswers(source_, screen) : ScreenAnswers(screen); }

    bool linked() const { return source_ != nullptr; }
    // As linked(), and logs once per value while no source is bound: for a screen that checks
    // before registering under several slots.
    bool Linked();
    UI screen() const { return screen_; }

private:
    // False, logged, for an empty callback: the screen's own fault, caught where it registers.
    bool HasPage(Net::PROTOCOL_TYPE answer, bool bound) const;

    std::shared_ptr<IAnswerSource> source_;
    UI screen_ = UI::Max;
    bool reported_ = false;
};

// The one check of a request link (a send to the server, a box to open): true when bound,
// otherwise logs "[owner] name is not set".
bool LinkSet(bool bound, std::string_view owner, std::string_view name);
