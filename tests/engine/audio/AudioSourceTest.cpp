/*
 * Drives AudioSource through whole frames of the application loop and reads back its play state,
 * playhead and audible volume. A test makes a source on a new GameObject, starts it, runs a number
 * of frames and compares the result with the clip length in frames, where 64 frames are one
 * second. The listener's pause and volume, the time scale and the application are global, so the
 * fixture resets them before and after each test. Pausing, delays, one-shots, disabled sources and
 * prefab loading are checked the same way.
 */
#include "engine/asset/AudioClip.h"
#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/Prefab.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace AudioSourceTestLocal {

namespace {

using Engine::AudioClip;
using Engine::AudioSource;

// 64 frames a second, so every frame delta and every clip length below is exact in binary.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::Application::SetTargetFrameRate(64);
        Engine::AudioListener::ResetGlobals();
        Engine::Time::SetTimeScale(1.0f);
    }
    void TearDown() override {
        Engine::AudioListener::ResetGlobals();
        Engine::Time::SetTimeScale(1.0f);
        Engine::Application::SetTargetFrameRate(-1);
        Engine::Application::Reset();
    }

    static std::shared_ptr<AudioClip> Clip(float seconds, const std::string& name = "clip") {
        // At 1000 samples a second, seconds * 1000 samples last exactly the time asked for: 0.5
        // gives 500 samples, or 32 frames.
        return std::make_shared<AudioClip>(name, static_cast<int>(seconds * 1000), 1, 1000);
    }
    static AudioSource* Source(std::shared_ptr<AudioClip> clip, bool loop = false) {
        auto* source = Engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        return source;
    }
    static void Frames(int count) { Engine::Application::RunFrames(count); }

    // isPlaying after each of the frame counts, run one after another.
    static std::vector<bool> PlayingAt(AudioSource* source, const std::vector<int>& frames) {
        std::vector<bool> seen;
        int done = 0;
        // The counts are totals since the call and must not decrease, as only the difference is
        // run: {32, 63, 64, 96} runs 32, 31, 1 and 32 frames.
        for (int f : frames) {
            Frames(f - done);
            done = f;
            seen.push_back(source->isPlaying());
        }
        return seen;
    }
};

