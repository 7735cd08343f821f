/*
 * Runs a scrolling, filtered page of pieces on a small set of row widgets. SetInfiniteScroll
 * builds the rows for a given count; after that the scroll view passes recycled rows to
 * UpdateItems, so both paths meet in FillRow, which gives a row its pieces, callbacks and
 * selection mark. invenInfo holds the filters and the selection these steps share. Clicks travel
 * from piece to row to this page, which then selects, opens the wearer's detail or opens the
 * release box. Init has to come before use, because it connects the filters.
 */
#include "ui/stuff/StuffInvenBoxUI.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/stuff/StuffBase.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/ScreenAnswers.h"
#include "ui/framework/UIUtil.h"
#include "ui/message/MessageUI.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/stuff/StuffInvenResolveBoxUI.h"
#include "ui/toolkit/UILabel.h"

#include <algorithm>
#include <string>

VESK_COMPONENT(StuffInvenBoxUI, "StuffInvenBoxUI", UIBase) {
    f.Field("unitScroll", &StuffInvenBoxUI::unitScroll);
    f.Field("infiniteScroll", &StuffInvenBoxUI::infiniteScroll);
    f.Field("lstFilter", &StuffInvenBoxUI::lstFilter);
    f.Field("goEmpty", &StuffInvenBoxUI::goEmpty);
    f.Field("goFilterCloser", &StuffInvenBoxUI::goFilterCloser);
}

namespace {

constexpr int EmptyString = 1050304;
constexpr const char* NoWearerMessage = "오픈할 데이터가 없습니다. PLYAER ID : ";

[[maybe_unused]] const bool stuffInvenMethods = [] {
    Engine::Methods<StuffInvenBoxUI>::Register("OnClickFilterCloser", &StuffInvenBoxUI::OnClickFilterCloser);
    Engine::Methods<StuffInvenBoxUI>::Register("OnClose", &StuffInvenBoxUI::OnClose);
    return true;
}();

}  // namespace

void StuffInvenBoxUI::Init() {
    if (unitScroll) unitScroll->Init();
    // An invenInfo assigned before Init is kept, with its filters and selection.
    if (!invenInfo) invenInfo = std::make_shared<Stuff::InvenInfo>();
    const Engine::Ref<StuffInvenBoxUI> self(this);
    for (const auto& filter : lstFilter) {
        if (!filter) continue;
        filter->Init();
        // The callback holds a Ref and tests it, so a click arriving after the page is gone does
        // nothing.
        filter->onClickFilterTab = [self](int index, StuffFilterType type) {
            if (self) self->OnFilterTab(index, type);
        };
        filter->onOpenFliterCloser = [self](bool open) {
            if (self) UIUtil::SetActive(self->goFilterCloser.get(), open);
        };
    }
    if (goEmpty) UIUtil::SetText(goEmpty->GetComponentInChildren<Vesk::UI::UILabel>(true), EmptyString);
}

// The selection is dropped before onEnter runs, so a list filled from there starts with no piece
// marked.
void StuffInvenBoxUI::Enter() {
    if (invenInfo) invenInfo->selectBase = nullptr;
    CloseFilterTabs();
    SetActive(true);
    if (onEnter) onEnter();
}

// Filters go back to index 0 on leaving; a filter that was set to something else makes OnFilterTab
// rebuild the list here, before the page hides.
void StuffInvenBoxUI::Exit() {
    ResetFilter();
    SetActive(false);
}

// Resetting a filter reports choice 0 to OnFilterTab, which also toggles its drop-down, so a
// closed one opens and brings up the closer. CloseFilterTabs must therefore come last to shut them
// all again.
void StuffInvenBoxUI::ResetFilter() {
    for (const auto& filter : lstFilter)
        if (filter) filter->ResetFilter();
    CloseFilterTabs();
}

void StuffInvenBoxUI::CloseFilterTabs() {
    for (const auto& filter : lstFilter)
        if (filter) filter->CloseFilterTab();
    UIUtil::SetActive(goFilterCloser.get(), false);
}

void StuffInvenBoxUI::OnClickFilterCloser() { CloseFilterTabs(); }

void StuffInvenBoxUI::Adjust(Stuff::ManagerInfo& info) {
    if (!invenInfo) invenInfo = std::make_shared<Stuff::InvenInfo>(info.invenInfo);
    SetInfiniteScroll(static_cast<int>(invenInfo->GetList().size()));
}

void StuffInvenBoxUI::SetScrollList() {
    if (!invenInfo) return;
    // The owned count, filters or not: the rows past the filtered entries show empty.
    SetInfiniteScroll(invenInfo->haveStuff());
}

// Rebuilds the rows for count entries. The row count rounds up: 11 entries give (11 + 4) / 5 = 3
// rows, 10 give 2, and 0 or a negative count gives 0 rows and the empty notice.
void StuffInvenBoxUI::SetInfiniteScroll(int count) {
    lstRow.clear();
    if (unitScroll) unitScroll->RemoveAll();
    const int rows = (std::max(count, 0) + RowSize - 1) / RowSize;
    int views = 0;
    if (infiniteScroll) {
        views = infiniteScroll->viewCount();
        if (!scrollStarted_) {
            infiniteScroll->OnStart(views, rows);
            const Engine::Ref<StuffInvenBoxUI> self(this);
            // Added on the first fill only. Adding it on each fill would make one scroll step
            // refill the same row several times.
            infiniteScroll->onItemUpdated().Add([self](Engine::RectTransform* item, int index) {
                if (self) self->UpdateItems(item, index);
            });
            scrollStarted_ = true;
        } else {
            infiniteScroll->Resize(rows);
            infiniteScroll->OnStartPage(0);
        }
    }
    UIUtil::SetActive(goEmpty.get(), count < 1);
    // Widgets are made for the visible places at most: with 8 views, 3 rows make 3 widgets, while
    // 30 rows make 8 that are reused as the list scrolls.
    for (int i = 0; i < std::min(views, rows); ++i) {
        auto* row = unitScroll ? unitScroll->AddItem<StuffInvenGroupItemUI>() : nullptr;
        if (!row) continue;
        row->gameObject()->SetName("Row" + std::to_string(i));
        lstRow.emplace_back(row);
        FillRow(row, i);
    }
    if (infiniteScroll) {
        // The rows exist only now: the view records them as its recycled items.
        infiniteScroll->setInit(false);
        infiniteScroll->Initialize();
        infiniteScroll->SetVerticalNormalizedPosition(1.0f);
    }
}

