/*
 * Runs GameSound against small tables and clip files written for each test, and watches the engine
 * audio sources it drives. The fixture points the resource root at a temporary folder, fills the
 * sound and commentator tables and switches all three kinds of sound on, but leaves Initialize to
 * the tests so that they can also call the sound before it. Playback advances by RunFrames, while
 * a following commentary file needs an Update of the sound as well. Volume settings, tables, frame
 * rate and resource root are process-wide state, which is why SetUp sets them all again.
 */
#include "tests/tables/MatchTableFixture.h"

#include "base/settings/GameSetting.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "match/presentation/CommentaryFunc.h"
#include "match/presentation/GameSound.h"
#include "tables/presentation/CommentatorListTBL.h"
#include "tables/presentation/CommentatorTBL.h"
#include "tables/sound/SoundGroupTBL.h"
#include "tables/sound/SoundListTBL.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace GameSoundTestLocal {

namespace {

using Match::CheerSoundType;
using Match::CommentarySoundType;
using Match::EffectSoundType;
using Match::GameSound;

// Effect keys 1, 9, 1014 (and 2 without a clip), cheers 1 and 4 on one shared file (and 2
// without a clip).
constexpr const char* soundList =
    "1,2,1,Game/CallBall,80,0\n"
    "2,2,2,Game/Missing,100,0\n"
    "3,2,9,Game/CallOut,100,0\n"
    "4,2,1014,Game/PlayerChange,100,0\n"
    "5,3,1,HomeHit,50,1\n"
    "6,3,2,NoSuchCheer,100,1\n"
    "7,3,4,HomeHit,100,1\n";

// A match sound over clips in a built-in folder of the test's own, 64 frames a second.
class GameSoundTest : public MatchTableFixture {
protected:
    // The order matters: the clips and the resource root must be in place before a test
    // initializes the sound, since a key is registered only if its clip is found, and each table
    // needs its text provided before its own Initialize.
    void SetUp() override {
        MatchTableFixture::SetUp();
        // At 64 frames a second one frame is 1/64 s, which a float holds exactly, so frame times
        // add up without rounding: a 0.5 s clip lasts 32 frames.
        Engine::Application::SetTargetFrameRate(64);
        // The process id keeps test processes that run side by side out of each other's folder;
        // the removal below clears what an earlier process with the same id may have left.
        folder_ = std::filesystem::temp_directory_path() / ("vesk-gamesound-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        // Theme has a clip but no row in the sound list, so it can be reached only by its file
        // name. The clips of rows 2 and 6 are left out on purpose.
        for (const char* clip : {"Game/CallBall", "Game/CallOut", "Game/PlayerChange", "cheersong/HomeHit",
                                 "cheersong/Theme", "commentary/c1", "commentary/c2"}) {
            WriteClip(clip, 0.5f);
        }
        previousRoot_ = Engine::Resources::root();
        Engine::Resources::SetRoot(folder_);
        Provide("SoundList", soundList);
        // The first column matches the second column of the sound list: 2 for effects, 3 for
        // cheers. The cheers' 50 halves each of them, so the key with 100 % of its own plays at
        // 1.0 x 0.5 x 1.0 = 0.5.
        Provide("SoundGroup", "2,100\n3,50\n4,100\n");
        // One Strike line leads to entries 1 and 2 of the list below, so a single request plays c1
        // and then c2.
        Provide("Commentator", "Strike,s,5,1,2\n");
        Provide("CommentatorList", "1,c1,Strike,Random,0\n2,c2,Strike,Random,0\n");
        ASSERT_TRUE(SoundListTBL::Inst().Initialize());
        ASSERT_TRUE(SoundGroupTBL::Inst().Initialize());
        ASSERT_TRUE(CommentatorTBL::Inst().Initialize());
        ASSERT_TRUE(CommentatorListTBL::Inst().Initialize());
        // The settings are static and TearDown does not put them back, so each test starts by
        // setting all of them; a test may then change them freely.
        SetKind(GameSetting::IsEFFECT, GameSetting::fVolume_EFFECT, true, 1.0f);
        SetKind(GameSetting::IsCHEERSONG, GameSetting::fVolume_CHEERSONG, true, 1.0f);
        SetKind(GameSetting::IsCOMMENTARY, GameSetting::fVolume_COMMENTARY, true, 1.0f);
    }
    // The fixture's sound is a member and is still alive here; it goes only after the tables and
    // the clip folder are gone.
    void TearDown() override {
        SoundListTBL::Inst().Destroy();
        SoundGroupTBL::Inst().Destroy();
        CommentatorTBL::Inst().Destroy();
        CommentatorListTBL::Inst().Destroy();
        Engine::Resources::SetRoot(previousRoot_);
        std::filesystem::remove_all(folder_);
        Engine::Application::SetTargetFrameRate(-1);
        MatchTableFixture::TearDown();
    }

    // A clip named Game/CallBall becomes Sound/Game/CallBall.clip.json under the test folder. The
    // parent directories are made first because an ofstream does not create them.
    void WriteClip(const std::string& clip, float length) {
        const auto path = folder_ / "Sound" / (clip + ".clip.json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "{\"length\": " << length << "}";
    }
    static void SetKind(bool& on, float& volume, bool onValue, float volumeValue) {
        on = onValue;
        volume = volumeValue;
    }
    // The keys are sorted so that the expectations do not depend on the order in which the map is
    // walked.
    template <class Manager>
    static std::vector<int> Keys(const Manager* manager) {
        std::vector<int> keys;
        for (const auto& [key, info] : *manager->sounds()) keys.push_back(static_cast<int>(key));
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // Looks up with at(), so a key that was not registered throws and fails the test instead of
    // passing unnoticed. The manager keeps ownership of the source.
    template <class Manager, class Key>
    static Engine::AudioSource* Source(const Manager* manager, Key key) {
        return manager->sounds()->at(key).audio.get();
    }
    // Collects every cheer key that sounds at the moment, so that a test can show that one cheer
    // plays and that no other does. It reads through sndCheer and so needs an initialized sound.
    std::vector<CheerSoundType> PlayingCheers() const {
        std::vector<CheerSoundType> out;
        for (CheerSoundType t : EnumValues<CheerSoundType>()) {
            if (sound.sndCheer()->IsPlaying(t)) out.push_back(t);
        }
        return out;
    }

    // The sound gets a function instead of a pointer to the view. view_ is declared after it and
    // is constructed later, so its contents must not be read while the sound is being constructed.
    GameSound sound{[this] { return &view_; }};
    Match::CommentaryMatchView view_;
    std::filesystem::path folder_;
    std::filesystem::path previousRoot_;
};

// Effect key 2 and cheer key 2 have rows but no clip, so they are absent. Cheer key 7 and
// commentary key 0 have no row: they are the Max keys, which play files given by name.
TEST_F(GameSoundTest, InitializeRegistersTheKeysWhoseEntryAndClipExist) {
    sound.Initialize();
    EXPECT_EQ(Keys(sound.sndEffect()), (std::vector<int>{1, 9, 1014}));
    EXPECT_EQ(Keys(sound.sndCheer()), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(Keys(sound.sndCommentary()), (std::vector<int>{0}));
    EXPECT_EQ(sound.sndCheer()->dicClip.size(), 1u);  // two keys share one file
    Engine::GameObject* root = Engine::GameObject::Find("[SOUND]");
    ASSERT_NE(root, nullptr);
    std::vector<std::string> children;
    for (int i = 0; i < root->transform()->childCount(); ++i) {
        children.push_back(root->transform()->GetChild(i)->gameObject()->name());
    }
    EXPECT_EQ(children, (std::vector<std::string>{"Effect", "Cheer", "Commentary"}));
    EXPECT_EQ(sound.sndCheer()->goRoot()->name(), "Cheer");
}

TEST_F(GameSoundTest, EffectVolumeGatesBySettingAndScalesBySwitch) {
    struct Case {
        const char* name;
        bool on;
        float setting;
        bool plays;
        float volume;  // setting x group percent x 0.01 x the sound's own 80 %
    };
    const Case cases[] = {
        {"on", true, 0.5f, true, 0.4f},
        {"switched off", false, 0.5f, true, 0.0f},
        {"setting at zero", true, 0.0f, false, 0.0f},
    };
    // With the setting at 0.5 the volume is 0.5 x 100 x 0.01 x 0.8 = 0.4. Switching the kind off
    // still starts the source, at volume 0, while a setting of zero does not start it at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetKind(GameSetting::IsEFFECT, GameSetting::fVolume_EFFECT, c.on, c.setting);
        // A new sound is built for each case after the settings are changed, so no volume or
        // playing source carries over from the case before.
        GameSound s;
        s.Initialize();
        s.PlaySound(EffectSoundType::CallBall);
        Engine::AudioSource* src = Source(s.sndEffect(), EffectSoundType::CallBall);
        EXPECT_EQ(src->isPlaying(), c.plays);
        if (c.plays) {
            EXPECT_FLOAT_EQ(src->volume(), c.volume);
        }
    }
}

// These calls are mostly checked by returning without a crash. The managers are missing before
// Initialize and again after Destroy, so each entry point has to cope with a null manager as well
// as with a key that has no source.
TEST_F(GameSoundTest, UnregisteredKeysAndMissingManagersDoNothing) {
    sound.PlaySound(EffectSoundType::CallBall);  // before Initialize
    sound.PlayCommentary(CommentarySituation::Strike);
    sound.Update();
    sound.Initialize();
    sound.PlaySound(EffectSoundType::CallBall2);
    sound.StopSound(EffectSoundType::CallBall2, 0.5f);
    EXPECT_FALSE(sound.sndEffect()->IsPlaying(EffectSoundType::CallBall2));
    sound.Destroy();
    EXPECT_EQ(sound.sndEffect(), nullptr);
    sound.PlaySound(EffectSoundType::CallBall);
    sound.PlayCheer(CheerSoundType::Hit_Home);
    sound.SetEffectVolume();
    sound.Update();
}

TEST_F(GameSoundTest, PauseHoldsEverySourceAndUnPauseTakesNewVolumes) {
    sound.Initialize();
    sound.PlaySound(EffectSoundType::CallOut);
    sound.PlayCheer(CheerSoundType::Hit_Home);
    sound.PlayCommentary(CommentarySituation::Strike);
    sound.Pause(true);
    EXPECT_FALSE(sound.sndEffect()->IsPlaying(EffectSoundType::CallOut));
    EXPECT_TRUE(PlayingCheers().empty());
    EXPECT_FALSE(sound.isPlayingCommentary());
    // The pause menu changes the effect volume.
    GameSetting::fVolume_EFFECT = 0.25f;
    // Nothing calls SetEffectVolume here: ending the pause itself applies the changed setting,
    // both to the manager and to the source that resumes. CallOut has 100 % of its own and of its
    // group, so 0.25 arrives unchanged.
    sound.Pause(false);
    EXPECT_TRUE(sound.sndEffect()->IsPlaying(EffectSoundType::CallOut));
    EXPECT_EQ(PlayingCheers(), (std::vector<CheerSoundType>{CheerSoundType::Hit_Home}));
    EXPECT_TRUE(sound.isPlayingCommentary());
    EXPECT_FLOAT_EQ(sound.sndEffect()->volume(), 0.25f);
    EXPECT_FLOAT_EQ(Source(sound.sndEffect(), EffectSoundType::CallOut)->volume(), 0.25f);
}

TEST_F(GameSoundTest, CheerReplacesTheOneThatPlaysAndStopsByFade) {
    sound.Initialize();
    sound.PlayCheer(CheerSoundType::Hit_Home);
    sound.PlayCheer(CheerSoundType::Hit_Away);
    EXPECT_EQ(PlayingCheers(), (std::vector<CheerSoundType>{CheerSoundType::Hit_Away}));
    // Cheer group 50 %, the key's own 100 %.
    EXPECT_FLOAT_EQ(Source(sound.sndCheer(), CheerSoundType::Hit_Away)->volume(), 0.5f);
    // A cheer given by file name plays on the Max key, and it replaces the running cheer just as
    // one given by key does.
    sound.PlayCheer(std::string("Theme"));
    EXPECT_EQ(PlayingCheers(), (std::vector<CheerSoundType>{CheerSoundType::Max}));
    EXPECT_TRUE(sound.isPlayingCheer());

    sound.StopCheer(0.0f);
    EXPECT_TRUE(PlayingCheers().empty());

    sound.PlayCheer(CheerSoundType::Hit_Home);
    sound.StopCheer(2.0f);  // fades out: still sounding on this frame
    EXPECT_EQ(PlayingCheers(), (std::vector<CheerSoundType>{CheerSoundType::Hit_Home}));
    // 64 frames are one second, after which the fading cheer must have gone silent.
    Engine::Application::RunFrames(64);
    EXPECT_TRUE(PlayingCheers().empty());

    GameSetting::fVolume_CHEERSONG = 0.0f;
    sound.PlayCheer(CheerSoundType::Hit_Home);
    EXPECT_TRUE(PlayingCheers().empty());
}

TEST_F(GameSoundTest, FilesPlayedTwiceAreLoadedOnce) {
    sound.Initialize();
    sound.PlayCheer(std::string("Theme"));
    sound.PlayCommentary(CommentarySituation::Strike);
    // The clip cache is keyed by the bare file name, without folder or extension.
    EXPECT_EQ(sound.sndCheer()->dicClip.count("Theme"), 1u);
    EXPECT_EQ(sound.sndCommentary()->dicClip.count("c1"), 1u);
    // Neither the loader nor the folder can serve them any more.
    AssetLoader::resc().Destroy();
    // With these folders gone and the loader emptied, the manager's own dicClip is the one place
    // left that can supply the clips, so a sound that still plays proves that they are reused.
    std::filesystem::remove_all(folder_ / "Sound" / "cheersong");
    std::filesystem::remove_all(folder_ / "Sound" / "commentary");
    sound.StopCheer(0.0f);
    sound.PlayCheer(std::string("Theme"));
    EXPECT_TRUE(sound.isPlayingCheer());
    sound.StopCommentary();
    sound.PlayCommentary(CommentarySituation::Strike);
    EXPECT_TRUE(sound.isPlayingCommentary());
    // A file never loaded plays nothing.
    sound.StopCheer(0.0f);
    sound.PlayCheer(std::string("Gone"));
    EXPECT_FALSE(sound.isPlayingCheer());
}

TEST_F(GameSoundTest, CommentaryFilesFollowEachOtherOnTheVoice) {
    sound.Initialize();
    sound.PlayCommentary(CommentarySituation::Strike);
    // The source and its clip are looked up anew on each call, because the one commentary source
    // gets a different clip when the next file starts.
    const auto clipName = [this] {
        return Source(sound.sndCommentary(), CommentarySoundType::Max)->clip()->name;
    };
    EXPECT_TRUE(sound.isPlayingCommentary());
    EXPECT_NE(clipName().find("c1"), std::string::npos);
    // The clip lasts 32 frames, so 40 are past its end. Running frames only lets it end; the
    // Update that follows is what starts c2, and after c2 the same step finds nothing left and the
    // priority returns to 0.
    Engine::Application::RunFrames(40);  // the 0.5 s file ends
    sound.Update();
    EXPECT_TRUE(sound.isPlayingCommentary());
    EXPECT_NE(clipName().find("c2"), std::string::npos);
    Engine::Application::RunFrames(40);
    sound.Update();
    EXPECT_FALSE(sound.isPlayingCommentary());
    EXPECT_EQ(sound.sndCommentary()->commentaryMgr->curSoundPriority(), 0);
}

}  // namespace

}  // namespace GameSoundTestLocal
