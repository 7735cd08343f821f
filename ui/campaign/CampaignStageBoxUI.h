#pragma once

#include "club/campaign/StageBoxSetInfo.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

namespace Campaign {
class StageBase;
}
namespace Vesk::UI {
class UILabel;
}

// The stage dialog: the stage's title and description, and the start button that hands the
// box's state back to the opener. The chosen roster and card carry over to the next stage
// opened in the same box.
class CampaignStageBoxUI : public UIBase {
public:
    CampaignStageBoxUI() = default;
    CampaignStageBoxUI(const CampaignStageBoxUI& other)
        : UIBase(other), label_Title(other.label_Title), label_Desc(other.label_Desc), label_GameStart(other.label_GameStart) {}

    // Opens the box and applies a stage that is not null; none when the box cannot be opened.
    static CampaignStageBoxUI* Open(const std::shared_ptr<Campaign::StageBase>& stage);

    void Init() override;
    bool Shuts() override;
    void Apply(const std::shared_ptr<Campaign::StageBase>& stage);
    void OnGameStart();
    void OnClose() { SetActive(false); }

    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Engine::Ref<Vesk::UI::UILabel> label_Desc;
    Engine::Ref<Vesk::UI::UILabel> label_GameStart;

    std::function<void(const StageBoxSetInfo&)> onGameStart;
    StageBoxSetInfo setInfo;
};
