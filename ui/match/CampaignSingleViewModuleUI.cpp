/*
 * Has the options panel made as part of the null check, since uiGameOption() builds it on demand.
 */
#include "ui/match/CampaignSingleViewModuleUI.h"

#include "engine/log/Debug.h"
#include "ui/match/GamePlaySceneUI.h"

bool CampaignSingleViewModuleUI::Initialize() {
    GamePlaySceneUI* screen = sceneUI.get();
    if (!screen || !screen->uiGameOption()) Engine::Debug::LogError("uiGameOption is null");
    return true;
}