TEST_F(AudioSourceTest, FinishesAfterTheClipOnTheUnscaledClock) {
    struct Case {
        const char* name;
        bool loop;
        float pitch;
        float timeScale;
        std::vector<bool> playing;  // at 32, 63, 64 and 96 frames
    };
    // A one-second clip is 64 frames long, so it still plays at 63 and has ended at 64. Double
    // pitch halves that to 32 frames, which is over at the first look; half pitch stretches it to
    // 128, beyond the last look. The time scale changes nothing.
    const Case cases[] = {
        {"plain", false, 1.0f, 1.0f, {true, true, false, false}},
        {"game time stopped", false, 1.0f, 0.0f, {true, true, false, false}},
        {"game time doubled", false, 1.0f, 2.0f, {true, true, false, false}},
        {"looping", true, 1.0f, 1.0f, {true, true, true, true}},
        {"double pitch", false, 2.0f, 1.0f, {false, false, false, false}},
        {"half pitch", false, 0.5f, 1.0f, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh application, and the rate and time scale are set again after the
        // reset.
        Engine::Application::Reset();
        Engine::Application::SetTargetFrameRate(64);
        Engine::Time::SetTimeScale(c.timeScale);
        AudioSource* source = Source(Clip(1.0f), c.loop);
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(PlayingAt(source, {32, 63, 64, 96}), c.playing);
    }
}

TEST_F(AudioSourceTest, TimeFollowsThePlayheadAndWrapsWhenLooping) {
    AudioSource* once = Source(Clip(1.0f));
    AudioSource* looping = Source(Clip(1.0f), true);
    once->Play();
    looping->Play();
    // 48 frames are 0.75 s. The 32 that follow bring the total to 80, or 1.25 s: the plain source
    // has ended and reads 0, while the looping one has wrapped to 1.25 - 1 = 0.25.
    Frames(48);
    EXPECT_FLOAT_EQ(once->time(), 0.75f);
    Frames(32);
    EXPECT_FLOAT_EQ(once->time(), 0.0f);  // finished
    EXPECT_FLOAT_EQ(looping->time(), 0.25f);
}

TEST_F(AudioSourceTest, PlayDelayedCountsAsPlayingButIsSilentUntilTheDelayPasses) {
    AudioSource* source = Source(Clip(0.5f));
    source->SetVolume(0.8f);
    source->PlayDelayed(1.0f);
    std::vector<std::vector<float>> seen;  // playing, delayed, time, audible
    // These are steps, not totals: the looks fall at 0, 63, 64, 80 and 96 frames. The delay covers
    // the first 64, so the clip starts at time 0 on frame 64, is at 0.25 s on 80 and has run its
    // 0.5 s on 96.
    for (int frames : {0, 63, 1, 16, 16}) {
        Frames(frames);
        seen.push_back({source->isPlaying() ? 1.0f : 0.0f, source->isDelayed() ? 1.0f : 0.0f, source->time(),
                        source->audibleVolume()});
    }
    EXPECT_EQ(seen, (std::vector<std::vector<float>>{
                        {1, 1, 0.0f, 0.0f},
                        {1, 1, 0.0f, 0.0f},
                        {1, 0, 0.0f, 0.8f},
                        {1, 0, 0.25f, 0.8f},
                        {0, 0, 0.0f, 0.0f},
                    }));
}

TEST_F(AudioSourceTest, PlayRestartsAndStopResets) {
    AudioSource* source = Source(Clip(1.0f));
    source->Play();
    Frames(32);
    // Play on a source that is already playing goes back to the start and counts as another play.
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Frames(48);
    EXPECT_TRUE(source->isPlaying());  // 0.75 s into the second start, 1.25 s after the first
    EXPECT_EQ(source->playCount(), 2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlayheadForTheSourceAndForTheListener) {
    AudioSource* paused = Source(Clip(1.0f));
    AudioSource* heard = Source(Clip(1.0f));
    paused->Play();
    heard->Play();
    Frames(16);
    paused->Pause();
    EXPECT_FALSE(paused->isPlaying());
    // The paused source stays at its 16 frames, 0.25 s, while the other goes on to 48 frames, 0.75
    // s.
    Frames(32);
    EXPECT_FLOAT_EQ(paused->time(), 0.25f);
    EXPECT_FLOAT_EQ(heard->time(), 0.75f);

    Engine::AudioListener::SetPause(true);
    // 64 frames are far more than the quarter second left in the clip, so it would have ended here
    // if the listener's pause did not hold it.
    Frames(64);
    EXPECT_FLOAT_EQ(heard->time(), 0.75f);
    EXPECT_FLOAT_EQ(heard->audibleVolume(), 0.0f);
    Engine::AudioListener::SetPause(false);
    // The source's own pause is separate from the listener's, so it has to be lifted by itself
    // before the playhead moves again.
    paused->UnPause();
    Frames(16);
    EXPECT_FLOAT_EQ(paused->time(), 0.5f);
    EXPECT_FLOAT_EQ(heard->time(), 0.0f);  // its last quarter second has run out
    EXPECT_FALSE(heard->isPlaying());

    // UnPause of a source that was never paused starts nothing.
    heard->UnPause();
    EXPECT_FALSE(heard->isPlaying());
}

TEST_F(AudioSourceTest, AudibleVolumeAppliesMuteAndTheListenerVolume) {
    AudioSource* source = Source(Clip(1.0f));
    source->SetVolume(1.5f);  // kept within 0..1
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetVolume(0.5f);
    // The audible volume is 0 while nothing plays, whatever the volume is set to.
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.0f);
    source->Play();
    Engine::AudioListener::SetVolume(0.5f);
    // The source's 0.5 times the listener's 0.5.
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.25f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.0f);
    // Mute only silences: the clip keeps running underneath.
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, InactiveOrDisabledSourcesDoNotPlay) {
    AudioSource* source = Source(Clip(1.0f));
    source->Play();
    // Switching the object off ends the play at once, without a frame in between.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    // The capture has to exist before the call whose warning it checks.
    Engine::LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "cannot play while disabled or inactive"));

    // The object is active again and only the component is off, so this covers the second way a
    // source can be unable to play.
    source->gameObject()->SetActive(true);
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());

    // Play on awake starts the clip whenever the source comes on.
    source->SetPlayOnAwake(true);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ANewClipStopsThePlayAndNoClipPlaysNothing) {
    AudioSource* source = Source(Clip(1.0f));
    source->Play();
    // Changing the clip stops the play; the new clip does not start by itself.
    source->SetClip(Clip(2.0f, "other"));
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // Only the first Play counted; the one without a clip did not.
    EXPECT_EQ(source->playCount(), 1);
}

