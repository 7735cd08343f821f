/*
 * Keeps the player's settings in static fields of GameSetting and mirrors them in PlayerPrefs, one
 * key per SettingType. Reads through GetSetting_... come from the fields; writes through
 * UpdateSetting go to PlayerPrefs first and reach the fields by a complete LoadSetting. The field
 * functions at the top tie each SettingType to its field, and the order lists say which settings a
 * load visits. Initialize must run first, since it sets the defaults that a load stores for
 * missing keys. The last hit ball of a code is kept apart from this, directly in PlayerPrefs.
 */
#include "base/settings/GameSetting.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstdint>

namespace {

using S = SettingType;

// The load order of each kind.
constexpr S boolOrder[] = {
    S::PlayOptionAutoTracking, S::PlayOptionCatcherLead, S::PlayOptionAutoDefense, S::PlayOptionAutoRunning,
    S::PlayOptionAutoDefShift, S::PlayOptionAutoPredict, S::RealTimeShadowDrawing, S::PlaneShadowDrawing,
    S::NameCard,               S::StadiumDisplay,        S::StadiumDayNight,       S::StadiumClock,
    S::SkyBox,                 S::Lensflare,             S::RunnerEffect,          S::GameResolution,
    S::DeviceResolution,       S::FPS_DISPLAY,           S::Vibrate,               S::FirstStart,
    S::EmoticonOnOff,          S::PushAll,               S::PushGame,              S::PushNight,
    S::PushNotify,             S::Play_BGM,              S::Play_EFFECT,           S::Play_COMMENTARY,
    S::Play_CHEERSONG,         S::Camera_Bloom,          S::Camera_ColorGrading,   S::Camera_DOF,
    S::LeagueStart,            S::UserInfoBoxNoti,       S::Ingame_Speed_3X,
};
// Each entry needs a case in both IntField and SetIntField, because LoadSetting dereferences the
// result of IntField unchecked. Language and NameLanguage have such cases but are left out here,
// as LoadLanguage picks their first value from the device instead of from a default.
constexpr S intOrder[] = {
    S::GraphicQuality, S::FrameRate,     S::StadiumQuality, S::PartsQuality,     S::TouchSens,      S::ShadowType,
    S::MipMap,         S::QualitySetting, S::GraphicSetting, S::OriginalWidth, S::OriginalHeight, S::Unit_Distance,
};
// Each entry needs a case in FloatField, whose pointer LoadSetting uses without a null check; the
// same holds for the bool list and BoolField.
constexpr S floatOrder[] = {S::Volume_BGM,        S::Volume_EFFECT, S::Volume_COMMENTARY,
                            S::Volume_CHEERSONG,  S::Volume_MASTER, S::FixResolutionRatio};

// The level used outside a game, whatever the player chose in quality.
constexpr int LobbyQualityLevel = static_cast<int>(GameSetting::QUALITY::LOBBY);
constexpr int GameResolutionHeight = 720;

// The stored key is the text EnumName gives for the setting. If that text changes, values saved
// under the old one are no longer found and the setting starts again from its default.
std::string Key(SettingType t) { return EnumName(t); }

// The Korean text says that the setting was referenced in the wrong format. The getters log it
// when a setting is asked for as a kind it does not have.
void LogWrongKind(SettingType t) { Engine::Debug::LogError(Text::Format("잘못된 형식으로 참조 : {0}", t)); }

// Hands out the address of the field, so that one table serves both the load, which writes through
// it, and GetSetting_Bool, which reads. Null means that the setting is not a bool. A new bool
// setting needs a case here, an entry in boolOrder and a default.
bool* BoolField(SettingType t) {
    using G = GameSetting;
    switch (t) {
        case S::PlayOptionAutoTracking: return &G::IsPlayOptionAutoTracking;
        case S::PlayOptionCatcherLead: return &G::IsPlayOptionCatcherLead;
        case S::PlayOptionAutoDefense: return &G::IsPlayOptionAutoDefense;
        case S::PlayOptionAutoRunning: return &G::IsPlayOptionAutoRunning;
        case S::PlayOptionAutoDefShift: return &G::IsPlayOptionAutoDefShift;
        case S::PlayOptionAutoPredict: return &G::IsPlayOptionAutoPredict;
        case S::RealTimeShadowDrawing: return &G::IsRealTimeShadowDrawing;
        case S::PlaneShadowDrawing: return &G::IsPlaneShadowDrawing;
        case S::NameCard: return &G::IsNameCard;
        case S::Vibrate: return &G::IsVibrate;
        case S::Play_BGM: return &G::IsBGM;
        case S::Play_EFFECT: return &G::IsEFFECT;
        case S::Play_COMMENTARY: return &G::IsCOMMENTARY;
        case S::Play_CHEERSONG: return &G::IsCHEERSONG;
        // Some fields are named differently from their setting: FirstStart is IsFirstExec here,
        // and Camera_ColorGrading below is isLUT.
        case S::FirstStart: return &G::IsFirstExec;
        case S::EmoticonOnOff: return &G::IsEmoticonOnOff;
        case S::PushAll: return &G::IsPushAll;
        case S::PushGame: return &G::IsPushGame;
        case S::PushNotify: return &G::IsPushNotify;
        case S::PushNight: return &G::IsPushNight;
        case S::StadiumDisplay: return &G::IsStadiumDisplay;
        case S::StadiumDayNight: return &G::IsStadiumDayNight;
        case S::StadiumClock: return &G::IsStadiumClock;
        case S::SkyBox: return &G::IsSkyBox;
        case S::Lensflare: return &G::IsLensflare;
        case S::RunnerEffect: return &G::IsRunnerEffect;
        case S::LeagueStart: return &G::IsLeagueStart;
        case S::Camera_Bloom: return &G::isBLOOM;
        case S::Camera_ColorGrading: return &G::isLUT;
        case S::Camera_DOF: return &G::isDOF;
        case S::GameResolution: return &G::UseGameResolution;
        case S::DeviceResolution: return &G::UseDeviceResolution;
        case S::UserInfoBoxNoti: return &G::isUserInfoBoxNoti;
        case S::FPS_DISPLAY: return &G::IsFPSDisplay;
        case S::Ingame_Speed_3X: return &G::isInGameSpeed3X;
        default: return nullptr;
    }
}

float* FloatField(SettingType t) {
    using G = GameSetting;
    switch (t) {
        case S::Volume_BGM: return &G::fVolume_BGM;
        case S::Volume_EFFECT: return &G::fVolume_EFFECT;
        case S::Volume_COMMENTARY: return &G::fVolume_COMMENTARY;
        case S::Volume_CHEERSONG: return &G::fVolume_CHEERSONG;
        case S::Volume_MASTER: return &G::fVolume_MASTER;
        case S::FixResolutionRatio: return &G::fFixResolutionRatio;
        default: return nullptr;
    }
}

// Integer and enumeration fields by value; enumerations keep whatever number was stored.
std::optional<int> IntField(SettingType t) {
    using G = GameSetting;
    // Values are returned instead of addresses because the fields have different types, several of
    // them enumerations, and no single int pointer could reach them all. SetIntField is the
    // writing half and has to list the same settings.
    switch (t) {
        case S::GraphicQuality: return static_cast<int>(G::gQuality);
        case S::TouchSens: return G::touchSens;
        case S::Language: return static_cast<int>(G::Language);
        case S::FrameRate: return G::framerate;
        case S::NameLanguage: return static_cast<int>(G::Name_Language);
        case S::StadiumQuality: return G::gStadiumQuality;
        case S::PartsQuality: return G::gPartsQuality;
        case S::OriginalWidth: return G::originalWidth;
        case S::OriginalHeight: return G::originalHeight;
        case S::ShadowType: return static_cast<int>(G::shadow);
        case S::MipMap: return static_cast<int>(G::mipmap);
        case S::QualitySetting: return static_cast<int>(G::quality);
        case S::GraphicSetting: return static_cast<int>(G::graphic);
        case S::Unit_Distance: return static_cast<int>(G::unitDistance);
        default: return std::nullopt;
    }
}

// Casts without a range check, and ignores a setting that is not an integer. A case present in
// IntField but absent here would make a load read the stored value and then drop it.
void SetIntField(SettingType t, int v) {
    using G = GameSetting;
    switch (t) {
        case S::GraphicQuality: G::gQuality = static_cast<G::GraphicQuality>(v); break;
        case S::TouchSens: G::touchSens = v; break;
        case S::Language: G::Language = static_cast<G::LANGUAGE>(v); break;
        case S::FrameRate: G::framerate = v; break;
        case S::NameLanguage: G::Name_Language = static_cast<G::LANGUAGE>(v); break;
        case S::StadiumQuality: G::gStadiumQuality = v; break;
        case S::PartsQuality: G::gPartsQuality = v; break;
        case S::OriginalWidth: G::originalWidth = v; break;
        case S::OriginalHeight: G::originalHeight = v; break;
        case S::ShadowType: G::shadow = static_cast<G::SHADOW>(v); break;
        case S::MipMap: G::mipmap = static_cast<G::MIPMAP>(v); break;
        case S::QualitySetting: G::quality = static_cast<G::QUALITY>(v); break;
        case S::GraphicSetting: G::graphic = static_cast<G::GRAPHIC>(v); break;
        case S::Unit_Distance: G::unitDistance = static_cast<G::UNIT_DISTANCE>(v); break;
        default: break;
    }
}

// Code and suffix are joined without a separator: code "A1" with "HitBall_cardTID" gives
// "A1HitBall_cardTID". Writer and readers must use the same suffixes, or a saved value is not
// found again.
std::string HitBallKey(std::string_view code, std::string_view suffix) {
    std::string key(code);
    key += suffix;
    return key;
}

}  // namespace

