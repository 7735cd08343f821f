#pragma once

#include "club/roster/TeamSelect.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string>
#include <vector>


namespace Engine {
class Canvas;
class Image;
class ScrollSnap;
class Text;
}  // namespace Engine
namespace Unit {
class UnitTweener;
class UnitScrollRectUI;
class UnitTeamUI;
}  // namespace Unit

class TeamSelectYearUI;

// One club card of the carousel; the centred one is drawn in front and full size.
class TeamSelectItemUI : public UIBase {
public:
    static constexpr const char* DefaultTheme = "S_T_001";

    void Apply(const TeamSelect::TeamBase& team, int page);
    // The card's distance from the centred page and its drawing order.
    void Set(int distance, int depth);
    void OnClickItem();
    // The team-select theme of the club; the default one without a resource row.
    std::string GetTheme() const;

    Engine::Ref<Engine::GameObject> rtTweenTarget;
    Engine::Ref<Unit::UnitTweener> unitTween;
    Engine::Ref<Engine::Image> imgTeamMarkBG;
    Engine::Ref<Engine::Image> imgTeamMark;
    Engine::Ref<Engine::Canvas> canvas;
    std::vector<Engine::Ref<Engine::GameObject>> selectedObjs;
    std::vector<Engine::Ref<Engine::GameObject>> noneSelectObjs;

    bool mInitTween = false;
    int index = 0;
    TeamSelect::TeamBase teamData;
    std::function<void(int page)> onClickItem;
};

// The snapping row of club cards with its two arrows.
class TeamSelectListUI : public UIBase {
public:
    // Cards rebuilt when there are none or the list changed, else only centred again.
    void Apply(const TeamSelect::SetInfo* info, bool changed);
    void OnPageClikced(int page);
    void OnPageChangeStart();
    void OnPageChanged(int page);
    void OnPageChangeEnd(int page);
    // The page the carousel starts on: the last page of the start club, else the middle page
    // for a start club that is not valid, else 0.
    static int StartPage(const TeamSelect::SetInfo& info);
    TeamSelectItemUI* FindItem(int page) const;

    Engine::Ref<Unit::UnitScrollRectUI> unitScollRect;
    Engine::Ref<Engine::ScrollSnap> scrollSnap;
    Engine::Ref<Engine::GameObject> goLeftArrow;
    Engine::Ref<Engine::GameObject> goRightArrow;

    std::function<void()> onPageChangeStart;
    std::function<void(const TeamSelect::TeamBase*)> onPageChanged;
    std::function<void(const TeamSelect::TeamBase*)> onPageChangeEnd;
    std::vector<Engine::Ref<TeamSelectItemUI>> items;

private:
    void ApplyScroll(const TeamSelect::SetInfo& info);
    void RefreshScroll(const TeamSelect::SetInfo& info);
    // Distances, drawing orders and arrows for the centred page; its card, when there is one.
    TeamSelectItemUI* Place(int page);
};

// The centred club's name and description.
class TeamSelectInfoUI : public UIBase {
public:
    void Apply(const TeamSelect::TeamBase* team);

    Engine::Ref<Unit::UnitTeamUI> unitTeamUI;
    Engine::Ref<Engine::Text> txtTeamDesc;
};

// The club choice panel: the carousel and the centred club's information. It reports the
// centred club; the hosting screen decides what a choice does.
class TeamSelectUI : public UIBase {
public:
    void Init() override;
    void Apply(TeamSelect::SetInfo* info, bool changed);
    void OnCentered(const TeamSelect::TeamBase* team);
    void OnClickClose();
    void OnCancelSound();
    int selectTeamTID() const { return setInfo ? setInfo->selectedTeam.teamTID : 0; }
    int selectGroupTID() const { return setInfo ? setInfo->selectedTeam.teamGroupTID : 0; }

    Engine::Ref<TeamSelectInfoUI> infoUI;
    Engine::Ref<Engine::GameObject> stringUI;
    Engine::Ref<TeamSelectListUI> listUI;
    Engine::Ref<TeamSelectYearUI> yearUI;
    TeamSelect::SetInfo* setInfo = nullptr;
    std::function<void()> onClose;
    std::function<void(const TeamSelect::TeamBase*)> onSelectTeam;
};
