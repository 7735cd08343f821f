/*
 * Adds an event to the object's clip at creation and runs the action list when that event calls
 * OnEvent. The clip is shared state, so Awake checks its events before adding one.
 */
#include "mechanism/actors/AnimationEventHandler.h"

#include "engine/animation/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>

void AnimationEventHandler::Awake() {
    animation = GetComponent<Engine::Animation>();
    Engine::Animation* anim = animation.get();
    if (!anim || !anim->clip()) return;
    const std::shared_ptr<Engine::AnimationClip>& clip = anim->clip();
    eventHandle = {};
    eventHandle.functionName = "OnEvent";
    eventHandle.intParameter = groupNo;
    // Turns the fraction into clip time: 0.25 of a 2 second clip gives 0.5.
    eventHandle.time = eventTime * clip->length();
    // Several handlers (or copies of the object) share the clip: one event per group.
    const std::vector<Engine::AnimationEvent> events = clip->events();
    // Only the group number is compared, so a second handler with the same groupNo but another
    // eventTime adds nothing.
    const bool present = std::any_of(events.begin(), events.end(),
                                     [this](const Engine::AnimationEvent& e) { return e.intParameter == groupNo; });
    if (!present) clip->AddEvent(eventHandle);
}

void AnimationEventHandler::OnEvent() { aniEvent.Invoke(); }

VESK_COMPONENT(AnimationEventHandler, "AnimationEventHandler", Engine::MonoBehaviour) {
    f.Field("aniEvent", &AnimationEventHandler::aniEvent);
    f.Field("eventTime", &AnimationEventHandler::eventTime);
    f.Field("groupNo", &AnimationEventHandler::groupNo);
}

namespace {
// The registered name must match the functionName set in Awake.
[[maybe_unused]] const bool handlerMethods =
    (Engine::Methods<AnimationEventHandler>::Register("OnEvent", &AnimationEventHandler::OnEvent), true);
}
