#include "match/run/StallWatch.h"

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
    if (gameSeconds - since_ >= limitSeconds_) stalled_ = true;
    return stalled_;
}

void StallWatch::ObserveFigure(std::string_view name, Engine::Vector3 position) {
    // Fed every frame: look up without building a key; a figure is added once.
    auto it = figures_.find(name);
    if (it == figures_.end()) {
        figures_.emplace(std::string(name), Figure{position, -1.0});
        return;
    }
    if ((position - it->second.position).sqrMagnitude() > 1e-6f) it->second.movedAt = now_;
    it->second.position = position;
}

void StallWatch::Event(std::string text) {
    events_.push_back(std::move(text));
    while (events_.size() > keptEvents_) events_.pop_front();
}

std::vector<std::string> StallWatch::movingFigures() const {
    std::vector<std::string> names;
    for (const auto& [name, figure] : figures_) {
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
    text += " of " + std::to_string(figures_.size()) + " figures";
    text += "; last events: ";
    if (events_.empty()) text += "none";
    for (std::size_t i = 0; i < events_.size(); ++i) text += (i ? " | " : "") + events_[i];
    return text;
}

}  // namespace Match