// These values do double duty: they are the state before the first load, and LoadSetting writes
// them to PlayerPrefs for each listed key that is missing. Changing one therefore affects only
// devices that have not stored that key yet.
void GameSetting::SetDefaults() {
    IsPlayOptionAutoTracking = true;
    IsPlayOptionCatcherLead = true;
    IsPlayOptionAutoDefense = false;
    IsPlayOptionAutoRunning = false;
    IsPlayOptionAutoDefShift = true;
    IsPlayOptionAutoPredict = false;
    IsRealTimeShadowDrawing = true;
    IsPlaneShadowDrawing = true;
    IsNameCard = true;
    IsVibrate = true;
    fVolume_BGM = 1.0f;
    fVolume_EFFECT = 1.0f;
    fVolume_COMMENTARY = 1.0f;
    fVolume_CHEERSONG = 1.0f;
    fVolume_MASTER = 1.0f;
    IsBGM = true;
    IsEFFECT = true;
    IsCOMMENTARY = true;
    IsCHEERSONG = true;
    IsMASTER = true;
    gQuality = GraphicQuality::High;
    touchSens = 30;
    IsFirstExec = true;
    IsEmoticonOnOff = true;
    Language = LANGUAGE::KOR;
    IsPushAll = true;
    IsPushGame = false;
    IsPushNotify = true;
    IsPushNight = false;
    framerate = static_cast<int>(FRAME::HIGH);
    Name_Language = LANGUAGE::KOR;
    gStadiumQuality = 0;
    gPartsQuality = 0;
    IsStadiumDisplay = true;
    IsStadiumDayNight = true;
    IsStadiumClock = true;
    IsSkyBox = true;
    IsLensflare = true;
    IsRunnerEffect = true;
    // The screen size at the moment of the call. A size stored by an earlier start replaces it
    // during the load, which is why Initialize writes the current size again afterwards.
    originalWidth = Engine::Screen::width();
    originalHeight = Engine::Screen::height();
    IsLeagueStart = false;
    shadow = SHADOW::MESH;
    mipmap = MIPMAP::NONE;
    isBLOOM = true;
    isLUT = false;
    isDOF = false;
    quality = QUALITY::HIGH;
    graphic = GRAPHIC::HIGH;
    UseGameResolution = true;
    UseDeviceResolution = true;
    isUserInfoBoxNoti = false;
    IsFPSDisplay = false;
    fFixResolutionRatio = 1.0f;
    unitDistance = UNIT_DISTANCE::meter;
}

