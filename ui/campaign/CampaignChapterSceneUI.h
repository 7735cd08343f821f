#pragma once

#include "club/campaign/CampaignManager.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>

class InfiniteScrollRect;
namespace Engine {
class RectTransform;
}
namespace Unit {
class UnitScrollRectUI;
}
namespace Vesk::UI {
class UILabel;
}

// The campaign's chapter list: one ChapterItemUI per view place of the infinite scroll, each
// bound to the chapter the scroll puts there.
class CampaignChapterSceneUI : public UIBase {
public:
    void Init() override;
    // Only with at least one chapter.
    void Apply(const CampaignManager::ChapterList& chapters);
    void Adjsut(const CampaignManager::ChapterList& chapters) { Apply(chapters); }
    // The scroll moved a view place to another chapter.
    void UpdateItems(Engine::RectTransform* item, int realIndex);
    bool Shuts() override { return false; }

    void OnClickItem(int chapterID);
    void OnClickReward(int chapterID);
    void OnClickBack();

    Engine::Ref<Vesk::UI::UILabel> label_Title;
    Engine::Ref<Unit::UnitScrollRectUI> unitScroll;
    Engine::Ref<InfiniteScrollRect> infiniteScroll;

    std::function<void(int chapterID)> onClickItem;
    std::function<void()> onClickBack;
    std::function<void(int chapterID)> onClickReward;

private:
    // Copied at each Apply: the rows are shared with the campaign manager.
    CampaignManager::ChapterList chapters_;
};
