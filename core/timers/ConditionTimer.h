#pragma once

#include "base/EnumNames.h"
#include "base/Singleton.h"
#include "core/timers/ActionTimer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The app-wide timer that runs its registered actions when it fires and then fires again every
// day, counted from each firing; meant to renew the club players' conditions. The app data
// initialises and destroys it and polls it every frame.
class ConditionTimer : public Singleton<ConditionTimer> {
public:
    VESK_ENUM_NESTED(Type, int, (MyClub_Player, 0), (Max, 1))

    struct Action {
        Type type = Type::MyClub_Player;
        std::function<void()> action;

        void OnAction() const {
            if (action) action();
        }
    };

    static constexpr int DaySeconds = 86'400;

    // Makes the action list when missing and empties it; the timer is left alone.
    void Initialize();
    // Drops the action list and the timer.
    void Destroy();
    // A one-shot timer of timeSec seconds, unless one exists already.
    void OnStart(int timeSec);
    void OnUpdate();
    // Nothing while there is no action list.
    void AddAction(Action entry);
    // Every entry of that type.
    void RemoveAction(Type type);

    bool hasTimer() const { return timer_ != nullptr; }
    const std::optional<std::vector<Action>>& actions() const { return actions_; }

protected:
    ConditionTimer() = default;

private:
    // The firing: every action in list order, then the timer armed again for a day.
    void OnAction();

    std::optional<std::vector<Action>> actions_;
    // Shared with the poll in progress, so an action that destroys the timer does not free it
    // while it runs.
    std::shared_ptr<ActionTimer> timer_;
};
