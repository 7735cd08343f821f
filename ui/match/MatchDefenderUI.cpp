/*
 * Hides the panel, then calls PassEnter() without testing isActive(), so hiding does not stop the
 * entry.
 */
#include "ui/match/MatchDefenderUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(MatchDefenderUI, "MatchDefenderUI", UIManager) {}

void MatchDefenderUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    PassEnter(state);
}

void MatchDefenderUI::SetActive(Match::GameStateType) { UIManager::SetActive(false); }
