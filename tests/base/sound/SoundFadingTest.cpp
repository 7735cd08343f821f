/*
 * Drives SoundFading through whole engine frames and checks the volume, the playing state and the
 * list of pending fades after a known number of them. The fixture fixes the frame rate at 64 and
 * the time scale at 1, so a fade moves by speed / 64 in a frame and the expected values can be
 * worked out by hand. Frame rate, time scale and scene contents are shared through static calls,
 * so they are set before a test and put back after it. The tests cover where a fade starts within
 * a frame, which requests are refused, how fades end, and what replaces or drops them.
 */
#include "base/sound/SoundFading.h"
#include "engine/asset/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SoundFadingTestLocal {

namespace {

using Engine::AudioSource;

// 64 frames a second, so the frame deltas are exact in binary and the frame on which a fade
// ends is certain.
class SoundFadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::Application::SetTargetFrameRate(64);
        Engine::Time::SetTimeScale(1.0f);
        fader = Engine::GameObject::Create("Sound(s)")->AddComponent<SoundFading>();
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        Engine::Application::SetTargetFrameRate(-1);
        Engine::Application::Reset();
    }

    // Gives a source that is already playing, which a fade needs to be accepted. The clip has
    // 600,000 samples at 1000 a second, so it lasts ten minutes and cannot run out during a test;
    // a stop seen there comes from the fader.
    static AudioSource* Playing(float volume) {
        auto* source = Engine::GameObject::Create("Track")->AddComponent<AudioSource>();
        source->SetClip(std::make_shared<Engine::AudioClip>("long", 600 * 1000, 1, 1000));
        source->SetVolume(volume);
        source->Play();
        return source;
    }

    SoundFading* fader = nullptr;
};

// Starts one fade from inside a frame's update.
class FadeStarter : public Engine::MonoBehaviour {
public:
    // Clearing the source makes this a single shot: without it the fade would be started again in
    // the next frame, and the second step that the test expects would be lost.
    void Update() override {
        if (fader && source) fader->FadeIn(source, 1.0f, 1.0f);
        source = nullptr;
    }
    SoundFading* fader = nullptr;
    AudioSource* source = nullptr;
};

