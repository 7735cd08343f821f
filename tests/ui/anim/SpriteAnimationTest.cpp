/*
 * Runs sprite animations frame by frame and records when the image's sprite changes, to check
 * order, pace, looping, stopping and the choice of clock. Make builds an animation on an inactive
 * object, the test activates it to start playback, and Watch advances the application and collects
 * the changes. RepeatIndex, the wrapping of frame numbers, is tested on its own with plain
 * numbers.
 */
#include "ui/anim/SpriteAnimation.h"

#include "engine/asset/Sprite.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/math/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace SpriteAnimationTestLocal {

using namespace Engine;
using Unit::SpriteAnimation;

namespace {

// Provides three sprites, told apart by name only since they share one texture, and a clock of
// 0.01 s a frame. A rate of 20 therefore changes the sprite every 5 frames, and a rate of 10 every
// 10 frames.
class SpriteAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Application::Reset();
        Application::SetTargetFrameRate(100);
        auto texture = std::make_shared<Texture2D>(8, 8, "Sheet");
        for (const char* name : {"f0", "f1", "f2"}) {
            sprites.push_back(std::make_shared<Sprite>(texture, Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f), 100.0f,
                                                       Vector4(), name));
        }
    }
    void TearDown() override {
        Application::Reset();
        Debug::SetConsoleEnabled(true);
    }

    // An animation on an inactive object; it starts when the test activates it.
    SpriteAnimation* Make(int framerate, bool loop) {
        GameObject* go = GameObject::Create("Anim");
        // The object is made inactive before the component is added, so that target, frames and
        // rate are all set by the time it is enabled.
        go->SetActive(false);
        go->AddComponent<RectTransform>();
        image = go->AddComponent<Image>();
        auto* anim = go->AddComponent<SpriteAnimation>();
        anim->target = image;
        anim->frames = sprites;
        anim->framerate = framerate;
        anim->isLoop = loop;
        return anim;
    }

    // Each change of the image's sprite, with the unscaled time it happened at.
    struct Shown {
        std::string name;
        float time;
    };
    // Compares the sprite pointer after each frame with the last one seen. The sprite that is on
    // the image at the call is not recorded, and a sprite replaced by itself goes unnoticed. A
    // change to no sprite is recorded under an empty name.
    std::vector<Shown> Watch(int frames) {
        std::vector<Shown> seen;
        std::shared_ptr<Sprite> last = image->sprite();
        for (int i = 0; i < frames; ++i) {
            Application::RunFrame();
            if (image->sprite() != last) {
                last = image->sprite();
                seen.push_back({last ? last->name : std::string(), Time::unscaledTime()});
            }
        }
        return seen;
    }
    static std::vector<std::string> Names(const std::vector<Shown>& seen) {
        std::vector<std::string> names;
        for (const Shown& s : seen) names.push_back(s.name);
        return names;
    }

    std::vector<std::shared_ptr<Sprite>> sprites;
    Image* image = nullptr;
};

}  // namespace

TEST_F(SpriteAnimationTest, OnceForwardShowsTheFramesAfterTheStartThenStops) {
    SpriteAnimation* anim = Make(20, false);
    anim->gameObject()->SetActive(true);
    // Thirty frames are 0.3 s, enough for six steps at this rate, so seeing just two changes
    // proves that playback stops at the last sprite.
    const auto seen = Watch(30);
    EXPECT_EQ(Names(seen), (std::vector<std::string>{"f1", "f2"}));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->frameIndex(), 2);
}

TEST_F(SpriteAnimationTest, NegativeRateLoopsBackwardsAtItsPace) {
    SpriteAnimation* anim = Make(-10, true);
    anim->gameObject()->SetActive(true);
    const auto seen = Watch(35);
    // From index 0 a backward step wraps to f2. Four changes fit into 0.35 s at 0.1 s a step only
    // because the first one comes before a full step has passed, so the loop below checks the gaps
    // between changes and not the wait before the first.
    ASSERT_EQ(Names(seen), (std::vector<std::string>{"f2", "f1", "f0", "f2"}));
    for (size_t i = 1; i < seen.size(); ++i) {
        // A change can only be seen on a frame, so a gap may be off by one frame of 0.01 s; the
        // rest of the tolerance is for rounding.
        EXPECT_NEAR(seen[i].time - seen[i - 1].time, 0.1f, 0.011f) << "step " << i;
    }
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(SpriteAnimationTest, OnceBackwardStopsAtTheFirstFrame) {
    SpriteAnimation* anim = Make(-20, false);
    // Going backwards from the last index leaves two steps, 2 to 1 to 0, before playback ends.
    anim->startFrame = 2;
    anim->gameObject()->SetActive(true);
    EXPECT_EQ(Names(Watch(30)), (std::vector<std::string>{"f1", "f0"}));
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(SpriteAnimationTest, GameTimeAnimationsPauseWithTheGame) {
    SpriteAnimation* real = Make(20, true);
    real->gameObject()->SetActive(true);
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Watch(10).size(), 2u);  // real time goes on
    real->isIgnorTimeScale = false;
    // Twelve frames would hold at least two steps of real time, so no change at all shows that the
    // animation now follows the stopped game clock.
    EXPECT_TRUE(Watch(12).empty());
}

TEST_F(SpriteAnimationTest, DisablingStopsAndRewinds) {
    SpriteAnimation* anim = Make(20, true);
    anim->gameObject()->SetActive(true);
    // Six frames are more than one step of 5, so the index has left 0 and the 0 read after
    // disabling is a real rewind.
    Watch(6);
    anim->gameObject()->SetActive(false);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->frameIndex(), 0);
    anim->gameObject()->SetActive(true);
    EXPECT_TRUE(anim->isPlaying());
    // Without a target, Play does nothing.
    anim->Reset();
    anim->target = nullptr;
    anim->Play();
    EXPECT_FALSE(anim->isPlaying());
}

TEST(SpriteAnimationIndex, RepeatIndexWrapsIntoTheRange) {
    struct Case {
        int index, count, wrapped;
    };
    // In C++ the remainder keeps the sign of the index: -4 % 3 is -1, and adding 3 gives 2.
    // INT_MIN % 3 is -2, which becomes 1; negating the index first would overflow there. A count
    // of 0 has to give 0 without dividing.
    const Case cases[] = {{0, 3, 0}, {3, 3, 0}, {5, 3, 2}, {-1, 3, 2}, {-4, 3, 2}, {-3, 3, 0},
                          {7, 0, 0}, {-1, 0, 0}, {INT_MIN, 3, 1}, {INT_MAX, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.count));
        EXPECT_EQ(SpriteAnimation::RepeatIndex(c.index, c.count), c.wrapped);
    }
}

}  // namespace SpriteAnimationTestLocal
