#pragma once

#include "base/EnumNames.h"
#include "ui/match/ModulePlayUI.h"

// The play UI of a network match: the six heads-up panels, no home-run overlay.
class NetPlayUI : public ModulePlayUI {
public:
    VESK_ENUM_NESTED(UI, int, (GameWaitUI, 6), (Max, 7))

    // Ten slots, so slot 9 may hold the options panel.
    void Init() override { InitLayout(10, false); }
};
