/*
 * Checks how GameSetting fills its static fields from the PlayerPrefs store, writes defaults and
 * changes back, and passes resolution, quality and frame rate on to the engine. The fixture gives
 * each test its own store folder and resets the engine state, because both the fields and the
 * engine classes are static and would carry over. Most tests put values into the store or the
 * engine first, call Initialize, and then compare the fields, the store and the engine with what
 * is expected. Values must be stored before Initialize or LoadSetting runs, as those calls read
 * them.
 */
#include "base/settings/GameSetting.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace GameSettingTestLocal {

namespace {

using S = SettingType;
using Engine::PlayerPrefs;

// A fresh device: an empty preference store in a temporary folder, the headless screen,
// quality levels and platform facts, and unbound engine links.
class GameSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        // The process id and the test name keep test processes that run side by side out of each
        // other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("vesk-settings-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::Paths::SetPersistentDataPath(folder_.string());
        PlayerPrefs::SetFolder(folder_);
        // The store keeps its values in a static class, so they are cleared after the switch to
        // the new folder, before a test can read them.
        PlayerPrefs::DeleteAll();
        Engine::Application::Reset();
        Engine::Screen::Reset();
        Engine::QualitySettings::Reset();
        Engine::Platform::Reset();
        Engine::Platform::SetSystemLanguage(Engine::SystemLanguage::Korean);
        Engine::Graphics::SetActiveTier(0);
        // Reset by hand because Initialize writes this field into the store instead of loading it;
        // a true left by another test would change the stored defaults.
        GameSetting::isInGameSpeed3X = false;
    }
    // The store is emptied while it still points at the test folder and only then detached. The
    // folder itself goes last, when neither the store nor the path setting refers to it.
    void TearDown() override {
        Engine::Graphics::SetActiveTier(0);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Reload();
        PlayerPrefs::SetFolder({});
        Engine::Paths::SetPersistentDataPath("");
        Engine::Screen::Reset();
        Engine::QualitySettings::Reset();
        Engine::Platform::Reset();
        std::filesystem::remove_all(folder_);
    }

    // A new run of the app: the store is read again from its file.
    static void Restart() {
        // Reload reads the file again, so values that exist only in memory have to be saved first.
        PlayerPrefs::Save();
        PlayerPrefs::Reload();
    }

    std::filesystem::path folder_;
};

// Every setting key as the store holds it, in SettingType order: "Key=int", "Key=float" or
// "Key=-" when missing.
std::vector<std::string> StoreContents() {
    std::vector<std::string> out;
    for (S t : EnumValues<S>()) {
        // The end marker is not a setting and has no entry of its own.
        if (t == S::SettingType_Max) continue;
        const std::string key = EnumName(t);
        // The range test relies on the five volume settings standing next to each other in
        // SettingType, from Volume_BGM to Volume_MASTER. A new float setting outside that range
        // has to be added here, as FixResolutionRatio is.
        const bool isFloat = (t >= S::Volume_BGM && t <= S::Volume_MASTER) || t == S::FixResolutionRatio;
        if (!PlayerPrefs::HasKey(key)) {
            out.push_back(key + "=-");
        } else if (isFloat) {
            // The fallback of -99 occurs nowhere in the expected defaults, so a value that came
            // from it would show up in the comparison.
            out.push_back(key + "=" + std::to_string(PlayerPrefs::GetFloat(key, -99.0f)));
        } else {
            out.push_back(key + "=" + std::to_string(PlayerPrefs::GetInt(key, -99)));
        }
    }
    return out;
}