void GameSetting::Initialize() {
    // Has to come before anything that loads, since a load takes the current field values as the
    // first values of missing keys.
    SetDefaults();
    // The graphics tier is forced back to the in-memory value at every start.
    UpdateSetting(SettingType::GraphicSetting, graphic);
    LoadSetting();
    // The load may just have brought back the size of an earlier start, so the present size is
    // written over it. This must precede ApplyResolution, which reads these two settings in its
    // device branch and may then change the resolution itself.
    UpdateSetting(SettingType::OriginalWidth, Engine::Screen::width());
    UpdateSetting(SettingType::OriginalHeight, Engine::Screen::height());
    ApplyResolution();
    Engine::Canvas::ForceUpdateCanvases();
}

void GameSetting::ApplyResolution() {
    int width = 0;
    int height = 0;
    const int screenHeight = Engine::Screen::height();
    // The game resolution wins when both flags are set, as they are by default. With both off,
    // width and height stay 0 and the display is left alone.
    if (UseGameResolution) {
        if (screenHeight > 0) {
            height = GameResolutionHeight;
            // The product first, then the division toward zero.
            const std::int64_t product = static_cast<std::int64_t>(Engine::Screen::width()) * GameResolutionHeight;
            // Keeps the aspect ratio at a height of 720: a 1366 by 768 screen gives 983520 / 768,
            // cut to 1280. Dividing first would cut 1366 / 768 to 1 and give a width of 720. The
            // 64-bit product cannot overflow for int widths.
            width = static_cast<int>(product / screenHeight);
        }
    } else if (UseDeviceResolution) {
        width = GetSetting_Int(SettingType::OriginalWidth);
        height = GetSetting_Int(SettingType::OriginalHeight);
    }
    // A screen of no size (a headless start before the device reports one) has nothing to
    // scale; asking for 0 by 0 would only confuse the display.
    if (width <= 0 || height <= 0) return;
    Engine::Screen::SetResolution(width, height, true);
}

