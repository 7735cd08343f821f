/*
 * Rechecks the game mode on every state entry and forwards the state only while the panel is
 * active and showing.
 */
#include "ui/match/ActionPlayUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(ActionPlayUI, "ActionPlayUI", UICanvasGroupManager) {}

void ActionPlayUI::OnEnter(Match::GameStateType state) {
    const bool shown = Match::Instance::MatchInfo::isManualGame() || Match::Instance::MatchInfo::isViewGame();
    SetActive(shown);
    if (isActiveInHierarchy() && isShow()) PassEnter(state);
}
