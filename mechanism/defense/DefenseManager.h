#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DInvokeManager.h"
#include "mechanism/defense/DPlayReserveInfo.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/hub/IDefenseManager.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class BallPhysics;

namespace Vesk::Mechanism {

class BallManager;
class DefenseRunTagPlays;
class DNextPlayActions;
class IDefensePlayer;
class IDefensePlays;

// The orchestrator of the nine fielders: owns the defence's sub-managers and play handlers, runs
// the defence clock and its fixed step, and answers the ball-holder and ball-point queries. One
// per match, owned by the hub. The fielders belong to their actors; the manager only points at
// them. Its sub-managers and play handlers are made and unmade by the defence's builder
// (mechanism/builder/DefenseBuilder.cpp defines the constructor, the destructor and Initialize),
// which alone names their types.
class DefenseManager : public IDefenseManager {
public:
    template <class T>
    using Factory = std::function<std::unique_ptr<T>(DefenseManager&)>;
    // Replacements of the built sub-managers, for tests; an empty slot is built for real, a
    // factory that returns null leaves that part out (it reads as never set up).
    struct Parts {
        Factory<IDTimeExpectManager> timeExpect;
        Factory<IDActManager> act;
        Factory<IDHitCatchManager> hitCatch;
        Factory<IDFieldFormationManager> fieldFormation;
        Factory<IDThrowManager> throwManager;
        Factory<IDThrowCatchManager> throwCatch;
        Factory<IDRunToBaseManager> runToBase;
        Factory<IDUserControllManager> userControl;
        Factory<IDTagManager> tag;
        Factory<IDCatchIdleManager> catchIdle;
        Factory<IDLoseBallCatchManager> loseBallCatch;
        Factory<IDErrorJudgeManager> errorJudge;
        Factory<IDefensePlays> plays;
    };
    explicit DefenseManager(Parts parts = {});
    ~DefenseManager() override;
    DefenseManager* AsDefenseManager() override { return this; }
    // The hub's defence manager as this class; null when there is none or it is another kind.
    static DefenseManager* Current();
    DefenseManager(const DefenseManager&) = delete;
    DefenseManager& operator=(const DefenseManager&) = delete;

    void Initialize();
    void SetupDefensePlayer() override;
    void SetPlayer(int idx, IDefensePlayer* player);

    void DUpdate(bool bFixed) override;
    void Reset() override;
    void ClearReserve() { reservePlay.clear(); }
    void SetFormationShift(int formationGroupTID, bool bHomerunFormation) override;
    void AttachBall(E_PLAYER_POSITION playerPosition, BallAttachType type) override;
    Engine::Vector3 BallPos() const;
    Engine::Vector3 GetBallPos_For_Camera() const override;

    // The clock: set on its own, or restarted at 0 after moving what the fielders and the
    // formation scheduled onto the new clock.
    void SetCurTime(float time) { curTime_ = time; }
    void RestartClock(bool rebaseScheduled);
    void SetPlay(bool bPlay);
    void SetBallHavePlayer(E_PLAYER_POSITION role);
    void SetAfterRewind(bool value) { isAfterRewind_ = value; }

    IDefensePlayer* GetDPlayer(E_PLAYER_POSITION role) const;
    IDefensePlayer* GetDPlayer(int idx) const;

    bool IsAIControl() const;
    bool IsPlayerControl() const;
    bool IsReplayRecording() const;
    bool IsReplayPlaying() const;
    bool IsMyClientControl() const override;
    // This client decides the formation's behaviours: it controls the defence or plays a replay.
    bool IsFormationHost() const;
    bool IsPlayDone(bool tagException, bool fromThrowCatch, MBaseType UserControl) const;
    bool IsEnableTurnEnd() const override;
    float GetCatchRemainTime() const override;
    TagAttempt GetTagAttempt() const override;
    float GetTagWaitTime() const;
    HIT_CATCH_SPEED_TYPE GetHitCatchSpeedType() const;

    bool Play() const { return play_; }
    float CurTime() const { return curTime_; }
    // The defence's keyed timers on its clock.
    DInvokeManager& invokes() { return invokes_; }
    bool isAfterRewind() const { return isAfterRewind_; }
    E_PLAYER_POSITION BallHavePlayer() const { return ballHavePlayer_; }
    BallManager* BALL_MANAGER() const;
    BallPhysics* Ball() const;

