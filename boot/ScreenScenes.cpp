#include "boot/ScreenScenes.h"

#include "boot/BreakScene.h"
#include "boot/LogoScene.h"

void RegisterScreenScenes() {
    LogoScene::RegisterScene();
    BreakScene::RegisterScene();
}
