#include "boot/ScreenScenes.h"

#include "boot/BreakScene.h"

void RegisterScreenScenes() { BreakScene::RegisterScene(); }
