#pragma once

#include "match/flow/BasePlayModule.h"
#include "match/flow/GameSpeedTBL.h"

namespace Match {

class Team;

// The play module of a single-player match the user plays: his side is his to control, the
// other side the computer's. Decides how each timed state ends and which state follows. No
// state of its own: every handler reads the match state, the teams and the state timer.
class SinglePlayModule : public BasePlayModule {
public:
    // Makes the match skeleton build these modules by type.
    static void Register();

    bool Initialize(GameManager* gm) override;
    void Destroy() override;
    PlayModuleType GetModuleType() const override { return PlayModuleType::SinglePlay; }
    float CalcTimeScale(GameStateType state) override;
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;

    // The speed row of a state: waiting for the pitch, the pitch on its way, the pitch in flight.
    static GameSpeedType SpeedType(GameStateType state, bool manual);

protected:
    virtual void OnEnterWait();
    virtual void OnEnterReady2Hit() {}
    virtual void OnEnterThrow();
    virtual void OnEnterScore();
    virtual void OnEnterChangeInningEnd();

    virtual void OnUpdateTeamIntro();
    virtual void OnUpdateBatterAdmission();
    virtual void OnUpdateReady2Hit();
    virtual void OnUpdateThrowRelease();
    virtual void OnUpdateThrowWait();
    virtual void OnUpdateThrowEnd();
    virtual void OnUpdateTurnEnd();
    virtual void OnUpdateControl();
    virtual void OnUpdateHomeRun();
    virtual void OnUpdateScore();
    virtual void OnUpdateChangeInningEnd();

    // Ends the timed state once its play time has passed; true when it did.
    bool TimeUp(GameStateType state, bool orEqual = false);
    void Enter(GameStateType state, bool force = false);
    // The runners of the play that scored or are out, from the running side.
    static int RunnerCount(int type);
    void ReportPlayType(PlayType type) const;
    Team* attackTeam() const;
    Team* defenseTeam() const;
};

}  // namespace Match
