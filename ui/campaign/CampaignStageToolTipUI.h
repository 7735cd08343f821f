#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBaseTooltip.h"

#include <functional>

class Roster;
namespace Vesk::UI {
class UILabel;
class UISprite;
}  // namespace Vesk::UI

// The tool tip of one roster button of the stage box: the roster's ratings and, for a roster
// other than the chosen one, the button that picks it.
class CampaignStageToolTipUI : public UIBaseTooltip {
public:
    void Init() override;
    // Nothing for null.
    void Apply(const Roster* roster, int currRoster);
    void OnClickChange();

    Engine::Ref<Vesk::UI::UISprite> img_Roster;
    Engine::Ref<Vesk::UI::UILabel> label_TotalRating;
    Engine::Ref<Vesk::UI::UILabel> label_Pitcher;
    Engine::Ref<Vesk::UI::UILabel> label_PitcherRating;
    Engine::Ref<Vesk::UI::UILabel> label_Batter;
    Engine::Ref<Vesk::UI::UILabel> label_BatterRating;
    Engine::Ref<Vesk::UI::UILabel> label_RosterChange;
    Engine::Ref<Engine::GameObject> btn_Change;

    int roster = -1;
    std::function<void(int rosterNo)> onClickRoster;
};
