#pragma once

#include "engine/platform/DateTime.h"

#include <string>

// A moment on the device's local wall clock and the time left until it. A default timer holds
// the earliest moment, so it counts as expired. Every query reads the clock afresh.
class ExpireTimer {
public:
    // -FLT_MAX gives the earliest moment, FLT_MAX the latest (never expires); other values
    // now + seconds, in 100 ns ticks computed in single precision.
    void Active(float seconds);
    void Active(int seconds);
    void Active(int hours, int minutes, int seconds);
    // The smallest span gives the earliest moment, the largest the latest.
    void Active(Engine::TimeSpan span);
    void Active(Engine::DateTime moment);

    Engine::DateTime expireTime() const { return _expireTime; }
    // Negative after the expiry.
    Engine::TimeSpan remainTime() const;
    bool isExpire() const;

    // Components of the remaining time: whole days, then the hours, minutes and seconds left over.
    int days() const { return remainTime().Days(); }
    int hours() const { return remainTime().Hours(); }
    int minutes() const { return remainTime().Minutes(); }
    int seconds() const { return remainTime().Seconds(); }
    double totalDays() const { return remainTime().TotalDays(); }
    double totalHours() const { return remainTime().TotalHours(); }
    double totalMinutes() const { return remainTime().TotalMinutes(); }
    double totalSeconds() const { return remainTime().TotalSeconds(); }

    // The two largest units left (strings 1100054 to 1100057); empty once expired.
    std::string GetRemainTimeToString() const;

private:
    Engine::DateTime _expireTime;
};

// The wall clock's now moved by a number of 100 ns ticks, held at the ends of the calendar
// instead of running past them.
Engine::DateTime SaturatedFromNow(std::int64_t ticks);
// Whole seconds as ticks, held at the ends of the tick range.
std::int64_t SaturatedSecondTicks(std::int64_t seconds);
