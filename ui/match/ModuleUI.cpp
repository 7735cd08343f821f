/*
 * Relays match states to the screen, checking on each call that it still exists.
 */
#include "ui/match/ModuleUI.h"

#include "ui/match/GamePlaySceneUI.h"
#include "ui/match/GameStateUI.h"

ModuleUI::ModuleUI(GamePlaySceneUI* screen) : sceneUI(screen) {}

void ModuleUI::OnEnter(Match::GameStateType state) {
    if (GamePlaySceneUI* screen = sceneUI.get()) screen->OnEnter(state);
}

void ModuleUI::OnUpdate(Match::GameStateType state) {
    if (GamePlaySceneUI* screen = sceneUI.get()) screen->OnUpdate(state);
}

void ModuleUI::OnExit(Match::GameStateType state) {
    if (GamePlaySceneUI* screen = sceneUI.get()) screen->OnExit(state);
}

// The screen itself is kept; its followers are emptied before the slots are hidden, so it can
// serve the next module.
void ModuleUI::ReleaseScreen() {
    GamePlaySceneUI* screen = sceneUI.get();
    if (!screen) return;
    if (screen->gameStateUI) screen->gameStateUI->Clear();
    screen->SetActiveAll(false);
}