// Serves new and recycled rows alike, so everything that depends on the index is set again on each
// call.
void StuffInvenBoxUI::FillRow(StuffInvenGroupItemUI* row, int realIndex) {
    if (!row || !invenInfo) return;
    const Engine::Ref<StuffInvenBoxUI> self(this);
    row->onItem = [self](const std::shared_ptr<StuffBase>& e) {
        if (self) self->OnItem(e);
    };
    row->onDetailPopup = [self](const std::shared_ptr<StuffBase>& e, ToolTipUI* tip) {
        if (self) self->OnDetailPopup(e, tip);
    };
    row->onResolve = [self](const std::shared_ptr<StuffBase>& e, ToolTipUI* tip) {
        if (self) self->OnClickResolve(e, tip);
    };
    // With five widgets, row 2 starts at entry 10. GetList is asked anew each time, so a row
    // follows the filters in force at that moment.
    row->Apply(invenInfo->GetList(), realIndex * static_cast<int>(row->lstUnit.size()));
    // Has to follow Apply, since the mark is decided by the pieces the widgets hold now; a
    // recycled row would otherwise keep the mark of its former piece.
    row->SetSelect(invenInfo->selectBase);
}

void StuffInvenBoxUI::UpdateItems(Engine::RectTransform* item, int realIndex) {
    if (!item) return;
    FillRow(item->gameObject()->GetComponent<StuffInvenGroupItemUI>(), realIndex);
}

// Handles a picked sub-tab. The index is cast straight to the grade or kind, so the sub-tab order
// has to match the enum values. Picking the current choice again skips the rebuild but still
// closes the drop-down.
void StuffInvenBoxUI::OnFilterTab(int index, StuffFilterType type) {
    if (!invenInfo) return;
    if (type == StuffFilterType::Grade || type == StuffFilterType::Parts) {
        const int current = type == StuffFilterType::Grade ? static_cast<int>(invenInfo->gradeFilter)
                                                           : static_cast<int>(invenInfo->kindFilter);
        // The closer is hidden before ToggleTab below, because a toggle that opens the drop-down
        // switches it on again through onOpenFliterCloser.
        UIUtil::SetActive(goFilterCloser.get(), false);
        if (index != current) {
            if (type == StuffFilterType::Grade) {
                invenInfo->gradeFilter = static_cast<StuffGrade>(index);
            } else {
                invenInfo->kindFilter = static_cast<StuffKind>(index);
            }
            SetInfiniteScroll(static_cast<int>(invenInfo->GetList().size()));
        }
    } else {
        UIUtil::SetActive(goFilterCloser.get(), false);
    }
    for (const auto& filter : lstFilter) {
        if (!filter || filter->filterType != type) continue;
        filter->ShowChoice(index);
        filter->ToggleTab();
    }
}

void StuffInvenBoxUI::OnItem(const std::shared_ptr<StuffBase>& entry) {
    if (!invenInfo) return;
    invenInfo->selectBase = entry;
    if (!entry) return;
    // Only the built rows need the new mark; entries scrolled in later get theirs from selectBase
    // in FillRow.
    for (const auto& row : lstRow)
        if (row) row->SetSelect(entry);
}

// Finds the wearer by comparing the piece's playerID with the owned cards. Without a match a
// message appears, and both the tool tip and the page stay open.
void StuffInvenBoxUI::OnDetailPopup(const std::shared_ptr<StuffBase>& entry, ToolTipUI* toolTip) {
    if (!entry) return;
    std::shared_ptr<PlayerBase> wearer;
    for (const auto& card : CardManager::Inst().cards()) {
        if (card && card->uniqueID() == entry->playerID) {
            wearer = card;
            break;
        }
    }
    if (!wearer) {
        MessageUI::Active(NoWearerMessage + Text::Format("{0}", entry->playerID), MessageUI::Type::Check);
        return;
    }
    if (LinkSet(static_cast<bool>(links.openPlayerDetail), "StuffInvenBoxUI", "openPlayerDetail")) links.openPlayerDetail(wearer);
    // The tool tip and the page close even when the link is not set.
    if (toolTip) toolTip->Close(true);
    if (onClose) onClose(true);
}

// Nothing is released here: the box asks first and calls sendStuffRelease only after its OK.
void StuffInvenBoxUI::OnClickResolve(const std::shared_ptr<StuffBase>& entry, ToolTipUI* toolTip) {
    if (toolTip) toolTip->Close(true);
    StuffInvenResolveBoxUI::Open(entry, false, links.sendStuffRelease);
}

void StuffInvenBoxUI::OnClose() { SetActive(false); }

bool StuffInvenBoxUI::Shuts() {
    OnClose();
    return true;
}
