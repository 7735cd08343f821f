/*
 * Runs a carousel of club cards and keeps the caller's SetInfo in step with the centred one. The
 * panel's Apply hooks its callbacks into the list, which builds the cards or only centres them
 * again. Page events from the scroll snap then restyle the cards and travel back up to OnCentered,
 * which fills the info panel, stores the selection and tells the host. A club's position in
 * lstTeams serves as card index and snap page alike, so the three must stay aligned. The SetInfo
 * is held by plain pointer and has to outlive its use by the panel.
 */
#include "ui/teamselect/TeamSelectUI.h"

#include "base/sound/UISoundPlayer.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/content/TeamResourceTBL.h"
#include "ui/anim/UnitTweener.h"
#include "ui/framework/UIUtil.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/teamselect/TeamSelectYearUI.h"
#include "ui/units/UnitTeamUI.h"

#include <cstdlib>

VESK_COMPONENT(TeamSelectItemUI, "TeamSelectItemUI", UIBase) {
    f.Field("rtTweenTarget", &TeamSelectItemUI::rtTweenTarget);
    f.Field("unitTween", &TeamSelectItemUI::unitTween);
    f.Field("imgTeamMarkBG", &TeamSelectItemUI::imgTeamMarkBG);
    f.Field("imgTeamMark", &TeamSelectItemUI::imgTeamMark);
    f.Field("canvas", &TeamSelectItemUI::canvas);
    f.Field("selectedObjs", &TeamSelectItemUI::selectedObjs);
    f.Field("noneSelectObjs", &TeamSelectItemUI::noneSelectObjs);
}

VESK_COMPONENT(TeamSelectListUI, "TeamSelectListUI", UIBase) {
    f.Field("unitScollRect", &TeamSelectListUI::unitScollRect);
    f.Field("scrollSnap", &TeamSelectListUI::scrollSnap);
    f.Field("goLeftArrow", &TeamSelectListUI::goLeftArrow);
    f.Field("goRightArrow", &TeamSelectListUI::goRightArrow);
}

VESK_COMPONENT(TeamSelectInfoUI, "TeamSelectInfoUI", UIBase) {
    f.Field("unitTeamUI", &TeamSelectInfoUI::unitTeamUI);
    f.Field("txtTeamDesc", &TeamSelectInfoUI::txtTeamDesc);
}

VESK_COMPONENT(TeamSelectUI, "TeamSelectUI", UIBase) {
    f.Field("infoUI", &TeamSelectUI::infoUI);
    f.Field("stringUI", &TeamSelectUI::stringUI);
    f.Field("listUI", &TeamSelectUI::listUI);
    f.Field("yearUI", &TeamSelectUI::yearUI);
}

namespace {
// The comma expression runs the registrations while statics are initialised and ends in true to
// give the constant a value. Nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool teamSelectMethods =
    (Engine::Methods<TeamSelectItemUI>::Register("OnClickItem", &TeamSelectItemUI::OnClickItem),
     Engine::Methods<TeamSelectUI>::Register("OnClickClose", &TeamSelectUI::OnClickClose),
     Engine::Methods<TeamSelectUI>::Register("OnCancelSound", &TeamSelectUI::OnCancelSound), true);

// The centred card needs the higher sorting order, or its neighbours could be drawn over it.
constexpr int CentreDepth = 3;
constexpr int SideDepth = 2;
// Fixed page numbers, independent of how many clubs are listed: the left arrow shows from page 3
// on and the right one up to page 6, so pages 3 to 6 show both.
constexpr int LeftArrowAbove = 2;
constexpr int RightArrowBelow = 7;
}  // namespace

void TeamSelectItemUI::Apply(const TeamSelect::TeamBase& team, int page) {
    teamData = team;
    index = page;
    // Makes the next Set treat the card as newly placed, also when an existing card is given
    // another club.
    mInitTween = false;
    if (imgTeamMarkBG) imgTeamMarkBG->SetColor(Manage::Utility::GetTeamColor(team.teamGroupTID));
    // The themes are sprites of the TeamCreate atlas, named as the team-resource rows name them.
    if (imgTeamMark && !UIUtil::SetSpritePatchImage(imgTeamMark.get(), SpriteAtlasType::TeamCreate, GetTheme(), false))
        Engine::Debug::LogError("[TeamSelect] no TeamCreate atlas image for the club mark " + GetTheme());
}

