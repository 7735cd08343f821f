#pragma once

#include "base/scene/IScene.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Text;
}

// The loading scene: one text field with a percentage. No protocol, sub-scenes or screen root.
class LoadScene : public Engine::MonoBehaviour, public IScene {
public:
    void Start() override;
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }

    // "Loading {0}%..." with progress x 100 as a float in general form, at most seven
    // significant digits: 0.5 gives "Loading 50%...", 0.455 "Loading 45.5%...".
    void SetProgress(float progress);

    Engine::Ref<Engine::Text> txtLoadingProgress;
};
