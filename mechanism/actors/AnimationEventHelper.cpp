/*
 * Runs the action list whose index a clip event passes in.
 */
#include "mechanism/actors/AnimationEventHelper.h"

#include "engine/serialize/ComponentRegistry.h"

void AnimationEventHelper::OnEvent(int index) {
    // With three lists, 0 to 2 run and 3 is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= eventLists.size()) return;
    eventLists[static_cast<std::size_t>(index)].Invoke();
}

VESK_COMPONENT(AnimationEventHelper, "AnimationEventHelper", Engine::MonoBehaviour) {
    f.Field("eventLists", &AnimationEventHelper::eventLists);
}

namespace {
// Registered by name so that clip events can reach it.
[[maybe_unused]] const bool helperMethods =
    (Engine::Methods<AnimationEventHelper>::Register("OnEvent", &AnimationEventHelper::OnEvent), true);
}
