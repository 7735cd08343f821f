#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Vesk::UI {
class UILabel;
}

// The season's menu panel: the current game and round, counted from 1 on the screen.
class SeasonMenuUI : public UIBase {
public:
    void Adjust();
    bool Shuts() override { return true; }

    Engine::Ref<Vesk::UI::UILabel> label_MatchNo;
    Engine::Ref<Vesk::UI::UILabel> label_MatchRound;
};
