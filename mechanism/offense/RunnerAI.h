#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/actors/ActorAttribute.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/RunDirection.h"
#include "mechanism/hub/RunnerRecords.h"
#include "mechanism/hub/RunnerState.h"
#include "mechanism/offense/RReachMotionCondition.h"
#include "mechanism/offense/RStateInfo.h"
#include "mechanism/offense/RunnerList.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vesk::Mechanism {

class ActorObject;
class BatterMotion;
class IRunnerMotion;
class IRunnerMove;

// The runner object of a batter or base runner: his state timeline on the offence clock with
// the enter, update and exit steps of each state, his bases and flags, and the status rules the
// defence and the umpires read. Owned by its actor (shared with the actor's maker); the offence
// manager only refers to it from a slot. It owns its move and motion timelines and its batter
// motion driver.
class RunnerAI : public IRunnerAI {
public:
    // Replacements of the move (RunnerMove) and motion (RunnerMotion) timelines the runner
    // builds, for tests; an empty slot is built for real.
    struct TimelineFactories {
        std::function<std::unique_ptr<IRunnerMove>(RunnerAI&)> makeMove;
        std::function<std::unique_ptr<IRunnerMotion>(RunnerAI&)> makeMotion;
    };

    RunnerAI();
    explicit RunnerAI(TimelineFactories timelines);
    ~RunnerAI() override;

    // IRunnerAI.
    RunnerAI* AsRunnerAI() override { return this; }
    void Initialize(Actor& actor) override;
    Actor* GetActor() const override { return actor_; }
    MBaseType targetBase() const override { return targetBase_; }
    RunnerState currState() const override;

    // The state machine.
    void Reset();
    void Update(float curTime);
    void SetRunnerState(RunnerState newState, float remainTime, bool isForceState);
    // The apply step: enters the current entry.
    void SetRunnerState(bool isForceState);
    void SetStateByNetwork(std::shared_ptr<RStateInfo> stateInfo);
    void SetStateForce_Recv(RunnerState state);
    void AddRunnerState(std::shared_ptr<RStateInfo> stateInfo);
    void AddRunnerState(RunnerState newState, float enterTime);
    void RemoveReserveState(int index);
    void ReserveState(bool sendPacket);
    void OnUpdateState();
    void RewindRunner(float atTime);
    void RewindRunnerState(float fTime);
    void AddPacketItem(std::shared_ptr<InfoBase> info, bool first);
    void SendPacket();
    void ChangeReachTime(float fTime);
    void ApplyThrowMotion();
    void SetStopMove(MBaseType target);

    std::shared_ptr<RStateInfo> curState() const;
    // The same entry without taking a share of it, for the reads of every step.
    const RStateInfo* curStateEntry() const { return stateList_ ? stateList_->CurrentEntry() : nullptr; }
    RunnerState prevState() const;
    int currentStateIndex() const;
    float curTime() const;
    const RunnerList<RStateInfo>* stateList() const { return stateList_.get(); }
    const std::vector<std::shared_ptr<InfoBase>>& InfoPacketList() const { return packets_; }

