#pragma once

#include "base/scene/IState.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <vector>

class CampaignStageToolTipUI;
class StageBoxSetInfo;
class ToolTipUI;
struct CampaignStageSettingData;
namespace Campaign {
struct TeamSettingData;
}
namespace Vesk::UI {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Vesk::UI

// One side of a team stage: score, rating and badge, and on the user's own (not computer)
// side the three roster buttons, each with a tool tip of its roster.
class StageTeamUnitUI : public UIBase {
public:
    void Apply(const StageBoxSetInfo& info, bool isHome, int rosterNo);
    // A second tap on the same button closes the open tool tip.
    void OnClickRoster(int index);
    void OnChangeRoster(int rosterNo);
    bool isToolTipOpen() const;
    void Update() override;

    Engine::Ref<Engine::GameObject> go_MyTeam;
    Engine::Ref<Vesk::UI::UILabel> label_Rating;
    Engine::Ref<Vesk::UI::UILabel> label_Score;
    Engine::Ref<Engine::GameObject> go_ImgRoot;
    Engine::Ref<Vesk::UI::UITexture> texture_Badge;
    Engine::Ref<Engine::GameObject> go_BtnGroup;
    std::vector<Engine::Ref<Engine::GameObject>> go_ToolTipRoot;
    std::vector<Engine::Ref<Vesk::UI::UIButton>> btn_Rosters;
    std::vector<Engine::Ref<Vesk::UI::UISprite>> img_Rosters;
    std::vector<Engine::Ref<Engine::GameObject>> img_Select;

    const StageBoxSetInfo* setInfo = nullptr;
    const CampaignStageSettingData* settingData = nullptr;
    const Campaign::TeamSettingData* teamData = nullptr;
    Engine::Ref<ToolTipUI> uiToolTip;
    int toolTipIndex = -1;
    int currRoster = 0;
    bool isMyTeam = false;
    std::function<void(int rosterNo)> onChangeRoster;

private:
    void CloseToolTip();
    bool ClosedByThisTap() const;

    int closedFrame = -1;
};

// The team page of the stage box: both sides, the starting inning, count, outs and runners.
class StageTeamGroupUI : public UIBase, public IState {
public:
    void Init() override;
    void Apply(const StageBoxSetInfo& info);

    void Enter() override;
    void Execute() override {}
    void Exit() override { SetActive(false); }

    Engine::Ref<StageTeamUnitUI> homeTeamUnitUI;
    Engine::Ref<StageTeamUnitUI> awayTeamUnitUI;
    Engine::Ref<Vesk::UI::UILabel> label_Inning;
    Engine::Ref<Vesk::UI::UILabel> label_BallStrike;
    Engine::Ref<Vesk::UI::UILabel> label_Out;
    std::vector<Engine::Ref<Engine::GameObject>> go_Bases;

    const CampaignStageSettingData* settingData = nullptr;
    std::function<void()> onEnter;
    std::function<void(int rosterNo)> onChangeRoster;
};
