/*
 * Gives each campaign sub-scene a UI slot numbered by its enum value, makes or shows the page for
 * it, and hides it again by the same number.
 */
#include "boot/scenes/CampaignSceneUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "ui/campaign/CampaignChapterSceneUI.h"
#include "ui/campaign/CampaignStageSceneUI.h"

VESK_COMPONENT(CampaignSceneUI, "CampaignSceneUI", UIManager) { f.Field("go_Root", &CampaignSceneUI::go_Root); }

void CampaignSceneUI::Init() {
    // Max serves as the slot count, so every sub-scene value below it is a valid index.
    NewBases(static_cast<int>(CampaignSubSceneType::Max));
    UIManager::Init();
}

UIBase* CampaignSceneUI::ActiveUI(CampaignSubSceneType type) {
    // Pages hang under go_Root when it is set, otherwise directly under this object.
    Engine::GameObject* parent = go_Root ? go_Root.get() : gameObject();
    switch (type) {
        case CampaignSubSceneType::Chapter:
            return Active<CampaignChapterSceneUI>(static_cast<int>(type), UIResc("Campaign", "CampaignChapterSceneUI"), parent,
                                                  false, true);
        case CampaignSubSceneType::Stage:
            return Active<CampaignStageSceneUI>(static_cast<int>(type), UIResc("Campaign", "CampaignStageSceneUI"), parent,
                                                false, true);
        default:
            return nullptr;
    }
}

void CampaignSceneUI::InActiveUI(CampaignSubSceneType type) { Inactive<UIBase>(static_cast<int>(type)); }
