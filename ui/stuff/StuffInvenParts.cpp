/*
 * Holds the filter drop-down, the piece widget and the row that groups pieces. A filter keeps no
 * choice of its own: it reports a click, and its owner answers with ShowChoice and ToggleTab. A
 * row deals consecutive list entries to its widgets and passes their clicks upward with the piece
 * attached. A piece widget also owns the link to its open tool tip, whose buttons lead back
 * through the same callbacks. Callbacks are tested before each call, so a part without an owner
 * stays quiet.
 */
#include "ui/stuff/StuffInvenParts.h"

#include "base/Format.h"
#include "base/SpriteAtlasType.h"
#include "club/stuff/StuffBase.h"
#include "club/stuff/StuffUtility.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/Utility.h"
#include "tables/progression/StuffListTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/stuff/StuffToolTipUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/toolkit/UITexture.h"

#include <algorithm>
#include <string>

VESK_COMPONENT(StuffInvenFilterUI, "StuffInvenFilterUI", UIBase) {
    f.Field("filterType", &StuffInvenFilterUI::filterType);
    f.Field("label_Main", &StuffInvenFilterUI::label_Main);
    f.Field("sprite_Arrow", &StuffInvenFilterUI::sprite_Arrow);
    f.Field("goTab", &StuffInvenFilterUI::goTab);
    f.Field("label_SubTabs", &StuffInvenFilterUI::label_SubTabs);
}

VESK_COMPONENT(StuffInvenGroupItemUnitUI, "StuffInvenGroupItemUnitUI", UIBase) {
    f.Field("texture_Icon", &StuffInvenGroupItemUnitUI::texture_Icon);
    f.Field("sprite_IconBG", &StuffInvenGroupItemUnitUI::sprite_IconBG);
    f.Field("label_Name", &StuffInvenGroupItemUnitUI::label_Name);
    f.Field("label_Worn", &StuffInvenGroupItemUnitUI::label_Worn);
    f.Field("label_RatingTitle", &StuffInvenGroupItemUnitUI::label_RatingTitle);
    f.Field("label_Rating", &StuffInvenGroupItemUnitUI::label_Rating);
    f.Field("label_Stat", &StuffInvenGroupItemUnitUI::label_Stat);
    f.Field("goSelect", &StuffInvenGroupItemUnitUI::goSelect);
    f.Field("goWorn", &StuffInvenGroupItemUnitUI::goWorn);
    f.Field("tooltipPivot", &StuffInvenGroupItemUnitUI::tooltipPivot);
}

VESK_COMPONENT(StuffInvenGroupItemUI, "StuffInvenGroupItemUI", UIBase) {
    f.Field("lstUnit", &StuffInvenGroupItemUI::lstUnit);
}

namespace {

constexpr int GradeTitle = 1050609;
// String ids are consecutive per sub-tab, so 1050610 to 1050613 are the grades and the parts begin
// after their own title at 1050614.
constexpr int GradeFirst = 1050610;  // sub-tabs 1 to 4
constexpr int PartsTitle = 1050614;
constexpr int PartsFirst = 1050615;  // sub-tabs 1 to 10
constexpr int GradeTabs = 4;
constexpr int PartsTabs = 10;
constexpr int WornString = 1050637;
constexpr int RatingTitleString = 1050625;
constexpr const char* ArrowOpen = "C_ARROW_POINT";
constexpr const char* ArrowClosed = "C_ARROW_POINT_002";

// Makes the click handlers available by name. The constant exists only to run the registration
// during static initialization.
[[maybe_unused]] const bool stuffInvenPartMethods = [] {
    Engine::Methods<StuffInvenFilterUI>::Register("OnClickOpenTab", &StuffInvenFilterUI::OnClickOpenTab);
    Engine::Methods<StuffInvenFilterUI>::Register("OnClickFilterTab", &StuffInvenFilterUI::OnClickFilterTab);
    Engine::Methods<StuffInvenGroupItemUnitUI>::Register("OnClickItem", &StuffInvenGroupItemUnitUI::OnClickItem);
    return true;
}();

// The pieces' own stat line, " ," between stats (the tool tip joins with ", ").
std::string StatLine(const std::vector<AddStatData>* stats) {
    std::string text;
    if (!stats) return text;
    for (std::size_t i = 0; i < stats->size(); ++i) {
        if (i > 0) text += " ,";
        text += Manage::Utility::GetStringFormat(Manage::StuffUtility::StatLineString, Manage::Utility::GetPlayerStatName((*stats)[i].statType),
                                                 Text::Format("{0}", (*stats)[i].statValue));
    }
    return text;
}

}  // namespace

