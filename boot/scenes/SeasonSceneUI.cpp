/*
 * Gives every season sub-scene type one UIManager slot, numbered by the enum's own value, and
 * opens or closes the screen in that slot. Init makes the slots, so it has to run before a page or
 * the menu is asked for. Pages and menu share the slot table but hang under different parents;
 * this component's own object stands in for a parent left unset.
 */
#include "boot/scenes/SeasonSceneUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "ui/season/SeasonMenuUI.h"
#include "ui/season/SeasonPages.h"

VESK_COMPONENT(SeasonSceneUI, "SeasonSceneUI", UIManager) {
    f.Field("goParentScene", &SeasonSceneUI::goParentScene);
    f.Field("goParentMenu", &SeasonSceneUI::goParentMenu);
}

void SeasonSceneUI::Init() {
    // Max is the slot count, so each type below it, the menu's 4 included, is a valid index.
    NewBases(static_cast<int>(SeasonSubSceneType::Max));
    UIManager::Init();
}

UIBase* SeasonSceneUI::ActiveUI(SeasonSubSceneType type) {
    Engine::GameObject* parent = goParentScene ? goParentScene.get() : gameObject();
    const int slot = static_cast<int>(type);
    switch (type) {
        case SeasonSubSceneType::Team:
            return Active<SeasonTeamSceneUI>(slot, UIResc("Season", "SeasonTeamSceneUI"), parent, false, true);
        case SeasonSubSceneType::Level:
            return Active<SeasonLevelSceneUI>(slot, UIResc("Season", "SeasonLevelSceneUI"), parent, false, true);
        case SeasonSubSceneType::Lobby:
            return Active<SeasonLobbySceneUI>(slot, UIResc("Season", "SeasonLobbySceneUI"), parent, false, true);
        case SeasonSubSceneType::Play:
            return Active<SeasonPlaySceneUI>(slot, UIResc("Season", "SeasonPlaySceneUI"), parent, false, true);
        // Menu ends here too: ActiveMenu opens it under its own parent.
        default:
            return nullptr;
    }
}

// The slot number alone picks the screen, so hiding needs no concrete page type.
void SeasonSceneUI::InActiveUI(SeasonSubSceneType type) { Inactive<UIBase>(static_cast<int>(type)); }

SeasonMenuUI* SeasonSceneUI::ActiveMenu() {
    Engine::GameObject* parent = goParentMenu ? goParentMenu.get() : gameObject();
    return Active<SeasonMenuUI>(static_cast<int>(SeasonSubSceneType::Menu), UIResc("Season", "SeasonMenuUI"), parent, false,
                                true);
}

void SeasonSceneUI::InActiveMenu() { Inactive<UIBase>(static_cast<int>(SeasonSubSceneType::Menu)); }
