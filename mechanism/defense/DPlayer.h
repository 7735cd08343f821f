#pragma once

#include "base/EnumNames.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DAct.h"
#include "mechanism/defense/DEFENSE_STATE_TYPE.h"
#include "mechanism/defense/DPlayerStatRefresh.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/defense/IDefensePlayer.h"
#include "mechanism/hub/PlayEnums.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace Vesk::Mechanism {

class ActorObject;

VESK_ENUM(ROUNDING_TYPE, int, (None, 0), (Normal, 1), (Base1_Leg_hard, 2), (Base1_Leg_easy, 3),
          (After_Fly_Catch, 4), (Outfielder_Running, 5))

// The fielder of one field role 1..9: its duty, its fielding statistics copied from the actor's
// attribute table, its queue of timed acts, its rewind records and per-play flags. Shared by its
// actor (which makes it) and the defence manager; it lives on the model's object, or on an
// object of its own when the actor has no model.
class DPlayer : public IDefensePlayer, public std::enable_shared_from_this<DPlayer> {
public:
    DPlayer() = default;
    ~DPlayer() override;
    DPlayer(const DPlayer&) = delete;
    DPlayer& operator=(const DPlayer&) = delete;

    // IDPlayer / IDefensePlayer.
    void SetPlayer(Actor& actor) override;
    Actor* GetActor() const override { return actor; }
    E_PLAYER_POSITION DefenseRole() const override;
    void Reset(bool fullReset) override;
    DPlayer* Fielder() override { return this; }
    void Update(float fTime, BallPhysics* ball) override;
    void RenewPlayKey() override;
    void SetErrorCount(int count) override { ErrorCount_ = count; }
    void SetBallOrBallCatcherPosDelegate(BallOrBallCatcherPosDelegate source) override {
        ballOrCatcherPos = std::move(source);
    }
    void ReCalcCurTime(float elapsed) override;
    bool isLeftHand() const override;
    Engine::Vector3 GetFootStepPos() const override;
    float EasyCatch_Fumble_Probability() const override { return EasyCatch_Fumble_Probability_; }
    float Outfielder_Diving_Fail_Probability() const override { return Outfielder_Diving_Fail_Probability_; }
    float Throw_Juggle_Probability() const override { return Throw_Juggle_Probability_; }
    float Throw_Wide_Probability() const override { return Throw_Wide_Probability_; }
    float Outfielder_Throw_OffTarget_Probability() const override { return Outfielder_Throw_OffTarget_Probability_; }
    bool Fumbled() const override { return Fumbled_; }
    bool Juggled() const override { return Juggled_; }
    float BestBackupTime() const override { return BestBackupTime_; }
    float Safe_Speed_By_Time(float t) const override;

    // Statistics, re-read when the attribute table is flagged for refresh (every frame, from the
    // fielder's object).
    void CheckStatRefresh();
    void SetupDefenseSpeed();
    void SetupDefenseThrow();
    void SetupDefenseError();
    void SetupCatcherStat();

    bool isInfielder() const;
    bool isHomeTeam() const;
    ActorObject* model() const;
    Engine::Animator* animator() const;
    bool OnDelay() const;
    bool IsBallHaveState() const {
        return State == DEFENSE_STATE_TYPE::HaveBall || State == DEFENSE_STATE_TYPE::CatcherCatch;
    }
    // The object the fielder turns: the model's, or its own.
    Engine::Transform* transform() const;

    float Base_Throw_Speed_KPH() const { return Base_Throw_Speed_KPH_; }
    float Base_Throw_Speed() const { return Base_Throw_Speed_; }
    float Throw_Speed_Deviation() const { return Throw_Speed_Deviation_; }
    float Throw_Front_Speed_Rate() const { return Throw_Front_Speed_Rate_; }
    float Throw_Back_Speed_Rate() const { return Throw_Back_Speed_Rate_; }
    float Throw_ForeHand_Speed_Rate() const { return Throw_ForeHand_Speed_Rate_; }
    float Throw_BackHand_Speed_Rate() const { return Throw_BackHand_Speed_Rate_; }
    float Throw_TwoStep_Motion_Probability() const { return Throw_TwoStep_Motion_Probability_; }
    float Throw_CancelDelay_Probability() const { return Throw_CancelDelay_Probability_; }
    float Catcher_Block_Probability() const { return Catcher_Block_Probability_; }
    float Catcher_Steal_Throw_Delay() const { return Catcher_Steal_Throw_Delay_; }
    float Full_Speed_Reach_Dist() const { return Full_Speed_Reach_Dist_; }
    float Fence_Play_Delay() const { return Fence_Play_Delay_; }
    float Tough_Zone_Chance() const { return Tough_Zone_Chance_; }
    float Dynamic_Zone_Chance() const { return Dynamic_Zone_Chance_; }
    float Linedrive_Chance() const { return Linedrive_Chance_; }

