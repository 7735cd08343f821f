#pragma once

#include "base/timers/CustomTimer.h"
#include "engine/math/Vector2.h"
#include "match/flow/GameSpeedTBL.h"
#include "match/hub/Module.h"

namespace Vesk::Mechanism {
class BallManager;
}

namespace Match {

class GameAct;
class GameCamera;
class GameInfo;
class GameInterface;
class GameResult;
class IGameDirection;
class IGameSound;
class IPlayerManager;
class Player;
class Team;

// The base of every play module: an enter, update and exit handler for each state of the game
// state machine, and the play timer that paces the timed states. Every entry sets the game time
// scale, restarts the timer, clears the running cut-scene (but for Control and Score) and arms
// the skip lock-out before the state's enter handler; the update handlers run only while the
// timer runs. The concrete modules override single handlers. Made at each module switch.
class BasePlayModule : public Module {
public:
    // Seconds a steal camera runs before the steal defense camera may take over.
    static constexpr float stealTime = 2.0f;
    // Seconds a home run short of the big-home-run distance stays in Hit.
    static constexpr float HitHomerunDelayTime = 1.0f;

    PlayModuleType GetModuleType() const override { return PlayModuleType::None; }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

    // Seconds a timed state lasts.
    virtual float GetPlayTime(GameStateType state) const;

    CustomTimer& playTimer() { return playTimer_; }
    bool enableStealCam() const { return enableStealCam_; }
    void enableStealCam(bool enable) { enableStealCam_ = enable; }
    // Whether the coming at-bat has had no pitch yet (kept by the game information); the
    // pitcher's camera differs for it.
    bool batterFirstBall() const;

    // The scale a state entry sets: 3 with the triple-speed setting, else the module's own. A
    // scale of 0 or less would freeze the match, so it becomes 1 with an error.
    float EntryTimeScale(GameStateType state);

    // Where the pitch indicator starts for a pitch that turns toward `turn` (0 to 7, in steps of
    // 45 degrees) with strength step `count`, from the ball's zero position.
    static Engine::Vector2 IndicatorStart(Engine::Vector2 zero, int turn, int count, float distanceOffset);

    // Whether the play of Control may end: never for a home run (its ball report ends it), a
    // ground-rule double once the ball has landed, else when the mechanism is done. Also swaps in
    // the steal defense camera once a steal camera has run long enough.
    bool IsEnabledTurnEnd();
    // The play's statistics, at the start of TurnEnd.
    void OnRecording();

    // The manager's objects.
    GameInfo* gameInfo() const;
    GameAct* gameAct() const;
    IGameSound* gameSound() const;
    GameCamera* gameCamera() const;
    IGameDirection* gameDirection() const;
    GameInterface* gameInterface() const;
    Team* defenseTeam() const;
    Team* attackTeam() const;
    Vesk::Mechanism::BallManager* ballMgr() const;
    IPlayerManager* playerMgr() const;
    Player* pitcher() const;
    Player* batter() const;
    GameResult* gameResult() const;

    virtual void OnEnterWait();
    virtual void OnUpdateWait() {}
    virtual void OnExitWait() {}
    virtual void OnEnterStadiumInfo();
    virtual void OnUpdateStadiumInfo();
    virtual void OnExitStadiumInfo() {}
    virtual void OnEnterTeamIntro();
    virtual void OnUpdateTeamIntro();
    virtual void OnExitTeamIntro() {}
    virtual void OnEnterPitcherAdmission();
    virtual void OnUpdatePitcherAdmission();
    virtual void OnExitPitcherAdmission();
    virtual void OnEnterBatterAdmission();
    virtual void OnUpdateBatterAdmission() {}
    virtual void OnExitBatterAdmission();
    virtual void OnEnterPlayerCompare();
    virtual void OnUpdatePlayerCompare();
    virtual void OnExitPlayerCompare() {}
    virtual void OnEnterReady2Hit();
    virtual void OnUpdateReady2Hit();
    virtual void OnExitReady2Hit() {}
    virtual void OnEnterThrowWait();
    virtual void OnUpdateThrowWait() {}
    virtual void OnExitThrowWait() {}
    virtual void OnEnterThrowRelease();
    virtual void OnUpdateThrowRelease() {}
    virtual void OnExitThrowRelease() {}
    virtual void OnEnterThrowStart();
    virtual void OnUpdateThrowStart() {}
    virtual void OnExitThrowStart() {}
    virtual void OnEnterThrow();
    virtual void OnUpdateThrow();
    virtual void OnExitThrow();
    virtual void OnEnterHit();
    virtual void OnUpdateHit();
    virtual void OnExitHit();
    virtual void OnEnterThrowEnd();
    virtual void OnUpdateThrowEnd() {}
    virtual void OnExitThrowEnd() {}
    virtual void OnEnterThrowWildPitch();
    virtual void OnUpdateThrowWildPitch() {}
    virtual void OnExitThrowWildPitch() {}
    virtual void OnEnterHold();
    virtual void OnUpdateHold();
    virtual void OnExitHold() {}
    virtual void OnEnterTurnEnd();
    virtual void OnUpdateTurnEnd() {}
    virtual void OnExitTurnEnd();
    virtual void OnEnterControl() {}
    virtual void OnUpdateControl() {}
    virtual void OnExitControl() {}
    virtual void OnEnterHomeRun();
    virtual void OnUpdateHomeRun() {}
    virtual void OnExitHomeRun() {}
    virtual void OnEnterScore();
    virtual void OnUpdateScore() {}
    virtual void OnExitScore() {}
    virtual void OnEnterChangeInning();
    virtual void OnUpdateChangeInning();
    virtual void OnExitChangeInning();
    virtual void OnEnterChangeInningEnd() {}
    virtual void OnUpdateChangeInningEnd() {}
    virtual void OnExitChangeInningEnd();
    virtual void OnEnterChangePlayer();
    virtual void OnUpdateChangePlayer();
    virtual void OnExitChangePlayer();
    virtual void OnEnterPause();
    virtual void OnUpdatePause() {}
    virtual void OnExitPause() {}
    virtual void OnEnterGameEnd();
    virtual void OnUpdateGameEnd();
    virtual void OnExitGameEnd() {}
    virtual void OnEnterGameExit();
    virtual void OnUpdateGameExit() {}
    virtual void OnExitGameExit() {}
    virtual void OnEnterNotOut();
    virtual void OnUpdateNotOut() {}
    virtual void OnExitNotOut() {}

protected:
    // The GameSpeedTBL factor of the state for manual or viewed play.
    static float TableTimeScale(GameStateType state, bool manual);
    // The entry steps every state shares, before its enter handler.
    void EnterCommon(GameStateType state);
    void SetGameState(GameStateType state, bool force = false) const;
    // A timed state's play time has passed.
    bool PlayTimePassed(GameStateType state);

private:
    using Handler = void (BasePlayModule::*)();
    struct Handlers {
        Handler enter = nullptr;
        Handler update = nullptr;
        Handler exit = nullptr;
    };
    static Handlers HandlersOf(GameStateType state);

    // The steps PlayerCompare and Ready2Hit share before a pitch.
    void PreparePitch();
    void SetIndicatorStartPos();
    // The runners' steal judgements, first base first.
    void JudgeSteals() const;
    bool IsBigHomerun() const;

    CustomTimer playTimer_;
    bool enableStealCam_ = false;
    // The length of the home-run cut-scene started on entering Hit.
    float homerunDirectionTime_ = 0.0f;
};

}  // namespace Match
