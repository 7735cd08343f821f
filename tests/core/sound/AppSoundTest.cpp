/*
 * Tests the music and effect managers behind AppSound, from table rows and clip files to the
 * volumes and play state of the audio sources. The fixture writes small clips to a temporary
 * folder, points the resources there and calls Start, which rebuilds the tables first and the
 * sound on top of them. Tests then set the current track by hand to make the order predictable and
 * advance time by running frames. Settings, tables, managers and the resource root are shared
 * static state, so set-up and teardown must put them in a known condition.
 */
#include "tests/tables/MatchTableFixture.h"

#include "base/settings/GameSetting.h"
#include "base/sound/UISoundPlayer.h"
#include "core/app/AppData.h"
#include "core/app/AppMaster.h"
#include "core/sound/AppSound.h"
#include "engine/asset/Resources.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "tables/sound/SoundGroupTBL.h"
#include "tables/sound/SoundListTBL.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace AppSoundTestLocal {

namespace {

// In each row the second column separates music (1) from effects (2), the third is the key the
// sound is registered under, and the fifth is a percent that scales its volume. BGM/M1 at 80
// therefore plays at 0.8 of the music volume.
constexpr const char* fullList =
    "1,1,1,BGM/M1,80,1\n"
    "2,1,2,BGM/M2,100,1\n"
    "3,1,3,BGM/M3,100,1\n"
    "4,2,101,UI/Missing,100,0\n"
    "5,2,103,UI/Ok,50,0\n"
    "6,2,104,UI/Cancel,100,0\n"
    "7,2,112,UI/Extra,100,0\n";

// The app sound on an "App" object, over lists the test provides and clips in a built-in folder
// of its own; 64 frames a second and a seeded random.
class AppSoundTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        // A frame lasts 1/64 second, which binary floating point holds exactly, so 32 frames are
        // exactly half a second and fades can be compared closely.
        Engine::Application::SetTargetFrameRate(64);
        Engine::Random::InitState(7);
        // The process id keeps test processes that run side by side out of each other's folder;
        // the removal below clears what an earlier process with the same id may have left.
        folder_ = std::filesystem::temp_directory_path() / ("vesk-appsound-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        for (const char* clip : {"BGM/M1", "BGM/M2", "BGM/M3", "UI/Ok", "UI/Cancel", "UI/Extra"}) {
            const auto path = folder_ / "Sound" / (std::string(clip) + ".clip.json");
            std::filesystem::create_directories(path.parent_path());
            // The temporary stream closes at the end of the statement, so the file is complete
            // before anything loads it. Music lasts 100 seconds, longer than any test here runs,
            // and effects last half a second, or 32 frames.
            std::ofstream(path) << (std::string(clip).starts_with("BGM") ? R"({"length": 100})" : R"({"length": 0.5})");
        }
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(folder_);
        // Tests change these static settings, so all four are set again before Start reads them.
        GameSetting::IsBGM = true;
        GameSetting::fVolume_BGM = 1.0f;
        GameSetting::IsEFFECT = true;
        GameSetting::fVolume_EFFECT = 1.0f;
        app = Engine::GameObject::Create("App");
        Start(fullList, "1,70\n2,100\n");
    }
    void TearDown() override {
        // Unbinds the screens' player first, because one test binds it and the binding is static.
        UISound::Bind(nullptr);
        AppSound::Destroy();
        SoundListTBL::Inst().Destroy();
        SoundGroupTBL::Inst().Destroy();
        // The old root returns before the folder is deleted, so the resources never point at a
        // removed folder.
        Engine::Resources::SetRoot(previousRoot_);
        std::filesystem::remove_all(folder_);
        Engine::Application::SetTargetFrameRate(-1);
        MatchTableFixture::TearDown();
    }

    // Rebuilds everything from new table text. The sound goes before the tables it was built from,
    // and the tables load before AppSound::Initialize needs them. A failed ASSERT returns from
    // Start only; the calling test carries on.
    void Start(const std::string& list, const std::string& groups) {
        AppSound::Destroy();
        SoundListTBL::Inst().Destroy();
        SoundGroupTBL::Inst().Destroy();
        Provide("SoundList", list);
        Provide("SoundGroup", groups);
        ASSERT_TRUE(SoundListTBL::Inst().Initialize());
        ASSERT_TRUE(SoundGroupTBL::Inst().Initialize());
        ASSERT_TRUE(AppSound::Initialize(app));
    }

    static UIBGMManager& Music() { return AppSound::uiBGMMgr(); }
    // Needs a manager that holds sounds and a registered type; after Destroy, or for a track
    // missing from the list, there is nothing to look up.
    static Engine::AudioSource* Track(BGMSoundType type) { return Music().sounds()->at(type).audio.get(); }
    // Lists tracks in enum order whatever order they started in; during a cross-fade it can hold
    // two.
    static std::vector<BGMSoundType> PlayingTracks() {
        std::vector<BGMSoundType> out;
        for (BGMSoundType t : {BGMSoundType::Main_1, BGMSoundType::Main_2, BGMSoundType::Main_3}) {
            if (Music().IsPlaying(t)) out.push_back(t);
        }
        return out;
    }
    // A template because the two managers use different key enums. A manager without sounds gives
    // an empty list, and sorting makes the result independent of the container's order.
    template <class Manager>
    static std::vector<int> Keys(const Manager& manager) {
        std::vector<int> keys;
        if (manager.sounds()) {
            for (const auto& [key, info] : *manager.sounds()) keys.push_back(static_cast<int>(key));
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    Engine::GameObject* app = nullptr;
    std::filesystem::path folder_;
    std::filesystem::path previousRoot_;
};

TEST_F(AppSoundTest, InitializeRegistersTheListedSoundsWhoseClipsLoad) {
    EXPECT_EQ(Keys(Music()), (std::vector<int>{1, 2, 3}));
    // Of the four effect rows, 101 drops out because its clip was never written; 112 drops out
    // although UI/Extra has a clip.
    EXPECT_EQ(Keys(AppSound::uiSoundMgr()), (std::vector<int>{103, 104}));
    ASSERT_NE(Music().goUIBGMRoot(), nullptr);
    EXPECT_EQ(Music().goUIBGMRoot()->name(), "UIBGM");
    EXPECT_EQ(Music().goUIBGMRoot()->transform()->parent(), app->transform());
    EXPECT_EQ(AppSound::uiSoundMgr().goUISoundRoot()->transform()->parent(), app->transform());
    EXPECT_TRUE(Track(BGMSoundType::Main_1)->loop());
    // The first start plays the track after Main_1 or Main_2.
    EXPECT_TRUE(Music().eCurPlayType == BGMSoundType::Main_1 || Music().eCurPlayType == BGMSoundType::Main_2);

    // A missing clip is left out without a line.
    Engine::LogCapture log;
    Start(fullList, "1,70\n2,100\n");
    EXPECT_TRUE(log.Entries().empty());
}

// A manager's volume is its setting times its group's percent, or 0 when switched off. In the
// third case music is 0.5 × 50% = 0.25. Group 1 is music and group 2 effects.
TEST_F(AppSoundTest, VolumesFollowTheSettingsAndTheGroupPercents) {
    struct Case {
        const char* name;
        bool musicOn;
        float musicSetting;
        bool effectOn;
        float effectSetting;
        const char* groups;
        float music;
        float effect;
    };
    const Case cases[] = {
        {"both on", true, 1.0f, true, 0.8f, "1,70\n2,100\n", 0.7f, 0.8f},
        {"music off", false, 1.0f, true, 1.0f, "1,70\n2,100\n", 0.0f, 1.0f},
        {"effects off", true, 0.5f, false, 1.0f, "1,50\n2,100\n", 0.25f, 0.0f},
        {"no effect group", true, 1.0f, true, 1.0f, "1,100\n", 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetting::IsBGM = c.musicOn;
        GameSetting::fVolume_BGM = c.musicSetting;
        GameSetting::IsEFFECT = c.effectOn;
        GameSetting::fVolume_EFFECT = c.effectSetting;
        Engine::LogCapture log;
        Start(fullList, c.groups);
        EXPECT_FLOAT_EQ(Music().volume(), c.music);
        EXPECT_FLOAT_EQ(AppSound::uiSoundMgr().volume(), c.effect);
        // The error is expected only in the last case, where effects are on but group 2 has no
        // row; effects switched off are silent without it.
        EXPECT_EQ(log.Contains(Engine::LogType::Error, "type(Effect) is not exists!"), c.effect == 0.0f && c.effectOn);
    }
}

TEST_F(AppSoundTest, ATrackPlaysAtTheManagerVolumeTimesItsPercent) {
    AppSound::PlayBGMSound(BGMSoundType::Main_1, false, 0.0f, 0.0f);
    // Setting 1.0 × group 70% × row 80% = 0.56.
    EXPECT_FLOAT_EQ(Track(BGMSoundType::Main_1)->volume(), 0.56f);

    // Switched off, the music still starts and runs unheard.
    GameSetting::IsBGM = false;
    AppSound::ApplySound();
    EXPECT_FLOAT_EQ(Track(BGMSoundType::Main_1)->volume(), 0.0f);
    EXPECT_TRUE(Music().IsPlaying(BGMSoundType::Main_1));
}

TEST_F(AppSoundTest, TheMusicGoesRoundItsTracks) {
    // Fixes the starting point: the track after Main_2 is Main_3, and after that the round wraps
    // to Main_1.
    Music().eCurPlayType = BGMSoundType::Main_2;
    std::vector<BGMSoundType> started;
    for (int i = 0; i < 4; ++i) {
        AppSound::PlayRandomBGM();
        started.push_back(Music().eCurPlayType);
        EXPECT_EQ(PlayingTracks(), std::vector<BGMSoundType>{Music().eCurPlayType});
        // The stop is needed between rounds, since PlayRandomBGM does nothing while music plays.
        AppSound::StopBGMSound();
        EXPECT_EQ(PlayingTracks(), std::vector<BGMSoundType>{});
    }
    EXPECT_EQ(started, (std::vector<BGMSoundType>{BGMSoundType::Main_3, BGMSoundType::Main_1, BGMSoundType::Main_2,
                                                  BGMSoundType::Main_3}));
}

TEST_F(AppSoundTest, PlayRandomBGMLeavesPlayingMusicAlone) {
    Music().eCurPlayType = BGMSoundType::Main_2;
    AppSound::PlayRandomBGM();
    Engine::Application::RunFrames(10);
    // The second call finds Main_3 still playing, so neither the current type nor the play count
    // moves.
    AppSound::PlayRandomBGM();
    EXPECT_EQ(Music().eCurPlayType, BGMSoundType::Main_3);
    EXPECT_EQ(Track(BGMSoundType::Main_3)->playCount(), 1);
}

TEST_F(AppSoundTest, PlayRandomFadesTheOldTrackOutAndTheNextIn) {
    Music().eCurPlayType = BGMSoundType::Main_3;
    Music().PlayRandom();  // Main_1 at 0.7 × 0.8
    Engine::Application::RunFrames(64);
    // Called on the manager itself, PlayRandom moves on although Main_1 is playing, unlike
    // AppSound::PlayRandomBGM.
    Music().PlayRandom();
    Engine::Application::RunFrames(32);
    // Main_1 falls at 0.5 a second from 0.56; Main_2 has reached 0.7 in half a second.
    EXPECT_NEAR(Track(BGMSoundType::Main_1)->volume(), 0.31f, 1e-5f);
    EXPECT_FLOAT_EQ(Track(BGMSoundType::Main_2)->volume(), 0.7f);
    // Main_1 needs 0.56 / 0.5 = 1.12 seconds to fall silent, or 71.68 frames. With the 32 above
    // this makes 72, just enough for it to stop.
    Engine::Application::RunFrames(40);
    EXPECT_EQ(PlayingTracks(), std::vector<BGMSoundType>{BGMSoundType::Main_2});
}

TEST_F(AppSoundTest, OneTrackPlaysAgainAndNoTrackPlaysNothing) {
    Start("1,1,1,BGM/M1,100,1\n", "1,100\n2,100\n");
    Music().eCurPlayType = BGMSoundType::Main_1;
    // Main_2 and Main_3 are not registered, so the search goes round and comes back to Main_1.
    Music().PlayRandom();
    EXPECT_EQ(Music().eCurPlayType, BGMSoundType::Main_1);
    EXPECT_EQ(PlayingTracks(), std::vector<BGMSoundType>{BGMSoundType::Main_1});

    // Only an effect row is left, so no music is registered. From Main_2 the search tries Main_3,
    // Main_1 and Main_2 and ends where it began.
    Start("5,2,103,UI/Ok,50,0\n", "1,100\n2,100\n");
    Music().eCurPlayType = BGMSoundType::Main_2;
    Music().PlayRandom();
    EXPECT_EQ(Music().eCurPlayType, BGMSoundType::Main_2);  // the last value tried
    AppSound::PlayRandomBGM();
    EXPECT_EQ(PlayingTracks(), std::vector<BGMSoundType>{});
}

TEST_F(AppSoundTest, UISoundsRestartOnEveryPressAndTheScreensReachTheManagersThroughTheAppStart) {
    // Runs only the app start's own UISound step, so the binding tested is the one the app makes,
    // without the rest of the start.
    for (const AppData::Step& step : AppMaster::InitializeSteps()) {
        if (step.name == "UISound") step.run();
    }
    ASSERT_EQ(UISound::Bound(), &AppSound::screenPlayer());
    Engine::AudioSource* ok = AppSound::uiSoundMgr().sounds()->at(UIEffectSound::Ok).audio.get();
    AppSound::PlayUISound(UIEffectSound::Ok, true, 0.0f, 0.0f);
    // 16 frames are a quarter second, half the clip, so the second press arrives while the sound
    // is still running and must take it back to time 0.
    Engine::Application::RunFrames(16);
    UISound::Play(UIEffectSound::Ok);
    EXPECT_EQ(ok->playCount(), 2);
    EXPECT_FLOAT_EQ(ok->time(), 0.0f);
    // Setting 1.0 × group 100% × row 50%.
    EXPECT_FLOAT_EQ(ok->volume(), 0.5f);

    AppSound::PlayRandomBGM();
    UISound::StopMusic();
    EXPECT_EQ(PlayingTracks(), std::vector<BGMSoundType>{});
}

TEST_F(AppSoundTest, DestroyRemovesTheRootsAndSilencesEveryCall) {
    AppSound::PlayRandomBGM();
    AppSound::Destroy();
    // A frame passes before the lookups so that the destroyed roots can leave the scene.
    Engine::Application::RunFrame();
    EXPECT_EQ(Engine::GameObject::Find("UIBGM"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("UISound"), nullptr);

    // The screens' player outlives the managers and plays nothing.
    AppSound::PlayRandomBGM();
    AppSound::screenPlayer().PlayUISound(UIEffectSound::Ok, true, 0.0f, 0.0f);
    EXPECT_FALSE(Music().IsPlaying(BGMSoundType::Main_1));
    EXPECT_FALSE(AppSound::uiSoundMgr().IsPlaying(UIEffectSound::Ok));

    // The next start makes them again.
    ASSERT_TRUE(AppSound::Initialize(app));
    EXPECT_NE(Engine::GameObject::Find("UIBGM"), nullptr);
}

TEST_F(AppSoundTest, TheAppDataStartsAndEndsTheSoundOnTheAppObject) {
    // Clears what the fixture's Start built under "App", so that AppData::Initialize makes the
    // tables and sound itself, from the same provided rows, under "[App]".
    AppSound::Destroy();
    SoundListTBL::Inst().Destroy();
    SoundGroupTBL::Inst().Destroy();
    ASSERT_TRUE(AppData::Initialize());
    Engine::GameObject* appObject = Engine::GameObject::Find("[App]");
    ASSERT_NE(appObject, nullptr);
    ASSERT_NE(Music().goUIBGMRoot(), nullptr);
    EXPECT_EQ(Music().goUIBGMRoot()->transform()->parent(), appObject->transform());
    EXPECT_EQ(Keys(Music()), (std::vector<int>{1, 2, 3}));
    AppData::Destroy();
    Engine::Application::RunFrame();
    EXPECT_EQ(Engine::GameObject::Find("UIBGM"), nullptr);
    EXPECT_FALSE(Music().isValid());
}

}  // namespace

}  // namespace AppSoundTestLocal
