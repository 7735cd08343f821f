#pragma once

#include "ui/match/ModuleUI.h"

// The screen of a match the user watches: nothing of its own beyond the screen's followers.
class SingleViewModuleUI : public ModuleUI {
public:
    using ModuleUI::ModuleUI;

    Match::PlayModuleType GetModuleType() const override { return Match::PlayModuleType::SingleView; }
    bool Initialize() override { return true; }
    void Destroy() override { ReleaseScreen(); }
};
