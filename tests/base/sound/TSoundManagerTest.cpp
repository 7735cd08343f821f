/*
 * Tests TSoundManager with a small enum of its own, from building the key objects to Destroy. The
 * fixture gives the manager a root and four keys, and the tests then look past the manager at the
 * audio sources themselves, so that its answers and the real playback are checked against each
 * other. A source's volume is the manager's or the caller's volume times the key's factor, and
 * fades go through the SoundFading component on the root. Time passes only when a test runs
 * frames, 64 to the second. Initialize has to come before Add, and Add before Play.
 */
#include "base/EnumNames.h"
#include "base/sound/TSoundManager.h"
#include "engine/asset/AudioClip.h"
#include "engine/audio/AudioClipData.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace TSoundManagerTestLocal {

namespace {

// EnumValues walks these in the order Alpha, Beta, Gamma, Silent, which is the order of the flags
// in Playing(). The names matter too: a key's object is called by its enum name.
VESK_ENUM(Jingle, int, (Alpha, 1), (Beta, 2), (Gamma, 3), (Silent, 4))

class JingleComparer : public IEqualityComparer<Jingle> {
public:
    bool Equals(Jingle x, Jingle y) const override { return x == y; }
    std::size_t GetHashCode(Jingle key) const override { return static_cast<std::size_t>(key); }
};
const JingleComparer comparer;

// A manager on a root of its own with Alpha, Beta and Gamma (one second each, Gamma looping)
// and Silent without a clip; 64 frames a second.
class TSoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::Application::SetTargetFrameRate(64);
        Engine::Time::SetTimeScale(1.0f);
        root = Engine::GameObject::Create("Root");
        // A fatal failure here makes gtest skip the test body, so no test runs on a manager that
        // was not set up. TearDown still runs.
        ASSERT_TRUE(manager.Initialize(root, comparer));
        manager.Add(Jingle::Alpha, Clip(), 1.0f, false);
        manager.Add(Jingle::Beta, Clip(), 0.5f, false);
        manager.Add(Jingle::Gamma, Clip(), 0.5f, true);
        manager.Add(Jingle::Silent, nullptr, 1.0f, false);
    }
    void TearDown() override {
        // Comes before Reset, while the root still exists. After the test that destroys the
        // manager itself this is a second call, so Destroy has to bear being repeated.
        manager.Destroy();
        Engine::Application::SetTargetFrameRate(-1);
        Engine::Application::Reset();
    }

    static std::shared_ptr<Engine::AudioClip> Clip() {
        return std::make_shared<Engine::AudioClip>("jingle", 1000, 1, 1000);
    }
    // Works only between Initialize and Destroy, since sounds() is null afterwards; at() throws
    // for a key that was not added.
    Engine::AudioSource* Source(Jingle key) const { return manager.sounds()->at(key).audio.get(); }
    std::vector<bool> Playing() const {
        std::vector<bool> out;
        for (Jingle key : EnumValues<Jingle>()) out.push_back(manager.IsPlaying(key));
        return out;
    }

    Engine::GameObject* root = nullptr;
    TSoundManager<Jingle> manager;
};

TEST_F(TSoundManagerTest, KeysHangUnderTheRootWithQuietSourcesAndTheFaderOnTheRoot) {
    EXPECT_NE(root->GetComponent<SoundFading>(), nullptr);
    EXPECT_EQ(manager.fading(), root->GetComponent<SoundFading>());
    Engine::GameObject* alpha = manager.sounds()->at(Jingle::Alpha).sound.get();
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->name(), "Alpha");
    EXPECT_EQ(alpha->transform()->parent(), root->transform());
    EXPECT_FALSE(Source(Jingle::Alpha)->playOnAwake());
    EXPECT_TRUE(Source(Jingle::Gamma)->loop());
    EXPECT_EQ(Source(Jingle::Silent)->clip(), nullptr);
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false}));

    // A second Add of a key is refused and leaves the key as it was.
    Engine::LogCapture log;
    // The factor 0.1 and the loop flag differ from the first Add on purpose: had the call gone
    // through, the volume check or the count of sources would show it.
    manager.Add(Jingle::Alpha, Clip(), 0.1f, true);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_EQ(manager.sounds()->at(Jingle::Alpha).volume, 1.0f);
    EXPECT_EQ(alpha->GetComponents<Engine::AudioSource>().size(), 1u);
}

