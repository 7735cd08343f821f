/*
 * Checks that SameBits compares the stored bits of floats, vectors and matrices, where operator==
 * would follow number rules or a tolerance. One test covers single floats and the other changes
 * one word of a larger value at a time.
 */
#include "engine/math/Matrix4x4.h"
#include "engine/math/SameBits.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace SameBitsTestLocal {

using Engine::Matrix4x4;
using Engine::SameBits;
using Engine::Vector3;

namespace {

float FromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

}  // namespace

TEST(SameBits, ComparesFloatsByTheirBits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float one = 1.0f;
    struct Case { const char* what; float a; float b; bool same; };
    // The telling rows are those where == gives the opposite answer: it calls +0 and -0 equal, and
    // a NaN unequal to itself.
    const Case cases[] = {
        {"equal", 1.5f, 1.5f, true},
        {"+0 and -0", 0.0f, -0.0f, false},
        {"-0 and -0", -0.0f, -0.0f, true},
        {"a NaN and itself", nan, nan, true},
        {"NaNs of other payloads", nan, FromBits(std::bit_cast<std::uint32_t>(nan) | 1u), false},
        {"a NaN and its negation", nan, -nan, false},
        {"one bit apart", one, std::nextafter(one, 2.0f), false},
        {"the sign bit apart", one, -one, false},
        {"infinities", std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SameBits(c.a, c.b), c.same);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(SameBits(c.b, c.a), c.same);
    }
}

// Every word counts, the last one too.
TEST(SameBits, ComparesEveryWordOfAValue) {
    const Vector3 v(1, 2, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Vector3 other = v;
        // The smallest possible step, starting from a fresh copy each time, so that a single
        // component differs.
        other[i] = std::nextafter(other[i], 10.0f);
        EXPECT_FALSE(SameBits(v, other));
    }
    EXPECT_TRUE(SameBits(v, Vector3(1, 2, 3)));
    EXPECT_FALSE(SameBits(Vector3(1, 2, 0.0f), Vector3(1, 2, -0.0f)));

    const Matrix4x4 m = Matrix4x4::identity;
    Matrix4x4 last = m;
    // m33 is the last of the 16 stored words, and negating it flips just its sign bit. A
    // comparison that stopped early would miss it.
    last.m33 = -last.m33;
    EXPECT_FALSE(SameBits(m, last));
    EXPECT_TRUE(SameBits(m, Matrix4x4::identity));
}

}  // namespace SameBitsTestLocal
