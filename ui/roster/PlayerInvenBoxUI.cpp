/*
 * Shows the card inventory and turns taps into changes of one PlayerInven::SetInfo, which holds
 * the card list, the sort key and the filters. Init builds a fixed set of rows and wires the sort,
 * filter and scroll callbacks; Open hands in the links, makes a new SetInfo and draws. Sort and
 * filter taps write to the SetInfo and call Apply, while scrolling refills single rows through
 * UpdateItems, and both paths end in FillRow. Lock requests and the detail box go out through
 * links, and the answers registered in SetLinks lead back to Apply.
 */
#include "ui/roster/PlayerInvenBoxUI.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "tables/Utility.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/roster/PlayerInvenParts.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UILabel.h"

#include <string>

VESK_COMPONENT(PlayerInvenBoxUI, "PlayerInvenBoxUI", UIBase) {
    f.Field("goTooltip", &PlayerInvenBoxUI::goTooltip);
    f.Field("label_BoxTitle", &PlayerInvenBoxUI::label_BoxTitle);
    f.Field("invenText_A", &PlayerInvenBoxUI::invenText_A);
    f.Field("invenText_B", &PlayerInvenBoxUI::invenText_B);
    f.Field("unitScroll", &PlayerInvenBoxUI::unitScroll);
    f.Field("infiniteScroll", &PlayerInvenBoxUI::infiniteScroll);
    f.Field("uiSorts", &PlayerInvenBoxUI::uiSorts);
    f.Field("uiFilters", &PlayerInvenBoxUI::uiFilters);
    f.Field("uiFilters_BG", &PlayerInvenBoxUI::uiFilters_BG);
}

namespace {

using PlayerInven::FilterType;
using PlayerInven::PositionFilterType;
using PlayerInven::SortType;
using PlayerInven::TeamFilterType;

constexpr int InvenBoxDepth = 930;
constexpr int InvenTitleString = 1040024;
constexpr int CapacityCaption = 1040023;
constexpr int CapacityString = 1040029;
constexpr int OverCapacityString = 1040030;
constexpr int GuideString = 1040025;

// The bool exists so that its initializer runs during static initialization and registers the
// click handlers under these names.
[[maybe_unused]] const bool invenBoxMethods = [] {
    Engine::Methods<PlayerInvenBoxUI>::Register("OnClickFilterClose", &PlayerInvenBoxUI::OnClickFilterClose);
    Engine::Methods<PlayerInvenBoxUI>::Register("OnClickGuide", &PlayerInvenBoxUI::OnClickGuide);
    Engine::Methods<PlayerInvenBoxUI>::Register("OnClickClose", &PlayerInvenBoxUI::OnClickClose);
    return true;
}();

}  // namespace

// The order matters: ApplyInvenData makes the SetInfo that Apply draws from, and the links are in
// place before the new list is shown. Returns null when no box could be activated.
PlayerInvenBoxUI* PlayerInvenBoxUI::Open(const Links& links) {
    auto* box = MainUI::ActiveUI<PlayerInvenBoxUI>(eUIRootType::Camera, UI::PlayerInvenBoxUI,
                                                   UIResc("PlayerManagement/PlayerInvenBox", "PlayerInvenBoxUI"), InvenBoxDepth,
                                                   true, false);
    if (!box) return nullptr;
    box->SetLinks(links);
    box->ApplyInvenData();
    box->Apply();
    return box;
}

void PlayerInvenBoxUI::OnClose() {
    if (auto* box = MainUI::GetUI<PlayerInvenBoxUI>(UI::PlayerInvenBoxUI)) box->SetActive(false);
}

void PlayerInvenBoxUI::SetLinks(const Links& value) {
    // The old registrations are cleared while links still holds them; once the assignment has
    // replaced it, the box could no longer reach them and an answer might run Apply twice.
    if (registered_) links.answers.Clear();
    links = value;
    const Engine::Ref<PlayerInvenBoxUI> self(this);
    for (const Net::PROTOCOL_TYPE answer : redrawAnswers) {
        links.answers.On(answer, [self] {
            if (self) self->Apply();
        });
    }
    registered_ = links.answers.linked();
}

