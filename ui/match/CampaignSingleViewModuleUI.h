#pragma once

#include "ui/match/ModuleUI.h"

// The screen of a watched campaign match: the options panel in the screen's own slot.
class CampaignSingleViewModuleUI : public ModuleUI {
public:
    using ModuleUI::ModuleUI;

    Match::PlayModuleType GetModuleType() const override { return Match::PlayModuleType::CampaignSingleView; }
    // True even when the options panel cannot be had; the match is watched without it.
    bool Initialize() override;
    void Destroy() override { ReleaseScreen(); }
};
