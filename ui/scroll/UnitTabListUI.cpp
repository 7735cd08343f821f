/*
 * Builds a row of tabs from a pool and keeps track of the highlighted one. Init makes the tabs
 * from the configured entries, the list form of Apply from entries the caller passes, and both
 * point each tab's callback at Select. A click thus runs from the tab's OnSelect to Select here,
 * which moves the highlight and then reports the index through onSelect.
 */
#include "ui/scroll/UnitTabListUI.h"

#include "tables/Utility.h"
#include "engine/asset/Sprite.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Unit {

void UnitTabListUI::BindPool() {
    if (!gameObjectPool) gameObjectPool = Engine::Ref<GameObjectPool>(GetComponent<GameObjectPool>());
    GameObjectPool* pool = gameObjectPool.get();
    if (!pool) return;
    // The template serves only when the pool has no prefab of its own, and is set before the
    // pool's Init runs.
    if (!pool->goPrefab && tabTemplate) pool->goPrefab = Engine::Ref<Engine::GameObject>(tabTemplate->gameObject());
    pool->Init();
}

UnitTabUI* UnitTabListUI::NewTab() {
    GameObjectPool* pool = gameObjectPool.get();
    if (!pool || !content) return nullptr;
    return pool->AddChild<UnitTabUI>(content.get());
}

void UnitTabListUI::Init() {
    BindPool();
    missionRootUIs.clear();
    for (size_t i = 0; i < tabUIInfos.size(); ++i) {
        UnitTabUI* tab = NewTab();
        // A failed tab still takes its slot, so slot numbers stay equal to the configured indices.
        missionRootUIs.emplace_back(tab);
        if (!tab) continue;
        UnitTabUI::SetInfo info;
        info.index = static_cast<int>(i);
        info.title = Manage::Utility::GetString(tabUIInfos[i].titleStringTID);
        info.sprite_Icon = tabUIInfos[i].sprite;
        info.onSelect = [this](int index) { Select(index); };
        tab->Apply(info);
    }
}

void UnitTabListUI::Apply(const TabInfos* tooperTabUISetInfos, int startIndex) {
    if (!tooperTabUISetInfos) return;
    if (!gameObjectPool) BindPool();
    missionRootUIs.assign(tooperTabUISetInfos->size(), Engine::Ref<UnitTabUI>());
    for (size_t i = 0; i < tooperTabUISetInfos->size(); ++i) {
        const auto& entry = (*tooperTabUISetInfos)[i];
        if (!entry) continue;
        UnitTabUI::SetInfo info = *entry;
        // The caller's callback is replaced on the copy, but its index is kept. Select looks that
        // index up as a slot number, so it must equal the entry's position.
        info.onSelect = [this](int index) { Select(index); };
        UnitTabUI* tab = NewTab();
        missionRootUIs[i] = Engine::Ref<UnitTabUI>(tab);
        if (tab) tab->Apply(info);
    }
    // Applying a tab turns its highlight off, so the start tab is lit after the loop. An index out
    // of range, such as -1, lights none.
    if (UnitTabUI* start = TabAt(startIndex)) {
        start->Select(true);
        prevRootCategoryUI = Engine::Ref<UnitTabUI>(start);
    }
}

void UnitTabListUI::Apply(int startIndex) {
    if (UnitTabUI* start = TabAt(startIndex)) {
        start->Select(true);
        prevRootCategoryUI = Engine::Ref<UnitTabUI>(start);
    }
}

void UnitTabListUI::Select(int index) {
    UnitTabUI* tab = TabAt(index);
    if (!onSelect || !tab) return;
    // Off comes before on, so choosing the same tab again leaves it highlighted.
    if (UnitTabUI* prev = prevRootCategoryUI.get()) prev->Select(false);
    tab->Select(true);
    prevRootCategoryUI = Engine::Ref<UnitTabUI>(tab);
    onSelect(index);
}

UnitTabUI* UnitTabListUI::TabAt(int index) const {
    if (index < 0 || index >= static_cast<int>(missionRootUIs.size())) return nullptr;
    return missionRootUIs[static_cast<size_t>(index)].get();
}

}  // namespace Unit

VESK_TYPE(Unit::UnitTabListUI::Tab, "Unit.UnitTabListUI.Tab", void) {
    f.Field("titleStringTID", &Unit::UnitTabListUI::Tab::titleStringTID);
    f.Field("sprite", &Unit::UnitTabListUI::Tab::sprite);
}

VESK_COMPONENT(Unit::UnitTabListUI, "Unit.UnitTabListUI", UIBase) {
    f.Field("tabUIInfos", &Unit::UnitTabListUI::tabUIInfos);
    f.Field("content", &Unit::UnitTabListUI::content);
    f.Field("tabTemplate", &Unit::UnitTabListUI::tabTemplate);
}
