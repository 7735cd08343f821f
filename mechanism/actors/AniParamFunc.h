#pragma once

#include "base/EnumNames.h"

#include <string>
#include <string_view>

namespace Engine {
class Animator;
}

namespace Vesk::Mechanism {

class Actor;

// Parameter access by name on an actor's animator. Writes need the actor, its driver and an
// animator that is active and enabled, else they do nothing; reads only need the animator.
class AniParamFunc {
public:
    static void SetBool(Actor* actor, std::string_view name, bool value);
    static void SetInt(Actor* actor, std::string_view name, int value);
    static void SetFloat(Actor* actor, std::string_view name, float value);
    static void SetTrigger(Actor* actor, std::string_view name);
    static void ResetTrigger(Actor* actor, std::string_view szParameter);
    static void ClearTriggers(Actor* actor);
    static void CrossFadeInFixedTime(Actor* actor, std::string_view stateName, float fixedTransitionDuration,
                                     int layer = -1, float fixedTimeOffset = 0.0f);
    // -1 without an animator.
    static int GetInt(Actor* actor, std::string_view szParameter);
    static float GetFloat(Actor* actor, std::string_view szParameter);
    // false without an animator.
    static bool GetBool(Actor* actor, std::string_view szParameter);

    // The same by a parameter enumeration member, whose name is the parameter's.
    template <NamedEnum E>
    static void SetBool(Actor* actor, E name, bool value) { SetBool(actor, EnumName(name), value); }
    template <NamedEnum E>
    static void SetInt(Actor* actor, E name, int value) { SetInt(actor, EnumName(name), value); }
    template <NamedEnum E>
    static void SetFloat(Actor* actor, E name, float value) { SetFloat(actor, EnumName(name), value); }
    template <NamedEnum E>
    static void SetTrigger(Actor* actor, E name) { SetTrigger(actor, EnumName(name)); }

private:
    static Engine::Animator* Writable(Actor* actor);
    static Engine::Animator* Readable(Actor* actor);
};

}  // namespace Vesk::Mechanism
