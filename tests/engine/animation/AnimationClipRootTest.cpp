#include "engine/animation/AnimationClip.h"

#include "engine/math/SameBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace AnimationClipRootTestLocal {

using Engine::AnimationClip;
using Engine::Quaternion;
using Engine::RootMotionKey;
using Engine::RootPose;
using Engine::Vector3;

namespace {

const std::vector<RootMotionKey> Keys = {{0.0f, {0, 0, 0}}, {0.5f, {0, 1, 1}}, {1.0f, {0, 0, 2}, Quaternion::Euler(0, 180, 0)}};

// The motions a clip may be given, each applied to a clip as it is set up.
struct Motion {
    const char* name;
    std::function<void(AnimationClip&)> give;
};

const Motion Motions[] = {
    {"linear", [](AnimationClip& c) { c.SetRootMotion({0, 0, 2}, Quaternion::Euler(0, 90, 0)); }},
    {"other linear", [](AnimationClip& c) { c.SetRootMotion({3, 0, -1}, Quaternion::Euler(0, -30, 0)); }},
    {"keys", [](AnimationClip& c) { c.SetRootMotionKeys(Keys); }},
    {"none", [](AnimationClip& c) { c.ClearRootMotion(); }},
};

// What a clip with that motion that never sampled anything gives.
RootPose FreshSample(const Motion& motion, double fraction) {
    AnimationClip fresh("fresh", 1.0f);
    motion.give(fresh);
    return fresh.SampleRoot(fraction);
}

}  // namespace

// Steps of several plays ask for the same fractions again and again, in every order, -0 and
// out-of-range ones included: each pose is the one a clip never asked before gives, bit for bit.
TEST(AnimationClipRoot, EverySampleIsThatOfAClipAskedForTheFirstTime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> fractions = {0.25, 0.5, 0.0, -0.0, 0.25, 1.0, 0.75, 0.1, 0.6, 0.25,
                                           -0.0, 0.0, 1.5,  nan,  0.5, 0.9, 0.1, 0.75, 2.0, 0.6};
    for (const Motion& motion : Motions) {
        SCOPED_TRACE(motion.name);
        AnimationClip clip("clip", 1.0f);
        motion.give(clip);
        for (size_t i = 0; i < fractions.size(); ++i) {
            SCOPED_TRACE("sample " + std::to_string(i) + " at " + std::to_string(fractions[i]));
            EXPECT_TRUE(Engine::SameBits(clip.SampleRoot(fractions[i]), FreshSample(motion, fractions[i])));
        }
    }
}

// The poses sampled before a change of the motion are not given after it.
TEST(AnimationClipRoot, AChangeOfMotionDropsThePosesSampledBefore) {
    const double fractions[] = {0.25, 0.5, 1.0, 0.0};
    for (const Motion& before : Motions) {
        for (const Motion& after : Motions) {
            if (&before == &after) continue;
            SCOPED_TRACE(std::string(before.name) + " then " + after.name);
            AnimationClip clip("clip", 1.0f);
            before.give(clip);
            for (const double f : fractions) clip.SampleRoot(f);
            after.give(clip);
            for (const double f : fractions) {
                SCOPED_TRACE(f);
                EXPECT_TRUE(Engine::SameBits(clip.SampleRoot(f), FreshSample(after, f)));
            }
        }
    }
}

// A looping clip carried over several plays in one step samples its ends again.
TEST(AnimationClipRoot, MotionOverSeveralPlaysIsThatOfAFreshClip) {
    struct Case {
        double from;
        double to;
    };
    const Case cases[] = {{0.2, 0.4}, {0.4, 0.7}, {0.7, 2.3}, {2.3, 2.3001}, {2.3001, 5.0}, {5.0, 4.2}, {-0.5, 0.5}};
    AnimationClip clip("loop", 1.0f, true);
    Motions[0].give(clip);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        AnimationClip fresh("fresh", 1.0f, true);
        Motions[0].give(fresh);
        EXPECT_TRUE(Engine::SameBits(clip.RootMotionBetween(c.from, c.to), fresh.RootMotionBetween(c.from, c.to)));
    }
}

}  // namespace AnimationClipRootTestLocal
