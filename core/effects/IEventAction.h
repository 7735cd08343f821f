#pragma once

#include "core/effects/EventActionType.h"

#include <functional>

// A queued result effect: shown by Action, ended by Finish, which calls onFinish with itself.
class IEventAction {
public:
    using FinishHandler = std::function<void(IEventAction* effect)>;

    virtual ~IEventAction() = default;

    virtual void SetOnFinish(FinishHandler handler) = 0;
    virtual const FinishHandler& onFinish() const = 0;
    virtual int orderNo() const = 0;
    virtual EventActionType type() const = 0;
    // The wait before Action when the effect starts in the login scene.
    virtual float nextSeconds() const = 0;
    virtual void Action() = 0;
    virtual void Finish() = 0;
    virtual bool IsPlay() const = 0;
};
