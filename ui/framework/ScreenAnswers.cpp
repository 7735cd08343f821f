/*
 * Registers a screen's callbacks with its answer source after two checks, that a source is linked
 * and that the callback is not empty; a failed check registers nothing.
 */
#include "ui/framework/ScreenAnswers.h"

#include <string>

void ScreenAnswers::On(Net::PROTOCOL_TYPE answer, std::function<void()> run) {
    if (!Linked() || !HasPage(answer, static_cast<bool>(run))) return;
    source_->On(screen_, answer, [run = std::move(run)](const std::any&) { run(); });
}

bool ScreenAnswers::HasPage(Net::PROTOCOL_TYPE answer, bool bound) const {
    if (!bound) Engine::Debug::LogError(Text::Format("[{0}] answer {1} has no page to run", screen_, answer));
    return bound;
}

void ScreenAnswers::Clear() {
    if (Linked()) source_->Clear(screen_);
}

bool ScreenAnswers::Linked() {
    if (source_) return true;
    if (!reported_) Engine::Debug::LogError(Text::Format("[{0}] answers are not linked", screen_));
    // The flag belongs to this value, so another ScreenAnswers made by For logs its own report.
    reported_ = true;
    return false;
}

bool LinkSet(bool bound, std::string_view owner, std::string_view name) {
    if (bound) return true;
    Engine::Debug::LogError(Text::Format("[{0}] {1} is not set", owner, name));
    return false;
}
