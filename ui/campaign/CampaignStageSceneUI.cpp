/*
 * Shows the stages of one chapter in a scroll whose icons are reused as it moves. Apply resets the
 * icon table, fills the header and binds the icons; UpdateItems binds an icon again when the
 * scroll gives it another stage. These paths meet in Bind, which reads chapterInfo, decides
 * whether the stage is open and wires the taps to this page's callbacks. AdjustStage repeats Bind
 * so that changed stage state shows without a new Apply.
 */
#include "ui/campaign/CampaignStageSceneUI.h"

#include "club/campaign/CampaignSetInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tables/Utility.h"
#include "tables/progression/CampaignChapterTBL.h"
#include "ui/campaign/CampaignStageIconUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

VESK_COMPONENT(CampaignStageSceneUI, "CampaignStageSceneUI", UIBase) {
    f.Field("unitScroll", &CampaignStageSceneUI::unitScroll);
    f.Field("infiniteScroll", &CampaignStageSceneUI::infiniteScroll);
    f.Field("chapterIcon", &CampaignStageSceneUI::chapterIcon);
    f.Field("label_Title", &CampaignStageSceneUI::label_Title);
    f.Field("label_ChapterInfo", &CampaignStageSceneUI::label_ChapterInfo);
}

namespace {
[[maybe_unused]] const bool stagePageMethods =
    (Engine::Methods<CampaignStageSceneUI>::Register("OnClickBack", &CampaignStageSceneUI::OnClickBack), true);
}  // namespace

void CampaignStageSceneUI::Init() {
    UIBase::Init();
    if (unitScroll) unitScroll->Init();
}

int CampaignStageSceneUI::stageCount() const {
    const auto* stages = chapterInfo ? chapterInfo->lstStages() : nullptr;
    return stages ? static_cast<int>(stages->size()) : 0;
}

void CampaignStageSceneUI::Apply(const std::shared_ptr<CampaignSetInfo>& setInfo) {
    if (!setInfo) return;
    const auto* stages = setInfo->lstStages();
    // One empty entry per stage, not per view place, made before any Bind so that icons of an
    // earlier chapter drop out.
    lstIconUI.assign(stages ? stages->size() : 0, Engine::Ref<CampaignStageIconUI>());
    ApplyChapter(*setInfo);
    ApplyList(setInfo);
}

void CampaignStageSceneUI::ApplyChapter(const CampaignSetInfo& setInfo) {
    const auto& chapter = setInfo.chapterBase;
    if (!chapter) return;
    const CampaignChapterData* row = chapter->chapterData;
    UIUtil::SetSpritePatchImage(chapterIcon.get(), SpriteAtlasType::CampaignIcon, row ? row->stageIcon : std::string(), false);
    UIUtil::SetText(label_Title.get(), 1061026, Manage::Utility::GetString(chapter->chapterName()));
    UIUtil::SetText(label_ChapterInfo.get(), 1061027, chapter->clearStage(), static_cast<int>(chapter->lstBase.size()));
}

void CampaignStageSceneUI::ApplyList(const std::shared_ptr<CampaignSetInfo>& setInfo) {
    // Stored first, since stageCount and Bind read it.
    chapterInfo = setInfo;
    InfiniteScrollRect* scroll = infiniteScroll.get();
    if (!scroll || !unitScroll) return;
    const int places = scroll->viewCount();
    // Icons kept from an earlier Apply are bound here; the loop further down starts at count(), so
    // with 8 places and 8 icons it adds none.
    for (int idx = 0; idx < places && idx < unitScroll->count(); ++idx) Bind(unitScroll->FindItem<CampaignStageIconUI>(idx), idx);
    scroll->OnStart(places, stageCount());
    scroll->onItemUpdated().Clear();
    scroll->onItemUpdated().Add(this, &CampaignStageSceneUI::UpdateItems);
    // Each entry of the page comes here: the view places are filled once, not once per entry.
    for (int idx = unitScroll->count(); idx < places; ++idx) Bind(unitScroll->AddItem<CampaignStageIconUI>(), idx);
    if (Engine::RectTransform* content = unitScroll->content())
        content->SetAnchoredPosition({0.0f, content->anchoredPosition().y});
}

void CampaignStageSceneUI::Bind(CampaignStageIconUI* icon, int stageIndex) {
    const auto* stages = chapterInfo ? chapterInfo->lstStages() : nullptr;
    // There may be more places than stages: with 8 places and 5 stages, the calls for 5 to 7
    // return here and leave the icon untouched.
    if (!icon || !stages || stageIndex < 0 || stageIndex >= static_cast<int>(stages->size())) return;
    const auto& stage = (*stages)[stageIndex];
    // With stages 0 and 1 complete and 2 not, 2 is open and 3 is locked.
    const bool open = stageIndex == 0 || (*stages)[stageIndex - 1]->isComplete;
    icon->Apply(stage, stageIndex, open, stageIndex + 1 == static_cast<int>(stages->size()));
    if (stageIndex < static_cast<int>(lstIconUI.size())) lstIconUI[stageIndex] = icon;
    Engine::Ref<CampaignStageSceneUI> self(this);
    icon->onClickStage = [self](const std::shared_ptr<Campaign::StageBase>& s) {
        if (self) self->OnClickStage(s);
    };
    icon->onClickRewardItem = [self](int id) {
        if (self) self->OnClickRewardItem(id);
    };
}

void CampaignStageSceneUI::UpdateItems(Engine::RectTransform* item, int realIndex) {
    if (item) Bind(item->gameObject()->GetComponent<CampaignStageIconUI>(), realIndex);
}

void CampaignStageSceneUI::AdjustStage() {
    for (const auto& icon : lstIconUI)
        if (icon) Bind(icon.get(), icon->index);
}

bool CampaignStageSceneUI::Shuts() {
    // ApplyList starts adding at count(), so icons removed here are made again at the next Apply.
    if (unitScroll) unitScroll->RemoveAll();
    return false;
}

void CampaignStageSceneUI::OnClickStage(const std::shared_ptr<Campaign::StageBase>& stage) {
    if (onClickStage) onClickStage(stage);
}

void CampaignStageSceneUI::OnClickRewardItem(int stageID) {
    if (onClickRewardItem) onClickRewardItem(stageID);
}

void CampaignStageSceneUI::OnClickBack() {
    if (onClickBack) onClickBack();
}