void GameSetting::LoadSetting() {
    // Marks a load in progress, so that the writes made below for missing keys do not start
    // LoadSetting again from inside itself.
    ++loadDepth_;
    for (SettingType t : boolOrder) {
        bool* field = BoolField(t);
        // An empty result means that the key was missing and the field's own value has just been
        // stored, so the field is already right. On a first run Volume_BGM stores its 1.0 in the
        // same way and stays 1.0.
        if (auto v = FindSettingBool(t, *field)) *field = *v;
    }
    for (SettingType t : intOrder) {
        if (auto v = FindSettingInt(t, *IntField(t))) {
            SetIntField(t, *v);
            // The tier is passed to the engine only when a stored value was found. Initialize
            // writes this key before loading, so that the tier is set at start.
            if (t == SettingType::GraphicSetting) Engine::Graphics::SetActiveTier(*v);
        }
    }
    for (SettingType t : floatOrder) {
        float* field = FloatField(t);
        if (auto v = FindSettingFloat(t, *field)) *field = *v;
    }
    LoadLanguage(SettingType::Language, Language);
    LoadLanguage(SettingType::NameLanguage, Name_Language);
    // The count must return to its former value before the method ends; while it is above zero,
    // UpdateSetting stores values without refreshing the fields.
    --loadDepth_;

    // The engine is told only after all fields are read, so it gets the stored frame rate and not
    // the default.
    Engine::Application::SetTargetFrameRate(framerate);
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::SystemSetting);
    // Each load ends at the lobby level, including the one behind an UpdateSetting made during a
    // game. The player's own level comes back only with ApplyQualitySetting(true).
    ApplyQualitySetting(false);
}

void GameSetting::LoadLanguage(SettingType type, LANGUAGE& field) {
    // The device decides only once: a stored value wins from then on.
    if (auto stored = FindSettingInt(type)) {
        field = static_cast<LANGUAGE>(*stored);
        return;
    }
    // Any device language other than Korean selects CHI, so an English device starts with CHI.
    // Language and NameLanguage are decided separately, each by whether its own key exists.
    field = Engine::Platform::systemLanguage() == Engine::SystemLanguage::Korean ? LANGUAGE::KOR : LANGUAGE::CHI;
    UpdateSetting(type, field);
}

