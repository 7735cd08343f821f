#pragma once

#include "base/scene/TStateManager.h"
#include "club/campaign/StageBoxSetInfo.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIManager.h"

#include <functional>
#include <memory>

class PlayerBase;
class StagePlayerGroupUI;
class StageRewardGroupUI;
class StageTeamGroupUI;
namespace Campaign {
class StageBase;
}
namespace Vesk::UI {
class UILabel;
}

// The stage dialog: title, description, time limit and rewards, and by the stage's mode either
// the two teams or the two facing cards. The start button hands the box's state back to the
// opener. The chosen roster and card carry over to the next stage opened in the same box.
class CampaignStageBoxUI : public UIManager {
public:
    enum class Page { Team = 0, Player = 1, Tutorial = 2, Max = 3 };

    CampaignStageBoxUI() = default;
    CampaignStageBoxUI(const CampaignStageBoxUI& other)
        : UIManager(other), label_Title(other.label_Title), label_Desc(other.label_Desc),
          label_GameStart(other.label_GameStart), label_Time(other.label_Time), rewardGroupUI(other.rewardGroupUI) {}

    // Opens the box and applies a stage that is not null; none when the box cannot be opened.
    static CampaignStageBoxUI* Open(const std::shared_ptr<Campaign::StageBase>& stage);
    // Applies the stage when the box exists in its slot.
    static void Refresh(const std::shared_ptr<Campaign::StageBase>& stage);

    void Init() override;
    bool Shuts() override;
    void Apply(const std::shared_ptr<Campaign::StageBase>& stage);
    void OnGameStart();
    void OnClose() { SetActive(false); }
    void OnChangeRoster(int rosterNo);
    void OnClickChange();
    void PlayerGroupAdjust(const std::shared_ptr<PlayerBase>& card);
    Page currentPage() const { return stateMgr.currentState(); }

    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Engine::Ref<Vesk::UI::UILabel> label_Desc;
    Engine::Ref<Vesk::UI::UILabel> label_GameStart;
    Engine::Ref<Vesk::UI::UILabel> label_Time;
    Engine::Ref<StageTeamGroupUI> teamGroupUI;
    Engine::Ref<StagePlayerGroupUI> playerGroupUI;
    Engine::Ref<StageRewardGroupUI> rewardGroupUI;

    std::function<void(const StageBoxSetInfo&)> onGameStart;
    StageBoxSetInfo setInfo;
    TStateManager<Page> stateMgr;

private:
    void TeamGroupApply();
    void PlayerGroupApply();
};
