#pragma once

#include "engine/platform/DateTime.h"

namespace Engine {

// The device's date and time. By default it reads the system clock plus an offset that Set
// adjusts; following the virtual clock, it moves only when the loop calls AdvanceVirtual, so a
// headless run and its tests see the same dates every time. Callable from any thread.
class WallClock {
public:
    static DateTime Now();      // Local kind: UtcNow plus the local offset
    static DateTime UtcNow();   // Utc kind

    // Makes UtcNow read the given moment now. Utc and Unspecified values are taken as
    // universal time; a Local one is converted with the local offset.
    static void Set(DateTime utc);

    // Switching keeps the current reading, so time never jumps at the switch.
    static void FollowVirtualClock(bool follow);
    static bool FollowsVirtualClock();
    // The loop's per-frame step in unscaled seconds; ignored unless following the virtual clock.
    static void AdvanceVirtual(double seconds);

    static void SetLocalOffset(TimeSpan offset);
    static TimeSpan LocalOffset();
    // The machine's offset from UTC now (daylight saving included), as Reset takes it.
    static TimeSpan MachineLocalOffset();

    // The system clock, no offset, not following, the machine's local offset.
    static void Reset();
};

}  // namespace Engine
