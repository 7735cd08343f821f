/*
 * Turns four words of state into numbers, points, rotations and colors. NextUInt is the only step
 * that advances the state, and the other draws are built on it. The number and order of draws are
 * therefore part of the result: adding, dropping or swapping one changes what a given seed
 * produces afterwards.
 */
#include "engine/math/RandomGenerator.h"

#include "engine/math/Mathf.h"

namespace Engine {

void RandomGenerator::InitState(int seed) {
    std::uint32_t words[4];
    words[0] = static_cast<std::uint32_t>(seed);
    for (std::uint32_t i = 1; i < 4; ++i) {
        // Adding i keeps the state from being all zero, where xorshift would stay forever: seed 0
        // gives 0 for the first word but 1 for the second.
        words[i] = 1812433253u * (words[i - 1] ^ (words[i - 1] >> 30)) + i;
    }
    state_ = {static_cast<std::int32_t>(words[0]), static_cast<std::int32_t>(words[1]),
              static_cast<std::int32_t>(words[2]), static_cast<std::int32_t>(words[3])};
}

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint32_t x = static_cast<std::uint32_t>(state_.s0);
    const std::uint32_t w = static_cast<std::uint32_t>(state_.s3);
    const std::uint32_t t = x ^ (x << 11);
    // The words are unsigned here so that the right shifts bring in zeros; on the signed stored
    // values they would copy the sign bit.
    const std::uint32_t next = w ^ (w >> 19) ^ t ^ (t >> 8);
    // The window slides by one word, oldest out first, so these assignments must keep their order.
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = static_cast<std::int32_t>(next);
    return next;
}

float RandomGenerator::value() {
    // 23 bits over 2^23 - 1, so both 0 and 1 come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) * (1.0f / 8388607.0f);
}

float RandomGenerator::Range(float min, float max) {
    // Weighted this way, t = 0 gives min and t = 1 gives max exactly.
    const float t = value();
    return t * max + (1.0f - t) * min;
}

int RandomGenerator::Range(int min, int max) {
    // Unsigned arithmetic: the span of two far-apart ints does not fit in an int.
    const std::uint32_t lo = static_cast<std::uint32_t>(min);
    const std::uint32_t hi = static_cast<std::uint32_t>(max);
    // Range(2, 5) has a span of 3 and gives 2, 3 or 4; the line below turns Range(5, 2) into 5, 4
    // or 3.
    if (min < max) return static_cast<int>(lo + NextUInt() % (hi - lo));
    if (min > max) return static_cast<int>(lo - NextUInt() % (lo - hi));
    // Equal limits return without a draw, so the stream does not move.
    return min;
}

Vector2 RandomGenerator::insideUnitCircle() {
    // The square root keeps the points evenly spread over the area.
    const float angle = value() * 2.0f * Mathf::PI;
    const float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 RandomGenerator::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: one in
    // eight falls within radius 0.5.
    return direction * std::cbrt(value());
}

Vector3 RandomGenerator::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even z gives an even spread over
    // the surface.
    const float z = Range(-1.0f, 1.0f);
    const float angle = value() * 2.0f * Mathf::PI;
    const float radius = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * radius, std::sin(angle) * radius, z};
}

Quaternion RandomGenerator::rotation() {
    const float u1 = value();
    const float u2 = value() * 2.0f * Mathf::PI;
    const float u3 = value() * 2.0f * Mathf::PI;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    // The squares of a and b add up to 1, so the length is already 1 and normalizing only removes
    // rounding error.
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color RandomGenerator::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                                float valueMax, float alphaMin, float alphaMax) {
    // Four draws are made, in the order hue, saturation, value, alpha, even where two limits are
    // equal.
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color color = Color::HSVToRGB(h, s, v, true);
    color.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return color;
}

}  // namespace Engine
