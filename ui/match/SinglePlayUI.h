#pragma once

#include "base/EnumNames.h"
#include "ui/match/ModulePlayUI.h"

// The play UI of a single-play match: the six heads-up panels and the home-run overlay.
class SinglePlayUI : public ModulePlayUI {
public:
    VESK_ENUM_NESTED(UI, int, (HomerunUI, 6), (ChangePitcherUI_AI, 7), (AutoPlayUI, 8), (Max, 9))

    void Init() override { InitLayout(static_cast<int>(UI::Max), true); }
};
