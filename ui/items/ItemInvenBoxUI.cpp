/*
 * Ties the inventory's tabs, item list and detail panel together and passes use requests out
 * through Links. A tab or an answer leads to Refresh, which empties the detail and redraws the
 * list; the list then selects an icon, and that selection comes back through OnClickItem to fill
 * the detail. OnUse sends the request or opens the joker selection. The current category is held
 * by the list alone. Init wires the callbacks, so it has to run before a selection can reach the
 * detail.
 */
#include "ui/items/ItemInvenBoxUI.h"

#include "club/items/ItemBase.h"
#include "club/items/ItemManager.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/items/ItemInvenParts.h"
#include "ui/items/JokerSelectBoxUI.h"
#include "ui/toolkit/UILabel.h"

#include <algorithm>

VESK_COMPONENT(ItemInvenBoxUI, "ItemInvenBoxUI", UIBase) {
    f.Field("uiList", &ItemInvenBoxUI::uiList);
    f.Field("uiDetail", &ItemInvenBoxUI::uiDetail);
    f.Field("categoryRoot", &ItemInvenBoxUI::categoryRoot);
    f.Field("categoryTemplate", &ItemInvenBoxUI::categoryTemplate);
}

namespace {

constexpr int Depth = 930;

struct TabLine {
    ItemCategory category;
    int stringId;
};
constexpr TabLine Tabs[] = {{ItemCategory::Cost, 1060003},
                            {ItemCategory::Stuff, 1060004},
                            {ItemCategory::Accel, 1060005},
                            {ItemCategory::Etc, 1060006}};

[[maybe_unused]] const bool invenBoxMethods = [] {
    Engine::Methods<ItemInvenBoxUI>::Register("OnClose", &ItemInvenBoxUI::OnClose);
    return true;
}();

void MissingLink(const char* name) { Engine::Debug::LogError(std::string("[ItemInvenBoxUI] no link ") + name); }

}  // namespace

ItemInvenBoxUI* ItemInvenBoxUI::OpenBox(const Links& links) {
    auto* box = MainUI::ActiveUI<ItemInvenBoxUI>(eUIRootType::Overlay, UI::ItemInvenBoxUI,
                                                 UIResc("ItemUI", "ItemInvenBoxUI"), Depth, true, false);
    if (!box) {
        Engine::Debug::LogError("[ItemInvenBoxUI] the box ItemUI/ItemInvenBoxUI could not be opened");
        return nullptr;
    }
    box->SetLinks(links);
    // Max stands for no fixed choice and lets Apply pick the tab; true makes the list start again
    // at its first icon.
    box->Apply(true, ItemCategory::Max);
    return box;
}

void ItemInvenBoxUI::Init() {
    MakeTabs();
    if (ItemInvenListUI* list = uiList.get()) {
        list->Init();
        list->onClickItem = [this](const ItemInfo& info) { OnClickItem(info); };
    }
    if (ItemInvenDetailUI* detail = uiDetail.get()) {
        detail->Init();
        detail->onClickUse = [this](const ItemData& row, int count) { OnUse(row, count); };
    }
}

// The links are replaced on each call, but the answers are registered once. registered_ follows
// linked(), so after a call with unlinked answers the next one tries again.
void ItemInvenBoxUI::SetLinks(const Links& value) {
    links = value;
    if (registered_) return;
    links.answers.On(Net::PROTOCOL_TYPE::A_ITEM_USE, [this] { OnAnswer(false); });
    links.answers.On(Net::PROTOCOL_TYPE::A_ITEM_USE_JOKER, [this] { OnAnswer(true); });
    registered_ = links.answers.linked();
}

void ItemInvenBoxUI::Clear() {
    UIBase::Clear();
    if (registered_) links.answers.Clear();
    registered_ = false;
}

