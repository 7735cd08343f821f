/*
 * Hides the panel on each state entry; PassEnter() runs only if isActive() still holds after that.
 */
#include "ui/match/MatchBatterUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(MatchBatterUI, "MatchBatterUI", UIManager) {}

void MatchBatterUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    if (isActive()) PassEnter(state);
}

void MatchBatterUI::SetActive(Match::GameStateType) { UIManager::SetActive(false); }