// A fader with nothing to fade is not called, yet a fade started during the update is
// stepped in that same frame by a fader that comes after its starter, and in the next by one
// before it.
TEST_F(SoundFadingTest, AFadeStartedDuringTheUpdateIsSteppedWhereTheFaderStands) {
    auto* starter = Engine::GameObject::Create("Starter")->AddComponent<FadeStarter>();
    auto* later = Engine::GameObject::Create("Later(s)")->AddComponent<SoundFading>();
    AudioSource* early = Playing(0.0f);
    AudioSource* late = Playing(0.0f);
    Engine::Application::RunFrames(2);
    struct Case {
        const char* name;
        SoundFading* fader;
        AudioSource* source;
        float afterOneFrame;
    };
    // The fixture's fader was created before the starter and the other one after it. The first has
    // had its turn when the fade begins and stays at 0 for that frame; the second still steps and
    // reaches 1/64. One frame later both are 1/64 further.
    const Case cases[] = {{"fader before the starter", fader, early, 0.0f},
                          {"fader after the starter", later, late, 1.0f / 64.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        starter->fader = c.fader;
        starter->source = c.source;
        Engine::Application::RunFrame();
        EXPECT_FLOAT_EQ(c.source->volume(), c.afterOneFrame);
        Engine::Application::RunFrame();
        EXPECT_FLOAT_EQ(c.source->volume(), c.afterOneFrame + 1.0f / 64.0f);
    }
}

TEST_F(SoundFadingTest, StartersRefuseWhatCannotOrNeedNotFade) {
    auto* idle = Engine::GameObject::Create("Idle")->AddComponent<AudioSource>();
    idle->SetVolume(0.5f);
    AudioSource* at = Playing(0.5f);
    struct Case {
        const char* name;
        AudioSource* source;
        int starter;  // 0 FadeIn, 1 FadeOut, 2 Fading
        float target;
    };
    // Both real sources start at 0.5, so a single check after the call shows that a refusal left
    // the volume alone. The two direction cases ask FadeIn to go down to 0.2 and FadeOut to go up
    // to 0.8; Fading has no direction of its own and refuses here for lack of a source or of a
    // distance.
    const Case cases[] = {
        {"no source", nullptr, 2, 1.0f},
        {"not playing", idle, 0, 1.0f},
        {"already there", at, 2, 0.5f},
        {"fade in downwards", at, 0, 0.2f},
        {"fade out upwards", at, 1, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool started = c.starter == 0   ? fader->FadeIn(c.source, c.target, 1.0f)
                             : c.starter == 1 ? fader->FadeOut(c.source, c.target, 1.0f)
                                              : fader->Fading(c.source, c.target, 1.0f);
        EXPECT_FALSE(started);
        if (c.source) {
            EXPECT_FLOAT_EQ(c.source->volume(), 0.5f);
        }
    }
    EXPECT_TRUE(fader->pending().empty());
}

TEST_F(SoundFadingTest, SpeedZeroSetsTheVolumeAtOnce) {
    AudioSource* source = Playing(0.2f);
    // False here does not mean that nothing happened: the volume has been set, but no fade was
    // left pending.
    EXPECT_FALSE(fader->FadeIn(source, 0.9f, 0.0f));
    EXPECT_FLOAT_EQ(source->volume(), 0.9f);
    EXPECT_FALSE(fader->IsExists(source));
}

TEST_F(SoundFadingTest, AFadeOutToSilenceStopsTheSourceOnTheFirstFrameAfterItsTime) {
    AudioSource* source = Playing(1.0f);
    ASSERT_TRUE(fader->FadeOut(source, 0.0f, 0.5f));
    Engine::Application::RunFrames(64);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    Engine::Application::RunFrames(64);  // two seconds: silent, not yet past silence
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
    // Each step is 0.5 / 64, so frame 128 lands on 0 exactly and the source plays on. This step
    // would go below 0, and that is what stops the source and ends the fade.
    Engine::Application::RunFrame();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(fader->IsExists(source));
}

TEST_F(SoundFadingTest, FadingGoesEitherWayAndStopsOnlyBelowSilence) {
    struct Case {
        const char* name;
        float from;
        float to;
        float speed;
        int framesBefore;  // the fade is still pending after these
        bool playingAfter;
    };
    // A distance of 0.6 at 1/64 a frame takes 38.4 frames, so the fade is pending after 38 and is
    // set to its target on the 39th. In the last case one step is 10/64, about 0.156, which takes
    // 0.05 below zero at once.
    const Case cases[] = {
        {"up", 0.2f, 0.8f, 1.0f, 38, true},
        {"down", 0.8f, 0.2f, 1.0f, 38, true},
        // The last step would pass below zero: the target is set and the source stops too.
        {"down past zero", 0.05f, 0.01f, 10.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* source = Playing(c.from);
        ASSERT_TRUE(fader->Fading(source, c.to, c.speed));
        Engine::Application::RunFrames(c.framesBefore);
        EXPECT_TRUE(fader->IsExists(source));
        Engine::Application::RunFrame();
        EXPECT_FALSE(fader->IsExists(source));
        EXPECT_FLOAT_EQ(source->volume(), c.to);
        EXPECT_EQ(source->isPlaying(), c.playingAfter);
    }
}

TEST_F(SoundFadingTest, ANewFadeReplacesTheSourcesOldOneAndSourcesFadeApart) {
    AudioSource* first = Playing(0.0f);
    AudioSource* second = Playing(1.0f);
    ASSERT_TRUE(fader->FadeIn(first, 1.0f, 1.0f));
    ASSERT_TRUE(fader->FadeOut(second, 0.5f, 2.0f));
    ASSERT_TRUE(fader->FadeIn(first, 0.25f, 2.0f));
    ASSERT_EQ(fader->pending().size(), 2u);
    // The replaced entry is taken out and the new one goes to the end, so the second source is now
    // in front.
    EXPECT_EQ(fader->pending()[0].audio.get(), second);
    EXPECT_EQ(fader->pending()[1].value, 0.25f);

    // Four frames are 1/16 of a second, and at speed 2 both volumes move by 0.125. The first fade
    // needs 8 frames for its 0.25 and the second 16 for its 0.5, so both are long over after 64.
    Engine::Application::RunFrames(4);
    EXPECT_FLOAT_EQ(first->volume(), 0.125f);
    EXPECT_FLOAT_EQ(second->volume(), 0.875f);
    Engine::Application::RunFrames(60);
    EXPECT_FLOAT_EQ(first->volume(), 0.25f);
    EXPECT_FLOAT_EQ(second->volume(), 0.5f);
    EXPECT_TRUE(fader->pending().empty());
}

TEST_F(SoundFadingTest, FadesRunOnGameTime) {
    AudioSource* source = Playing(0.0f);
    ASSERT_TRUE(fader->FadeIn(source, 1.0f, 1.0f));
    Engine::Time::SetTimeScale(0.0f);
    Engine::Application::RunFrames(64);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    Engine::Time::SetTimeScale(2.0f);
    // Sixteen frames at double speed are half a second of game time, which at speed 1 gives 0.5.
    // The 64 frames at scale 0 added nothing.
    Engine::Application::RunFrames(16);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
}

TEST_F(SoundFadingTest, AFadeOfADestroyedSourceIsDropped) {
    AudioSource* gone = Playing(1.0f);
    AudioSource* kept = Playing(1.0f);
    ASSERT_TRUE(fader->FadeOut(gone, 0.0f, 1.0f));
    ASSERT_TRUE(fader->FadeOut(kept, 0.0f, 1.0f));
    // The source goes without telling the fader, so its entry has to be dropped by the next frame
    // while the other fade carries on.
    Engine::Object::DestroyImmediate(gone->gameObject());
    Engine::Application::RunFrame();
    ASSERT_EQ(fader->pending().size(), 1u);
    EXPECT_EQ(fader->pending()[0].audio.get(), kept);
    EXPECT_TRUE(fader->Remove(kept));
    EXPECT_FALSE(fader->Remove(kept));
}

}  // namespace

}  // namespace SoundFadingTestLocal