TEST_F(TSoundManagerTest, WithoutARootTheManagerMakesOneInTheHostScene) {
    // Taken before Host is created. The second case expects the root in this scene, so creating a
    // scene must not make it the active one.
    const Engine::Scene made = Engine::SceneManager::GetActiveScene();
    const Engine::Scene host = Engine::SceneManager::CreateScene("Host");
    struct Case {
        const char* name;
        const Engine::Scene* host;
        Engine::Scene lands;
        std::vector<std::string> errors;
    };
    // In both cases Initialize succeeds and makes a root; a missing host costs one error message,
    // not the manager.
    const Case cases[] = {
        {"into the host", &host, host, {}},
        {"no host: where it was made, and the host is named", nullptr, made,
         {"[SOUND] Jingle : no root and no host scene given (Initialize host)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        TSoundManager<Jingle> own;
        ASSERT_TRUE(own.Initialize(nullptr, comparer, c.host));
        ASSERT_NE(own.goRoot(), nullptr);
        EXPECT_EQ(own.goRoot()->name(), "Sound(s)");
        EXPECT_EQ(own.goRoot()->scene(), c.lands);
        EXPECT_NE(own.fading(), nullptr);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
        own.Destroy();
    }
}

TEST_F(TSoundManagerTest, PlayingNeedsAClipAndForcePlayRestarts) {
    Engine::LogCapture log;
    // Even a forced play of a key without a clip is passed over, and quietly: the log has to be
    // empty at the end of the test.
    manager.Play(Jingle::Silent, true, 0.0f, 0.0f);
    EXPECT_FALSE(manager.IsPlaying(Jingle::Silent));

    manager.Play(Jingle::Alpha, false, 0.0f, 0.0f);
    // Half a second into a one-second clip, an unforced Play leaves the running sound alone, so
    // the count stays 1 and the time 0.5. A forced one starts from 0 and counts again.
    Engine::Application::RunFrames(32);
    manager.Play(Jingle::Alpha, false, 0.0f, 0.0f);
    EXPECT_EQ(Source(Jingle::Alpha)->playCount(), 1);
    EXPECT_FLOAT_EQ(Source(Jingle::Alpha)->time(), 0.5f);
    manager.Play(Jingle::Alpha, true, 0.0f, 0.0f);
    EXPECT_EQ(Source(Jingle::Alpha)->playCount(), 2);
    EXPECT_FLOAT_EQ(Source(Jingle::Alpha)->time(), 0.0f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TSoundManagerTest, VolumesAreTheManagerOrCallerVolumeTimesTheKeyFactor) {
    manager.SetVolume(0.8f);
    manager.Play(Jingle::Beta, false, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Source(Jingle::Beta)->volume(), 0.4f);
    // The volume passed in takes the place of the manager's 0.8 and is not multiplied with it: 0.6
    // * 0.5 = 0.3, where Beta above got 0.8 * 0.5 = 0.4.
    manager.Play(Jingle::Gamma, 0.6f, false, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Source(Jingle::Gamma)->volume(), 0.3f);
}

TEST_F(TSoundManagerTest, AFadeInLastsTheFadeTime) {
    manager.SetVolume(0.8f);
    // The 0.5 is a time in seconds. The target is 0.8 * 0.5 = 0.4, so the volume climbs 0.8 a
    // second and stands near 0.2 after 16 frames.
    manager.Play(Jingle::Gamma, false, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(Source(Jingle::Gamma)->volume(), 0.0f);
    Engine::Application::RunFrames(16);
    EXPECT_NEAR(Source(Jingle::Gamma)->volume(), 0.2f, 1e-5f);
    // Thirty-two frames make up the half second; the thirty-third makes sure the fade has met its
    // target and left the pending list, even if the steps were rounded.
    Engine::Application::RunFrames(17);
    EXPECT_FLOAT_EQ(Source(Jingle::Gamma)->volume(), 0.4f);
    EXPECT_TRUE(manager.fading()->pending().empty());
}

TEST_F(TSoundManagerTest, ADelayedStartWaitsAtFullVolume) {
    // A delayed source already counts as playing and keeps its set volume; just the audible volume
    // is 0 until the second is over.
    manager.Play(Jingle::Alpha, false, 0.0f, 1.0f);
    EXPECT_TRUE(manager.IsPlaying(Jingle::Alpha));
    EXPECT_TRUE(Source(Jingle::Alpha)->isDelayed());
    EXPECT_FLOAT_EQ(Source(Jingle::Alpha)->audibleVolume(), 0.0f);
    Engine::Application::RunFrames(64);
    EXPECT_FALSE(Source(Jingle::Alpha)->isDelayed());
    EXPECT_FLOAT_EQ(Source(Jingle::Alpha)->audibleVolume(), 1.0f);
}

TEST_F(TSoundManagerTest, StopsFadeAtARateOrEndAtOnce) {
    manager.Play(Jingle::Gamma, false, 0.0f, 0.0f);
    // A manager volume above 1 is not cut down before the factor is applied, otherwise the source
    // would be at 0.5.
    manager.SetVolume(2.0f);  // Gamma's source at 1.0
    ASSERT_FLOAT_EQ(Source(Jingle::Gamma)->volume(), 1.0f);
    // Stop takes a rate where Play takes a fade time. The volume reaches 0 on frame 128, and the
    // source ends one frame later, when the step goes below it.
    manager.Stop(Jingle::Gamma, 0.5f);  // 0.5 a second: silent after two seconds
    Engine::Application::RunFrames(128);
    EXPECT_TRUE(manager.IsPlaying(Jingle::Gamma));
    Engine::Application::RunFrame();
    EXPECT_FALSE(manager.IsPlaying(Jingle::Gamma));

    manager.Play(Jingle::Alpha, false, 0.0f, 0.0f);
    manager.Stop(Jingle::Alpha, 0.0f);
    EXPECT_FALSE(manager.IsPlaying(Jingle::Alpha));

    // A silent source has nothing to fade and stops at once.
    manager.Play(Jingle::Gamma, 0.0f, false, 0.0f, 0.0f);
    manager.Stop(Jingle::Gamma, 0.5f);
    EXPECT_FALSE(manager.IsPlaying(Jingle::Gamma));

    manager.Play(Jingle::Alpha, false, 0.0f, 0.0f);
    manager.Play(Jingle::Gamma, false, 0.0f, 0.0f);
    // No frame is run before the check, so the keys must read as stopped right after the call,
    // although 0.5 is passed.
    manager.StopAll(0.5f);
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(TSoundManagerTest, ARestartIsNotSilencedByTheFadeOfAnEarlierStop) {
    manager.Play(Jingle::Gamma, false, 0.0f, 0.0f);
    manager.Stop(Jingle::Gamma, 0.5f);
    manager.Play(Jingle::Gamma, true, 0.0f, 0.0f);
    // Had the earlier stop's fade survived the restart, 32 frames at 0.5 a second would have
    // brought the volume down from 0.5 to 0.25.
    Engine::Application::RunFrames(32);
    EXPECT_TRUE(manager.IsPlaying(Jingle::Gamma));
    EXPECT_FLOAT_EQ(Source(Jingle::Gamma)->volume(), 0.5f);
}

TEST_F(TSoundManagerTest, SetVolumeTouchesOnlyPlayingSources) {
    manager.Play(Jingle::Beta, false, 0.0f, 0.0f);
    // Alpha is not playing, so this hand-set value is a marker: it must outlast the volume changes
    // until Play sets the volume anew to 0.6 * 1.0.
    Source(Jingle::Alpha)->SetVolume(0.7f);
    manager.SetVolume(1.0f);  // unchanged: nothing is touched
    // Another marker. Setting the manager to the 1.0 it already has must not write 1.0 * 0.5 over
    // it, but the change to 0.6 does write 0.3.
    Source(Jingle::Beta)->SetVolume(0.9f);
    manager.SetVolume(1.0f);
    EXPECT_FLOAT_EQ(Source(Jingle::Beta)->volume(), 0.9f);
    manager.SetVolume(0.6f);
    EXPECT_FLOAT_EQ(Source(Jingle::Beta)->volume(), 0.3f);
    EXPECT_FLOAT_EQ(Source(Jingle::Alpha)->volume(), 0.7f);
    manager.Play(Jingle::Alpha, false, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Source(Jingle::Alpha)->volume(), 0.6f);
}

TEST_F(TSoundManagerTest, PauseHoldsEverySourceUntilUnPause) {
    manager.Play(Jingle::Alpha, false, 0.0f, 0.0f);
    manager.Play(Jingle::Gamma, false, 0.0f, 0.0f);
    Engine::Application::RunFrames(16);
    manager.Pause();
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false}));
    // A full second passes, more than the 0.75 left of Alpha's clip. The time of 0.25 after
    // UnPause shows that the clip was held and did not run on unheard.
    Engine::Application::RunFrames(64);
    manager.UnPause();
    EXPECT_EQ(Playing(), (std::vector<bool>{true, false, true, false}));
    EXPECT_FLOAT_EQ(Source(Jingle::Alpha)->time(), 0.25f);
}

TEST_F(TSoundManagerTest, SetActiveFalseStopsEverythingAndMutesThePlayCalls) {
    // Starts with a fade, so that SetActive(false) has a pending entry to clear as well as a
    // source to stop.
    manager.Play(Jingle::Gamma, false, 0.5f, 0.0f);
    manager.SetActive(false);
    EXPECT_TRUE(manager.fading()->pending().empty());
    EXPECT_FALSE(Source(Jingle::Gamma)->isPlaying());
    manager.Play(Jingle::Alpha, false, 0.0f, 0.0f);
    // The source is asked directly besides the manager, since a manager that just reported silence
    // while the clip ran would pass the other check.
    EXPECT_FALSE(Source(Jingle::Alpha)->isPlaying());
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false}));

    manager.SetActive(true);
    manager.Play(Jingle::Alpha, false, 0.0f, 0.0f);
    EXPECT_TRUE(manager.IsPlaying(Jingle::Alpha));
}

