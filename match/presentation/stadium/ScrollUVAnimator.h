#pragma once

#include "base/timers/CustomTimer.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class MeshRenderer;
}

// Slides the main texture of its own mesh renderer from one row of a sheet to the next after
// each pause, for as long as it lives.
class ScrollUVAnimator : public Engine::MonoBehaviour {
public:
    enum class SCROLL_STATE : int { wait = 0, play = 1 };

    void Start() override;
    void Update() override;

    int mtrlIndex = 0;
    int verticalCount = 1;
    float waitTime = 0.0f;
    float scrollTime = 0.0f;
    CustomTimer timer;
    SCROLL_STATE state = SCROLL_STATE::wait;
    Engine::Ref<Engine::MeshRenderer> render;
    int currIndex = 0;
};