// Any type other than Grade, None included, takes the parts title.
int StuffInvenFilterUI::titleString() const { return filterType == StuffFilterType::Grade ? GradeTitle : PartsTitle; }

// The open state is read from goTab itself, so there is no separate flag to keep in step. Without
// a goTab the filter counts as closed.
bool StuffInvenFilterUI::isTabOpen() const { return goTab && goTab->activeSelf(); }

void StuffInvenFilterUI::Init() {
    UIUtil::SetText(label_Main.get(), titleString());
    const int tabs = filterType == StuffFilterType::Grade ? GradeTabs : PartsTabs;
    const int first = filterType == StuffFilterType::Grade ? GradeFirst : PartsFirst;
    for (int i = 0; i < static_cast<int>(label_SubTabs.size()); ++i) {
        // Index 0 repeats the title and stands for no filter, so a grade filter fills five labels,
        // 0 to 4, and leaves further ones alone. Sub-tab 2 gets 1050610 + 2 - 1 = 1050611.
        if (i > tabs) break;
        UIUtil::SetText(label_SubTabs[i].get(), i == 0 ? titleString() : first + i - 1);
    }
}

// A closing is not reported to onOpenFliterCloser; hiding the closer is left to the owner.
void StuffInvenFilterUI::ToggleTab() {
    const bool open = !isTabOpen();
    UIUtil::SetActive(goTab.get(), open);
    if (sprite_Arrow) sprite_Arrow->SetSpriteName(open ? ArrowOpen : ArrowClosed);
    if (open && onOpenFliterCloser) onOpenFliterCloser(true);
}

void StuffInvenFilterUI::OnClickOpenTab() { ToggleTab(); }

// Label and drop-down do not change here; both wait for the owner's answer.
void StuffInvenFilterUI::OnClickFilterTab(int index) {
    if (onClickFilterTab) onClickFilterTab(index, filterType);
}

// Reports choice 0 as a click would, so an owner that answers with ToggleTab can leave a closed
// drop-down open. CloseFilterTab afterwards settles it.
void StuffInvenFilterUI::ResetFilter() {
    UIUtil::SetText(label_Main.get(), titleString());
    if (onClickFilterTab) onClickFilterTab(0, filterType);
}

// Closes whatever the current state and calls nobody, so it can be repeated freely.
void StuffInvenFilterUI::CloseFilterTab() {
    UIUtil::SetActive(goTab.get(), false);
    if (sprite_Arrow) sprite_Arrow->SetSpriteName(ArrowClosed);
}

// An index outside the labels, or one whose label is missing, leaves the main label as it was.
void StuffInvenFilterUI::ShowChoice(int index) {
    if (index >= 0 && index < static_cast<int>(label_SubTabs.size()) && label_SubTabs[index]) {
        UIUtil::SetText(label_Main.get(), label_SubTabs[index]->text());
    }
}

void StuffInvenGroupItemUnitUI::Apply(const std::shared_ptr<StuffBase>& entry) {
    stuffBase = entry;
    if (!entry) return;
    const StuffData* row = entry->stuffData();
    // A piece whose design row is gone still shows, named "-".
    UIUtil::SetText(label_Name.get(), row ? Manage::Utility::GetString(row->nameStr) : std::string("-"));
    UIUtil::SetText(label_Worn.get(), WornString);
    UIUtil::SetText(label_RatingTitle.get(), RatingTitleString);
    UIUtil::SetText(label_Rating.get(), "{0}", entry->GetRating());
    UIUtil::SetText(label_Stat.get(), StatLine(entry->lstAddStat()));
    if (texture_Icon && row) UIUtil::SetRawImage(texture_Icon.get(), "Texture/StuffIcon", row->icon);
    if (row) UIUtil::SetSpritePatchImage(sprite_IconBG.get(), SpriteAtlasType::Item, row->iconBG, false);
    // A playerID of 0 or less means that no card wears the piece.
    UIUtil::SetActive(goWorn.get(), entry->playerID > 0);
}

