#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/RunnerRecords.h"
#include "mechanism/hub/RunnerState.h"

#include <array>
#include <memory>

namespace Vesk::Mechanism {

class RunnerAI;

// One runner slot: weak, for the actor owns his runner, with the runner's plain pointers kept
// beside the handle so that the reads of every step take no share of him. Both read as null
// once the owner has let him go.
class RunnerSlot {
public:
    void Set(const std::shared_ptr<IRunnerAI>& runner);
    void Reset() { Set(nullptr); }
    IRunnerAI* get() const { return owner_.expired() ? nullptr : runner_; }
    RunnerAI* ai() const { return owner_.expired() ? nullptr : ai_; }
    std::shared_ptr<IRunnerAI> lock() const { return owner_.lock(); }

private:
    std::weak_ptr<IRunnerAI> owner_;
    IRunnerAI* runner_ = nullptr;
    RunnerAI* ai_ = nullptr;
};

// The batting side of the play mechanism: the batter and the three base runners in four slots
// (slot = role - 10), the offence clock that restarts at each pitch, the one deferred runner
// decision, the offence event handlers, outs and safe calls, the rewind to the hit, and the
// runner records received from the client that controls the offence. Owned by the hub; the
// runners are owned by their actors and only referred to here.
class OffenseManager : public IOffenseManager {
public:
    // The hub's offence manager as this class; null when there is none or it is another kind.
    static OffenseManager* Current();
    OffenseManager* AsOffenseManager() override { return this; }

    // Removes the default decision functions Initialize installed.
    ~OffenseManager() override;

    // Life cycle and clock. Initialize installs the default decision functions in empty seats.
    void Initialize() override;
    void Reset(bool bTurnEnd) override;
    void Destroy() {}
    float curTime() const override { return curTime_; }
    void SetTime(float fTime) override { curTime_ = fTime; }
    float rewindTime() const override { return rewindTime_; }
    void SetRewindTime(float value) { rewindTime_ = value; }
    float hitTime() const override { return hitTime_; }
    void SetHitTime(float value) { hitTime_ = value; }
    void OUpdate(bool bFixed) override;

    // Deferred decision.
    void SetHitRunningDecisionType(RunnerDecisionType decisionType, float fTime) override;
    bool decisionSetup() const { return decisionSetup_; }
    float decisionTime() const { return decisionTime_; }
    RunnerDecisionType decisionType() const { return decisionType_; }
    void OnExpectRunnerState();
    void OnCatchRunnerState(bool bSuccessCatch);

    // Slots.
    void SetRunner(IRunnerAI& runner) override;
    IRunnerAI* GetRunner(E_PLAYER_POSITION role) const override;
    RunnerAI* GetRunner(int index) const;
    RunnerAI* GetRunnerAI(E_PLAYER_POSITION role) const override;
    void DestroyRunner(E_PLAYER_POSITION role) override;
    void ClearRunner(bool includeBatter) override;
    void DeactiveRunner() override {}
    void RefreshRunnerRole(E_PLAYER_POSITION src, E_PLAYER_POSITION dst, bool isOut);

    // Queries.
    E_PLAYER_POSITION GetRunnerAheadToBase(MBaseType targetBase) const override;
    E_PLAYER_POSITION GetOnBaseRunner(MBaseType targetBase, bool isReach) const override;
    RunnerAI* GetRunnerByCurrentTargetBase(MBaseType currBase, bool isJudge) const override;
    RunnerAI* GetNextBasePlayer(MBaseType nextBase) const override;
    bool isCatch() const override;
    bool isStealScene() const override;
    int currOutCount() const override { return currOutCount_; }
    bool isTagupScene() const override { return isTagupScene_; }
    bool isCatchHold() const override { return isCatchHold_; }
    void SetTagupScene(bool bScene) { isTagupScene_ = bScene; }
    void SetCatchHold(bool bcatchHold) { isCatchHold_ = bcatchHold; }
    E_PLAYER_POSITION GetJudgewaitScoreRunner(int index) const override;
    bool IsMyClientControl() const override;
    bool IsAIControl() const;
    bool IsPlayerControl() const;
    bool IsReplayRecording() const;

    // Orders to runners.
    void SetBaseRun(RunnerAI* runner, MBaseType targetBase, bool forceRun, bool forceAdvance);
    void SetRunnerState(RunnerAI* runner, RunnerState state, float remainTime, bool isForce);
    void SetBaseReturnRun_OnLead(RunnerAI* runner);
    void SetReturnRunner(RunnerAI* runner, bool isTagup);
    void SetReturnRunner(bool isTagup);
    void SetupRunnerMustReturn();
    bool ForceBackRun_PrevRunner(E_PLAYER_POSITION position, MBaseType targetBase);
    void SetEnableRun(bool isEnable, E_PLAYER_POSITION position);
    void SetEnableRun_Throw(E_PLAYER_POSITION playerRole);
    void SetOverrunCheckHurry(MBaseType targetBase);
    void SetRunnerStateAtPitcherThrow(RunnerAI& runner, bool isForce);
    void SetReserveNextBaseRun(RunnerAI* runner, MBaseType targetBase);
    void SetJudgewaitScoreRunner(E_PLAYER_POSITION addPosition);
    void ResetJudgewaitScoreRunner(int index);

    // Event handlers.
    void OnBunt(bool bBunt) override;
    void OnHit() override;
    void OnRun() override;
    void OnHitRunnerState(bool bFoul) override;
    void OnWildPitchRunnerState() override;
    void OnNotOutRunnerState() override;
    void OnOut(IRunnerAI& runner, bool isFlyOut) override;
    void OnSafe(IRunnerAI& runner) override;
    void OnRewind() override;
    void RunnerRecord() override;

    // Received records; a bad record is logged and dropped.
    void SetRunnerState_Network(RunnerAI* runner, const RunnerStateEvent& record, int checkCurrBase);
    void SetRunnerMove_Network(RunnerAI* runner, const RunnerMoveEvent& record);
    void SetRunnerMotion_Network(RunnerAI* runner, const RunnerMotionEvent& record);

private:
    static int SlotOf(E_PLAYER_POSITION role);
    bool AcceptsRecord(const char* kind, E_PLAYER_POSITION role, bool valid) const;

    float curTime_ = 0.0f;
    float rewindTime_ = -1.0f;
    float hitTime_ = 0.0f;
    int currOutCount_ = 0;
    bool isTagupScene_ = false;
    bool isCatchHold_ = false;
    bool decisionSetup_ = false;
    float decisionTime_ = -1.0f;
    RunnerDecisionType decisionType_ = RunnerDecisionType::none;
    bool initialized_ = false;
    std::array<RunnerSlot, 4> runnerAI_{};
    std::array<E_PLAYER_POSITION, 4> JudgewaitScoreRunner_{};
};

}  // namespace Vesk::Mechanism