TEST_F(GameSettingTest, FirstRunStoresEveryDefaultAndTheScreen) {
    Engine::Screen::SetSize(2400, 1080);
    GameSetting::Initialize();

    // Uses the same conversion as StoreContents, which writes 1.0f as 1.000000.
    const std::string one = "=" + std::to_string(1.0f);
    // The order must follow SettingType, so a new setting needs its entry at the matching place.
    // Three settings get no default and stay missing: Play_MASTER, HitEffect and HomerunEffect.
    // The original size is the screen size set above and not the reduced one requested later.
    const std::vector<std::string> expected = {
        "PlayOptionAutoTracking=1", "PlayOptionCatcherLead=1", "PlayOptionAutoDefense=0", "PlayOptionAutoRunning=0",
        "PlayOptionAutoDefShift=1", "PlayOptionAutoPredict=0", "RealTimeShadowDrawing=1", "PlaneShadowDrawing=1",
        "NameCard=1", "Vibrate=1", "Volume_BGM" + one, "Volume_EFFECT" + one, "Volume_COMMENTARY" + one,
        "Volume_CHEERSONG" + one, "Volume_MASTER" + one, "Play_BGM=1", "Play_EFFECT=1", "Play_COMMENTARY=1",
        "Play_CHEERSONG=1", "Play_MASTER=-", "GraphicQuality=0", "TouchSens=30", "FirstStart=1", "EmoticonOnOff=1",
        "Language=0", "PushAll=1", "PushGame=0", "PushNotify=1", "PushNight=0", "FrameRate=60", "NameLanguage=0",
        "StadiumQuality=0", "PartsQuality=0", "StadiumDisplay=1", "StadiumDayNight=1", "StadiumClock=1", "SkyBox=1",
        "Lensflare=1", "RunnerEffect=1", "HitEffect=-", "HomerunEffect=-", "OriginalWidth=2400",
        "OriginalHeight=1080", "LeagueStart=0", "ShadowType=1", "MipMap=0", "Camera_Bloom=1",
        "Camera_ColorGrading=0", "Camera_DOF=0", "QualitySetting=2", "GraphicSetting=2", "GameResolution=1",
        "DeviceResolution=1", "UserInfoBoxNoti=0", "FPS_DISPLAY=0", "Ingame_Speed_3X=0",
        "FixResolutionRatio" + one, "Unit_Distance=0",
    };
    EXPECT_EQ(StoreContents(), expected);

    // The game resolution keeps the aspect at a height of 720; outside a match the lobby level.
    EXPECT_EQ(Engine::Screen::resolutionRequests(), (std::vector<Engine::ResolutionRequest>{{1600, 720, true}}));
    // Level 3 is applied although the stored QualitySetting is 2, because the stored level does
    // not count here.
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(Engine::QualitySettings::shadows(), Engine::ShadowQuality::HardOnly);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::SystemSetting);
}

