#pragma once

#include "base/EnumNames.h"
#include "base/settings/SettingType.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The user's local options: in memory as static fields, and in the preference store under one
// key per SettingType name (flags as the integers 1 and 0, integers and enumerations as
// integers, volumes as floats). Every write goes through UpdateSetting, which stores the value
// and reloads everything, so memory and store agree after each call; writing a field directly
// changes memory only until the next load. Main thread only.
class GameSetting {
public:
    GameSetting() = delete;

    VESK_ENUM_NESTED(GraphicQuality, int, (High, 0), (Middle, 1), (Low, 2), (total, 3))
    VESK_ENUM_NESTED(LANGUAGE, int, (KOR, 0), (CHI, 1), (MAX, 2))
    VESK_ENUM_NESTED(FRAME, int, (HIGH, 60), (MIDDLE, 50), (LOW, 30))
    VESK_ENUM_NESTED(VOLUME, int, (BGM, 0), (EFFECT, 1), (COMMENTARY, 2), (CHEERSONG, 3), (MAX, 4))
    VESK_ENUM_NESTED(SHADOW, int, (REALTIME, 0), (MESH, 1), (PLANE, 2), (MAX, 3))
    VESK_ENUM_NESTED(MIPMAP, int, (NONE, 0), (Mipmap_1, 1), (Mipmap_2, 2), (Mipmap_3, 3), (MAX, 4))
    // The number is the engine quality level.
    VESK_ENUM_NESTED(QUALITY, int, (LOW, 0), (MEDIUM, 1), (HIGH, 2), (LOBBY, 3))
    // The number is the engine graphics tier.
    VESK_ENUM_NESTED(GRAPHIC, int, (LOW, 0), (MEDIUM, 1), (HIGH, 2))
    VESK_ENUM_NESTED(PITCHER_BATTER_CONTROL_TYPE, int, (Classic, 0), (New, 1))
    VESK_ENUM_NESTED(UNIT_DISTANCE, int, (meter, 0), (feet, 1))

    // One remembered batted ball.
    struct HitBall {
        Engine::Vector3 hitPos;
        float LHValue = 0.0f;
        float LRValue = 0.0f;
        float hitForce = 0.0f;
    };

    // Defaults, then the store (missing keys written), the screen size, the resolution and
    // the engine settings.
    static void Initialize();
    // Reads every stored setting, stores every missing one from memory, and applies the frame
    // rate, the sleep time-out, the graphics tier and the lobby quality level.
    static void LoadSetting();

    static void UpdateSetting(SettingType t, int nValue);
    static void UpdateSetting(SettingType t, float fValue);
    static void UpdateSetting(SettingType t, bool bActive);
    static void UpdateSetting(SettingType t, std::string_view strValue);
    static void UpdateSetting(SettingType t, const char* strValue) { UpdateSetting(t, std::string_view(strValue)); }
    template <class E>
        requires std::is_enum_v<E>
    static void UpdateSetting(SettingType t, E value) {
        UpdateSetting(t, static_cast<int>(value));
    }

    // In-memory values. A type of another kind logs "잘못된 형식으로 참조 : {0}" and gives
    // false, -1, -1.0 or 2 (quality).
    static bool GetSetting_Bool(SettingType t);
    static int GetSetting_Int(SettingType t);
    static float GetSetting_Float(SettingType t);
    static int GetSetting_Quality(SettingType t);
    static std::string GetSetting_String(SettingType t);

    // The stored value, or nothing when the key is missing; the forms with an initial value
    // then store it.
    static std::optional<bool> FindSettingBool(SettingType type, bool initValue);
    static std::optional<int> FindSettingInt(SettingType type, int initValue);
    static std::optional<float> FindSettingFloat(SettingType type, float initValue);
    static std::optional<std::string> FindSettingStrong(SettingType type, std::string_view initValue);
    static std::optional<bool> FindSettingBool(SettingType type);
    static std::optional<int> FindSettingInt(SettingType type);
    static std::optional<float> FindSettingFloat(SettingType type);
    static std::optional<std::string> FindSettingStrong(SettingType type);

