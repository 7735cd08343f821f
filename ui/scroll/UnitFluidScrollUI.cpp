/*
 * Fills a drum picker and moves its highlight, with a snapping list for up to four entries and an
 * endless carousel for more. Apply copies the caller's record into setInfo, then takes three steps
 * whose order matters: set up the view, make the entries, go to the default page. The steps share
 * setInfo and lstScrollItem, where the same position means the same entry. Later page events from
 * either view lead to Refresh, which moves the highlight, and to the caller's onChanged.
 */
#include "ui/scroll/UnitFluidScrollUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIUtil.h"
#include "ui/scroll/LoopScrollRect.h"
#include "ui/scroll/UnitLoopScrollUI.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <algorithm>

namespace Unit {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& go, bool value) {
    if (Engine::GameObject* g = go.get()) g->SetActive(value);
}

}  // namespace

void UnitFluidScrollUI::Init() { lstScrollItem.clear(); }

// Worked out from the stored record at each call. Doubling five entries to ten, or reversing four,
// does not cross the limit, so Reset picks the same view as Apply did.
bool UnitFluidScrollUI::isInfinite() const {
    return static_cast<int>(setInfo.lstDetailItem.size()) > LIMITED_MAX_ITEM_COUNT;
}

void UnitFluidScrollUI::Apply(SetInfo* info) {
    if (!info) return;
    // Held to the entries too, so the first page and highlight always exist.
    const int last = std::max(static_cast<int>(info->lstDetailItem.size()) - 1, 0);
    // Turns the caller's 1-based default into a 0-based index: with five entries, 3 becomes 2, 0
    // becomes 0 and 9 becomes 4. For an empty list last is held at 0, because std::clamp needs a
    // lower bound that is not above the upper one.
    info->defaultIndex = std::clamp(info->defaultIndex - 1, 0, last);
    setInfo = *info;
    Show(frame_Blokcing, setInfo.isScrollBlock);
    lstScrollItem.clear();
    if (isInfinite()) {
        SetupInfinite();
        MakeInfiniteEntries();
        ResetPageInfiniteScroll();
    } else {
        SetupLimited();
        MakeLimitedEntries();
        ResetPageLimitScroll();
    }
    // The caller's record changes as the original's did: doubled or reversed entries.
    info->lstDetailItem = setInfo.lstDetailItem;
    UIUtil::SetText(text_HeadTitle.get(), setInfo.headTitle);
}

void UnitFluidScrollUI::Reset() {
    if (isInfinite()) {
        ResetPageInfiniteScroll();
    } else {
        ResetPageLimitScroll();
    }
}

// Null both for an index outside the entries and for a place whose item could not be made.
UnitFluidScrollItemUI* UnitFluidScrollUI::Entry(int index) const {
    if (index < 0 || index >= static_cast<int>(lstScrollItem.size())) return nullptr;
    return lstScrollItem[static_cast<size_t>(index)].get();
}

void UnitFluidScrollUI::Fill(UnitFluidScrollItemUI* item, int index, const DetailItem& detail) {
    if (!item) return;
    // The one-argument overload is the base class's and records the position; the second call sets
    // what the entry shows and its starting state.
    item->Apply(index);
    item->Apply(detail.text, detail.UID, detail.itemType, detail.moneyType,
                detail.isDisable ? UnitFluidScrollItemUI::State::Disable : UnitFluidScrollItemUI::State::NonSelected);
}

void UnitFluidScrollUI::SetupInfinite() {
    Show(infinityScrollUI.scrollGroup, true);
    Show(limitScrollUI.scrollGroup, false);
    std::vector<DetailItem>& items = setInfo.lstDetailItem;
    const size_t m = items.size();
    // The count is taken before the loop, as the vector grows while it runs. A B C D E becomes A B
    // C D E A B C D E, so positions 1 and 6 carry the same text and UID.
    for (size_t i = 0; i < m; ++i) items.push_back(items[i]);
    if (Engine::ScrollSnap* snap = infinityScrollUI.scrollSnap.get()) {
        // Cleared first, so that applying again does not leave the handler registered twice.
        snap->onStart.Clear();
        snap->onStart.Add(this, &UnitFluidScrollUI::OnStartFromScrollSnap);
    }
    // The list panel belongs to the limited view's record but serves both views: here it is
    // pointed at the endless scroll view, and SetupLimited points it back.
    if (UnitScrollRectUI* panel = limitScrollUI.scrollRectUI.get()) panel->setScrollRect(infinityScrollUI.scrollRect.get());
    if (UnitLoopScrollUI* loop = infinityScrollUI.loopScrollUI.get()) {
        loop->onChangingItem.Clear();
        loop->onChangingItem.Add(this, &UnitFluidScrollUI::OnPageChangedInInfiniteScroll);
    }
}