// The argument type picks the PlayerPrefs type. A load reads each setting with the getter of its
// list, so a volume has to be written as 1.0f and not as 1.
void GameSetting::Store(SettingType t, int value) { Engine::PlayerPrefs::SetInt(Key(t), value); }
void GameSetting::Store(SettingType t, float value) { Engine::PlayerPrefs::SetFloat(Key(t), value); }
void GameSetting::Store(SettingType t, std::string_view value) { Engine::PlayerPrefs::SetString(Key(t), value); }

// A write made by a load in progress (a missing key) needs no load of its own: that load reads
// on and ends in the same state, without one nested load per missing key on a first run.
void GameSetting::ReloadAfterWrite() {
    if (loadDepth_ == 0) LoadSetting();
}

void GameSetting::UpdateSetting(SettingType t, int nValue) {
    // Store first, then load: the load is what carries the new value into the field, so the other
    // order would leave the old one there. The value itself is not checked, neither for its range
    // nor for the kind of the setting.
    Store(t, nValue);
    ReloadAfterWrite();
}

void GameSetting::UpdateSetting(SettingType t, float fValue) {
    Store(t, fValue);
    ReloadAfterWrite();
}

void GameSetting::UpdateSetting(SettingType t, bool bActive) {
    // PlayerPrefs is given a bool as an int, 1 or 0, and FindSettingBool reads any number other
    // than 0 as true.
    Store(t, bActive ? 1 : 0);
    ReloadAfterWrite();
}

void GameSetting::UpdateSetting(SettingType t, std::string_view strValue) {
    Store(t, strValue);
    ReloadAfterWrite();
}

// Reads the field in memory, not PlayerPrefs, so a key changed directly in PlayerPrefs shows only
// after the next load. A setting of another kind is logged and answered with false.
bool GameSetting::GetSetting_Bool(SettingType t) {
    if (const bool* field = BoolField(t)) return *field;
    LogWrongKind(t);
    return false;
}

int GameSetting::GetSetting_Int(SettingType t) {
    if (auto v = IntField(t)) return *v;
    LogWrongKind(t);
    // Callers cannot tell this -1 from a stored -1 except by the log, since stored numbers are not
    // range checked.
    return -1;
}

float GameSetting::GetSetting_Float(SettingType t) {
    if (const float* field = FloatField(t)) return *field;
    LogWrongKind(t);
    return -1.0f;
}

// A narrower GetSetting_Int for three quality settings. Any other setting is refused, even one
// with an integer field such as TouchSens, and gets 2 after the log entry.
int GameSetting::GetSetting_Quality(SettingType t) {
    switch (t) {
        case SettingType::GraphicQuality:
        case SettingType::StadiumQuality:
        case SettingType::PartsQuality:
            return GetSetting_Int(t);
        default:
            LogWrongKind(t);
            return 2;
    }
}

std::string GameSetting::GetSetting_String(SettingType) { return {}; }

// An empty result means "was missing, is now stored", not failure: the caller goes on with the
// initValue it passed. Called outside a load, the write also triggers a full LoadSetting. The int,
// float and string versions work alike.
std::optional<bool> GameSetting::FindSettingBool(SettingType type, bool initValue) {
    if (auto v = FindSettingBool(type)) return v;
    UpdateSetting(type, initValue);
    return std::nullopt;
}

std::optional<int> GameSetting::FindSettingInt(SettingType type, int initValue) {
    if (auto v = FindSettingInt(type)) return v;
    UpdateSetting(type, initValue);
    return std::nullopt;
}

std::optional<float> GameSetting::FindSettingFloat(SettingType type, float initValue) {
    if (auto v = FindSettingFloat(type)) return v;
    UpdateSetting(type, initValue);
    return std::nullopt;
}

std::optional<std::string> GameSetting::FindSettingStrong(SettingType type, std::string_view initValue) {
    if (auto v = FindSettingStrong(type)) return v;
    UpdateSetting(type, initValue);
    return std::nullopt;
}

// Looks without writing. HasKey is asked first so that a missing key stays distinct from a stored
// 0, which is a valid false; LoadLanguage relies on the same distinction in the int version.
std::optional<bool> GameSetting::FindSettingBool(SettingType type) {
    const std::string key = Key(type);
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return Engine::PlayerPrefs::GetInt(key) != 0;
}