void PlayerInvenBoxUI::Init() {
    // Must come before the rows are made: filterCount is read below, and FillRow draws nothing
    // without a SetInfo.
    setInfo = std::make_unique<PlayerInven::SetInfo>();
    if (unitScroll) {
        if (!unitScroll->itemObject()) unitScroll->itemResc = UIResc("PlayerManagement/PlayerInvenBox", "PlayerInvenCardUI");
        unitScroll->Init();
    }
    const Engine::Ref<PlayerInvenBoxUI> self(this);
    for (const auto& sort : uiSorts) {
        if (!sort) continue;
        sort->Init();
        sort->onSort = [self](SortType type) {
            if (self) self->OnClickSort(type);
        };
    }
    const auto onOpen = [self](FilterType type) {
        if (self) self->OnClickFilterButton(type);
    };
    // The uiFilters items carry the options and are inactive while closed. The uiFilters_BG items
    // get onOpen but no onFilter, so they can open a filter but not choose an option.
    if (!uiFilters.empty()) {
        for (const auto& filter : uiFilters) {
            if (!filter) continue;
            filter->Init();
            filter->onOpen = onOpen;
            filter->onFilter = [self](FilterType type, int index) {
                if (self) self->OnClickFilterType(type, index);
            };
        }
        for (const auto& filter : uiFilters_BG) {
            if (!filter) continue;
            filter->Init();
            filter->onOpen = onOpen;
        }
    }
    if (unitScroll && infiniteScroll) {
        unitScroll->RemoveAll();
        const int views = infiniteScroll->viewCount();
        infiniteScroll->OnStart(views, setInfo->filterCount());
        infiniteScroll->onItemUpdated().Clear();
        infiniteScroll->onItemUpdated().Add([self](Engine::RectTransform* item, int index) {
            if (self) self->UpdateItems(item, index);
        });
        // One row per view slot, not per card: with 12 slots and 300 cards, 12 rows are made and
        // UpdateItems gives them other cards as they recycle.
        for (int i = 0; i < views; ++i) {
            auto* row = unitScroll->AddItem<PlayerInvenCardUI>();
            if (!row) continue;
            row->Init();
            FillRow(row, i);
        }
        // The rows exist only now: the view records them as its recycled items.
        infiniteScroll->setInit(false);
        infiniteScroll->Initialize();
    }
    UIUtil::SetText(label_BoxTitle.get(), InvenTitleString);
}

int PlayerInvenBoxUI::viewCount() const { return infiniteScroll ? infiniteScroll->viewCount() : 0; }

// Items without a PlayerInvenCardUI are left out, so the result can be shorter than the scroll's
// count; Apply limits its loop by both sizes.
std::vector<PlayerInvenCardUI*> PlayerInvenBoxUI::rows() const {
    std::vector<PlayerInvenCardUI*> out;
    if (!unitScroll) return out;
    for (int i = 0; i < unitScroll->count(); ++i) {
        if (auto* row = unitScroll->FindItem<PlayerInvenCardUI>(i)) out.push_back(row);
    }
    return out;
}

void PlayerInvenBoxUI::FillRow(PlayerInvenCardUI* row, int index) {
    if (!row || !setInfo) return;
    const auto& cards = setInfo->lstCustomPlayers;
    // An index outside the list gives the row a null card. A tap on such a row ends at the null
    // test in OnClickPlayer or OnClickLock.
    const bool has = index >= 0 && index < static_cast<int>(cards.size());
    row->Apply(has ? cards[static_cast<size_t>(index)] : nullptr);
    const Engine::Ref<PlayerInvenBoxUI> self(this);
    // The row passes its card at the time of the tap, so a recycled row answers for the card it
    // holds now.
    row->onLock = [self](const std::shared_ptr<PlayerBase>& card) {
        if (self) self->OnClickLock(card);
    };
    row->onPlayer = [self](const std::shared_ptr<PlayerBase>& card) {
        if (self) self->OnClickPlayer(card);
    };
}

void PlayerInvenBoxUI::ApplyInvenData() {
    // Drops the SetInfo from Init or an earlier opening. The rows keep their old cards until Apply
    // runs, so a caller must follow with Apply.
    setInfo = std::make_unique<PlayerInven::SetInfo>();
    const int count = setInfo->currInvenCount();
    const int capacity = CardManager::Inst().maxPlayerInvenCount;
    UIUtil::SetText(invenText_A.get(), CapacityCaption);
    // Only a count above the capacity changes the string: with a capacity of 200, 200 cards still
    // use CapacityString and 201 use OverCapacityString.
    UIUtil::SetText(invenText_B.get(), count > capacity ? OverCapacityString : CapacityString, Text::Format("{0}", count),
                    Text::Format("{0}", capacity));
    for (size_t i = 0; i < uiFilters_BG.size(); ++i) {
        // The two filter lists are paired by index and the type is read from the uiFilters side. A
        // missing partner counts as FilterType::None, whose name number is 0, so the label is
        // blanked.
        const FilterType type = i < uiFilters.size() && uiFilters[i] ? uiFilters[i]->filterType : FilterType::None;
        const int name = PlayerInvenFilterUI::GetFilterNameID(type);
        const std::string text = name > 0 ? Manage::Utility::GetString(name) : std::string();
        if (uiFilters_BG[i]) uiFilters_BG[i]->SetMainLabelName(type, text);
        if (i < uiFilters.size() && uiFilters[i]) uiFilters[i]->SetMainLabelName(type, text);
    }
}

