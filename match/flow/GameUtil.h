#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "match/hub/IUtility.h"
#include "tables/card/PlayerStat.h"

#include <cstdint>

class PlayerPitchStat;

namespace Engine {
class Camera;
}

namespace Match {

// Conversions between the match's 3D world, the screen and the UI, the strike zone on screen,
// swing timing classes, pitch indicator data and resolution factors against 1280 by 720.
class GameUtil : public IUtility {
public:
    static inline const Engine::Vector3 aiSimulPitchStart{0.0f, 1.7f, 18.0f};

    static Engine::Camera* uguiCam();
    // Null without a match or a match camera.
    static Engine::Camera* gameCam();
    static float resolutionMax();
    static float resolutionMin();
    static float resolutionToNGUI() { return 1.0f; }
    static float resolutionToWorld();

    static Engine::Vector2 GameWorldToScreen(Engine::Vector3 p);
    static Engine::Vector3 ScreenToGameWorld(Engine::Vector3 p);
    static Engine::Vector3 UGUIWorldToScreen(Engine::Vector3 p);
    static Engine::Vector3 ScreenToUGUIWorld(Engine::Vector3 p);
    static Engine::Vector3 WorldToUGUIWorld(Engine::Vector3 p);
    static Engine::Vector3 UGUIWorldToWorld(Engine::Vector3 p);

    // A km/h speed shown in miles per hour, rounded half away from zero.
    static int ConvertMileToKM(float km);
    // The zone's screen rectangle: centre position, size in reference-screen units.
    static Engine::Rect GetStrikeZoneSize();
    // Lower edges inclusive, upper edges exclusive.
    static bool IsStrike(Engine::Vector2 p);
    static bool GetBallPickingPosition(Engine::Vector3 start, Engine::Vector3 end, bool showAll, float showRatio,
                                       Engine::Vector3& position);
    static Engine::Vector2 GetPitchingMeterMinSize() { return {}; }
    static Engine::Vector2 CalcBatterTimingSize() { return {}; }

    struct PitchIndicators {
        std::uint8_t turn = 0;
        std::uint8_t count = 0;
        bool operator==(const PitchIndicators&) const = default;
    };
    // Both 0 without the pitch or its definition row.
    static PitchIndicators GetPitchDirIndicatorsData(const PlayerPitchStat* pitch);
    // The defending pitcher's pitch of that table id, or in that repertoire slot; both 0 when
    // he has none.
    static PitchIndicators GetPitchDirIndicatorsData(int pitchTID);
    static PitchIndicators GetPitchDirIndicatorsData(PitchType pitchType);

    static int ConvertTiming(float timing);
    // The flight time shown for a pitch speed; 0 for a non-positive speed or without the ball row.
    static int CalcPitchSpeedForUI(float ballSpeed);
};

}  // namespace Match
