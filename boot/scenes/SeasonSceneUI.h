#pragma once

#include "core/flow/SubSceneFrame.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIManager.h"

namespace Engine {
class GameObject;
}
class SeasonMenuUI;

// The season scene's screen root: the four pages under goParentScene and the menu (slot 4)
// under goParentMenu, each made on first show and afterwards only shown and hidden.
class SeasonSceneUI : public UIManager {
public:
    SeasonSceneUI() = default;
    SeasonSceneUI(const SeasonSceneUI& other)
        : UIManager(other), goParentScene(other.goParentScene), goParentMenu(other.goParentMenu) {}

    void Init() override;
    // The page of the type, shown; none for the menu's type or beyond.
    UIBase* ActiveUI(SeasonSubSceneType type);
    template <class T>
    T* ActiveUI(SeasonSubSceneType type) {
        return dynamic_cast<T*>(ActiveUI(type));
    }
    void InActiveUI(SeasonSubSceneType type);
    SeasonMenuUI* ActiveMenu();
    void InActiveMenu();

    Engine::Ref<Engine::GameObject> goParentScene;
    Engine::Ref<Engine::GameObject> goParentMenu;
};
