#pragma once

#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/defense/DefenseSubManagers.h"

class BallPhysics;

namespace Vesk::Mechanism {

class DPlayer;
class DefenseManager;

// The chase of a loose ball: which motion, where and when the chaser meets the ball. One per
// defence manager; it owns its chase record and only points at the fielders.
class DLoseBallCatchManager : public IDLoseBallCatchManager {
public:
    static constexpr int CatcherChaseMotion = 20000;
    static constexpr int ChaseMotion = 10110;
    static constexpr int FumbleFrontMotion = 20010;

    explicit DLoseBallCatchManager(DefenseManager& dm);

    void Reset() override;
    // A ball that got away; the chaser starts after `defaultDelay`.
    void Setup_CatchMiss(DPlayer* player, const BallPhysics& ball, float defaultDelay);
    // The meeting point and time (defence clock) are already known.
    void Setup_CatchMiss_Action(DPlayer* player, float endTime, Engine::Vector3 endPos);
    // After a fumble or a juggle: a recovery motion by where the ball pops out.
    void Setup_Fumble(DPlayer* player, const BallPhysics& ball);
    void SetPlayDone(bool b) { PlayDone = b; }
    void SetJuggled(bool b) { OnJuggle_ = b; }
    void Update() {}

    bool OnJuggle() const override { return OnJuggle_; }
    const DHitCatchInfo& Info() const { return Info_; }
    float Time() const { return Info_.Time; }
    DPlayer* CatchDPlayer() const { return Info_.Player; }
    Engine::Vector3 CatchPos() const { return Info_.Position; }
    const DHitCatchMotionInfo* MotionData() const { return Info_.MotionInfo; }
    HIT_CATCH_MOVE_TYPE MoveType() const {
        return Info_.Player ? Info_.MoveType : HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
    }

    bool HasRecord() const override { return Info_.Player != nullptr; }
    E_PLAYER_POSITION CatchPlayer() const override;
    Engine::Vector3 CatchPosition() const override { return CatchPos(); }
    float CatchTime() const override { return Time(); }
    float MoveEndTime() const override { return Time(); }

private:
    void Begin(int motionRow);
    void Place(DPlayer* player, Engine::Vector3 point, float time, HIT_CATCH_MOVE_TYPE moveType);

    DefenseManager* dManager;
    bool OnJuggle_ = false;
    DHitCatchInfo Info_;
};

}  // namespace Vesk::Mechanism
