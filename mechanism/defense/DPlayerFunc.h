#pragma once

#include "base/EnumNames.h"
#include "engine/math/Vector3.h"

#include <optional>

class BallPhysics;

namespace Vesk::Mechanism {

class IDefensePlayer;

// Where a point lies seen from a fielder.
VESK_ENUM(DEFENSE_DIRECTION, int, (None, 0), (Front, 1), (Back, 2), (ForeHand, 3), (BackHand, 4), (Front_ForeHand, 5),
          (Front_BackHand, 6), (Back_ForeHand, 7), (Back_BackHand, 8))

// A fielder's run. A directional run type adds a DEFENSE_RUN_TYPE_DIR_VALUE: 31..33, 131..134, 201..204.
VESK_ENUM(DEFENSE_RUN_TYPE, int, (None, 0), (Slow, 10), (Normal, 20), (Fast, 30), (Step, 40), (PitcherFast, 130),
          (RunToBase, 200))
VESK_ENUM(DEFENSE_RUN_TYPE_DIR_VALUE, int, (None, 0), (ForeHand, 1), (BackHand, 2), (Front_Ready, 3), (Back, 4))

// Stateless functions of the fielders: the side of a fielder a point lies on, the directional
// run and the turn it takes, backup points, error rolls and the ground height on the mound.
// Angles are signed degrees on the ground, positive to the left. The fielder forms take the
// fielder's forward direction and the target's offset from him (positive angles are forehand for
// a right-hander); the vector forms measure the path from->to against a reference direction
// (positive angles are backhand). Left-handers mirror the hand.
class DPlayerFunc {
public:
    struct Backup {
        Engine::Vector3 position;
        float startTime = 0.0f;
        float endTime = 0.0f;
    };

    static DEFENSE_DIRECTION CalcDirection(Engine::Vector3 forward, bool isLeftHand, Engine::Vector3 target,
                                           float& angle);
    static DEFENSE_DIRECTION CalcDirection(bool isLeftHand, Engine::Vector3 from, Engine::Vector3 to,
                                           Engine::Vector3 reference);
    static DEFENSE_DIRECTION CalcDirection_WideForeHand(Engine::Vector3 forward, bool isLeftHand,
                                                        Engine::Vector3 target);
    static DEFENSE_DIRECTION CalcDirection_WideSide(Engine::Vector3 forward, bool isLeftHand, Engine::Vector3 target,
                                                    float& angle);
    static DEFENSE_DIRECTION CalcDirection_Narrow_Side(Engine::Vector3 forward, bool isLeftHand,
                                                       Engine::Vector3 target, float& angle);
    static DEFENSE_DIRECTION CalcDirection2(Engine::Vector3 forward, bool isLeftHand, Engine::Vector3 target,
                                            float& angle);
    static DEFENSE_DIRECTION CalcDirection2(bool isLeftHand, Engine::Vector3 from, Engine::Vector3 to,
                                            Engine::Vector3 reference);
    static DEFENSE_DIRECTION CalcDirection_ThrowCatchWide(Engine::Vector3 forward, bool isLeftHand,
                                                          Engine::Vector3 target, float& angle);
    static DEFENSE_DIRECTION CalcDirection_ThrowCatchWide(bool isLeftHand, float& angle, Engine::Vector3 from,
                                                          Engine::Vector3 to, Engine::Vector3 reference);
    static DEFENSE_DIRECTION CalcDirection_Tag(Engine::Vector3 forward, bool isLeftHand, Engine::Vector3 target,
                                               float& angle);

    // Without a fielder the type comes back unchanged.
    static int GetDirectionalRunType(const IDefensePlayer* player, int type, Engine::Vector3 target,
                                     Engine::Vector3 forward);
    static Engine::Vector3 GetRotateTarget_ByRunType(int runType, bool isLeftHand, Engine::Vector3 start,
                                                     Engine::Vector3 target);
    static float GetHeadLookStartTimeByRunType(int runType, float time);

    // Where a backing-up fielder runs before the catch at `hitCatchTime`; nothing when he has no
    // time for it or an infielder would go too deep.
    static std::optional<Backup> CalcBackupPosition(const IDefensePlayer* player, const BallPhysics* ball,
                                                    float hitCatchTime);

    // Each draws an integer 0..99 and succeeds below the fielder's percent chance; no fielder, no error.
    static bool IsFumble(const IDefensePlayer* player);
    static bool IsOutfielderDivingFail(const IDefensePlayer* player);
    // Never twice in a play, nor after a fumble: no draw then.
    static bool IsJuggle(const IDefensePlayer* player);
    static bool IsThrowError(const IDefensePlayer* player);
    static bool IsOutfielderThrow_OffTarget(const IDefensePlayer* player);

    // The floor or mound height under the point plus yModify; the point's own height over a hole.
    static Engine::Vector3 GetMoundCheckPosition(Engine::Vector3 point, float yModify);
    // The two halves of it, for a caller that places twice at the same x and z: the cast (no hit
    // over a hole), then the placement on what it found.
    static std::optional<float> MoundGroundHeight(Engine::Vector3 point);
    static Engine::Vector3 PlaceOnMoundGround(Engine::Vector3 point, float yModify, std::optional<float> ground);
    static float Distance(Engine::Vector3 a, Engine::Vector3 b);
};

}  // namespace Vesk::Mechanism
