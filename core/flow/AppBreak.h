#pragma once

#include "base/BreakType.h"

// The reason the break scene shows; app-level failures end there.
class AppBreak {
public:
    // Stores the reason and loads the break scene at once.
    static void UpdateBreakType(BreakType b);
    static BreakType bt() { return bt_; }

private:
    static inline BreakType bt_ = BreakType::Break_None;
};