    int goDugoutType() const { return goDugoutType_; }
    float goDugoutTime() const { return goDugoutTime_; }
    float roundingStartTime() const { return roundingStartTime_; }
    ROUNDING_TYPE RoundingType() const { return RoundingType_; }
    bool OriginalFeetBaseCover() const { return OriginalFeetBaseCover_; }
    bool NoHustleFlag() const { return NoHustleFlag_; }
    bool MoundCheckException() const { return MoundCheckException_; }
    float MoundCheckYModify() const { return MoundCheckYModify_; }
    bool ActivateMoundCheck() const { return ActivateMoundCheck_; }
    float MoundCheckTimerTick() const { return MoundCheckTimerTick_; }
    int playKey() const { return playKey_; }
    int ErrorCount() const { return ErrorCount_; }
    float BallHaveTime() const { return BallHaveTime_; }
    bool ToughCatch() const { return ToughCatch_; }
    bool DynamicCatch() const { return DynamicCatch_; }
    bool CheckOutSide() const { return CheckOutSide_; }
    float CurTime() const { return CurTime_; }

    void AddErrorCount() { ++ErrorCount_; }
    void SetFumbled(bool b) { Fumbled_ = b; }
    void SetBallHaveTime(float t) { BallHaveTime_ = t; }
    void SetJuggled(bool b) { Juggled_ = b; }
    void SetNoHustle(bool b) { NoHustleFlag_ = b; }
    // The developer switches of the batted-ball fielding overrule the drawn catch flags.
    void SetToughCatch(bool b) { ToughCatch_ = b; }
    void SetDynamicCatch(bool b) { DynamicCatch_ = b; }
    void SetRoundingType(ROUNDING_TYPE t) { RoundingType_ = t; }
    void SetOriginalFeetBaseCover(bool b) { OriginalFeetBaseCover_ = b; }
    void SetMoundCheckHeightModify(float m) { MoundCheckYModify_ = m; }
    void SetupGoDugoutType(int type, float delay);
    void SetupRoundingStartTime(float delay, ROUNDING_TYPE type);

    // Speeds in m/s, distances in metres, times in seconds.
    float Safe_Speed_By_Dist(float d) const;
    float Tough_Speed_By_Dist(float d) const;
    float Dynamic_Speed_By_Dist(float d) const;
    float Tough_Speed_By_Time(float t) const;
    static float Hustle_Speed_By_Dist(float d);
    float Catch_Reach_Time(Engine::Vector3 target, HIT_CATCH_SPEED_TYPE speedType) const;
    float GetAverageSpeed(Engine::Vector3 start, Engine::Vector3 target, float time) const;
    bool IsToughZone(Engine::Vector3 start, Engine::Vector3 target, float time) const;
    bool IsDynamicZone(Engine::Vector3 start, Engine::Vector3 target, float time) const;
    float FencePlay_Reach_Time(float fenceHitTime, float fenceHitForce, Engine::Vector3 fenceImpactPos,
                               Engine::Vector3 target) const;
    float FencePlay_Reach_Time(float fenceHitTime, float fenceHitForce, Engine::Vector3 fenceImpactPos,
                               Engine::Vector3 target, Engine::Vector3& fencePlayPos, float& stopTime,
                               float& delay) const;
    void SetToughDynamicCatchChance();
    bool CheckLineDriveChance(float ratio) const;
    void RenewBestHustle(float t);
    void RenewBestBackup(float t);
    float GetBestHustleTime() const { return BestHustleTime_; }
    float GetBestBackupTime() const { return BestBackupTime_; }

    // Positions.
    Engine::Vector3 FootStepPos() const { return GetFootStepPos(); }
    Engine::Vector3 FootStepPosY() const;
    Engine::Vector3 GetPlayerPosNoY() const;
    Engine::Vector3 forwadVector() const;
    Engine::Vector3 ThrowHandPos() const;
    Engine::Vector3 GlovePos() const;
    void SetPosition(Engine::Vector3 p);
    void SetPosition_Y(Engine::Vector3 p);
    void SetPosition_Force(Engine::Vector3 p);
    void SetRotation(Engine::Quaternion q);
    void Verify_MoundCheck();
    void ActiveMoundCheck();
    void SetMoundCheckException(bool b);