std::string TeamSelectItemUI::GetTheme() const {
    const TeamResourceData* row = TeamResourceTBL::GetData(teamData.teamTID);
    return row ? row->emblem_256_P : std::string(DefaultTheme);
}

void TeamSelectItemUI::Set(int distance, int depth) {
    if (canvas) canvas->SetSortingOrder(depth);
    // Only zero matters here: cards at distance 1 and 4 get the same tween direction and the same
    // objects.
    const bool forward = distance == 0;
    // The first call after Apply uses the tween's Set and later calls use Play; mInitTween is
    // raised below even when there is no tween.
    if (Unit::UnitTweener* tween = unitTween.get()) {
        if (!mInitTween) tween->Set(forward);
        else tween->Play(forward);
    }
    mInitTween = true;
    for (const auto& go : selectedObjs) UIUtil::SetActive(go.get(), forward);
    for (const auto& go : noneSelectObjs) UIUtil::SetActive(go.get(), !forward);
}

void TeamSelectItemUI::OnClickItem() {
    if (onClickItem) onClickItem(index);
}

int TeamSelectListUI::StartPage(const TeamSelect::SetInfo& info) {
    const int count = static_cast<int>(info.lstTeams.size());
    // Halves rounding up, then turns the count into an index: 9 clubs give 10 / 2 - 1 = 4, and 10
    // give 11 / 2 - 1 = 4 as well. The count test keeps an empty list at 0, where the formula
    // would give -1.
    if (!info.startTeam.isValid()) return count > 0 ? (count + 1) / 2 - 1 : 0;
    int page = 0;
    // The loop runs on after a match, so a club found at pages 2 and 5 starts at 5. A valid club
    // that is not in the list leaves page 0.
    for (int p = 0; p < count; ++p)
        if (info.lstTeams[p].teamTID == info.startTeam.teamTID) page = p;
    return page;
}

void TeamSelectListUI::Apply(const TeamSelect::SetInfo* info, bool changed) {
    if (!info) return;
    if (items.empty() || changed) ApplyScroll(*info);
    else RefreshScroll(*info);
}

TeamSelectItemUI* TeamSelectListUI::FindItem(int page) const {
    for (const auto& item : items)
        if (item && item->index == page) return item.get();
    return nullptr;
}

void TeamSelectListUI::ApplyScroll(const TeamSelect::SetInfo& info) {
    // Cleared before the early return, so a list without its scroll rect holds no cards and the
    // next Apply tries a full build again.
    items.clear();
    if (!unitScollRect) {
        Engine::Debug::LogError("[TeamSelect] the list has no unitScollRect");
        return;
    }
    unitScollRect->RemoveAll();
    Engine::Ref<TeamSelectListUI> self(this);
    for (int p = 0; p < static_cast<int>(info.lstTeams.size()); ++p) {
        TeamSelectItemUI* item = unitScollRect->AddItem<TeamSelectItemUI>();
        // A card that could not be made is skipped while p still advances. The index therefore
        // stays the position in lstTeams and can differ from the position in items, which is why
        // FindItem and Place compare index.
        if (!item) continue;
        item->Apply(info.lstTeams[p], p);
        item->onClickItem = [self](int page) {
            if (self) self->OnPageClikced(page);
        };
        items.emplace_back(item);
    }
    const int start = StartPage(info);
    if (Engine::ScrollSnap* snap = scrollSnap.get()) {
        // Set ahead of Init, so the snap already knows its start page when it initialises.
        snap->startingScreen = start;
        snap->Init();
        // This method runs again whenever the clubs change. Without the clearing, each rebuild
        // would add the handlers once more and one page change would be handled several times.
        snap->onStart.Clear();
        snap->onPageChanging.Clear();
        snap->onPageChanged.Clear();
        snap->onStart.Add(this, &TeamSelectListUI::OnPageChangeStart);
        snap->onPageChanging.Add(this, &TeamSelectListUI::OnPageChanged);
        snap->onPageChanged.Add(this, &TeamSelectListUI::OnPageChangeEnd);
        // Comes after the handlers are attached, so events raised by this move reach the list.
        snap->GoToScreen(start);
    }
}