TEST_F(GameSettingTest, TheDeviceLanguageDecidesOnlyOnTheFirstRun) {
    Engine::Platform::SetSystemLanguage(Engine::SystemLanguage::English);
    GameSetting::Initialize();
    EXPECT_EQ(PlayerPrefs::GetInt("Language", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("NameLanguage", -1), 1);

    Restart();
    // The device now reports another language, but the stored value must win, so the results of
    // the first run stay.
    Engine::Platform::SetSystemLanguage(Engine::SystemLanguage::Korean);
    GameSetting::Initialize();
    EXPECT_EQ(GameSetting::Language, GameSetting::LANGUAGE::CHI);
    EXPECT_EQ(GameSetting::Name_Language, GameSetting::LANGUAGE::CHI);
    EXPECT_EQ(PlayerPrefs::GetInt("Language", -1), 1);
}

TEST_F(GameSettingTest, ALaterRunKeepsStoredValuesButTheGraphicsTier) {
    // These values are stored before the first Initialize of this test, which must leave them as
    // they are and fill in only what is missing.
    PlayerPrefs::SetFloat("Volume_BGM", 0.25f);
    PlayerPrefs::SetInt("Vibrate", 0);
    PlayerPrefs::SetInt("TouchSens", 12);
    // The exception: Initialize replaces this 0 with 2 in the field and in the store, and moves
    // the active tier from the 0 of SetUp to 2.
    PlayerPrefs::SetInt("GraphicSetting", 0);
    PlayerPrefs::SetInt("Language", 7);  // outside the enumeration: taken as it is
    Restart();

    GameSetting::Initialize();
    EXPECT_FLOAT_EQ(GameSetting::fVolume_BGM, 0.25f);
    EXPECT_FALSE(GameSetting::IsVibrate);
    EXPECT_EQ(GameSetting::touchSens, 12);
    EXPECT_EQ(static_cast<int>(GameSetting::Language), 7);
    EXPECT_EQ(GameSetting::graphic, GameSetting::GRAPHIC::HIGH);
    EXPECT_EQ(PlayerPrefs::GetInt("GraphicSetting", -1), 2);
    EXPECT_EQ(Engine::Graphics::activeTier(), 2);
}

TEST_F(GameSettingTest, AStoredFlagIsTrueForAnyIntegerButZero) {
    struct Case {
        int stored;
        bool read;
    };
    for (const Case c : {Case{5, true}, Case{1, true}, Case{-1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetInt("NameCard", c.stored);
        // LoadSetting copies the store into the fields. Without it IsNameCard would keep the value
        // of the previous case.
        GameSetting::LoadSetting();
        EXPECT_EQ(GameSetting::IsNameCard, c.read);
        EXPECT_EQ(GameSetting::GetSetting_Bool(S::NameCard), c.read);
    }
}

TEST_F(GameSettingTest, TheStoredQualityAppliesOnlyInAMatch) {
    PlayerPrefs::SetInt("QualitySetting", 0);
    GameSetting::Initialize();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 3);

    // Starts after Initialize, so the list below holds only the warnings of the two explicit
    // calls.
    Engine::LogCapture log;
    // True selects the stored level, here 0, and false goes back to 3.
    GameSetting::ApplyQualitySetting(true);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
    GameSetting::ApplyQualitySetting(false);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (std::vector<std::string>{"QualitySetting => Level:0 Shadow:HardOnly",
                                        "QualitySetting => Level:3 Shadow:HardOnly"}));
}

TEST_F(GameSettingTest, ReadersOfAnotherKindLogAndFallBack) {
    GameSetting::Initialize();
    struct Case {
        // Readers of int, bool and float all return float here, so one table can hold them;
        // lambdas without captures convert to this plain function pointer.
        float (*read)();
        float fallback;
        const char* name;
    };
    // The fallback depends on the reader and not on the setting: -1 for Int and Float, false for
    // Bool and 2 for Quality. Each such read must log exactly one error that ends with the
    // setting's name.
    const Case cases[] = {
        {[] { return static_cast<float>(GameSetting::GetSetting_Int(S::Volume_BGM)); }, -1.0f, "Volume_BGM"},
        {[] { return GameSetting::GetSetting_Bool(S::Play_MASTER) ? 1.0f : 0.0f; }, 0.0f, "Play_MASTER"},
        {[] { return GameSetting::GetSetting_Bool(S::HitEffect) ? 1.0f : 0.0f; }, 0.0f, "HitEffect"},
        {[] { return GameSetting::GetSetting_Float(S::TouchSens); }, -1.0f, "TouchSens"},
        {[] { return static_cast<float>(GameSetting::GetSetting_Quality(S::Language)); }, 2.0f, "Language"},
        {[] { return static_cast<float>(GameSetting::GetSetting_Int(S::SettingType_Max)); }, -1.0f,
         "SettingType_Max"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        EXPECT_EQ(c.read(), c.fallback);
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  std::vector<std::string>{std::string("잘못된 형식으로 참조 : ") + c.name});
    }
    // PartsQuality is a setting this reader does accept, so the 0 is its stored default and not
    // the fallback of 2.
    EXPECT_EQ(GameSetting::GetSetting_Quality(S::PartsQuality), 0);
    EXPECT_EQ(GameSetting::GetSetting_String(S::Language), "");
}

TEST_F(GameSettingTest, ResolutionFollowsTheSwitchesAndSkipsASizeOfZero) {
    struct Case {
        const char* what;
        int width;
        int height;
        bool game;
        bool device;
        std::vector<Engine::ResolutionRequest> requests;
    };
    // The game switch wins when both are on. Width is scaled by 720 over the height and cut to a
    // whole number: 2960 by 1440 gives 1480, and 1366 by 768 gives 1280.625, so 1280. With only
    // the device switch on, the screen size is requested unchanged.
    const Case cases[] = {
        {"game 2400x1080", 2400, 1080, true, true, {{1600, 720, true}}},
        {"game 2960x1440", 2960, 1440, true, false, {{1480, 720, true}}},
        {"game rounds toward zero", 1366, 768, true, true, {{1280, 720, true}}},
        {"device size", 2960, 1440, false, true, {{2960, 1440, true}}},
        // Neither switch asks for 0 by 0, which is not asked at all.
        {"neither", 2960, 1440, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole request list is compared and the original size is stored again, so neither the
        // store nor the screen may keep anything from the previous case. Reset has to come before
        // SetSize, which sets the size Initialize reads.
        PlayerPrefs::DeleteAll();
        Engine::Screen::Reset();
        Engine::Screen::SetSize(c.width, c.height);
        PlayerPrefs::SetInt("GameResolution", c.game ? 1 : 0);
        PlayerPrefs::SetInt("DeviceResolution", c.device ? 1 : 0);
        GameSetting::Initialize();
        EXPECT_EQ(Engine::Screen::resolutionRequests(), c.requests);
        // The original width is stored unscaled, whichever switches are on and even when no
        // resolution is requested.
        EXPECT_EQ(PlayerPrefs::GetInt("OriginalWidth", -1), c.width);
    }
}

TEST_F(GameSettingTest, AWriteStoresAndReloadsSoADirectFieldWriteIsUndone) {
    GameSetting::Initialize();
    // Zero is a real value here: it must be stored and read back, not taken for a missing entry.
    GameSetting::UpdateSetting(S::TouchSens, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("TouchSens", -1), 0);
    EXPECT_EQ(GameSetting::touchSens, 0);

    // Changes only the field. The next UpdateSetting, although for another setting, reloads the
    // fields from the store, where Play_BGM is still 1, so the change is lost. Lasting changes
    // have to go through UpdateSetting.
    GameSetting::IsBGM = false;
    GameSetting::UpdateSetting(S::PushNight, true);
    EXPECT_TRUE(GameSetting::IsBGM);
    EXPECT_TRUE(GameSetting::IsPushNight);
    EXPECT_EQ(PlayerPrefs::GetInt("PushNight", -1), 1);

    GameSetting::UpdateSetting(S::Volume_EFFECT, 0.5f);
    // fVolume_UI has no stored value in this test; it follows the effect volume just written.
    EXPECT_FLOAT_EQ(GameSetting::fVolume_UI(), 0.5f);
}

TEST_F(GameSettingTest, InitializeLeavesTheTripleSpeedSwitchToTheStore) {
    // Set before Initialize, which must keep the field and write it to the store as 1, the
    // opposite direction to the settings it loads.
    GameSetting::isInGameSpeed3X = true;
    GameSetting::Initialize();
    EXPECT_TRUE(GameSetting::isInGameSpeed3X);
    EXPECT_EQ(PlayerPrefs::GetInt("Ingame_Speed_3X", -1), 1);
}

TEST_F(GameSettingTest, VibratesOnlyWhenSwitchedOn) {
    PlayerPrefs::SetInt("Vibrate", 0);
    GameSetting::Initialize();
    GameSetting::PlayVibrate();
    EXPECT_EQ(Engine::Platform::vibrationCount(), 0);
    // The update reaches the field at once, so the next PlayVibrate works without another
    // Initialize.
    GameSetting::UpdateSetting(S::Vibrate, true);
    GameSetting::PlayVibrate();
    EXPECT_EQ(Engine::Platform::vibrationCount(), 1);
}

TEST_F(GameSettingTest, HitBallRecordsAreKeptPerCode) {
    // An unknown code gives an empty optional, while the card lookup answers 0, so 0 has to be
    // read as no record.
    EXPECT_FALSE(GameSetting::FindHitBall("Home").has_value());
    EXPECT_EQ(GameSetting::FindBatterCardTID("Home"), 0);

    // After the code and the card id come the three parts of the position, then LHValue, LRValue
    // and hitForce. The code becomes the start of the stored key, as in HomeHitBall_hitForce,
    // which keeps Home and Away apart.
    GameSetting::UpdateHitBall("Home", 1203, 1.5f, 2.0f, -3.25f, 0.1f, 0.2f, 33.0f);
    EXPECT_FALSE(GameSetting::FindHitBall("Away").has_value());
    EXPECT_EQ(GameSetting::FindBatterCardTID("Home"), 1203);
    EXPECT_TRUE(PlayerPrefs::HasKey("HomeHitBall_hitForce"));
    const auto ball = GameSetting::FindHitBall("Home");
    // ASSERT ends the test here if there is no record, because the lines below dereference the
    // optional.
    ASSERT_TRUE(ball.has_value());
    EXPECT_EQ(ball->hitPos, Engine::Vector3(1.5f, 2.0f, -3.25f));
    EXPECT_FLOAT_EQ(ball->LHValue, 0.1f);
    EXPECT_FLOAT_EQ(ball->LRValue, 0.2f);
    EXPECT_FLOAT_EQ(ball->hitForce, 33.0f);
}

}  // namespace

}  // namespace GameSettingTestLocal
