/*
 * Shows the recipe list with a fixed set of row widgets that the scroll reuses. Init builds the
 * rows and subscribes to the scroll; Apply then copies the recipes, starts or rewinds the scroll
 * and fills the rows, and later scrolling refills single rows through UpdateItems. A tap on a
 * row's make button travels up through OnClickMake to the callback set by the owner.
 */
#include "ui/stuff/StuffMakingBoxUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/stuff/StuffMakingParts.h"

#include <algorithm>
#include <string>

VESK_COMPONENT(StuffMakingBoxUI, "StuffMakingBoxUI", UIBase) {
    f.Field("unitScroll", &StuffMakingBoxUI::unitScroll);
    f.Field("infiniteScroll", &StuffMakingBoxUI::infiniteScroll);
}

void StuffMakingBoxUI::Init() {
    if (unitScroll) unitScroll->Init();
    // One widget per view of the scroll, not one per recipe; without a scroll no rows are made.
    const int views = infiniteScroll ? infiniteScroll->viewCount() : 0;
    for (int i = 0; i < views; ++i) {
        auto* row = unitScroll ? unitScroll->AddItem<StuffMakingItemUI>() : nullptr;
        if (!row) continue;
        row->gameObject()->SetName("Recipe" + std::to_string(i));
        row->Init();
        row->onClickMake = [this](const StuffMakingData& recipe) { OnClickMake(recipe); };
    }
    if (infiniteScroll) {
        const Engine::Ref<StuffMakingBoxUI> self(this);
        // Subscribed here, before Apply first starts the scroll, so that updates sent during the
        // start already reach UpdateItems.
        infiniteScroll->onItemUpdated().Add([self](Engine::RectTransform* item, int index) {
            if (self) self->UpdateItems(item, index);
        });
    }
}

std::vector<StuffMakingItemUI*> StuffMakingBoxUI::rows() const {
    std::vector<StuffMakingItemUI*> out;
    if (!unitScroll) return out;
    for (int i = 0; i < unitScroll->count(); ++i)
        if (auto* row = unitScroll->FindItem<StuffMakingItemUI>(i)) out.push_back(row);
    return out;
}

void StuffMakingBoxUI::Apply(const Stuff::MakingInfo& info) {
    // Copied first, because UpdateItems reads this member if the scroll reports a row while it is
    // being started or resized.
    makingInfo = info;
    const auto& recipes = makingInfo.lstMaking();
    const int total = static_cast<int>(recipes.size());
    if (infiniteScroll) {
        // The start sequence runs once per box. Later calls only set the new length and go back to
        // page 0, which matches the fill below that begins at recipe 0.
        if (!scrollStarted_) {
            infiniteScroll->OnStart(infiniteScroll->viewCount(), total);
            infiniteScroll->setInit(false);
            infiniteScroll->Initialize();
            scrollStarted_ = true;
        } else {
            infiniteScroll->Resize(total);
            infiniteScroll->OnStartPage(0);
        }
    }
    const std::vector<StuffMakingItemUI*> shown = rows();
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        // With 8 rows and 3 recipes, rows 0 to 2 are filled and rows 3 to 7 are hidden.
        const bool has = i < total;
        shown[i]->SetActive(has);
        if (has) shown[i]->Apply(&recipes[static_cast<std::size_t>(i)]);
    }
}

void StuffMakingBoxUI::UpdateItems(Engine::RectTransform* item, int realIndex) {
    const auto& recipes = makingInfo.lstMaking();
    // An index outside the list, such as -1 or 3 with 3 recipes, leaves the row as it was.
    if (!item || realIndex < 0 || realIndex >= static_cast<int>(recipes.size())) return;
    if (auto* row = item->gameObject()->GetComponent<StuffMakingItemUI>()) row->Apply(&recipes[static_cast<std::size_t>(realIndex)]);
}

void StuffMakingBoxUI::Adjust(Stuff::ManagerInfo& info) {
    makingInfo = info.makingInfo;
    for (StuffMakingItemUI* row : rows()) {
        if (row->makingData) row->Apply(makingInfo.FindData(row->makingData->tID));
    }
}

void StuffMakingBoxUI::OnClickMake(const StuffMakingData& recipe) {
    selectTID = recipe.tID;
    if (onClickMake) onClickMake(recipe);
}

void StuffMakingBoxUI::Enter() {
    // The page is made active before onEnter, whose handler in the manager box fills the list.
    SetActive(true);
    if (onEnter) onEnter();
}
