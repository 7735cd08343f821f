/*
 * Gives static access to a single shared random stream. The drawing functions forward to the
 * generator that Global returns, so a draw made anywhere shifts what later callers receive. Code
 * that needs its own repeatable sequence should hold a separate RandomGenerator.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <type_traits>

namespace Engine {

// The engine-wide random stream. It starts from seed 0, so a run is repeatable until someone
// calls InitState. Main thread only, like the rest of the frame loop.
struct Random {
    using State = RandomGenerator::State;

    // Returns the shared generator by reference, so draws made through it advance the same stream
    // as the functions below.
    static RandomGenerator& Global();

    static void InitState(int seed) { Global().InitState(seed); }
    static State state() { return Global().state(); }
    // Putting back a value taken earlier from state() makes the following draws repeat.
    static void SetState(State state) { Global().SetState(state); }

    static float value() { return Global().value(); }
    static float Range(float min, float max) { return Global().Range(min, max); }
    static int Range(int min, int max) { return Global().Range(min, max); }
    // Takes mixed or other arithmetic types, which would otherwise be ambiguous between the two
    // overloads above; the exact float and int pairs are excluded so those overloads keep them.
    // Range(0, 2.5f) returns a float.
    template <typename A, typename B>
        requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B> &&
                 !(std::is_same_v<A, float> && std::is_same_v<B, float>) &&
                 !(std::is_same_v<A, int> && std::is_same_v<B, int>))
    static auto Range(A min, B max) { return Global().Range(min, max); }
    static Vector2 insideUnitCircle() { return Global().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Global().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Global().onUnitSphere(); }
    static Quaternion rotation() { return Global().rotation(); }
    static Quaternion rotationUniform() { return Global().rotationUniform(); }
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f) {
        return Global().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, alphaMin, alphaMax);
    }
};

}  // namespace Engine