    IDTimeExpectManager* TIME_EXPECT_MANAGER() const { return timeExpect_.get(); }
    IDActManager* ACT_MANAGER() const { return act_.get(); }
    IDHitCatchManager* HIT_CATCH_MANAGER() const { return hitCatch_.get(); }
    IDFieldFormationManager* FIELD_FORMATION_MANAGER() const { return fieldFormation_.get(); }
    IDThrowManager* THROW_MANAGER() const { return throw_.get(); }
    IDThrowCatchManager* THROW_CATCH_MANAGER() const { return throwCatch_.get(); }
    IDTagManager* TAG_MANAGER() const { return tag_.get(); }
    IDRunToBaseManager* RUN_TO_BASE_MANAGER() const { return runToBase_.get(); }
    IDCatchIdleManager* CATCH_IDLE_MANAGER() const { return catchIdle_.get(); }
    IDUserControllManager* USER_CONTROL_MANAGER() const { return userControl_.get(); }
    IDLoseBallCatchManager* LOSE_BALL_CATCH_MANAGER() const { return loseBallCatch_.get(); }
    IDErrorJudgeManager* ERROR_JUDGE_MANAGER() const { return errorJudge_.get(); }
    IDefensePlays* PLAYS() const { return plays_.get(); }
    // The runs, tags, runner events and reserved plays the built-in play handlers are given.
    DefenseRunTagPlays* LATER_PLAYS() const { return laterPlays_.get(); }
    // The next play's built-in actions; also the player of received throws.
    DNextPlayActions* NEXT_PLAY_ACTIONS() const { return nextActions_.get(); }

    // Play handlers: handed to the installed plays; nothing without them.
    void OnEnterThrowWait(bool setSign) override;
    void OnHold_Event() override;
    void OnHold_Throw(MBaseType base) override;
    void OnEnterThrowStart(Engine::Vector3 pitchIndicatorPos) override;
    void OnSteal() override;
    void OnCatcherCatchSetup() override;
    void OnCatcherReturnBall(int returnBase) override;
    void OnStrikeOut() override;
    void OnWildPitch() override;
    void OnHit() override;
    void OnHitDefenseSetup() override;
    void OnRewind(DEFENSE_REWIND_TIMING timing) override;
    void OnRunnerRun(int targetBase) override;
    void OnRunnerArrive(int reachedBase) override;
    void OnHomeRun() override;
    void OnBaseButton(MBaseType base) override;
    void OnNotOut_Blocked() override;
    void OnNotOut_WildPitch() override;
    void BaseDefense(MBaseType userBase, MBaseType arriveBase, bool fromThrowCatch, MBaseType tagBase,
                     bool connectedTag);
    void CancelTag(bool nextPlayCheck);
    void OnThrowBallStart();
    void OnFieldFormationEvent(int formationEvent) override;

    // The hub's queries of the catch records and the ball.
    bool IsHitCatchFail() const override;
    std::optional<CatchPlan> HitCatchPlan() const override;
    std::optional<CatchPlan> LoseBallCatchPlan() const override;
    std::optional<Impact> FirstBallImpact() const override;
    float GetExpectTimeFromNow(int base, bool bRunnerForce) const override;

    int CurrentFormationID = -1;
    float InvokedThrowStartTIme = 0.0f;
    bool FirstDefenseAfterCatchDone = false;
    bool EndSituationOneMoreThrow = false;
    E_PLAYER_POSITION CurrentBallAttachPlayer = E_PLAYER_POSITION::ePP_NONE;
    std::vector<DPlayReserveInfo> reservePlay;

private:
    template <class F>
    void ForEachFielder(F&& f) const;
    Engine::Vector3 FootOf(E_PLAYER_POSITION role, Engine::Vector3 otherwise) const;
    void RunCatchIdleCheck();
    void RunTagCheck();

    Parts parts_;
    std::unique_ptr<IDTimeExpectManager> timeExpect_;
    std::unique_ptr<IDActManager> act_;
    std::unique_ptr<IDHitCatchManager> hitCatch_;
    std::unique_ptr<IDFieldFormationManager> fieldFormation_;
    std::unique_ptr<IDThrowManager> throw_;
    std::unique_ptr<IDThrowCatchManager> throwCatch_;
    std::unique_ptr<IDTagManager> tag_;
    std::unique_ptr<IDRunToBaseManager> runToBase_;
    std::unique_ptr<IDCatchIdleManager> catchIdle_;
    std::unique_ptr<IDUserControllManager> userControl_;
    std::unique_ptr<IDLoseBallCatchManager> loseBallCatch_;
    std::unique_ptr<IDErrorJudgeManager> errorJudge_;
    std::unique_ptr<DefenseRunTagPlays> laterPlays_;
    // The next play's actions on the parts above; handed to the built-in plays.
    std::unique_ptr<DNextPlayActions> nextActions_;
    std::unique_ptr<IDefensePlays> plays_;
    std::array<IDefensePlayer*, 9> DefensePlayer{};
    // Fielders keep a ball-point callback; it reads this to know the manager is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool play_ = false;
    float curTime_ = 0.0f;
    DInvokeManager invokes_{*this};
    bool isAfterRewind_ = false;
    E_PLAYER_POSITION ballHavePlayer_ = E_PLAYER_POSITION::ePP_NONE;
};

}  // namespace Vesk::Mechanism
