/*
 * Shuts the screens before the forced load; the tab and pop-up fields are not read here.
 */
#include "core/flow/MoveScene.h"

#include "core/flow/AppScene.h"
#include "ui/framework/MainUI.h"

void MoveScene::Action() {
    MainUI::ShutsUIs();
    AppScene::Load(sceneType, subScene, true);
}
