/*
 * Shuts the UIs first, then loads the stored scene and sub-scene.
 */
#include "core/MoveScene.h"

#include "core/AppScene.h"
#include "ui/framework/MainUI.h"

void MoveScene::Action() {
    MainUI::ShutsUIs();
    AppScene::Load(sceneType, subScene, true);
}
