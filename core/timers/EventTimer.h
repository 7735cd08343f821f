#pragma once

#include "base/EnumNames.h"
#include "base/Singleton.h"
#include "core/timers/ActionTimer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The app-wide list of timed actions (emblem and skin expiries of the user), each firing once
// or repeatedly on the wall clock. The app data initialises and destroys it and polls it every
// frame.
class EventTimer : public Singleton<EventTimer> {
public:
    VESK_ENUM_NESTED(Type, int, (User_Emblem, 0), (User_Skin, 1), (Max, 2))

    // One timed action. Held by the list through a shared pointer, so the entry being polled
    // survives its own removal.
    class Action {
    public:
        void Update();
        // Hands the entry to onExpire.
        void OnAction();
        bool isRepeat() const { return timer && timer->isRepeat; }
        bool isExpire() const { return timer && timer->isExpire(); }

        std::function<void(Action&)> onExpire;
        Type type = Type::User_Emblem;
        std::function<void()> onAction;
        std::unique_ptr<ActionTimer> timer;
    };

    // Makes the action list when missing and empties it.
    void Initialize();
    void Destroy() { actions_.reset(); }
    // Nothing while there is no action list.
    void AddAction(Type type, int expireSec, std::function<void()> action, bool isRepeat);
    // Every entry of that type.
    void RemoveAction(Type type);
    // Polls every entry by index from the first. An entry removed while polled shifts the rest
    // down, and the one moving into its place waits for the next frame.
    void OnUpdate();

    const std::optional<std::vector<std::shared_ptr<Action>>>& actions() const { return actions_; }

protected:
    EventTimer() = default;

private:
    // An entry's timer ran out: its action, then a spent one-shot entry leaves the list.
    void OnAction(Action& entry);

    std::optional<std::vector<std::shared_ptr<Action>>> actions_;
};
