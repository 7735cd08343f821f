#pragma once

#include "base/BreakType.h"
#include "ui/framework/UIManager.h"

// The break scene's screen root; so far only its choice of the notice for a break.
class BreakSceneUI : public UIManager {
public:
    // One notice per break type: connection failure, maintenance, update, or the general one.
    static void Apply(BreakType bt);
};
