/*
 * Builds the layer of heads-up panels and relays state entries, updates and exits to those that
 * follow the state. InitLayout has to run first: until it has created the followers, and again
 * after Clear, the relays do nothing.
 */
#include "ui/match/ModulePlayUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "ui/match/ActionPlayUI.h"
#include "ui/match/HomerunUI.h"
#include "ui/match/MatchBatterUI.h"
#include "ui/match/MatchDefenderUI.h"
#include "ui/match/MatchGamePlayUI.h"
#include "ui/match/MatchPitcherUI.h"
#include "ui/match/MatchRunnerUI.h"

VESK_COMPONENT(ModulePlayUI, "ModulePlayUI", UICanvasGroupManager) {}

void ModulePlayUI::Clear() {
    // Followers are released before the base class clears the slots whose panels they were
    // registered from.
    if (gameStateUI) gameStateUI->Clear();
    gameStateUI.reset();
    UIManager::Clear();
}

void ModulePlayUI::OnEnter(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnEnter(state);
}

void ModulePlayUI::OnUpdate(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnUpdate(state);
}

void ModulePlayUI::OnExit(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnExit(state);
}

void ModulePlayUI::InitLayout(int slots, bool homerunSlot) {
    // Must come before the LoadUI calls, which register a panel only when this object exists.
    gameStateUI = std::make_unique<GameStateUI>();
    NewBases(slots);
    UIManager::Init();
    LoadUI<MatchGamePlayUI>(0, "GamePlayUI", true);
    LoadUI<MatchBatterUI>(1, "BatterUI", false);
    LoadUI<MatchRunnerUI>(2, "RunnerUI", false);
    LoadUI<MatchPitcherUI>(3, "PitcherUI", false);
    LoadUI<MatchDefenderUI>(4, "DefenderUI", false);
    LoadUI<ActionPlayUI>(5, "ActionPlayUI", false);
    // Uses index 6, so a caller passing true needs at least seven slots.
    if (homerunSlot) LoadUI<HomerunUI>(6, "HomerunUI", false);
}
