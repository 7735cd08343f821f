/*
 * Records the break type first, then loads the break scene.
 */
#include "core/AppBreak.h"

#include "core/AppScene.h"

void AppBreak::UpdateBreakType(BreakType b) {
    bt_ = b;
    AppScene::Load(SceneType::BreakScene, true);
}
