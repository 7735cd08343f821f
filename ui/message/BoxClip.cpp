/*
 * Finds the Animation component on the box and plays its clip from the start or jumps to the
 * clip's end; a null box is ignored.
 */
#include "ui/message/BoxClip.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/object/GameObject.h"

namespace BoxClip {

void Play(Engine::GameObject* box) {
    Engine::Animation* animation = box ? box->GetComponent<Engine::Animation>() : nullptr;
    if (!animation) return;
    animation->Stop();  // rewinds to time 0
    animation->Play();
}

void StopAtEnd(Engine::GameObject* box) {
    Engine::Animation* animation = box ? box->GetComponent<Engine::Animation>() : nullptr;
    if (!animation || !animation->clip()) return;
    animation->Stop();
    // Set after Stop, whose rewind to 0 would otherwise undo it.
    if (Engine::AnimationState* state = animation->GetState(animation->clip()->name())) state->time = state->length();
}

}  // namespace BoxClip
