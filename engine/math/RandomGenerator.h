#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <type_traits>

namespace Engine {

// A xorshift128 generator. Each instance is its own stream, so a match can replay from its seed
// whatever else draws numbers; Random's static functions use one shared instance.
class RandomGenerator {
public:
    // The four state words, to save and restore a stream exactly.
    struct State {
        std::int32_t s0 = 0;
        std::int32_t s1 = 0;
        std::int32_t s2 = 0;
        std::int32_t s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit RandomGenerator(int seed = 0) { InitState(seed); }
    explicit RandomGenerator(State state) : state_(state) {}

    void InitState(int seed);
    State state() const { return state_; }
    void SetState(State state) { state_ = state; }

    // The raw next 32 bits.
    std::uint32_t NextUInt();
    // [0, 1], both ends included.
    float value();
    // [min, max], both ends included.
    float Range(float min, float max);
    // [min, max) for min < max; (max, min] for min > max; min when they are equal.
    int Range(int min, int max);
    // Other argument types: a float range when either is floating point, else an int range.
    template <typename A, typename B>
        requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B> &&
                 !(std::is_same_v<A, float> && std::is_same_v<B, float>) &&
                 !(std::is_same_v<A, int> && std::is_same_v<B, int>))
    auto Range(A min, B max) {
        if constexpr (std::is_floating_point_v<A> || std::is_floating_point_v<B>)
            return Range(static_cast<float>(min), static_cast<float>(max));
        else
            return Range(static_cast<int>(min), static_cast<int>(max));
    }
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    // Uniform over all rotations.
    Quaternion rotation();
    Quaternion rotationUniform() { return rotation(); }
    // Hue, saturation, value and alpha drawn between their limits (alpha 1 unless given).
    Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f, float saturationMax = 1.0f,
                   float valueMin = 0.0f, float valueMax = 1.0f, float alphaMin = 1.0f, float alphaMax = 1.0f);

private:
    State state_;
};

}  // namespace Engine
