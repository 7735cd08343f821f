#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"

namespace Engine {
class Animation;
}

// Relays a moment of its object's single-clip animation to an action list set on the object:
// at creation it puts an "OnEvent" clip event (int parameter groupNo) at eventTime of the clip.
class AnimationEventHandler : public Engine::MonoBehaviour {
public:
    void Awake() override;
    void OnEvent();

    Engine::Ref<Engine::Animation> animation;
    Engine::AnimationEvent eventHandle;
    Engine::VoidUIEvent aniEvent;
    float eventTime = 0.0f;  // fraction 0..1 of the clip
    int groupNo = 0;
};
