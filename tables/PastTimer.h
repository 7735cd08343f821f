#pragma once

#include "engine/platform/DateTime.h"

#include <string>

// A moment on the device's local wall clock and the time passed since it. Every query reads
// the clock afresh.
class PastTimer {
public:
    // The start becomes now minus the given time.
    void Active(int seconds);
    void Active(Engine::TimeSpan span);

    // Negative while the start lies in the future.
    Engine::TimeSpan pastTime() const;

    int days() const { return pastTime().Days(); }
    int hours() const { return pastTime().Hours(); }
    int minutes() const { return pastTime().Minutes(); }
    int seconds() const { return pastTime().Seconds(); }
    double totalDays() const { return pastTime().TotalDays(); }
    double totalHours() const { return pastTime().TotalHours(); }
    double totalMinutes() const { return pastTime().TotalMinutes(); }
    double totalSeconds() const { return pastTime().TotalSeconds(); }

    // The two largest units passed (strings 1000004 to 1000007). The thresholds are strict:
    // exactly a minute, an hour or a day shows the smaller form, whose larger part reads 0.
    std::string ToString() const;

    Engine::DateTime destTime;
};
