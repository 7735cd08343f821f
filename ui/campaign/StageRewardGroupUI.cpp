/*
 * Shows what a stage pays, as experience, money and one pooled cell per reward item, or a
 * completed mark in their place. Init builds the pool from the cell template and Apply draws its
 * cells from it, so Init comes first; without a pool the texts are still set but no cells appear.
 * Each cell keeps its own ItemBase, from which a later tap reads the name and description for the
 * tool tip.
 */
#include "ui/campaign/StageRewardGroupUI.h"

#include "club/campaign/StageBoxSetInfo.h"
#include "club/items/ItemBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/Utility.h"
#include "tables/content/ItemTBL.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/UIUtility.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/toolkit/UITexture.h"

VESK_COMPONENT(StageRewardItemUI, "StageRewardItemUI", UIBase) {
    f.Field("img_BG", &StageRewardItemUI::img_BG);
    f.Field("texture_Icon", &StageRewardItemUI::texture_Icon);
    f.Field("label_Count", &StageRewardItemUI::label_Count);
    f.Field("goToolTipRoot", &StageRewardItemUI::goToolTipRoot);
}

VESK_COMPONENT(StageRewardGroupUI, "StageRewardGroupUI", UIBase) {
    f.Field("go_Root", &StageRewardGroupUI::go_Root);
    f.Field("go_Basic", &StageRewardGroupUI::go_Basic);
    f.Field("go_AddReward", &StageRewardGroupUI::go_AddReward);
    f.Field("go_Complete", &StageRewardGroupUI::go_Complete);
    f.Field("img_MoneyIcon", &StageRewardGroupUI::img_MoneyIcon);
    f.Field("label_BasicReward", &StageRewardGroupUI::label_BasicReward);
    f.Field("label_AddReward", &StageRewardGroupUI::label_AddReward);
    f.Field("label_AddMoney", &StageRewardGroupUI::label_AddMoney);
    f.Field("label_AddExp", &StageRewardGroupUI::label_AddExp);
    f.Field("label_Complete", &StageRewardGroupUI::label_Complete);
}

namespace {
[[maybe_unused]] const bool rewardItemMethods =
    (Engine::Methods<StageRewardItemUI>::Register("OnClickToolTip", &StageRewardItemUI::OnClickToolTip), true);

constexpr int CountString = 1061012;
constexpr int RewardToolTipString = 1000016;  // "{0}\n\n{1}"
}  // namespace

void StageRewardItemUI::Apply(const ItemUnit* item) {
    if (!item) return;
    // The cell keeps this ItemBase and not the pointer it was given, so the tap handler does not
    // depend on the caller's ItemUnit pointer.
    iBase = std::make_shared<ItemBase>(*item);
    const ItemData* row = iBase->itemData;
    UIUtil::SetSpritePatchImage(img_BG.get(), SpriteAtlasType::Item, row ? row->itemBG : std::string(), false);
    if (texture_Icon && row) UIUtil::SetRawImage(texture_Icon.get(), "Texture/ItemIcon", row->itemIcon);
    UIUtil::SetText(label_Count.get(), CountString, item->itemCount);
}

void StageRewardItemUI::OnClickToolTip() {
    // A tap before the first Apply, or on an item without a table row, opens nothing.
    const ItemData* row = iBase ? iBase->itemData : nullptr;
    if (!row || !goToolTipRoot) return;
    const std::string text = Manage::Utility::GetStringFormat(RewardToolTipString, row->itemName(), row->itemDesc());
    uiToolTip = ToolTipUI::Active(goToolTipRoot.get(), std::string_view(text), ToolTipUI::AlignType::UpCenter);
}

void StageRewardGroupUI::Init() {
    UIBase::Init();
    // The pool is made once. If the template fails to load, goPool stays null and a later Init
    // tries again.
    if (!goPool) {
        Engine::GameObject* prefab = UIManager::LoadOBJ(UIResc("Campaign", "StageRewardItemUI"));
        if (!prefab) Engine::Debug::LogError("[Campaign] the reward item template Campaign/StageRewardItemUI is missing");
        else goPool = GameObjectPool::MakeComponent(gameObject(), prefab, 5, 5);
    }
    UIUtil::SetText(label_BasicReward.get(), 1061010);
    UIUtil::SetText(label_AddReward.get(), 1061011);
    UIUtil::SetText(label_Complete.get(), 1061038);
}

void StageRewardGroupUI::Apply(const StageBoxSetInfo& info) {
    const CampaignStageRewardData* reward = info.rewardData();
    if (reward) {
        UIUtil::SetText(label_AddExp.get(), CountString, Manage::Utility::GetMoneyText(reward->teamExp));
        Manage::Utility::SetMoneyIcon(img_MoneyIcon.get(), reward->costType, false);
        UIUtil::SetText(label_AddMoney.get(), CountString, Manage::Utility::GetMoneyText(reward->costValue));
    }
    if (goPool && go_Root) {
        // Clearing comes before adding, or the cells of successive stages would pile up: 3 items
        // followed by 2 would show 5. It also runs without reward data, so the former stage's
        // items do not linger.
        goPool->Remove(go_Root.get());
        if (reward) {
            for (const ItemUnit& item : reward->lstRewardItems) {
                // If the pool yields no cell, that item is left out and the loop goes on with the
                // rest.
                if (auto* ui = goPool->AddChild<StageRewardItemUI>(go_Root.get())) ui->Apply(&item);
            }
        }
    }
    // A missing stageBase counts as not complete. The amounts above are filled in either case;
    // completion just decides which groups are visible.
    const bool complete = info.stageBase && info.stageBase->isComplete;
    UIUtil::SetActive(go_Basic.get(), !complete);
    UIUtil::SetActive(go_AddReward.get(), !complete);
    UIUtil::SetActive(go_Complete.get(), complete);
}
