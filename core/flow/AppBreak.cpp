/*
 * Sets the reason before the forced load, so the break scene can read it through bt() when it
 * starts.
 */
#include "core/flow/AppBreak.h"

#include "core/flow/AppScene.h"

void AppBreak::UpdateBreakType(BreakType b) {
    bt_ = b;
    AppScene::Load(SceneType::BreakScene, true);
}
