/*
 * Keeps the current loose-ball chase as one catch record: who goes, where and when he meets the
 * ball, and with which motion row. Each set-up leaves the record alone for a null player;
 * otherwise it calls Begin to clear the old chase and choose the motion, then Place to fill in the
 * rest. Stored times are on the defence clock, while ball positions are asked for in the ball's
 * own time.
 */
#include "mechanism/catching/DLoseBallCatchManager.h"

#include "mechanism/ball/BallPhysics.h"
#include "mechanism/catching/DLoseBallCatchFunc.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/DDefine.h"

namespace Vesk::Mechanism {

using Engine::Vector3;

DLoseBallCatchManager::DLoseBallCatchManager(DefenseManager& dm) : dManager(&dm) { Reset(); }

void DLoseBallCatchManager::Reset() {
    SetupDone = false;
    PlayDone = false;
    OnJuggle_ = false;
    Info_.Init();
}

E_PLAYER_POSITION DLoseBallCatchManager::CatchPlayer() const {
    return Info_.Player ? Info_.Player->DefenseRole() : E_PLAYER_POSITION::ePP_NONE;
}

void DLoseBallCatchManager::Begin(int motionRow) {
    // A new set-up replaces the chase under way.
    SetupDone = true;
    PlayDone = false;
    Info_.Init();
    Info_.SetMotionInfo(DHitCatchMotionInfoTBL::GetData(motionRow));
}

void DLoseBallCatchManager::Place(DPlayer* player, Vector3 point, float time, HIT_CATCH_MOVE_TYPE moveType) {
    // Taken before Setup and put back after it, so the row chosen in Begin holds whatever Setup
    // does to the record.
    const DHitCatchMotionInfo* motion = Info_.MotionInfo;
    Info_.Setup(player, false, Vector3(point.x, 0.0f, point.z), time, 0.0f, HIT_CATCH_SPEED_TYPE::SafeSpeed);
    Info_.SetMotionInfo(motion);
    Info_.SetMoveType(moveType);
}

void DLoseBallCatchManager::Setup_CatchMiss(DPlayer* player, const BallPhysics& ball, float defaultDelay) {
    if (!player) return;
    const bool catcher = player->DefenseRole() == E_PLAYER_POSITION::ePP_C;
    Begin(catcher ? CatcherChaseMotion : ChaseMotion);
    const float t = DLoseBallCatchFunc::CalcLoseBallCatchTime(*player, ball, defaultDelay);
    // The time is solved on the ball passed in, but the point is read from the manager's own ball
    // when it has one.
    BallPhysics* own = dManager->Ball();
    const Vector3 p = (own ? *own : ball).GetPosition(t);
    Place(player, p, t + dManager->CurTime(), HIT_CATCH_MOVE_TYPE::LOSE_BALL_CHASE);
}

void DLoseBallCatchManager::Setup_CatchMiss_Action(DPlayer* player, float endTime, Vector3 endPos) {
    if (!player) return;
    const bool catcher = player->DefenseRole() == E_PLAYER_POSITION::ePP_C;
    Begin(catcher ? CatcherChaseMotion : ChaseMotion);
    Place(player, endPos, endTime, HIT_CATCH_MOVE_TYPE::LOSE_BALL_CHASE);
}

void DLoseBallCatchManager::Setup_Fumble(DPlayer* player, const BallPhysics& ball) {
    if (!player) return;
    float angle = 0.0f;
    const DEFENSE_DIRECTION d = DPlayerFunc::CalcDirection(
        player->forwadVector(), player->isLeftHand(), ball.GetPosition(1.0f) - player->FootStepPos(), angle);
    int row = FumbleFrontMotion;
    if (d == DEFENSE_DIRECTION::Back || d == DEFENSE_DIRECTION::ForeHand || d == DEFENSE_DIRECTION::BackHand) {
        // The row follows the numeric values of DEFENSE_DIRECTION, so renumbering that enum would
        // select other motions.
        row = 20009 + static_cast<int>(d);
    }
    Begin(row);
    OnJuggle_ = false;
    const float motionTime = Info_.MotionInfo ? Info_.MotionInfo->MotionTime : 0.0f;
    const float t = DDefine::LoseBallDelay + motionTime;
    Place(player, ball.GetPosition(t), t + dManager->CurTime(), HIT_CATCH_MOVE_TYPE::NO_MOTION_MOVE);
}

}  // namespace Vesk::Mechanism