std::optional<int> GameSetting::FindSettingInt(SettingType type) {
    const std::string key = Key(type);
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return Engine::PlayerPrefs::GetInt(key);
}

std::optional<float> GameSetting::FindSettingFloat(SettingType type) {
    const std::string key = Key(type);
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return Engine::PlayerPrefs::GetFloat(key);
}

std::optional<std::string> GameSetting::FindSettingStrong(SettingType type) {
    const std::string key = Key(type);
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return Engine::PlayerPrefs::GetString(key);
}

void GameSetting::ApplyQualitySetting(bool bGame) {
    // The level field is passed on as stored, so a number without an enumerator would reach the
    // engine here.
    Engine::QualitySettings::SetQualityLevel(bGame ? static_cast<int>(quality) : LobbyQualityLevel, true);
    // Shadows are set to HardOnly for lobby and game alike; the shadow field plays no part. The
    // log below reads both values back from the engine, so it shows what took effect, not what was
    // asked for.
    Engine::QualitySettings::SetShadows(Engine::ShadowQuality::HardOnly);
    Engine::Debug::LogWarning(Text::Format("QualitySetting => Level:{0} Shadow:{1}",
                                           Engine::QualitySettings::GetQualityLevel(),
                                           Engine::ToString(Engine::QualitySettings::shadows())));
}

void GameSetting::PlayVibrate() {
    if (IsVibrate) Engine::Platform::Vibrate();
}

// Overwrites the one record kept per code. It writes straight to PlayerPrefs, past UpdateSetting,
// so no settings load follows.
void GameSetting::UpdateHitBall(std::string_view code, int cardTID, float hitPos_x, float hitPos_y, float hitPos_z,
                                float LHValue, float LRValue, float hitForce) {
    Engine::PlayerPrefs::SetInt(HitBallKey(code, "HitBall_cardTID"), cardTID);
    Engine::PlayerPrefs::SetFloat(HitBallKey(code, "HitBall_hitPosX"), hitPos_x);
    Engine::PlayerPrefs::SetFloat(HitBallKey(code, "HitBall_hitPosY"), hitPos_y);
    Engine::PlayerPrefs::SetFloat(HitBallKey(code, "HitBall_hitPosZ"), hitPos_z);
    Engine::PlayerPrefs::SetFloat(HitBallKey(code, "HitBall_LHValue"), LHValue);
    Engine::PlayerPrefs::SetFloat(HitBallKey(code, "HitBall_LRValue"), LRValue);
    Engine::PlayerPrefs::SetFloat(HitBallKey(code, "HitBall_hitForce"), hitForce);
}

// The card is stored with the ball but is not part of HitBall, so it has its own reader; 0 means
// that nothing is stored for the code.
int GameSetting::FindBatterCardTID(std::string_view code) {
    return Engine::PlayerPrefs::GetInt(HitBallKey(code, "HitBall_cardTID"), 0);
}

std::optional<GameSetting::HitBall> GameSetting::FindHitBall(std::string_view code) {
    // The X position alone stands for the whole record, which holds because UpdateHitBall writes
    // all the values together. If a value is added, records saved earlier will still pass this
    // check without having it.
    if (!Engine::PlayerPrefs::HasKey(HitBallKey(code, "HitBall_hitPosX"))) return std::nullopt;
    HitBall ball;
    ball.hitPos = Engine::Vector3(Engine::PlayerPrefs::GetFloat(HitBallKey(code, "HitBall_hitPosX")),
                                  Engine::PlayerPrefs::GetFloat(HitBallKey(code, "HitBall_hitPosY")),
                                  Engine::PlayerPrefs::GetFloat(HitBallKey(code, "HitBall_hitPosZ")));
    ball.LHValue = Engine::PlayerPrefs::GetFloat(HitBallKey(code, "HitBall_LHValue"));
    ball.LRValue = Engine::PlayerPrefs::GetFloat(HitBallKey(code, "HitBall_LRValue"));
    ball.hitForce = Engine::PlayerPrefs::GetFloat(HitBallKey(code, "HitBall_hitForce"));
    return ball;
}
