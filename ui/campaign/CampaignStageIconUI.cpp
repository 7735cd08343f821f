/*
 * Draws one stage on the map from its stage object and turns taps into stage opening, reward
 * claiming or a toast. Apply stores the stage, sets the markers from isComplete and isReward, and
 * hands the reward to the item or card path, which keeps what it built for later calls. Both
 * reward paths read sBase and rewardData without a check, so they rely on Apply having set and
 * tested them. Item taps go through RewardClaimable, while the select button is gated by when
 * Apply shows it.
 */
#include "ui/campaign/CampaignStageIconUI.h"

#include "base/Format.h"
#include "club/campaign/StageBase.h"
#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseSkill.h"
#include "club/items/ItemBase.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/Utility.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/CampaignStageRewardTBL.h"
#include "tables/progression/CampaignStageTBL.h"
#include "ui/cards/CardUtility.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/UIUtil.h"
#include "ui/items/ItemIconUI.h"
#include "ui/overlay/ToastUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISprite.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitPlayerUI.h"

#include <string>

// itemPrefab and cardPrefab are not bound here: the two reward methods make them at run time.
VESK_COMPONENT(CampaignStageIconUI, "CampaignStageIconUI", UIBase) {
    f.Field("rewardObj", &CampaignStageIconUI::rewardObj);
    f.Field("label_Item", &CampaignStageIconUI::label_Item);
    f.Field("isLockObj", &CampaignStageIconUI::isLockObj);
    f.Field("isReceiveObj", &CampaignStageIconUI::isReceiveObj);
    f.Field("rewardCard", &CampaignStageIconUI::rewardCard);
    f.Field("selectReward", &CampaignStageIconUI::selectReward);
    f.Field("label_Rec", &CampaignStageIconUI::label_Rec);
    f.Field("rewardItem", &CampaignStageIconUI::rewardItem);
    f.Field("currStageIcon", &CampaignStageIconUI::currStageIcon);
    f.Field("lineObj", &CampaignStageIconUI::lineObj);
    f.Field("isLineOnObj", &CampaignStageIconUI::isLineOnObj);
    f.Field("isClearObj", &CampaignStageIconUI::isClearObj);
    f.Field("mainIcon", &CampaignStageIconUI::mainIcon);
    f.Field("typeIcon", &CampaignStageIconUI::typeIcon);
}

namespace {
// OnClickCard has two overloads, so the parameter type of Register must settle which one the
// member pointer means.
[[maybe_unused]] const bool stageIconMethods =
    (Engine::Methods<CampaignStageIconUI>::Register("OnClickStage", &CampaignStageIconUI::OnClickStage),
     Engine::Methods<CampaignStageIconUI>::Register("OnClickItem", &CampaignStageIconUI::OnClickItem),
     Engine::Methods<CampaignStageIconUI>::Register("OnClickCardSelect", &CampaignStageIconUI::OnClickCardSelect),
     Engine::Methods<CampaignStageIconUI>::Register("OnClickCard", &CampaignStageIconUI::OnClickCard),
     Engine::Methods<CampaignStageIconUI>::Register("OnClickFinishReward", &CampaignStageIconUI::OnClickFinishReward),
     true);

using RewardType = CampaignStageRewardData::RewardType;

void Place(const Engine::Ref<Engine::GameObject>& go, float x, float y) {
    if (go) go->transform()->SetLocalPosition({x, y, 0.0f});
}

}  // namespace

void CampaignStageIconUI::Apply(const std::shared_ptr<Campaign::StageBase>& stage, int stageIndex, bool isOpen,
                                bool isLastUnit) {
    if (!stage) return;
    sBase = stage;
    index = stageIndex;
    isOpenStage = isOpen;
    const CampaignStageRewardData* reward = stage->rewardData;
    // No reward row gives a default ItemUnit, so the lines below can read added without a null
    // test.
    const ItemUnit added = reward ? reward->addRewardItem : ItemUnit();
    UIUtil::SetActive(rewardObj.get(), added.itemTID != 0);
    UIUtil::SetActive(currStageIcon.get(), isOpen && !stage->isComplete);
    UIUtil::SetActive(rewardCard.get(), reward && reward->rewardType == RewardType::Player);
    UIUtil::SetActive(rewardItem.get(), reward && reward->rewardType == RewardType::Item);
    // The select button appears just between clearing and claiming: a complete stage shows it
    // while isReward is false and hides it once that is true. OnClickCardSelect counts on this,
    // having no claim check of its own.
    UIUtil::SetActive(selectReward.get(), reward && reward->rewardType == RewardType::Player && stage->isComplete && !stage->isReward);
    UIUtil::SetText(label_Rec.get(), 1061039);
    if (const CampaignStageData* row = stage->stageData)
        UIUtil::SetSpritePatchImage(typeIcon.get(), SpriteAtlasType::PlayerTendency, row->icon, false);
    if (reward && reward->rewardType == RewardType::Item) {
        ApplyItemReward();
        // The two reward kinds put the same lock and receive markers at different heights: 40 and
        // 45 for an item, 70 and 75 for a card.
        Place(isLockObj, 38.0f, 40.0f);
        Place(isReceiveObj, 40.0f, 45.0f);
        UIUtil::SetText(label_Item.get(), 1061028, ItemTBL::GetItemNameByTID(added.itemTID), Text::Format("{0}", added.itemCount));
    } else if (reward && reward->rewardType == RewardType::Player) {
        ApplyCardReward();
        Place(isLockObj, 38.0f, 70.0f);
        Place(isReceiveObj, 40.0f, 75.0f);
        if (const PlayerData* player = PlayerTBL::GetData(added.itemTID))
            UIUtil::SetText(label_Item.get(), 1061028, player->name(), Text::Format("{0}", added.itemCount));
    }
    UIUtil::SetActive(isLockObj.get(), !stage->isComplete);
    UIUtil::SetActive(isReceiveObj.get(), stage->isReward);
    UIUtil::SetActive(isClearObj.get(), stage->isComplete);
    if (mainIcon) Vesk::UI::UISprite::SetGrayScale(mainIcon.get(), stage->isComplete);
    UIUtil::SetActive(lineObj.get(), !isLastUnit);
    // On the last unit the whole line is hidden, so isLineOnObj is left as it was.
    if (!isLastUnit) UIUtil::SetActive(isLineOnObj.get(), stage->isComplete);
}

