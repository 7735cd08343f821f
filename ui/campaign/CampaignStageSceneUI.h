#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class CampaignSetInfo;
class CampaignStageIconUI;
class InfiniteScrollRect;
namespace Campaign {
class StageBase;
}
namespace Engine {
class RectTransform;
}
namespace Unit {
class UnitScrollRectUI;
}
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// The stage map of the selected chapter: its icon, title and progress, and one stage icon per
// view place of the infinite scroll. The first stage is always open, each later one when the
// one before it is complete.
class CampaignStageSceneUI : public UIBase {
public:
    void Init() override;
    // The set info is the campaign scene's, shared for the visit.
    void Apply(const std::shared_ptr<CampaignSetInfo>& setInfo);
    void UpdateItems(Engine::RectTransform* item, int realIndex);
    // Each stored icon bound again to its own stage.
    void AdjustStage();
    bool Shuts() override;

    void OnClickStage(const std::shared_ptr<Campaign::StageBase>& stage);
    void OnClickRewardItem(int stageID);
    void OnClickBack();

    Engine::Ref<Unit::UnitScrollRectUI> unitScroll;
    Engine::Ref<InfiniteScrollRect> infiniteScroll;
    Engine::Ref<Vesk::UI::UISpriteAtlas> chapterIcon;
    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Engine::Ref<Vesk::UI::UILabel> label_ChapterInfo;

    std::vector<Engine::Ref<CampaignStageIconUI>> lstIconUI;
    std::shared_ptr<CampaignSetInfo> chapterInfo;
    std::function<void(int stageID)> onClickRewardItem;
    std::function<void(const std::shared_ptr<Campaign::StageBase>&)> onClickStage;
    std::function<void()> onClickBack;
    std::function<void()> onClickStart;

private:
    void ApplyChapter(const CampaignSetInfo& setInfo);
    void ApplyList(const std::shared_ptr<CampaignSetInfo>& setInfo);
    void Bind(CampaignStageIconUI* icon, int stageIndex);
    int stageCount() const;
};