void ItemInvenBoxUI::OnAnswer(bool joker) {
    if (!isActive()) return;
    // Keeps the tab, and passes false so that the selection survives if the number of items is
    // unchanged.
    Apply(false, currCategory());
    if (joker) JokerSelectBoxUI::Close();
}

void ItemInvenBoxUI::MakeTabs() {
    // Tabs already made are kept, so a repeated Init adds no second set.
    if (!lstUICategory.empty()) return;
    if (!categoryTemplate || !categoryRoot) {
        Engine::Debug::LogError("[ItemInvenBoxUI] the category tab template or its root is missing");
        return;
    }
    categoryTemplate->SetActive(false);
    for (const TabLine& line : Tabs) {
        Engine::GameObject* copy = Engine::Object::Instantiate(categoryTemplate.get());
        copy->transform()->SetParent(categoryRoot->transform(), false);
        copy->SetName(std::string("Tab_") + std::string(EnumName(line.category)));
        copy->SetActive(true);
        auto* tab = copy->GetComponent<ItemInvenCategoryUI>();
        if (!tab) continue;
        tab->Apply(line.category, [this](ItemCategory c) { OnClickCategory(c); });
        UIUtil::SetText(tab->label_Category.get(), line.stringId);
        lstUICategory.emplace_back(tab);
    }
    UnfocusTabs();
}

void ItemInvenBoxUI::UnfocusTabs() {
    for (const auto& t : lstUICategory)
        if (t) t->SetState(false);
}

ItemInvenCategoryUI* ItemInvenBoxUI::tab(ItemCategory category) const {
    for (const auto& t : lstUICategory)
        if (t && t->category == category) return t.get();
    return nullptr;
}

ItemCategory ItemInvenBoxUI::currCategory() const { return uiList ? uiList->category : ItemCategory::Max; }

void ItemInvenBoxUI::Apply(bool fromBottomBar, ItemCategory category) {
    if (category == ItemCategory::Max) {
        // Etc opens if the item manager returns anything for it, otherwise Cost.
        category = ItemManager::Inst().GetItemBaseList(ItemCategory::Etc).empty() ? ItemCategory::Cost : ItemCategory::Etc;
    }
    Refresh(category, fromBottomBar);
    // Refresh has already moved the list to this category, so with a list linked the click's
    // callback returns early in OnClickCategory and what remains is the tab's focus.
    if (ItemInvenCategoryUI* t = tab(category)) t->OnClick();
}

void ItemInvenBoxUI::Refresh(ItemCategory category, bool fromBottomBar) {
    // The detail is emptied first: the list's Apply selects an icon and thereby fills the detail,
    // which a later clearing would wipe.
    if (uiDetail) uiDetail->Apply(nullptr);
    if (uiList) uiList->Apply(category, fromBottomBar);
}

void ItemInvenBoxUI::OnClickCategory(ItemCategory category) {
    if (category == currCategory()) return;
    UnfocusTabs();
    Refresh(category, false);
}

void ItemInvenBoxUI::OnClickItem(const ItemInfo& info) {
    if (info.iBase && uiDetail) uiDetail->Apply(info.iBase);
}

void ItemInvenBoxUI::OnUse(const ItemData& row, int count) {
    if (row.itemEffectType == ItemEffectType::JokerCard) {
        if (!links.sendItemUseJoker) MissingLink("sendItemUseJoker");
        // The effect value is what the selection opens with; the count is not used for a joker.
        JokerSelectBoxUI::Open(row.itemEffectValue, links.sendItemUseJoker);
        return;
    }
    if (!links.sendItemUse) {
        MissingLink("sendItemUse");
        return;
    }
    links.sendItemUse(row.TID, count);
}

void ItemInvenBoxUI::OnClose() {
    // Apply focuses a tab without unfocusing the others, so the box is left with none lit for its
    // next opening.
    UnfocusTabs();
    SetActive(false);
}

bool ItemInvenBoxUI::Shuts() {
    OnClose();
    return true;
}
