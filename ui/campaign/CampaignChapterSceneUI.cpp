/*
 * Fills the rows of an endless scroll from a copied chapter list and passes row taps to the
 * opener. Init makes one row per view place and must run before Apply, which looks those rows up
 * by place. After that the scroll reports a row it has moved through UpdateItems, which reads the
 * same chapters_. Taps go from the row through this page to whichever callback is set.
 */
#include "ui/campaign/CampaignChapterSceneUI.h"

#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/campaign/ChapterItemUI.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UILabel.h"

VESK_COMPONENT(CampaignChapterSceneUI, "CampaignChapterSceneUI", UIBase) {
    f.Field("label_Title", &CampaignChapterSceneUI::label_Title);
    f.Field("unitScroll", &CampaignChapterSceneUI::unitScroll);
    f.Field("infiniteScroll", &CampaignChapterSceneUI::infiniteScroll);
}

namespace {
// The comma expression runs the registration while statics are initialised and then yields true;
// the constant has no other use.
[[maybe_unused]] const bool chapterPageMethods =
    (Engine::Methods<CampaignChapterSceneUI>::Register("OnClickBack", &CampaignChapterSceneUI::OnClickBack), true);
}  // namespace

void CampaignChapterSceneUI::Init() {
    UIBase::Init();
    if (unitScroll) unitScroll->Init();
    InfiniteScrollRect* scroll = infiniteScroll.get();
    if (!scroll) return;
    // Cleared first, so a second Init does not leave UpdateItems subscribed twice.
    scroll->onItemUpdated().Clear();
    scroll->onItemUpdated().Add(this, &CampaignChapterSceneUI::UpdateItems);
    Engine::Ref<CampaignChapterSceneUI> self(this);
    for (int i = 0; i < scroll->viewCount(); ++i) {
        ChapterItemUI* item = unitScroll ? unitScroll->AddItem<ChapterItemUI>() : nullptr;
        if (!item) continue;
        item->Init();
        item->onClickItem = [self](int id) {
            if (self) self->OnClickItem(id);
        };
        item->onClickReward = [self](int id) {
            if (self) self->OnClickReward(id);
        };
    }
}

void CampaignChapterSceneUI::Apply(const CampaignManager::ChapterList& chapters) {
    // An empty list changes nothing: the chapters applied before stay on display.
    if (chapters.empty()) return;
    chapters_ = chapters;
    InfiniteScrollRect* scroll = infiniteScroll.get();
    if (!scroll || !unitScroll) return;
    const int count = static_cast<int>(chapters_.size());
    scroll->OnStart(scroll->viewCount(), count);
    // With 6 view places and 4 chapters, places 0 to 3 are shown and bound while 4 and 5 are
    // switched off, so chapters_[idx] stays in range.
    for (int idx = 0; idx < scroll->viewCount(); ++idx) {
        ChapterItemUI* item = unitScroll->FindItem<ChapterItemUI>(idx);
        if (!item) continue;
        item->gameObject()->SetActive(idx < count);
        if (idx < count) item->Apply(chapters_[idx]);
    }
}

void CampaignChapterSceneUI::UpdateItems(Engine::RectTransform* item, int realIndex) {
    // Bound as the stage list binds: without it the chapters past the view places stay out of reach.
    if (!item || realIndex < 0 || realIndex >= static_cast<int>(chapters_.size())) return;
    if (auto* chapter = item->gameObject()->GetComponent<ChapterItemUI>()) chapter->Apply(chapters_[realIndex]);
}

void CampaignChapterSceneUI::OnClickItem(int chapterID) {
    if (onClickItem) onClickItem(chapterID);
}

void CampaignChapterSceneUI::OnClickReward(int chapterID) {
    if (onClickReward) onClickReward(chapterID);
}

void CampaignChapterSceneUI::OnClickBack() {
    if (onClickBack) onClickBack();
}
