#pragma once

#include "base/EnumNames.h"
#include "ui/match/ModulePlayUI.h"

// The same layout as the single-play UI, for a basic match.
class BasicPlayUI : public ModulePlayUI {
public:
    VESK_ENUM_NESTED(UI, int, (HomerunUI, 6), (ChangePitcherUI_AI, 7), (AutoPlayUI, 8), (Max, 9))

    void Init() override { InitLayout(static_cast<int>(UI::Max), true); }
};
