#pragma once

#include "engine/object/MonoBehaviour.h"

#include <string>

namespace Vesk::Platform {

// A logo scene that asks the SDK for its logo popup. The SDK's logo-finished callback looks
// for an object named "LogoScene" in the scene.
class FieldLogoScene : public Engine::MonoBehaviour {
public:
    void Start() override;
    // Loads the scene named by nextScene.
    void goNextScene();

    std::string nextScene;
};

}  // namespace Vesk::Platform
