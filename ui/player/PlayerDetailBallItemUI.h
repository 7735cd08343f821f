#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tables/card/PlayerPitchStat.h"
#include "ui/framework/UIBase.h"

class ToolTipUI;

namespace Engine {
class Text;
}

// One pitch of a pitcher on the info page: its name and grade; a tap shows its velocities.
class PlayerDetailBallItemUI : public UIBase {
public:
    void Apply(const PlayerPitchStat& pitch);
    void OnClickToolTip();

    Engine::Ref<Engine::Text> label_Title;
    Engine::Ref<Engine::Text> label_Value;
    Engine::Ref<Engine::GameObject> goTooltipRoot;
    Engine::Ref<ToolTipUI> uiToolTip;
    PlayerPitchStat pitchData;
};
