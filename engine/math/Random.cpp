/*
 * Owns the one generator behind Random, created on the first Global call.
 */
#include "engine/math/Random.h"

namespace Engine {

RandomGenerator& Random::Global() {
    static RandomGenerator generator(0);
    return generator;
}

}  // namespace Engine
