/*
 * Fills one entry of the chapter list from a ChapterBase and turns taps on it into callbacks that
 * carry the chapter id. Apply stores the chapter and draws it; the click handlers read the stored
 * chapter again, so a tap is judged by the chapter's state at that moment and not by what was
 * drawn. Init makes the reward icon when there is none yet, so it has to run before Apply, which
 * passes over a missing icon.
 */
#include "ui/campaign/ChapterItemUI.h"

#include "club/campaign/ChapterBase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "club/items/ItemBase.h"
#include "engine/log/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "tables/content/ItemTBL.h"
#include "ui/items/ItemIconUI.h"
#include "ui/overlay/ToolTipUI.h"
#include "tables/Utility.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToastUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "tables/progression/CampaignChapterTBL.h"

VESK_COMPONENT(ChapterItemUI, "ChapterItemUI", UIBase) {
    f.Field("go_ToolTipRoot", &ChapterItemUI::go_ToolTipRoot);
    f.Field("paper_unLock", &ChapterItemUI::paper_unLock);
    f.Field("paper_Lock", &ChapterItemUI::paper_Lock);
    f.Field("paper_Deco", &ChapterItemUI::paper_Deco);
    f.Field("grade_Icon", &ChapterItemUI::grade_Icon);
    f.Field("label_Grade", &ChapterItemUI::label_Grade);
    f.Field("label_Amount", &ChapterItemUI::label_Amount);
    f.Field("label_AmountValue", &ChapterItemUI::label_AmountValue);
    f.Field("gauge_Slider", &ChapterItemUI::gauge_Slider);
    f.Field("label_Lock", &ChapterItemUI::label_Lock);
    f.Field("deco_Color", &ChapterItemUI::deco_Color);
    f.Field("body_Color", &ChapterItemUI::body_Color);
    f.Field("top_Color", &ChapterItemUI::top_Color);
    f.Field("rewardObj", &ChapterItemUI::rewardObj);
    f.Field("itemIconUI", &ChapterItemUI::itemIconUI);
    f.Field("go_ItemRoot", &ChapterItemUI::go_ItemRoot);
    f.Field("label_Reward", &ChapterItemUI::label_Reward);
    f.Field("img_RecvItem", &ChapterItemUI::img_RecvItem);
    f.Field("termObj", &ChapterItemUI::termObj);
    f.Field("label_Term_A", &ChapterItemUI::label_Term_A);
    f.Field("label_Term_B", &ChapterItemUI::label_Term_B);
}

namespace {
// Registration happens while this namespace-scope constant is initialized; the comma expression
// ends in true just to give the constant a value.
[[maybe_unused]] const bool chapterItemMethods =
    (Engine::Methods<ChapterItemUI>::Register("OnClickItem", &ChapterItemUI::OnClickItem),
     Engine::Methods<ChapterItemUI>::Register("OnClickReward", &ChapterItemUI::OnClickReward), true);

constexpr int ChapterToolTipString = 1000016;  // "{0}\n\n{1}"

}  // namespace

void ChapterItemUI::Init() {
    UIBase::Init();
    // The null test lets a repeated Init keep the icon it has instead of placing a second one
    // under go_ItemRoot.
    if (!itemIconUI && go_ItemRoot) {
        itemIconUI = UIUtil::GetPrefab<ItemIconUI>(go_ItemRoot.get(), UIResc("ItemUI", "ItemIconUI"), true);
        if (!itemIconUI) Engine::Debug::LogError("[Campaign] the chapter reward's icon ItemUI/ItemIconUI could not be made");
    }
    if (ItemIconUI* icon = itemIconUI.get()) {
        // The callback tests the Ref before using it, so a tap does nothing once the Ref no longer
        // resolves.
        Engine::Ref<ChapterItemUI> self(this);
        icon->onClickItem = [self](const ItemInfo&) {
            if (self) self->OnClickReward();
        };
    }
    UIUtil::SetText(label_Lock.get(), 1061036);
}

