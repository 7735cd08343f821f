/*
 * Measures how long the game state has stood still in game time, and gathers the figures and
 * events that explain a stall. The Observe calls set the clock that ObserveFigure and the report
 * read, so a frame's Observe belongs before its figure looks.
 */
#include "match/run/StallWatch.h"

#include "base/Format.h"

#include <algorithm>
#include <cstdio>

namespace Match {

bool StallWatch::Observe(double gameSeconds, std::string_view state) {
    now_ = gameSeconds;
    if (!started_ || state != state_) {
        started_ = true;
        state_ = state;
        since_ = gameSeconds;
        stalled_ = false;
        return false;
    }
    // The same name again runs the plain limit check, so since_ keeps the time the state was
    // entered.
    return Observe(gameSeconds);
}

bool StallWatch::Observe(double gameSeconds) {
    now_ = gameSeconds;
    if (!started_) return false;
    // With a limit of 600 and a state entered at 100, 699 is no stall and 700 is. The flag then
    // holds until the state changes.
    if (gameSeconds - since_ >= limitSeconds_) stalled_ = true;
    return stalled_;
}

std::size_t StallWatch::FigureSlot(std::string_view name) {
    if (auto it = slots_.find(name); it != slots_.end()) return it->second;
    figures_.emplace_back();
    // Slots are handed out in order and never removed, so an index stays good for the life of the
    // watch.
    return slots_.emplace(std::string(name), figures_.size() - 1).first->second;
}

void StallWatch::ObserveFigure(std::size_t slot, Engine::Vector3 position) {
    if (slot >= figures_.size()) return;
    Figure& figure = figures_[slot];
    // The first look only says where the figure stands.
    if (figure.seen && (position - figure.position).sqrMagnitude() > 1e-6f) figure.movedAt = now_;
    // Stored even when the step was too small to count. The limit is on the squared distance, so a
    // step must exceed 0.001 between two looks.
    figure.position = position;
    figure.seen = true;
}

void StallWatch::Event(std::string text) {
    events_.push_back(std::move(text));
    while (events_.size() > keptEvents_) events_.pop_front();
}

std::vector<std::string> StallWatch::movingFigures() const {
    std::vector<std::string> names;
    for (const auto& [name, slot] : slots_) {
        const Figure& figure = figures_[slot];
        // A figure that has not moved has movedAt at -1 and is left out. One that moved at 20 is
        // still listed at 25, but not at 26.
        if (figure.movedAt >= 0.0 && now_ - figure.movedAt <= MovingWindow) names.push_back(name);
    }
    return names;
}

std::string StallWatch::Report() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f", now_ - since_);
    std::string text = "stalled in " + state_ + " for " + seconds + " s of game time; moving: ";
    const std::vector<std::string> moving = movingFigures();
    if (moving.empty()) text += "none";
    for (std::size_t i = 0; i < moving.size(); ++i) text += (i ? ", " : "") + moving[i];
    // Only the figures seen so far count, not the slots named ahead of their first look.
    const auto seen = std::count_if(figures_.begin(), figures_.end(), [](const Figure& f) { return f.seen; });
    text += Text::Format(" of {0} figures", seen);
    text += "; last events: ";
    if (events_.empty()) text += "none";
    for (std::size_t i = 0; i < events_.size(); ++i) text += (i ? " | " : "") + events_[i];
    return text;
}

}  // namespace Match
