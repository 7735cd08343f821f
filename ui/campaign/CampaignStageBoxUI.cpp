#include "ui/campaign/CampaignStageBoxUI.h"

#include "club/campaign/StageBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/progression/CampaignStageTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(CampaignStageBoxUI, "CampaignStageBoxUI", UIBase) {
    f.Field("label_Title", &CampaignStageBoxUI::label_Title);
    f.Field("label_Desc", &CampaignStageBoxUI::label_Desc);
    f.Field("label_GameStart", &CampaignStageBoxUI::label_GameStart);
}

namespace {
[[maybe_unused]] const bool stageBoxMethods =
    (Engine::Methods<CampaignStageBoxUI>::Register("OnGameStart", &CampaignStageBoxUI::OnGameStart),
     Engine::Methods<CampaignStageBoxUI>::Register("OnClose", &CampaignStageBoxUI::OnClose), true);
}  // namespace

CampaignStageBoxUI* CampaignStageBoxUI::Open(const std::shared_ptr<Campaign::StageBase>& stage) {
    auto* box = MainUI::ActiveUI<CampaignStageBoxUI>(eUIRootType::Overlay, UI::SatgeBoxUI,
                                                     UIResc("Campaign", "CampaignStageBoxUI"), 930, true, false);
    if (!box) {
        Engine::Debug::LogError("[Campaign] the stage box Campaign/CampaignStageBoxUI could not be opened");
        return nullptr;
    }
    if (stage) box->Apply(stage);
    return box;
}

void CampaignStageBoxUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_GameStart.get(), 1061018);
}

bool CampaignStageBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void CampaignStageBoxUI::Apply(const std::shared_ptr<Campaign::StageBase>& stage) {
    if (!stage) return;
    setInfo.SetStageBase(stage);
    const CampaignStageData* data = stage->stageData;
    UIUtil::SetText(label_Title.get(), 1061009, setInfo.GetChapterString(), data ? data->StepNo : 0);
    UIUtil::SetText(label_Desc.get(), data ? data->nameID : 0);
}

void CampaignStageBoxUI::OnGameStart() {
    if (onGameStart) onGameStart(setInfo);
}