void ChapterItemUI::Apply(const std::shared_ptr<Campaign::ChapterBase>& chapter) {
    if (!chapter) return;
    // Kept for the click handlers, which get no chapter passed in. A null argument has already
    // returned, leaving the former chapter and its picture in place.
    chapterBase = chapter;
    const bool open = chapter->isOpen();
    UIUtil::SetActive(paper_unLock.get(), open);
    UIUtil::SetActive(paper_Deco.get(), open);
    UIUtil::SetActive(paper_Lock.get(), !open);

    if (const CampaignChapterData* row = chapter->chapterData) {
        UIUtil::SetColor(deco_Color.get(), row->bodyColorID);
        UIUtil::SetColor(body_Color.get(), row->bodyColorID);
        UIUtil::SetColor(top_Color.get(), row->topColorID);
    }

    UIUtil::SetSpritePatchImage(grade_Icon.get(), SpriteAtlasType::CampaignIcon, chapter->chapterIcon(), false);
    UIUtil::SetText(label_Grade.get(), chapter->chapterName());
    UIUtil::SetText(label_Amount.get(), 1061021);
    const int stages = static_cast<int>(chapter->lstBase.size());
    UIUtil::SetText(label_AmountValue.get(),
                    std::string_view(Manage::Utility::GetStringFormat(1061022, chapter->clearStage(), stages)));

    const bool enter = chapter->isEnter();
    // Terms and reward exclude each other: an open chapter that cannot be entered shows its terms,
    // and one that can be entered shows its reward instead.
    UIUtil::SetActive(termObj.get(), open && !enter);
    if (const auto* terms = chapter->lstEnterTerms()) {
        for (const auto& term : *terms) {
            // Team level goes to label A and every other kind of term to label B, so of two terms
            // for the same label the later one stays.
            const bool level = term.termsType == Campaign::EnterTermsType::TeamLevel;
            UIUtil::SetText(level ? label_Term_A.get() : label_Term_B.get(),
                            std::string_view(Manage::Utility::GetStringFormat(level ? 1061023 : 1061024, term.termsValue)));
        }
    }
    // The range is set before the value so that the value lands in this chapter's range: with 12
    // stages and 5 cleared, the slider runs from 0 to 12 and stands at 5.
    if (gauge_Slider) {
        gauge_Slider->SetMinValue(0.0f);
        gauge_Slider->SetMaxValue(static_cast<float>(stages));
        gauge_Slider->SetValue(static_cast<float>(chapter->clearStage()));
    }
    UIUtil::SetActive(rewardObj.get(), enter);
    UIUtil::SetActive(img_RecvItem.get(), chapter->isComplete() && chapter->isRewardRecv);
    UIUtil::SetText(label_Reward.get(), 1061025);
    if (ItemIconUI* icon = itemIconUI.get()) {
        const CampaignChapterData* row = chapter->chapterData;
        // A chapter without a table row gives item 0 with count 0, so the icon is still applied
        // and does not keep the former chapter's reward.
        icon->Apply(std::make_shared<ItemBase>(row ? row->rewardItemID : 0, row ? row->rewardItemCount : 0, 0),
                    ItemIconUI::Type::Campaign);
        // Focus marks a reward that is earned but not yet received, the same condition under which
        // OnClickReward asks for the claim.
        icon->SetFocus(chapter->isComplete() && !chapter->isRewardRecv);
    }
}

bool ChapterItemUI::CheckTerm() const {
    if (!chapterBase) return false;
    // Being open is tested before being enterable, so a closed chapter gives just the first toast
    // even if it fails both tests.
    if (!chapterBase->isOpen()) {
        ToastUI::Active(1061019, 2.0f);
        return false;
    }
    if (!chapterBase->isEnter()) {
        ToastUI::Active(1061020, 2.0f);
        return false;
    }
    return true;
}

void ChapterItemUI::OnClickItem() {
    // CheckTerm comes first so that its toast appears even with no callback set; its true result
    // also guarantees that chapterBase is not null.
    if (CheckTerm() && onClickItem) onClickItem(chapterBase->chapterID());
}

void ChapterItemUI::OnClickReward() {
    if (!chapterBase) return;
    // An unclaimable reward only shows what it is.
    if (!chapterBase->isComplete() || chapterBase->isRewardRecv) {
        const CampaignChapterData* row = chapterBase->chapterData;
        const ItemData* item = row ? ItemTBL::GetData(row->rewardItemID) : nullptr;
        if (!item || !go_ToolTipRoot) return;
        const std::string text = Manage::Utility::GetStringFormat(ChapterToolTipString, item->itemName(), item->itemDesc());
        toolTipUI = ToolTipUI::Active(go_ToolTipRoot.get(), std::string_view(text), ToolTipUI::AlignType::DownRight);
        return;
    }
    // isRewardRecv is not changed here, so the icon keeps its focus until the chapter is updated
    // and applied again.
    if (onClickReward) onClickReward(chapterBase->chapterID());
}
