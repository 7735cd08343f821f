/*
 * Asks the SDK for its logo popup when the scene starts, and loads the serialized nextScene once
 * goNextScene is called.
 */
#include "boot/sdk/FieldLogoScene.h"

#include "boot/sdk/KsSDK.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(Vesk::Platform::FieldLogoScene, "Vesk.Platform.FieldLogoScene", Engine::MonoBehaviour) {
    f.Field("nextScene", &Vesk::Platform::FieldLogoScene::nextScene);
}

namespace Vesk::Platform {

void FieldLogoScene::Start() { KsSDK::ShowLogoPopup(false); }

void FieldLogoScene::goNextScene() {
    // With no name set, the logo scene simply stays loaded.
    if (nextScene.empty()) {
        Engine::Debug::LogError("FieldLogoScene: nextScene is empty; no scene to load");
        return;
    }
    Engine::SceneManager::LoadScene(nextScene);
}

}  // namespace Vesk::Platform