void CampaignStageIconUI::ApplyItemReward() {
    const ItemUnit added = sBase->rewardData->addRewardItem;
    // Made once and kept: a later call with another item gives the same icon new content. The
    // click handler is therefore set just here, and it ignores the ItemInfo because a claim needs
    // no more than the stage.
    if (!itemPrefab && rewardItem) {
        itemPrefab = UIUtil::GetPrefab<ItemIconUI>(rewardItem.get(), UIResc("ItemUI", "ItemIconUI"), true);
        if (!itemPrefab) Engine::Debug::LogError("[Campaign] the stage reward's icon ItemUI/ItemIconUI could not be made");
        Engine::Ref<CampaignStageIconUI> self(this);
        if (itemPrefab) itemPrefab->onClickItem = [self](const ItemInfo&) {
            if (self) self->OnClickItem();
        };
    }
    ItemIconUI* icon = itemPrefab.get();
    if (!icon) return;
    icon->Apply(std::make_shared<ItemBase>(added), ItemIconUI::Type::Campaign);
    icon->SetState(sBase->isComplete ? Vesk::UI::State::Normal : Vesk::UI::State::Disabled);
    icon->SetFocus(sBase->isComplete && !sBase->isReward);
}

void CampaignStageIconUI::ApplyCardReward() {
    const ItemUnit added = sBase->rewardData->addRewardItem;
    // Unlike the item icon, a card is rebuilt when the player differs: a held card with id 100 is
    // destroyed for reward 200 and kept for reward 100. The reference is cleared so that the block
    // below makes the new one.
    if (cardPrefab && cardPrefab->playerBase && cardPrefab->playerBase->playerTID() != added.itemTID) {
        Engine::Object::Destroy(cardPrefab->gameObject());
        cardPrefab = nullptr;
    }
    if (!cardPrefab && rewardCard) {
        cardPrefab = Card::Utility::CreatePlayerCard(rewardCard.get(), added.itemTID);
        // On failure the reference stays null, so the next Apply tries again.
        if (!cardPrefab) return;
        cardPrefab->transform()->SetLocalScale({0.67f, 0.67f, 1.0f});
        ShowFirstSkill(*cardPrefab);
        // The select button stays above the card it claims.
        if (selectReward) selectReward->transform()->SetAsLastSibling();
        Engine::Ref<CampaignStageIconUI> self(this);
        cardPrefab->onClickCard = [self](const std::shared_ptr<PlayerBase>& card) {
            if (self) self->OnClickCard(card);
        };
    }
    PlayerCard* card = cardPrefab.get();
    if (!card) return;
    // Outside the creation block, because a kept card must also follow a stage that has become
    // complete.
    if (card->playerBaseUI)
        card->playerBaseUI->SetState(sBase->isComplete ? Vesk::UI::State::Normal : Vesk::UI::State::Disabled);
}

// A reward card is a fresh one with every skill locked: its first skill shows at level 1.
void CampaignStageIconUI::ShowFirstSkill(PlayerCard& card) {
    PlayerBase::SkillBase* skills = card.playerBase ? card.playerBase->playerSkill() : nullptr;
    if (!skills || !skills->GetSkillInfoByIndex(0)) return;
    skills->AddSkill(0, 1);
    // Runs after AddSkill so that the card shows the changed skill.
    card.Apply(card.playerBase);
}

// With a card given, the claim check runs for its toast alone and its result is dropped, so a
// claimable reward gives no response here.
void CampaignStageIconUI::OnClickCard(const std::shared_ptr<PlayerBase>& card) {
    if (!card) return OnClickCardSelect();
    RewardClaimable();
}

void CampaignStageIconUI::OnClickStage() {
    if (!sBase) return;
    if (!isOpenStage) {
        ToastUI::Active(1061032, ToastUI::defaultSeconds);
        return;
    }
    if (onClickStage) onClickStage(sBase);
}

// Completion is tested first, so an uncleared stage gets the first toast whatever isReward says.
// Without a stage the answer is false and no toast appears.
bool CampaignStageIconUI::RewardClaimable() const {
    if (!sBase) return false;
    if (!sBase->isComplete) {
        ToastUI::Active(1061030, ToastUI::defaultSeconds);
        return false;
    }
    if (sBase->isReward) {
        ToastUI::Active(1061029, ToastUI::defaultSeconds);
        return false;
    }
    return true;
}

void CampaignStageIconUI::OnClickItem() {
    // The claim check stands first in the condition, so its toast appears even when no callback is
    // set.
    if (RewardClaimable() && onClickRewardItem) onClickRewardItem(sBase->stageID());
}

void CampaignStageIconUI::OnClickCard() { RewardClaimable(); }

void CampaignStageIconUI::OnClickCardSelect() {
    if (sBase && onClickRewardItem) onClickRewardItem(sBase->stageID());
}

void CampaignStageIconUI::OnClickFinishReward() { ToastUI::Active(1061029, ToastUI::defaultSeconds); }
