#pragma once

#include <functional>

class IEvent;

// Told the event that finished.
using dgEventFinish = std::function<void(IEvent*)>;

// An event that an EventCache runs: it starts on Active and reports its end through onFinish
// with itself; Break stops it at once.
class IEvent {
public:
    virtual ~IEvent() = default;

    // The result is not consulted.
    virtual bool Active(dgEventFinish onFinish) = 0;
    virtual void Break() = 0;
};