    // Animation controller; all skip a missing animator.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetParameter(std::string_view name, int value);
    int GetParameter(std::string_view name) const;
    void SetParameterBool(std::string_view name, bool value);
    bool GetParameterBool(std::string_view name) const;
    void SetParameterFloat(std::string_view name, float value);
    float GetParameterFloat(std::string_view name) const;
    void CrossFadeInFixedTime(std::string_view state, float duration, int layer, float offset);
    void PlayAnimation(std::string_view state, int layer, float normalizedTime);
    void SetReady(float lrValue, float lhValue, int forceID, bool bForce);

    // Act queue.
    void AddActAnimation(float startTime, std::string_view trigger, std::string_view param1 = {}, int value1 = 0,
                         std::string_view param2 = {}, int value2 = 0);
    void AddActParameter(float startTime, std::string_view name, float value, bool lerp);
    void AddActMove(float startTime, float endTime, Engine::Vector3 startPos, Engine::Vector3 endPos,
                    bool atStartTimePos);
    void AddActMoveAccel(float startTime, float endTime, Engine::Vector3 startPos, Engine::Vector3 endPos,
                         bool atStartTimePos);
    void AddActRotation(float startTime, float duration, Engine::Vector3 origPos, Engine::Vector3 targetPos,
                        bool bThrow = false, bool bForceOrigPos = false, bool bReverseThrow = false);
    void AddActRotationToBall(float startTime, float duration);
    void AddActStandAndTurn(bool bActive, float startTime);
    void RemoveStandAndTurn();
    bool IsStandTurnOnPlay() const;
    void AddHeadLook(float startTime, float endTime, float weight);
    void StopHeadLookAt();
    void AddActCatchWalk(bool bActive, Engine::Vector3 target, float startTime, float endTime);
    void ClearNotStartAct(D_ACT_TYPE type, float time);
    void ClearNotStartAnimation(std::string_view trigger, float time);
    void RemoveActAnimation(std::string_view trigger);
    void ClearMovemet();
    void ClearRotation(bool bStarted);
    void ReCalculateRotate();
    const std::vector<std::unique_ptr<DAct>>& ActList() const { return ActList_; }

    // Rewind records.
    void RecordPosition(DEFENSE_REWIND_TIMING timing);
    Engine::Vector3 GetRecordPosition(DEFENSE_REWIND_TIMING timing) const;
    Engine::Quaternion GetRecordRotation(DEFENSE_REWIND_TIMING timing) const;
    void RecordThrowNormalizedTime();

    void ActiveCheckOutSide();
    void DeactiveCheckOutSide();

    // The fields that every fixed step reads come first, together: nine fielders a step then
    // reach one or two lines of each.
    Actor* actor = nullptr;
    DEFENSE_STATE_TYPE State = DEFENSE_STATE_TYPE::None;
    float CatchDelayEndTime = 0.0f;
    float ThrowCatchToThrowMotionEndTime = 0.0f;
    bool IsHitCatchState = false;
    bool IsThrowCatchState = false;
    bool LogTrigger = false;

private:
    bool CheckOutSide_ = false;
    bool ActivateMoundCheck_ = false;
    bool MoundCheckException_ = false;
    float CurTime_ = 0.0f;
    float MoundCheckTimerTick_ = 0.0f;
    // The world version of the foot's bone when it last stood off the mound: a fielder who has
    // not moved since needs no new look at his foot.
    std::uint64_t offMoundFootVersion_ = 0;
    std::vector<std::unique_ptr<DAct>> ActList_;
    // Places in ActList_ of the acts not spent, in list order: a play's list holds mostly spent
    // acts, which the step need not visit. Queue adds to it; a Setup of a listed act, an erase
    // or a reset marks it stale, and the next step finds it again.
    std::vector<std::uint32_t> liveActs_;
    bool liveActsStale_ = false;

public:
    int ForceCatchAnimParameter = 0;
    BallOrBallCatcherPosDelegate ballOrCatcherPos;
    int StateParameter = 0;
    float EndMotionTime = 0.0f;
    float PitcherRecoredNormalizedTime = 0.0f;