void StuffInvenGroupItemUnitUI::SetSelect(bool value) { UIUtil::SetActive(goSelect.get(), value); }

// The tool tip opens or closes first, then the click is reported, so a second click on the same
// piece closes the tip but still selects it.
void StuffInvenGroupItemUnitUI::OnClickItem() {
    OnOpenTooltip();
    if (onClickItem) onClickItem(stuffBase);
}

void StuffInvenGroupItemUnitUI::CloseTooltip() {
    if (toolTip) toolTip->Close(true);
    toolTip = nullptr;
}

void StuffInvenGroupItemUnitUI::OnOpenTooltip() {
    // A tip that was closed elsewhere is no longer active; its Ref is dropped below and a new tip
    // opens.
    if (toolTip && toolTip->isActive()) {
        CloseTooltip();
        return;
    }
    toolTip = nullptr;
    if (!stuffBase) return;
    ToolTipUI* bubble = ToolTipUI::Active(tooltipPivot ? tooltipPivot.get() : gameObject(),
                                          UIResc("PlayerDetailUI/StuffToolTipUI"), ToolTipUI::AlignType::CenterRight,
                                          true, false, 1);
    if (!bubble) return;
    toolTip = bubble;
    auto* tip = bubble->gameObject()->GetComponentInChildren<StuffToolTipUI>(true);
    if (!tip) return;
    tip->ApplyInven(stuffBase);
    const Engine::Ref<StuffInvenGroupItemUnitUI> self(this);
    // The piece is copied because the widget may be given another one by scrolling while the tip
    // is open; the buttons must still act on the piece the tip shows. The tip itself is read from
    // the widget at click time.
    const std::shared_ptr<StuffBase> entry = stuffBase;
    tip->onChangeEquip = [self, entry] {
        if (self && self->onClickDetailPopup) self->onClickDetailPopup(entry, self->toolTip.get());
    };
    tip->onClickResolve = [self, entry] {
        if (self && self->onClickResolve) self->onClickResolve(entry, self->toolTip.get());
    };
}

// Example: a list of 12 with first = 10 shows entries 10 and 11 in the first two widgets and hides
// the other three. A negative first counts as 0, and a missing widget is skipped without using up
// an entry.
void StuffInvenGroupItemUI::Apply(const std::vector<std::shared_ptr<StuffBase>>& list, int first) {
    int index = std::max(first, 0);
    for (const auto& unit : lstUnit) {
        if (!unit) continue;
        const bool has = index < static_cast<int>(list.size());
        unit->SetActive(has);
        if (has) {
            unit->Apply(list[static_cast<std::size_t>(index)]);
            // These capture the row itself without a Ref, so the row has to outlive its widgets'
            // callbacks. The row's own handlers are looked up at click time and may be replaced
            // later.
            unit->onClickItem = [this](const std::shared_ptr<StuffBase>& e) {
                if (onItem) onItem(e);
            };
            unit->onClickDetailPopup = [this](const std::shared_ptr<StuffBase>& e, ToolTipUI* tip) {
                if (onDetailPopup) onDetailPopup(e, tip);
            };
            unit->onClickResolve = [this](const std::shared_ptr<StuffBase>& e, ToolTipUI* tip) {
                if (onResolve) onResolve(e, tip);
            };
        } else {
            // A hidden widget lets go of its piece, so SetSelect cannot match it.
            unit->stuffBase = nullptr;
        }
        ++index;
    }
}

void StuffInvenGroupItemUI::SetSelect(const std::shared_ptr<StuffBase>& selected) {
    for (const auto& unit : lstUnit) {
        // Pieces are compared by pointer, not by id. The first test keeps a null selection from
        // matching widgets that hold no piece, so passing null clears the marks.
        if (unit) unit->SetSelect(selected && unit->stuffBase == selected);
    }
}