TEST_F(TSoundManagerTest, DetachAndAttachMoveAKeysObject) {
    Engine::GameObject* beta = manager.sounds()->at(Jingle::Beta).sound.get();
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    holder->SetLayer(5);
    // Attach hands the holder's layer on to the key's object along with the new parent.
    manager.Attach(Jingle::Beta, holder);
    EXPECT_EQ(beta->transform()->parent(), holder->transform());
    EXPECT_EQ(beta->layer(), 5);
    // The flag tells where the object goes: false leaves it without a parent, true hangs it back
    // under the manager's root, even when it was already loose.
    manager.Detach(Jingle::Beta, false);
    EXPECT_EQ(beta->transform()->parent(), nullptr);
    manager.Detach(Jingle::Beta, true);
    EXPECT_EQ(beta->transform()->parent(), root->transform());
}

TEST_F(TSoundManagerTest, DestroyReleasesTheClipsAndLeavesOnlyTheVolume) {
    manager.Play(Jingle::Alpha, false, 0.0f, 0.0f);
    // Source and clip are fetched now because the manager's table is gone after Destroy, and both
    // are examined after it.
    Engine::AudioSource* alpha = Source(Jingle::Alpha);
    const auto clip = alpha->clip();
    manager.Destroy();
    EXPECT_FALSE(manager.isValid());
    EXPECT_FALSE(alpha->isPlaying());
    EXPECT_FALSE(Engine::AudioClipData::IsLoaded(clip));
    // The key objects and the root belong to the manager's owner.
    EXPECT_TRUE(alpha->IsAlive());
    EXPECT_EQ(manager.goRoot(), nullptr);

    // Add and Play on a destroyed manager do nothing and do not bring the table back; the volume
    // can still be set and read.
    manager.Add(Jingle::Alpha, Clip(), 1.0f, false);
    manager.Play(Jingle::Alpha, false, 0.0f, 0.0f);
    EXPECT_FALSE(manager.IsPlaying(Jingle::Alpha));
    EXPECT_EQ(manager.sounds(), nullptr);
    manager.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(manager.volume(), 0.3f);
}

}  // namespace

}  // namespace TSoundManagerTestLocal
