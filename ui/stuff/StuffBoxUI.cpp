/*
 * Lets the user pick a piece for one equipment slot and passes the pick to a callback. Apply
 * resets the choice, selects the panel for an empty or an occupied slot and rebuilds the list.
 * OnClickItem then records the chosen piece in changeInfo and enables the button, and OnClickEquip
 * hands that piece to onClickEquip. changeInfo is shared with whoever opened the box, so the
 * choice is visible there too.
 */
#include "ui/stuff/StuffBoxUI.h"

#include "club/enchant/PlayerDetailChangeStuffInfo.h"
#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/stuff/StuffChangeGroupUI.h"
#include "ui/stuff/StuffGroupUI.h"
#include "ui/stuff/StuffItemUI.h"

VESK_COMPONENT(StuffBoxUI, "StuffBoxUI", UIBase) {
    f.Field("frameUI", &StuffBoxUI::frameUI);
    f.Field("goListRoot", &StuffBoxUI::goListRoot);
    f.Field("uiStuffGroup", &StuffBoxUI::uiStuffGroup);
    f.Field("uiChangeGroup", &StuffBoxUI::uiChangeGroup);
    f.Field("btn_Equip", &StuffBoxUI::btn_Equip);
    f.Field("label_Equip", &StuffBoxUI::label_Equip);
}

namespace {

constexpr int StuffBoxChangeString = 1050318;
constexpr int EquipString = 1050311;
constexpr int ChangeTitle = 1050310;
constexpr int EquipTitle = 1050309;
constexpr int Depth = 930;

[[maybe_unused]] const bool stuffBoxMethods = [] {
    Engine::Methods<StuffBoxUI>::Register("OnClickEquip", &StuffBoxUI::OnClickEquip);
    Engine::Methods<StuffBoxUI>::Register("OnClickClose", &StuffBoxUI::OnClickClose);
    return true;
}();

}  // namespace

// Returns null when the box could not be opened, so test the result before setting callbacks on
// it.
StuffBoxUI* StuffBoxUI::Open(const std::shared_ptr<PlayerDetail::ChangeStuffInfo>& info) {
    auto* box = MainUI::ActiveUI<StuffBoxUI>(eUIRootType::Overlay, UI::StuffBoxUI, UIResc("PlayerDetailUI", "StuffBoxUI"),
                                             Depth, true, false);
    if (box) box->Apply(info);
    return box;
}

void StuffBoxUI::OnClose() {
    if (auto* box = MainUI::GetUI<StuffBoxUI>(UI::StuffBoxUI)) box->SetActive(false);
}

void StuffBoxUI::Init() {
    // If the template or goListRoot is missing, pool_ stays unset and SetStuffItem builds no
    // items; the box itself still opens.
    Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("PlayerDetailUI", "StuffItemUI"));
    if (!templ) {
        Engine::Debug::LogError("[StuffBoxUI] StuffItemUI template is missing");
    } else if (goListRoot) {
        pool_ = GameObjectPool::MakeComponent(goListRoot.get(), templ, 10, 5);
    }
    if (uiStuffGroup) uiStuffGroup->Init();
    if (uiChangeGroup) uiChangeGroup->Init();
    if (!uiStuffGroup || !uiChangeGroup) Engine::Debug::LogError("[StuffBoxUI] the box lacks its uiStuffGroup or uiChangeGroup");
}

void StuffBoxUI::Apply(const std::shared_ptr<PlayerDetail::ChangeStuffInfo>& info) {
    changeInfo = info;
    if (!changeInfo) return;
    // Drops a choice left from an earlier opening. This goes with disabling the button below:
    // there is nothing to confirm until an item is tapped.
    changeInfo->ResetMaterialStuff();
    const bool worn = changeInfo->isEquip();
    // The two panels get opposite states: an occupied slot shows the change panel, an empty one
    // the single-piece panel.
    UIUtil::SetActive(uiStuffGroup.get(), !worn);
    UIUtil::SetActive(uiChangeGroup.get(), worn);
    if (uiStuffGroup) uiStuffGroup->Apply(nullptr);
    if (worn && uiChangeGroup) {
        uiChangeGroup->SetTarget(changeInfo->stuffBase);
        // Null puts the panel in its empty state until a piece is chosen.
        uiChangeGroup->SetDestItem(nullptr);
    }
    SetStuffItem();
    UIUtil::SetButtonEnabled(btn_Equip.get(), false);
    UIUtil::SetText(label_Equip.get(), worn ? StuffBoxChangeString : EquipString);
    if (frameUI) frameUI->SetTitle(worn ? ChangeTitle : EquipTitle);
}

// Reads changeInfo without a test, so call it only once Apply has found it non-null.
void StuffBoxUI::SetStuffItem() {
    // Cleared before the pool check, so that no references to the previous list's items remain
    // even when no new list can be built.
    items_.clear();
    if (!pool_ || !goListRoot) return;
    pool_->Remove(goListRoot.get());
    for (const std::shared_ptr<StuffBase>& entry : Manage::StuffUtility::GetUnEquipList(changeInfo->isPitcher, changeInfo->slot)) {
        Engine::GameObject* go = pool_->AddChild(goListRoot.get());
        StuffItemUI* item = go ? go->GetComponent<StuffItemUI>() : nullptr;
        if (!item) continue;
        item->Init();
        item->Apply(entry);
        // An item from the pool may have been the selected one in the previous list, so its mark
        // is taken off.
        item->SetSelected(false);
        item->onClickItem = [self = Engine::Ref<StuffBoxUI>(this)](const std::shared_ptr<StuffBase>& chosen) {
            if (self) self->OnClickItem(chosen);
        };
        items_.emplace_back(item);
    }
}

void StuffBoxUI::OnClickItem(const std::shared_ptr<StuffBase>& entry) {
    if (!changeInfo || !entry) return;
    for (const auto& item : items_) {
        // Compares the ids of single pieces, not their designs, so of two alike only the tapped
        // one is marked. The same pass removes the previous mark.
        if (item) item->SetSelected(item->uniqueID() == entry->uID());
    }
    changeInfo->SetMaterialStuff(entry);
    // Filled for an occupied slot as well, although Apply has hidden this panel then.
    if (uiStuffGroup) uiStuffGroup->Apply(entry);
    if (changeInfo->isEquip() && uiChangeGroup) {
        uiChangeGroup->SetTarget(changeInfo->stuffBase);
        uiChangeGroup->SetDestItem(entry);
    }
    // The only place that enables the button, and it comes after SetMaterialStuff, so a confirm
    // has a piece to hand over.
    UIUtil::SetButtonEnabled(btn_Equip.get(), true);
}

void StuffBoxUI::OnClickEquip() {
    if (!changeInfo || !changeInfo->materialStuff) return;
    // The slot's piece stays on until the answer: the equip answer takes it off as it puts the
    // new one on, so a refused request leaves the card as it was.
    if (!onClickEquip) {
        Engine::Debug::LogError("[StuffBoxUI] onClickEquip is not set");
        return;
    }
    onClickEquip(changeInfo->materialStuff);
}

// Only hides the box: changeInfo and the choice in it stay until the next Apply.
void StuffBoxUI::OnClickClose() { SetActive(false); }

bool StuffBoxUI::Shuts() {
    SetActive(false);
    return true;
}
