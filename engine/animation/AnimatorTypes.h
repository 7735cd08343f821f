#pragma once

#include "engine/animation/AnimatorHash.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AnimationClip;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
// Normal steps with the scaled frame time, AnimatePhysics in the fixed step, UnscaledTime with
// the unscaled frame time.
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
// Nothing is ever off screen headless, so every mode animates; the choice is kept for the game.
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
enum class DurationUnit { Fixed = 0, Normalized = 1 };

// A run of entries in one of a compiled controller's tables.
struct AnimatorRange {
    int first = 0;
    int count = 0;
};

const char* AnimatorParameterTypeName(AnimatorControllerParameterType type);

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A snapshot of one playing state. normalizedTime counts whole plays in its integer part and
// goes on past 1 for a clip that does not loop; length is the seconds one play takes at the
// state's speed.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 0.0f;
    float speedMultiplier = 0.0f;
    bool loop = false;

    // True when the name is this state's full path or its own name.
    bool IsName(std::string_view name) const {
        const int hash = AnimatorNameHash(name);
        return hash == fullPathHash || hash == shortNameHash;
    }
    bool IsTag(std::string_view tag) const { return AnimatorNameHash(tag) == tagHash; }
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0.0f;
    float duration = 0.0f;
    DurationUnit durationUnit = DurationUnit::Fixed;
    bool anyState = false;
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 0.0f;
};

}  // namespace Engine