    // The stored quality inside a match, the lobby level 3 outside; hard shadows only.
    static void ApplyQualitySetting(bool bGame);
    static void PlayVibrate();

    static void UpdateHitBall(std::string_view code, int cardTID, float hitPos_x, float hitPos_y, float hitPos_z,
                              float LHValue, float LRValue, float hitForce);
    // 0 when none is stored.
    static int FindBatterCardTID(std::string_view code);
    static std::optional<HitBall> FindHitBall(std::string_view code);

    // UI sounds share the effect volume.
    static float fVolume_UI() { return fVolume_EFFECT; }
    static float fVolum_Calc() { return fVolume_MASTER * 0.01f; }


    // The settings, zero until the first Initialize sets their defaults.
    static inline bool IsPlayOptionAutoTracking = false;
    static inline bool IsPlayOptionCatcherLead = false;
    static inline bool IsPlayOptionAutoDefense = false;
    static inline bool IsPlayOptionAutoRunning = false;
    static inline bool IsPlayOptionAutoDefShift = false;
    static inline bool IsPlayOptionAutoPredict = false;
    static inline bool IsRealTimeShadowDrawing = false;
    static inline bool IsPlaneShadowDrawing = false;
    static inline bool IsNameCard = false;
    static inline bool IsVibrate = false;
    static inline float fVolume_BGM = 0.0f;
    static inline float fVolume_EFFECT = 0.0f;
    static inline float fVolume_COMMENTARY = 0.0f;
    static inline float fVolume_CHEERSONG = 0.0f;
    static inline float fVolume_MASTER = 0.0f;
    static inline bool IsBGM = false;
    static inline bool IsEFFECT = false;
    static inline bool IsCOMMENTARY = false;
    static inline bool IsCHEERSONG = false;
    static inline bool IsMASTER = false;  // never stored
    static inline GraphicQuality gQuality = GraphicQuality::High;
    static inline int touchSens = 0;
    static inline bool IsFirstExec = false;
    static inline bool IsEmoticonOnOff = false;
    static inline LANGUAGE Language = LANGUAGE::KOR;
    static inline bool IsPushAll = false;
    static inline bool IsPushGame = false;
    static inline bool IsPushNotify = false;
    static inline bool IsPushNight = false;
    static inline int framerate = 0;
    static inline LANGUAGE Name_Language = LANGUAGE::KOR;
    static inline int gStadiumQuality = 0;
    static inline int gPartsQuality = 0;
    static inline bool IsStadiumDisplay = false;
    static inline bool IsStadiumDayNight = false;
    static inline bool IsStadiumClock = false;
    static inline bool IsSkyBox = false;
    static inline bool IsLensflare = false;
    static inline bool IsRunnerEffect = false;
    static inline int originalWidth = 0;
    static inline int originalHeight = 0;
    static inline bool IsLeagueStart = false;
    static inline SHADOW shadow = SHADOW::REALTIME;
    static inline MIPMAP mipmap = MIPMAP::NONE;
    static inline bool isBLOOM = false;
    static inline bool isLUT = false;
    static inline bool isDOF = false;
    static inline QUALITY quality = QUALITY::LOW;
    static inline GRAPHIC graphic = GRAPHIC::LOW;
    static inline bool UseGameResolution = false;
    static inline bool UseDeviceResolution = false;
    static inline bool isUserInfoBoxNoti = false;
    static inline bool IsFPSDisplay = false;
    static inline bool isInGameSpeed3X = false;  // Initialize leaves it alone
    static inline float fFixResolutionRatio = 0.0f;
    static inline UNIT_DISTANCE unitDistance = UNIT_DISTANCE::meter;

private:
    static void SetDefaults();
    static void ApplyResolution();
    static void LoadLanguage(SettingType type, LANGUAGE& field);
    static void Store(SettingType t, int value);
    static void Store(SettingType t, float value);
    static void Store(SettingType t, std::string_view value);
    static void ReloadAfterWrite();

    // Set while a load runs: a missing key found by it is stored and the load goes on.
    static inline int loadDepth_ = 0;
};
