#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/PitchRelease.h"
#include "base/play/PlayerPosition.h"
#include "club/card/PlayerHand.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "match/hub/IUtility.h"
#include "tables/card/PlayerStat.h"

#include <memory>
#include <string>

class Attribute;

namespace Engine {
class GameObject;
class Sprite;
class SpriteAtlas;
}

namespace Match {

VESK_ENUM(INNING_END_EMOTION_TYPE, int, (None, 0), (ON_WIN_LOSE_POINT_ZERO, 1), (ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD, 2),
          (ON_WIN_LOSE_POINT_SMALL_BIG_LEAD, 3), (ON_WIN_LOSE_POINT_SMALL_LEAD_CHANGE, 4), (ON_WIN_LOSE_POINT_BIG, 5),
          (ON_LOSE_SMALL_LEAD_LOSE_POINT_ZERO, 6), (ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO, 7), (ON_LOSE_LOSE_POINT, 8),
          (ON_FINAL_WIN_LOSE_POINT_ZERO, 9), (ON_FINAL_WIN_LOSE_POINT, 10))

// The match's small formulas: strike zone and courses, stat ratios and rolls, ray tests against
// the stadium, base geometry, hands, pitch control and the zone colours. No state of its own:
// the strike zone lives on the situation board.
class MatchUtility : public IUtility {
public:
    // The strike zone's centre on the situation board; the board's default without a mechanism.
    static Engine::Vector3 strikeZoneCenter();
    // The strike zone as the board keeps it: left edge, lower edge, width, height.
    static Engine::Rect strikeZoneSize();

    // The first collider on the mask between start and end. With the sphere flag a ball-sized
    // sphere is swept instead of a ray. Without a hit: zero point and normal, no object.
    // The object and attribute are valid for the caller's statement only.
    static bool IsBallCollideToObject(int layerMask, Engine::Vector3 start, Engine::Vector3 end,
                                      Engine::Vector3& contactPoint, Engine::GameObject*& hitObject,
                                      Attribute*& attribute, Engine::Vector3& normal, bool sphere = false);
    static bool IsBallCollideToObject_Sphere(int layerMask, Engine::Vector3 start, Engine::Vector3 end,
                                             Engine::Vector3& contactPoint, Engine::GameObject*& hitObject,
                                             Attribute*& attribute, Engine::Vector3& normal);

    // Strike zone. The zone is written to the situation board; without a mechanism nothing changes.
    static void CalcStrikeZone();
    // Strictly inside: a point on an edge is a ball.
    static bool CheckStrikeZone(float x, float y);
    // Row * 3 + column, rows from the top, columns from negative x; 4 is the middle.
    static int GetPitchCourse(float x, float y);
    static Engine::Vector2 GetRandomStrikePitch();
    static Engine::Vector2 GetRandomBallPitch();

    // Grades: the letter of an average pitch statistic, and its sprite name.
    static std::string GetPitchGrade(int averageStat);
    static std::string GetPitchGradeSpriteName(const std::string& grade);
    // The grade's sprite from the atlas; null without an atlas or that sprite.
    static std::shared_ptr<Engine::Sprite> GetPitchGrade(const Engine::SpriteAtlas* atlas, int averageStat,
                                                         std::string& grade);

    // Ratios and rolls.
    static float Ratio(float min, float max, float value, bool unclamped = false);
    static float Ratio_Stat(float value);
    static float LerpByStat(float min, float max, float stat);
    static float CorrectionStatVS(float pStat, float bStat);
    static bool CheckRandomPer100(float p);

    // Ray tests against the visible-collision layer.
    static bool IsFloor_NotCheckFromSky(Engine::Vector3 pos, Engine::Vector3& collisionPoint);
    static bool IsFloor_NotCheckFromSky(Engine::Vector3 start, Engine::Vector3 pos, Engine::Vector3& collisionPoint);
    static bool BallOutSide(Engine::Vector3 end);
    static float DistanceFromFenseToPosition(Engine::Vector3 pos);

    // Field geometry.
    static Engine::Vector3 GetBasePos(int base);
    static float GetBaseAngle(Engine::Vector3 src, Engine::Vector3 dst);
    static Engine::Vector3 GetBaseMidPosition(Engine::Vector3 src, Engine::Vector3 dst, float angle, float dist);
    static Engine::Vector3 SetVectorDist(Engine::Vector3 from, Engine::Vector3 to, float dist);

    // Hands and roles. Switch hitters bat right.
    static bool IsLeftHand(bool forThrow, PlayerHand hand);
    static bool IsLeftPitch(PlayerPitcherHand hand);
    static Vesk::Mechanism::E_PLAYER_POSITION ConvertPositionType(PlayerPosition position);
    // True when the stadium row is missing.
    static bool IsHomeDugOut1B(int stadiumTID);

    // Pitching and running.
    static float GetRandomStealDelayTime(bool ai, float stat);
    static float GetRandomLeadBackDelayTime() { return 0.0f; }
    static bool IsCrisis();
    // The catcher's call for the pitcher on the field: a pitch slot and a point drawn by his
    // scouting report (z 0). False, with Max and the origin, when there is no such pitch.
    // Defined in match/acts/CatcherLead.cpp, above the players it reads.
    static bool CalcCatcherLead(PitchType& pitchType, Engine::Vector3& pitchPos);
    // The control range of a pitch position for a pitcher's effective control, in or out of a crisis.
    static float GetPitchControlRange(float x, float y, float control, bool crisis);
    // The scatter of a pitch position for a control range and release.
    static Engine::Vector2 CorrectionPitchPos(float range, PitchRelease release);
    static bool IsFastBall(int pitchTID);
    struct PitchReleaseUIInfo {
        float normalAngle = 45.0f;
        float goodAngle = 20.0f;
        float perfectAngle = 9.0f;
        float indicatorSpeed = 80.0f;
    };
    static PitchReleaseUIInfo GetPitchReleaseUIInfo() { return {}; }

    // Emotions.
    static INNING_END_EMOTION_TYPE GetInningEndEmotionType(int homeScore, int awayScore, int inningScore,
                                                           bool isHomeTeam, int inning);
    // The motion types of a team's inning-end emotion; both 0 when there is none.
    struct PSOMotion {
        int commonType = 0;
        int detailType = 0;
        bool operator==(const PSOMotion&) const = default;
    };
    static PSOMotion GetPSOMotionType(INNING_END_EMOTION_TYPE emotion, int homeScore, int awayScore, bool isHomeTeam);

    // Zone colours.
    static int ConvertUnit_HotCold(float v);
    static int ConvertUnit_PitchLocation(float v);
    static Engine::Color GetColor_HotCold(float v);
    static Engine::Color GetColor_PitchResponse(float v);
};

}  // namespace Match