    // Status.
    RunDirection runState() const;
    bool isBaseReach() const;
    bool isForce() const;
    bool isSteal() const;
    bool isBaseCatchOutState() const { return isForce() || isMustReturn_; }
    bool ForceSafeSign() const;
    bool isAdvance() const { return currentBase_ < targetBase_; }
    int startBase() const;
    MBaseType currentBase() const { return currentBase_; }
    MBaseType reserveBase() const { return reserveBase_; }
    float leadEndPosition() const { return leadEndPosition_; }
    bool isOut() const { return isOut_; }
    bool isScore() const { return isScore_; }
    bool isMustReturn() const { return isMustReturn_; }
    bool isEnableRun() const { return isEnableRun_; }
    bool aiOverrunCheck() const { return aiOverrunCheck_; }
    bool overrunCheckForce() const { return overrunCheckForce_; }
    bool isJudgeResultWait() const { return isJudgeResultWait_; }
    E_PLAYER_POSITION playerRole() const;
    void SetPlayerRole(E_PLAYER_POSITION role);
    bool isLeftHand() const;
    ActorObject* GetModel() const;
    ActorObject* model() const { return GetModel(); }
    float GetAttrib(ActorAttributeType type) const;
    Engine::Vector3 GetPosition() const;
    Engine::Vector3 GetFootStepPos() const;
    Engine::Vector3 GetForwardVector() const;
    int GetMoveType() const;
    bool curvedMove() const;
    float MoveEndTime() const;
    float moveRemainTime() const;
    float motionRemainTime() const;
    float GetRunSpeed() const;
    bool LinearMoveCheck() const;
    int CheckSecondLead() const;
    // The lead placement's form: true for a second lead, with its kind.
    bool CheckSecondLead(int& kind) const;

    // Bookkeeping.
    void SetTargetBase(MBaseType eBase, bool bForce);
    void SetNextBase(MBaseType eBase);
    void SetCurrentBase(MBaseType eBase) { currentBase_ = eBase; }
    void ClearBaseInfo(MBaseType base);
    void SetOut(bool isOut);
    void SetScore(bool value) { isScore_ = value; }
    void SetJudgeResultWait(bool value) { isJudgeResultWait_ = value; }
    void SetMustReturn(bool value) { isMustReturn_ = value; }
    void SetEnableRun(bool value) { isEnableRun_ = value; }
    void SetOverrunCheckForce(bool value) { overrunCheckForce_ = value; }
    void SetActive(bool active);
    void RecordMotion();
    void Log_RunnerAI(const char*) const {}

    // Lead, steal and reach condition.
    void SetLeadPosition(float position, bool isTool);
    void SetRunnerOnLeadPos();
    void SetRunnerOnLeadPosition();
    void CheckDelayedSteal();
    RReachMotionCondition GetMotionCondition(int param) const;

    IRunnerMove* move() const { return move_.get(); }
    IRunnerMotion* runnerMotion() const { return motion_.get(); }
    BatterMotion* batterMotion() const { return batterMotion_.get(); }

private:
    bool IsControl() const;
    bool IsBaseRole() const;
    MBaseType StartBase() const;
    bool OverLeading() const;
    Engine::Vector3 LeadPos(float dist) const;
    void EnsureLead();
    void Place(Engine::Vector3 pos) const;
    void LookAt(Engine::Vector3 pos) const;
    bool LastMotionIsReach() const;
    void ReserveNextOf(MBaseType base);
    ORunnerStateInfo StateRecord(const RStateInfo& info) const;

    int OnEnter(RunnerState state, bool isForce);
    void OnExit(RunnerState state);
    int OnEnterLead(bool isForce);
    int OnEnterOverLead(bool isForce);
    int OnEnterHold();
    void OnEnterReach();
    void OnEnterReach_ByPacket();
    void OnUpdateWait();
    void OnUpdateLead();
    void OnUpdateRun();

    Actor* actor_ = nullptr;
    TimelineFactories timelines_;
    std::unique_ptr<IRunnerMove> move_;
    std::unique_ptr<BatterMotion> batterMotion_;
    std::unique_ptr<IRunnerMotion> motion_;
    MBaseType currentBase_ = MBaseType::None;
    MBaseType targetBase_ = MBaseType::None;
    MBaseType reserveBase_ = MBaseType::None;
    float leadEndPosition_ = 0.0f;
    bool isOut_ = false;
    bool isMustReturn_ = false;
    bool isEnableRun_ = true;
    bool aiOverrunCheck_ = false;
    bool overrunCheckForce_ = false;
    bool isJudgeResultWait_ = false;
    bool isScore_ = false;
    std::unique_ptr<RunnerList<RStateInfo>> stateList_;
    std::vector<std::shared_ptr<InfoBase>> packets_;
};

}  // namespace Vesk::Mechanism
