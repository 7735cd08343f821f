/*
 * Drives VideoPlayer through the engine's frame loop and checks when it reports the end of a clip,
 * how that event chains or repeats clips, and how volumes, a missing clip and disabling behave.
 * The fixture fixes the frame rate, so tests count frames instead of measuring time. Playback
 * tests subscribe to loopPointReached, set a clip, call Play and then step Application::RunFrames,
 * during which the handlers run. Time and Application are global state, so the fixture resets them
 * around each test.
 */
#include "engine/asset/VideoClip.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace VideoPlayerTestLocal {

namespace {

using Engine::VideoClip;
using Engine::VideoPlayer;

// 64 frames a second, so the clip lengths below end on exact frames.
class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::Application::SetTargetFrameRate(64);
        Engine::Time::SetTimeScale(1.0f);
    }
    // Runs after a failed ASSERT too, so the zero time scale of one test can't carry over to the
    // next.
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        Engine::Application::SetTargetFrameRate(-1);
        Engine::Application::Reset();
    }
    static std::shared_ptr<VideoClip> Clip(double seconds, const std::string& name = "intro") {
        return std::make_shared<VideoClip>(name, seconds, 1280, 720);
    }
    static VideoPlayer* Player() { return Engine::GameObject::Create("Video")->AddComponent<VideoPlayer>(); }
};

TEST_F(VideoPlayerTest, TheEndOfClipEventComesOnTheFrameTheLengthIsReachedAndOnlyOnce) {
    VideoPlayer* player = Player();
    std::vector<int> ends;
    player->loopPointReached.Add([&](VideoPlayer*) { ends.push_back(Engine::Time::frameCount()); });
    player->SetClip(Clip(0.5));
    Engine::Time::SetTimeScale(0.0f);  // the playhead is on the unscaled clock
    const int start = Engine::Time::frameCount();
    player->Play();
    // 0.5 s at 64 frames a second is 32 frames, so after 31 the clip is one frame short of its
    // end.
    Engine::Application::RunFrames(31);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(player->isPlaying());
    Engine::Application::RunFrames(40);
    // ends[0] is read next, so a wrong count has to stop the test here.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0] - start, 32);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, AHandlerThatPlaysTheNextClipChainsClipsAndALoopingPlayerGoesOn) {
    VideoPlayer* player = Player();
    std::vector<std::string> played;
    auto clips = std::vector<std::shared_ptr<VideoClip>>{Clip(0.25, "one"), Clip(0.25, "two")};
    std::size_t next = 0;
    player->loopPointReached.Add([&](VideoPlayer* p) {
        played.push_back(p->clip()->name);
        // The first SetClip leaves next at 1; the event of "one" starts "two" and makes it 2, so
        // the event of "two" starts nothing.
        if (next < clips.size()) {
            p->SetClip(clips[next++]);
            p->Play();
        }
    });
    player->SetClip(clips[next++]);
    player->Play();
    Engine::Application::RunFrames(100);
    EXPECT_EQ(played, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(player->playCount(), 2);

    VideoPlayer* looping = Player();
    int passes = 0;
    looping->loopPointReached.Add([&](VideoPlayer*) { ++passes; });
    looping->SetClip(Clip(0.25));
    looping->SetLooping(true);
    looping->Play();
    // A pass takes 0.25 * 64 = 16 frames: 49 frames hold the ends at 16, 32 and 48, while a fourth
    // needs 64.
    Engine::Application::RunFrames(16 * 3 + 1);
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(looping->isPlaying());
}

TEST_F(VideoPlayerTest, VolumesPerTrackTargetTextureAndPlayWithoutClip) {
    VideoPlayer* player = Player();
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 1.0f);
    player->SetDirectAudioVolume(0, 0.25f);
    // Above full volume, so it must read back as 1.0.
    player->SetDirectAudioVolume(1, 3.0f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 0.25f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(1), 1.0f);
    auto texture = std::make_shared<Engine::RenderTexture>(1280, 720, 100);
    player->SetTargetTexture(texture);
    EXPECT_EQ(player->targetTexture()->depth(), 100);

    Engine::LogCapture log;
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Play without a clip"));
    player->SetClip(Clip(1.0));
    player->Play();
    player->SetEnabled(false);
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace

}  // namespace VideoPlayerTestLocal
