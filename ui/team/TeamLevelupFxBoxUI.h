#pragma once

#include "ui/framework/UIBase.h"

// The club's level-up effect box: an empty shell with no slot of its own, never shown.
class TeamLevelupFxBoxUI : public UIBase {
public:
    static TeamLevelupFxBoxUI* Open() { return nullptr; }

    void Apply() {}
    bool Shuts() override { return true; }
};