void UnitFluidScrollUI::MakeInfiniteEntries() {
    UnitLoopScrollUI* loop = infinityScrollUI.loopScrollUI.get();
    if (!loop) return;
    const int n = static_cast<int>(setInfo.lstDetailItem.size());
    const std::vector<UnitLoopScrollItem*> items = loop->Apply(n);
    for (int index = 0; index < n && index < static_cast<int>(items.size()); ++index) {
        auto* item = dynamic_cast<UnitFluidScrollItemUI*>(items[static_cast<size_t>(index)]);
        Fill(item, index, setInfo.lstDetailItem[static_cast<size_t>(index)]);
        // Stored even when the cast gave null, which keeps positions in step with
        // setInfo.lstDetailItem.
        lstScrollItem.emplace_back(item);
    }
}

void UnitFluidScrollUI::ResetPageInfiniteScroll() {
    const int n = static_cast<int>(lstScrollItem.size());
    // Each entry is there twice, so this is the number of distinct entries; below one there is no
    // page to go to.
    const int half = n / INFINITE_MULTIFLY_COUNT;
    if (half < 1) return;
    Engine::ScrollSnap* snap = infinityScrollUI.scrollSnap.get();
    if (snap) snap->Reset();
    // The selection line shows the entry two pages past the reported page.
    const int d = setInfo.defaultIndex;
    // Adding half keeps the sum from going negative. With five entries doubled to ten, default 0
    // gives page 3 and highlights entry 5, the second copy of entry 0; default 2 gives page 0 and
    // highlights entry 2.
    infinitePage_ = (d + half - INFINITE_SELECT_OFFSET) % half;
    if (snap) snap->GoToScreen(infinitePage_ % n);
    Refresh((infinitePage_ + INFINITE_SELECT_OFFSET) % n);
}

// Runs when the pager raises its start event and sends it again to the page that
// ResetPageInfiniteScroll worked out.
void UnitFluidScrollUI::OnStartFromScrollSnap() {
    Engine::ScrollSnap* snap = infinityScrollUI.scrollSnap.get();
    if (!snap) return;
    snap->GoToScreen(infinitePage_);
    snap->Reset();
}

void UnitFluidScrollUI::OnPageChangedInInfiniteScroll(int index) {
    const int n = static_cast<int>(lstScrollItem.size());
    // UnitLoopScrollUI::Apply raises onChangingItem before MakeInfiniteEntries has stored an
    // entry. This return drops that early event and avoids a modulo by zero.
    if (n == 0) return;
    // Wraps at both ends: with ten entries, index 9 gives 1, and index -5 gives 7 because n is
    // added to the negative remainder.
    const int i = ((index + INFINITE_SELECT_OFFSET) % n + n) % n;
    Refresh(i);
    if (setInfo.onChanged) setInfo.onChanged(Entry(i));
}

void UnitFluidScrollUI::SetupLimited() {
    Show(limitScrollUI.scrollGroup, true);
    Show(infinityScrollUI.scrollGroup, false);
    // The first entry given becomes the last child, so ResetPageLimitScroll has to count the
    // default page from the end.
    std::reverse(setInfo.lstDetailItem.begin(), setInfo.lstDetailItem.end());
    if (UnitScrollRectUI* panel = limitScrollUI.scrollRectUI.get()) panel->setScrollRect(limitScrollUI.scrollRect.get());
}

void UnitFluidScrollUI::MakeLimitedEntries() {
    UnitScrollRectUI* panel = limitScrollUI.scrollRectUI.get();
    if (!panel) return;
    // Init comes first because RemoveAll does nothing until the panel has its pool.
    panel->Init();
    panel->RemoveAll();
    if (Engine::ScrollSnap* snap = limitScrollUI.scrollSnap.get()) {
        for (Engine::GameObject* removed : snap->RemoveAllChildren()) Object::Destroy(removed);
    }
    for (size_t i = 0; i < setInfo.lstDetailItem.size(); ++i) {
        auto* item = panel->AddItem<UnitFluidScrollItemUI>();
        lstScrollItem.emplace_back(item);
        Fill(item, static_cast<int>(i), setInfo.lstDetailItem[i]);
    }
}

