#pragma once

#include "base/values/IAction.h"
#include "core/flow/SceneType.h"

// A numbered move: shut the open screens and jump to a scene and sub-scene. The pop-up form
// also names a screen with its main and sub tab for the scene to open.
class MoveScene : public IAction {
public:
    MoveScene(SceneType type, int subScene, int subTab)
        : sceneType(type), subScene(subScene), subTab(subTab) {}
    MoveScene(SceneType type, int subScene, int popUI, int popMainTab, int subTab, int popSubTab)
        : sceneType(type), subScene(subScene), subTab(subTab), IsPopupAction(true), popUI(popUI),
          popMainTab(popMainTab), popSubTab(popSubTab) {}

    void Action() override;

    SceneType sceneType;
    int subScene = 0;
    int subTab = 0;
    bool IsPopupAction = false;
    int popUI = 0;
    int popMainTab = 0;
    int popSubTab = 0;
};
