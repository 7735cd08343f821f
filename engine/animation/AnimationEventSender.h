#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

class GameObject;

// Delivers clip events to the components of the animated object by function name, as
// animators and legacy animations raise them. Each receiver gets the event's argument of the
// kind its method takes. Allocates nothing on the way to a receiver.
class AnimationEventSender {
public:
    // False (and an error logged) when no component of `target` has the function.
    static bool Send(GameObject& target, const AnimationClip::StoredEvent& event, const AnimationClip& clip);
    // Calls `method` on every component of `target` that has it; true when one had it.
    static bool Call(GameObject& target, const MethodName& method, const MessageArg& arg);
    // Whether Call would find a component of `target` to call.
    static bool Receives(const GameObject& target, const MethodName& method);
};

}  // namespace Engine