void TeamSelectListUI::RefreshScroll(const TeamSelect::SetInfo& info) {
    const int start = StartPage(info);
    if (Engine::ScrollSnap* snap = scrollSnap.get()) {
        snap->GoToScreen(start);
        // Called directly, so the cards are restyled and the centred club is reported without
        // relying on the snap to raise an event for the move.
        OnPageChangeEnd(start);
    }
}

void TeamSelectListUI::OnPageClikced(int page) {
    // A tap only moves the snap; the selection itself changes when the page events come in.
    if (scrollSnap) scrollSnap->GoToScreen(page);
}

void TeamSelectListUI::OnPageChangeStart() {
    if (onPageChangeStart) onPageChangeStart();
}

// Goes over all cards, since the one that was centred before has to step back too. Returns null
// when no card has the page, and the callers then report nothing, so the earlier selection stands.
TeamSelectItemUI* TeamSelectListUI::Place(int page) {
    TeamSelectItemUI* centred = nullptr;
    for (const auto& item : items) {
        if (!item) continue;
        if (item->index == page) {
            item->Set(0, CentreDepth);
            centred = item.get();
        } else {
            item->Set(std::abs(item->index - page), SideDepth);
        }
    }
    UIUtil::SetActive(goLeftArrow.get(), page > LeftArrowAbove);
    UIUtil::SetActive(goRightArrow.get(), page < RightArrowBelow);
    return centred;
}

void TeamSelectListUI::OnPageChanged(int page) {
    TeamSelectItemUI* centred = Place(page);
    // The pointer leads into the card's own teamData. A receiver that needs the club later should
    // copy it, because a rebuild replaces the cards.
    if (centred && onPageChanged) onPageChanged(&centred->teamData);
}

void TeamSelectListUI::OnPageChangeEnd(int page) {
    TeamSelectItemUI* centred = Place(page);
    if (centred && onPageChangeEnd) onPageChangeEnd(&centred->teamData);
}

void TeamSelectInfoUI::Apply(const TeamSelect::TeamBase* team) {
    if (team && unitTeamUI) unitTeamUI->ApplyByGroupTID(team->teamGroupTID);
}

void TeamSelectUI::Init() {
    if (yearUI) yearUI->Init();
}

void TeamSelectUI::Apply(TeamSelect::SetInfo* info, bool changed) {
    // Stored before the null test, so applying null also drops the old pointer and the selected
    // ids read 0.
    setInfo = info;
    if (!info) return;
    // The fallback club of group 0 is written into the caller's own SetInfo, and before the list
    // runs, because StartPage reads startTeam from there.
    if (!info->startTeam.isValid()) {
        info->startTeam.teamGroupTID = 0;
        info->startTeam.teamTID = Manage::Utility::GetTeamTIDFromTeamGroupTID(0);
    }
    if (!listUI) {
        Engine::Debug::LogError("[TeamSelect] the panel has no listUI");
        return;
    }
    Engine::Ref<TeamSelectUI> self(this);
    auto centred = [self](const TeamSelect::TeamBase* team) {
        if (self) self->OnCentered(team);
    };
    // Both events share one handler, so a single swipe can report the same club twice and
    // onSelectTeam must cope with repeats. They are assigned before the list's Apply because a
    // refresh reports the centred club within that call.
    listUI->onPageChanged = centred;
    listUI->onPageChangeEnd = centred;
    listUI->Apply(info, changed);
}

void TeamSelectUI::OnCentered(const TeamSelect::TeamBase* team) {
    if (team && infoUI) infoUI->Apply(team);
    // The selection is stored before onSelectTeam runs, so a host that asks selectTeamTID() inside
    // the callback gets the new club.
    if (team && setInfo) setInfo->selectedTeam.Set(team);
    if (onSelectTeam) onSelectTeam(team);
}

void TeamSelectUI::OnClickClose() {
    // Hidden first, so a handler that shows the panel again has the last word.
    SetActive(false);
    if (onClose) onClose();
}

void TeamSelectUI::OnCancelSound() { UISound::Play(UIEffectSound::Cancel); }
