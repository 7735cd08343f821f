#pragma once

#include "engine/math/Vector3.h"
#include "mechanism/catching/DHitCatchInfo.h"
#include "mechanism/catching/DHitCatchParseBallList.h"
#include "mechanism/defense/DPlayFacts.h"
#include "mechanism/defense/DefenseSubManagers.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

class BallPhysics;

namespace Vesk::Mechanism {

class DPlayer;
class DefenseManager;

// Decides who fields a batted ball, where, when, at which effort and with which catch motion.
// One per defence manager, made once per match and reset for every ball; it owns its current
// catch record and the flight's catch windows, and only points at the fielders.
class DHitCatchManager : public IDHitCatchManager, public IDHitCatchFacts {
public:
    explicit DHitCatchManager(DefenseManager& cm);

    void Reset() override;
    // A fair or undecided batted ball.
    void OnHit(const BallPhysics& ball);
    // A foul ball: only the catcher and the four infielders try it on the fly.
    void OnHit_Foul(const BallPhysics& ball);
    // Earliest catch, flies by distance, then the yield rules; no fielder state is read.
    static std::optional<DHitCatchInfo> Decide_Catch(const std::vector<DHitCatchInfo>& catchDetailList);
    // A decision received from the match server. A record out of range is dropped with an error.
    void Setup_By_Network(std::uint8_t hitBallCatchType, std::uint8_t defenseRole, std::uint8_t catchType,
                          std::uint8_t catchSpeedType, std::uint8_t Dir, std::uint8_t MoveType, bool IsFly, float posX,
                          float posZ, float Height, float Time, float CatchAngle, float BallSpeed,
                          float AverageSpeedOfPlayer, float RemainTimeWithBestSpeed, bool IsFencePlay,
                          int MotionParameter);

    const DHitCatchInfo* GetCatchInfo() const override { return Info ? &*Info : nullptr; }
    const DHitCatchParseBallList& GetParseBallList() const { return ParseBallList; }
    Engine::Vector3 GetMoveVector() const override;
    bool IsCatchFail() const override;
    bool IsOnRunningCatch() const override;
    bool IsOnDivingCatch() const override;
    bool IsDivingCatchMotion() const override;

    void SetSetupDone(bool b) { SetupDone = b; }
    void SetPlayDone(bool b) { PlayDone = b; }
    void SetMoveEndTime(float t) { moveEndTime_ = t; }
    void SetIsLinedrive(bool b);

    // Neutral answers without a record.
    Engine::Vector3 CatchPos() const { return Info ? Info->Position : Engine::Vector3::zero; }
    Engine::Vector3 StartPos() const { return Info ? Info->StartPos : Engine::Vector3::zero; }
    float Time() const { return Info ? Info->Time : std::numeric_limits<float>::max(); }
    const DHitCatchMotionInfo* MotionData() const { return Info ? Info->MotionInfo : nullptr; }
    bool IsCatchInfoExist() const { return Info.has_value(); }
    bool IsFly() const override { return Info && Info->IsFly; }
    bool IsLinedrive() const override { return Info && Info->IsLinedrive; }
    bool IsFumble() const { return Info && Info->IsFumble; }
    bool IsOutFielderDivingFail() const { return Info && Info->IsOutFielderDivingFail; }
    bool IsToEndMotion() const override { return Info && Info->IsToEndMotion; }
    // The catching fielder himself (CatchPlayer gives his role).
    DPlayer* CatchDPlayer() const { return Info ? Info->Player : nullptr; }
    DEFENSE_HIT_CATCH_TYPE CatchType() const { return Info ? Info->Type : DEFENSE_HIT_CATCH_TYPE::None; }
    HIT_CATCH_MOVE_TYPE MoveType() const {
        return Info ? Info->MoveType : HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
    }
    HIT_CATCH_SPEED_TYPE CatchSpeedType() const { return Info ? Info->CatchSpeedType : HIT_CATCH_SPEED_TYPE::None; }
    E_PLAYER_POSITION CatchPlayerRole() const;

    // The defence manager's view of the record.
    bool HasRecord() const override { return Info && Info->Player; }
    E_PLAYER_POSITION CatchPlayer() const override { return CatchPlayerRole(); }
    Engine::Vector3 CatchPosition() const override { return CatchPos(); }
    float CatchTime() const override { return Time(); }
    float MoveEndTime() const override { return moveEndTime_; }
    bool HasMotionData() const override { return MotionData() != nullptr; }
    HIT_CATCH_SPEED_TYPE SpeedType() const override { return CatchSpeedType(); }

private:
    DPlayer* Fielder(E_PLAYER_POSITION role) const;
    void ApplyDeveloperSwitches(DPlayer& player) const;
    void Decided(const BallPhysics& ball);
    bool InDelayOf(HIT_CATCH_RUN_MOTION_TYPE motion, float delay) const;

    DefenseManager* dManager = nullptr;
    float moveEndTime_ = -1.0f;
    std::optional<DHitCatchInfo> Info;
    DHitCatchParseBallList ParseBallList;
};

}  // namespace Vesk::Mechanism