    // Overridable only so tests and set-up can seed values the attribute table does not hold.
    float Safe_Zone_Start_Speed = 1.0f;
    float Safe_Zone_Speed = 5.0f;
    float Tough_Zone_Start_Speed = 1.5f;
    float Tough_Zone_Speed = 8.0f;
    float Dynamic_Zone_Start_Speed = 1.75f;
    float Dynamic_Zone_Speed = 8.5f;

private:
    void CheckAfterAniTrigger(std::string_view trigger);
    void CheckOutSideTrigger(std::string_view trigger);
    void CheckRemoveAnimation(std::string_view trigger);
    void CheckHitCatchSound(std::string_view trigger);
    void StepOutSideGuard();
    void StepMoundCheck();
    // Verify_MoundCheck past its early way out: the foot has moved, or has no version to watch.
    void CheckFootOnMound(ActorObject* m, const Engine::Transform* pelvis, std::uint64_t footVersion);
    // SetPosition with the mound cast at p's x and z already made (null: cast here).
    void SetPosition(Engine::Vector3 p, const std::optional<float>* moundGround);
    void StepActs(float fTime, BallPhysics* ball);
    // One act's part of the step; the walk over the list as it stands, from `first` on.
    void StepAct(DAct& act, float fTime, BallPhysics* ball, bool& animationFired);
    void StepActsFrom(size_t first, float fTime, BallPhysics* ball, bool& animationFired);
    void FindLiveActs();
    Engine::Vector3 BallOrCatcherPoint() const;
    bool CatcherFoulFlyCatch() const;
    template <class T>
    std::vector<T*> ActsOf(D_ACT_TYPE type) const;
    template <class T>
    T& Queue(std::unique_ptr<T> act);

    std::map<DEFENSE_REWIND_TIMING, Engine::Vector3> RecordedPosition;
    std::map<DEFENSE_REWIND_TIMING, Engine::Quaternion> RecordedRotation;
    // The fielder's own object when the actor has no model; owned here.
    Engine::Ref<Engine::GameObject> ownObject_;
    Engine::Ref<Engine::Transform> transform_;
    // Runs CheckStatRefresh every frame from the fielder's object.
    DPlayerStatRefreshLink statRefresh_;
    int goDugoutType_ = 0;
    float goDugoutTime_ = 0.0f;
    float roundingStartTime_ = 0.0f;
    ROUNDING_TYPE RoundingType_ = ROUNDING_TYPE::None;
    bool OriginalFeetBaseCover_ = false;
    bool NoHustleFlag_ = false;
    float BestHustleTime_ = std::numeric_limits<float>::max();
    float BestBackupTime_ = std::numeric_limits<float>::max();
    float MoundCheckYModify_ = 0.0f;
    int playKey_ = 0;
    int ErrorCount_ = 0;
    bool Fumbled_ = false;
    bool Juggled_ = false;
    float BallHaveTime_ = 0.0f;
    bool ToughCatch_ = false;
    bool DynamicCatch_ = false;
    float Full_Speed_Reach_Dist_ = 10.0f;
    float Tough_Zone_Chance_ = 1.0f;
    float Dynamic_Zone_Chance_ = 1.0f;
    float Linedrive_Chance_ = 1.0f;
    float Fence_Play_Delay_ = 0.0f;
    float Base_Throw_Speed_KPH_ = 0.0f;
    float Base_Throw_Speed_ = 0.0f;
    float Throw_Speed_Deviation_ = 0.0f;
    float Throw_Front_Speed_Rate_ = 0.0f;
    float Throw_Back_Speed_Rate_ = 0.0f;
    float Throw_ForeHand_Speed_Rate_ = 0.0f;
    float Throw_BackHand_Speed_Rate_ = 0.0f;
    float Throw_TwoStep_Motion_Probability_ = 0.0f;
    float Throw_CancelDelay_Probability_ = 0.0f;
    float Outfielder_Throw_OffTarget_Probability_ = 10.0f;
    float EasyCatch_Fumble_Probability_ = 100.0f;
    float Outfielder_Diving_Fail_Probability_ = 100.0f;
    float Throw_Juggle_Probability_ = 100.0f;
    float Throw_Wide_Probability_ = 13.0f;
    float Catcher_Block_Probability_ = 0.0f;
    float Catcher_Steal_Throw_Delay_ = 0.0f;
    Engine::Vector3 CheckOutSideBeforePos_;
    Utility::FloorCasts outsideCasts_;
};

}  // namespace Vesk::Mechanism