void PlayerInvenBoxUI::Apply() {
    if (!setInfo) return;
    const int total = setInfo->filterCount();
    // Counts and window anew; a second OnStart would add a second scroll listener.
    if (infiniteScroll) {
        infiniteScroll->Resize(total);
        infiniteScroll->OnStartPage(0);
    }
    const std::vector<PlayerInvenCardUI*> shown = rows();
    // With 12 rows and 5 cards, rows 0 to 4 are filled and rows 5 to 11 hidden; a later Apply with
    // more cards shows them again.
    const int views = std::min(viewCount(), static_cast<int>(shown.size()));
    for (int i = 0; i < views; ++i) {
        PlayerInvenCardUI* row = shown[static_cast<size_t>(i)];
        const bool has = i < total;
        row->SetActive(has);
        if (has) FillRow(row, i);
    }
    for (const auto& sort : uiSorts) {
        if (sort) sort->SetArrow(*setInfo);
    }
    // This is how the options close after a choice. An answer that redraws the rows closes an open
    // filter too.
    for (const auto& filter : uiFilters) {
        if (!filter) continue;
        filter->SetOptionTab(false);
        filter->SetActive(false);
    }
    // Back to the top; the rows keep what was just drawn, in their first order.
    if (infiniteScroll) infiniteScroll->ResetPosition();
}

void PlayerInvenBoxUI::UpdateItems(Engine::RectTransform* item, int index) {
    if (!item) return;
    FillRow(item->gameObject()->GetComponent<PlayerInvenCardUI>(), index);
}

void PlayerInvenBoxUI::OnClickSort(SortType type) {
    if (!setInfo) return;
    setInfo->SetSortType(type);
    Apply();
}

void PlayerInvenBoxUI::OnClickFilterButton(FilterType type) {
    for (const auto& filter : uiFilters) {
        if (!filter || filter->filterType != type) continue;
        // A second tap closes the filter again; filters of other types stay as they are.
        const bool show = !filter->isActive();
        filter->SetActive(show);
        filter->SetOptionTab(show);
    }
}

void PlayerInvenBoxUI::OnClickFilterType(FilterType type, int index) {
    if (!setInfo) return;
    // The index is the option's place, 0 to 4 for A to E. For position and team it is cast
    // straight to the enum, so the order of the tabs must follow the enum values.
    switch (type) {
        case FilterType::PositionType: setInfo->SetFilter_Pos(static_cast<PositionFilterType>(index)); break;
        case FilterType::TeamType: setInfo->SetFilter_Team(static_cast<TeamFilterType>(index)); break;
        case FilterType::PlayerType: setInfo->SetFilter_Kind(index); break;
        default: break;
    }
    for (size_t i = 0; i < uiFilters.size(); ++i) {
        if (!uiFilters[i] || uiFilters[i]->filterType != type) continue;
        // The option's own text becomes the main label on both paired items, so the choice stays
        // readable on the uiFilters_BG one after Apply hides the filter.
        const std::string text = uiFilters[i]->GetOptionLabel(index);
        uiFilters[i]->SetMainLabelName(type, text);
        if (i < uiFilters_BG.size() && uiFilters_BG[i]) uiFilters_BG[i]->SetMainLabelName(type, text);
    }
    Apply();
}

void PlayerInvenBoxUI::OnClickFilterClose() {
    for (const auto& filter : uiFilters) {
        if (!filter) continue;
        filter->SetOptionTab(false);
        filter->SetActive(false);
    }
}

void PlayerInvenBoxUI::OnClickPlayer(const std::shared_ptr<PlayerBase>& card) {
    if (!card) return;
    if (!links.openPlayerDetail) {
        Engine::Debug::LogError("[PlayerInvenBoxUI] openPlayerDetail is not set");
        return;
    }
    links.openPlayerDetail(card);
}

void PlayerInvenBoxUI::OnClickLock(const std::shared_ptr<PlayerBase>& card) {
    if (!card) return;
    if (!links.sendPlayerLock) {
        Engine::Debug::LogError("[PlayerInvenBoxUI] sendPlayerLock is not set");
        return;
    }
    // Asks for the opposite of the present state: a locked card sends false. The card is not
    // changed here; the row is drawn again when A_PLAYER_LOCK runs Apply.
    links.sendPlayerLock(!card->isLock, {card->playerTID()});
}

void PlayerInvenBoxUI::OnClickGuide() {
    uiToolTip = ToolTipUI::Active(goTooltip ? goTooltip.get() : gameObject(), GuideString,
                                  ToolTipUI::AlignType::DownLeft, false, true, 1);
}

void PlayerInvenBoxUI::OnClickClose() { SetActive(false); }

void PlayerInvenBoxUI::Adjust() {
    if (!setInfo) return;
    setInfo->ResetCardData();
    for (const auto& row : lstCardUI) {
        if (!row || !row->playerBase) continue;
        for (const auto& card : setInfo->lstCustomPlayers) {
            if (card && card->playerTID() == row->playerBase->playerTID()) row->Apply(card);
        }
    }
}

// Resetting the flag keeps a later SetLinks from clearing answers that are already gone.
void PlayerInvenBoxUI::Clear() {
    if (registered_) links.answers.Clear();
    registered_ = false;
}

bool PlayerInvenBoxUI::Shuts() {
    SetActive(false);
    return true;
}
