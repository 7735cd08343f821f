#include "core/MoveScene.h"

#include "core/AppLinks.h"
#include "core/AppScene.h"

void MoveScene::Action() {
    AppLinks::Call(AppLinks::shutsUIs);
    AppScene::Load(sceneType, subScene, true);
}
