#pragma once

#include "engine/math/Vector3.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Match {

// Watches a running match for a stall: the game state has not changed for the limit of game
// time. Also keeps what a stall report names: the state, the figures that still moved since the
// state was entered, and the last events. Fed once a frame by the match runner.
class StallWatch {
public:
    explicit StallWatch(double limitSeconds = 600.0, std::size_t keptEvents = 8)
        : limitSeconds_(limitSeconds), keptEvents_(keptEvents) {}

    // True once the state has stood still for the whole limit.
    bool Observe(double gameSeconds, std::string_view state);
    // The same state as the last call's, which the caller knows without comparing names; the
    // first call names the state.
    bool Observe(double gameSeconds);
    // A figure's slot, named once: the feed every few frames looks nothing up by name.
    std::size_t FigureSlot(std::string_view name);
    // Where the figure stands now; one that moved in the last few seconds counts as moving.
    void ObserveFigure(std::size_t slot, Engine::Vector3 position);
    void Event(std::string text);

    bool stalled() const { return stalled_; }
    const std::string& state() const { return state_; }
    double stateSince() const { return since_; }
    std::vector<std::string> movingFigures() const;
    const std::deque<std::string>& lastEvents() const { return events_; }
    // "stalled in <state> for N s of game time; moving: a, b of N figures; last events: x | y"
    std::string Report() const;

private:
    struct Figure {
        Engine::Vector3 position;
        double movedAt = -1.0;
        bool seen = false;
    };
    static constexpr double MovingWindow = 5.0;

    double limitSeconds_;
    std::size_t keptEvents_;
    std::string state_;
    double since_ = 0.0;
    double now_ = 0.0;
    bool started_ = false;
    bool stalled_ = false;
    std::vector<Figure> figures_;  // by slot
    std::map<std::string, std::size_t, std::less<>> slots_;  // by name, so the report lists them in one order
    std::deque<std::string> events_;
};

}  // namespace Match
