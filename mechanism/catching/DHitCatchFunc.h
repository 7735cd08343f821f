#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "engine/math/Vector3.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/catching/DHitCatchParseBall.h"
#include "mechanism/hub/Option.h"
#include "mechanism/hub/PlayEnums.h"
#include "tables/motion/DHitCatchCondition.h"
#include "tables/motion/DHitCatchMotionInfoTBL.h"

#include <optional>
#include <vector>

class BallBounceItem;
class BallPhysics;

namespace Vesk::Mechanism {

class DPlayer;

// Stateless functions of the batted-ball fielding: the use of the flight's catch windows, each
// fielder's earliest reachable catch in a fixed order of catch kinds, the infielders' hustle
// marks, the safe-catch re-check and the choice of the catch motion from the condition tables.
// Every search is a fixed number of samples. A check that fails gives no record.
class DHitCatchFunc {
public:
    // The catch-motion row used when no row fits.
    static constexpr int DefaultMotionRow = 1;

    using Windows = std::vector<DHitCatchParseBall>;

    // The result of a motion choice; no row and both types None for a record without a fielder.
    struct MotionChoice {
        const DHitCatchMotionInfo* row = nullptr;
        HitCatchMotionType motionType = HitCatchMotionType::None;
        HIT_CATCH_MOVE_TYPE moveType = HIT_CATCH_MOVE_TYPE::None;
    };

    // The jump windows of one segment between the two heights, times relative to its start.
    static bool GetCatchableRange(const BallBounceItem& ball, float fStartHeight, float fMaxHeight, float& start1,
                                  float& end1, float& start2, float& end2);

    // Always a record: without any reachable catch, the ball's resting point.
    static DHitCatchInfo Calc_Best_Reach_Time(const BallPhysics& ball, DPlayer* player,
                                              const Windows& catchableBoundList, const Windows& Jump_CatchableBallList,
                                              HIT_CATCH_SPEED_TYPE speedType);
    // The effort is not read: a line drive is planned at tough speed.
    static std::optional<DHitCatchInfo> CheckJumpCatchLinedrive(const BallPhysics& ball, DPlayer* player,
                                                                const DHitCatchParseBall& window,
                                                                HIT_CATCH_SPEED_TYPE speedType);
    static std::optional<DHitCatchInfo> CheckJumpCatchRun(const BallPhysics& ball, DPlayer* player,
                                                          const DHitCatchParseBall& window,
                                                          HIT_CATCH_SPEED_TYPE speedType);
    static std::optional<DHitCatchInfo> CheckCatchableBoundBall(const BallPhysics& ball, DPlayer* player,
                                                                const DHitCatchParseBall& window,
                                                                HIT_CATCH_SPEED_TYPE speedType);
    static std::optional<DHitCatchInfo> CheckRollBall(const BallPhysics& ball, int rollIndex, DPlayer* player,
                                                      HIT_CATCH_SPEED_TYPE speedType);
    // The ground point of the window's line nearest the player, when the line passes his depth
    // within `checkRange`.
    static std::optional<Engine::Vector3> CheckLineDriveRange(Engine::Vector3 vStart, Engine::Vector3 vEnd,
                                                              Engine::Vector3 playerPos, float checkRange);
    // The fielder is at vPos strictly before ballTime. `isRoll` is not read.
    static bool ArriveTimeCheck(const DPlayer& player, Engine::Vector3 vPos, float ballTime, const BallPhysics& ball,
                                bool isFencePlay, HIT_CATCH_SPEED_TYPE speedType, bool isRoll);
    // Each fielder may be absent.
    static void Calc_Hustle(const BallPhysics& ball, DPlayer* player1B, DPlayer* player2B, DPlayer* player3B,
                            DPlayer* playerSS);
    static void CheckHustle(DPlayer* player, Engine::Vector3 vPos, float ballTime);
    static bool IsJumpCatchPosition(E_PLAYER_POSITION role);

    // The chosen fielder may take the same ball at safe speed when it costs little.
    static std::optional<DHitCatchInfo> SafeCatchCheck(const std::optional<DHitCatchInfo>& Info,
                                                       const BallPhysics& Ball, const Windows& CatchableBoundBallList,
                                                       const Windows& Jump_CatchableBallList);
    static HitCatchMotionType DecideMotionType(const DHitCatchInfo& catchInfo);
    static MotionChoice SelectMotion(const DHitCatchInfo& catchInfo);
    // One integer draw 0..99 serves every Random condition of the call; one index draw always follows.
    static const DHitCatchMotionInfo* CheckCondition(const std::vector<DHitCatchCondition>& TBLData,
                                                     const DHitCatchInfo& catchInfo, bool randomize,
                                                     bool isFlyCatchCheck);

    // What the fielding reads of the match: developer switches, runners and outs. Neutral
    // answers (off, none) while the hub lacks the service.
    static bool Flag(Option::Flag flag);
    static int RunnerCount(RunnerCountType type);
    static bool HasRunner(E_PLAYER_POSITION runnerRole);
    static int OutCount();
    // Ground distance from home plate.
    static float HomeDist(Engine::Vector3 v);

private:
    static bool ConditionHolds(HIT_CATCH_CONDITION_TYPE type, int p, const DHitCatchInfo& info, int draw);
    static float HeightAt(const BallPhysics& ball, const DHitCatchParseBall& window, float clockTime);
    static std::optional<DHitCatchInfo> LineDriveRecord(const BallPhysics& ball, DPlayer* player,
                                                        const DHitCatchParseBall& window, Engine::Vector3 vPos,
                                                        float ballTime);
};

}  // namespace Vesk::Mechanism