void UnitFluidScrollUI::ResetPageLimitScroll() {
    Engine::ScrollSnap* snap = limitScrollUI.scrollSnap.get();
    if (!snap) return;
    const int m = static_cast<int>(setInfo.lstDetailItem.size());
    // Mirrors the default index to match the reversed list: with four entries, default 0 is screen
    // 3 and default 3 is screen 0.
    const int s = m - (setInfo.defaultIndex + 1);
    snap->startingScreen = s;
    snap->Init();
    // Added again at every reset, as the picker always has.
    snap->onPageChanged.Add(this, &UnitFluidScrollUI::OnPageChangedInLimitedScroll);
    snap->UpdateLayout();
    snap->GoToScreen(s);
    Refresh(s);
}

void UnitFluidScrollUI::OnPageChangedInLimitedScroll(int currPage) {
    if (lstScrollItem.empty()) return;
    // The callback runs before the highlight moves, so selectedItemUI() still gives the earlier
    // entry during it. The endless handler refreshes first.
    if (setInfo.onChanged) {
        if (UnitFluidScrollItemUI* entry = Entry(currPage)) setInfo.onChanged(entry);
    }
    Refresh(currPage);
}

void UnitFluidScrollUI::Refresh(int index) {
    UnitFluidScrollItemUI* entry = Entry(index);
    if (!entry) return;
    UnitFluidScrollItemUI* prev = prevItemUI.get();
    using State = UnitFluidScrollItemUI::State;
    if (!prev) {
        entry->SetState(State::Selected);
        entry->ApplyColor();
    } else {
        // The old entry is cleared before the new one is marked: when both are the same entry, it
        // ends up selected. A disabled entry keeps its state and colour here, yet still becomes
        // the selected item below.
        if (prev->state() != State::Disable) {
            prev->SetState(State::NonSelected);
            prev->ApplyColor();
        }
        if (entry->state() != State::Disable) {
            entry->SetState(State::Selected);
            entry->ApplyColor();
        }
    }
    selectedItemUI_ = Engine::Ref<UnitFluidScrollItemUI>(entry);
    prevItemUI = Engine::Ref<UnitFluidScrollItemUI>(entry);
}

}  // namespace Unit

// The two view records are registered as types of their own, since the component below has them as
// nested fields.
VESK_TYPE(Unit::UnitFluidScrollUI::LimitScrollUI, "Unit.UnitFluidScrollUI.LimitScrollUI", void) {
    f.Field("scrollGroup", &Unit::UnitFluidScrollUI::LimitScrollUI::scrollGroup);
    f.Field("scrollSnap", &Unit::UnitFluidScrollUI::LimitScrollUI::scrollSnap);
    f.Field("scrollRect", &Unit::UnitFluidScrollUI::LimitScrollUI::scrollRect);
    f.Field("scrollRectUI", &Unit::UnitFluidScrollUI::LimitScrollUI::scrollRectUI);
}

VESK_TYPE(Unit::UnitFluidScrollUI::InfinityScrollUI, "Unit.UnitFluidScrollUI.InfinityScrollUI", void) {
    f.Field("scrollGroup", &Unit::UnitFluidScrollUI::InfinityScrollUI::scrollGroup);
    f.Field("scrollSnap", &Unit::UnitFluidScrollUI::InfinityScrollUI::scrollSnap);
    f.Field("scrollRect", &Unit::UnitFluidScrollUI::InfinityScrollUI::scrollRect);
    f.Field("loopScrollUI", &Unit::UnitFluidScrollUI::InfinityScrollUI::loopScrollUI);
}

VESK_COMPONENT(Unit::UnitFluidScrollUI, "Unit.UnitFluidScrollUI", UIBase) {
    f.Field("limitScrollUI", &Unit::UnitFluidScrollUI::limitScrollUI);
    f.Field("infinityScrollUI", &Unit::UnitFluidScrollUI::infinityScrollUI);
    f.Field("text_HeadTitle", &Unit::UnitFluidScrollUI::text_HeadTitle);
    f.Field("frame_Blokcing", &Unit::UnitFluidScrollUI::frame_Blokcing);
}