TEST_F(AudioSourceTest, AOneShotPlaysBesideTheClipAndStopEndsIt) {
    AudioSource* source = Source(Clip(1.0f));
    source->PlayOneShot(Clip(0.5f, "shot"));
    EXPECT_TRUE(source->isPlaying());
    // A one-shot makes the source count as playing, but time follows the source's own clip, which
    // was not started.
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // 32 frames are the whole 0.5 s of the shot, so nothing is left playing.
    Frames(32);
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(Clip(0.5f, "shot"));
    // Stopped in the same frame it was started, so the shot cannot simply have run out.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    Engine::LogCapture log;
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "a one-shot needs a clip"));
}

TEST_F(AudioSourceTest, ReleasedSampleDataComesBackWhenTheClipPlays) {
    auto clip = Clip(1.0f);
    AudioSource* source = Source(clip);
    EXPECT_TRUE(Engine::AudioClipData::IsLoaded(clip));
    // True reports that data was released; the null clip at the end of the test gives false.
    EXPECT_TRUE(Engine::AudioClipData::UnloadAudioData(clip));
    EXPECT_FALSE(Engine::AudioClipData::IsLoaded(clip));
    // Play loads the released samples again by itself, so callers need no separate load step.
    source->Play();
    EXPECT_TRUE(Engine::AudioClipData::IsLoaded(clip));
    EXPECT_FALSE(Engine::AudioClipData::UnloadAudioData(nullptr));
}

TEST_F(AudioSourceTest, APrefabSetsTheFieldsBeforePlayOnAwake) {
    auto clip = Clip(2.0f, "theme");
    Engine::Prefab::Options options;
    // Stands in for the asset lookup: the text "asset:AudioClip/theme" arrives here split into the
    // kind "AudioClip" and the name "theme". Any other pair gives null.
    options.assets = [clip](std::string_view kind, std::string_view name) -> std::shared_ptr<Engine::Asset> {
        return kind == "AudioClip" && name == "theme" ? clip : nullptr;
    };
    Engine::LogCapture log;
    Engine::GameObject* root = Engine::Prefab::Instantiate(nlohmann::json::parse(R"({
        "name": "Jukebox",
        "components": [{"type": "AudioSource", "fields": {
            "clip": "asset:AudioClip/theme", "loop": true, "volume": 3.0, "pitch": 1.5, "mute": true,
            "playOnAwake": true}}]})"),
                                                           nullptr, options);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    auto* source = root->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), clip);
    EXPECT_TRUE(source->loop());
    // The prefab asks for 3.0, and the value is held to 0..1 as it is when set from code.
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    EXPECT_TRUE(source->mute());
    // This holds only if the clip was in place before play on awake acted; with the fields set
    // later there would have been nothing to play.
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ASecondEnabledListenerIsReported) {
    Engine::LogCapture log;
    Engine::GameObject::Create("Camera")->AddComponent<Engine::AudioListener>();
    // One enabled listener is fine; the warning comes when the second is added, and it gives the
    // number enabled.
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "listeners are enabled"));
    Engine::GameObject::Create("Other")->AddComponent<Engine::AudioListener>();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "2 listeners are enabled"));
}

}  // namespace

}  // namespace AudioSourceTestLocal
