#pragma once

#include "base/EnumNames.h"
#include "engine/animation/AnimatorHash.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // The same by a parameter enumeration member, whose name is the parameter's. A member's
    // hash is worked out once; a value without a member goes by its number as a name.
    template <NamedEnum E>
    static void SetBool(Actor* actor, E name, bool value) {
        if (const int* id = ParamId(name)) return SetBoolById(actor, *id, value);
        SetBool(actor, EnumName(name), value);
    }
    template <NamedEnum E>
    static void SetInt(Actor* actor, E name, int value) {
        if (const int* id = ParamId(name)) return SetIntById(actor, *id, value);
        SetInt(actor, EnumName(name), value);
    }
    template <NamedEnum E>
    static void SetFloat(Actor* actor, E name, float value) {
        if (const int* id = ParamId(name)) return SetFloatById(actor, *id, value);
        SetFloat(actor, EnumName(name), value);
    }
    template <NamedEnum E>
    static void SetTrigger(Actor* actor, E name) {
        if (const int* id = ParamId(name)) return SetTriggerById(actor, *id);
        SetTrigger(actor, EnumName(name));
    }

private:
    static Engine::Animator* Writable(Actor* actor);
    static Engine::Animator* Readable(Actor* actor);
    static void SetBoolById(Actor* actor, int id, bool value);
    static void SetIntById(Actor* actor, int id, int value);
    static void SetFloatById(Actor* actor, int id, float value);
    static void SetTriggerById(Actor* actor, int id);

    // The hash of the name EnumName gives a member, by value; null for a value without one.
    template <NamedEnum E>
    static const int* ParamId(E name) {
        using Raw = std::underlying_type_t<E>;
        static const std::vector<std::pair<Raw, int>> ids = [] {
            std::vector<std::pair<Raw, int>> made;
            for (E value : EnumValues<E>()) {
                const Raw raw = static_cast<Raw>(value);
                const bool seen = std::any_of(made.begin(), made.end(), [raw](const auto& e) { return e.first == raw; });
                if (!seen) made.emplace_back(raw, Engine::AnimatorNameHash(*EnumTryName(value)));
            }
            std::sort(made.begin(), made.end());
            return made;
        }();
        const Raw raw = static_cast<Raw>(name);
        const auto it = std::lower_bound(ids.begin(), ids.end(), raw, [](const auto& e, Raw r) { return e.first < r; });
        return it != ids.end() && it->first == raw ? &it->second : nullptr;
    }
};

}  // namespace Vesk::Mechanism
