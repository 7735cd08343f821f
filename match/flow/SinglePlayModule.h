#pragma once

#include "match/flow/BasePlayModule.h"
#include "match/flow/GameSpeedTBL.h"

namespace Match {

class IPrePitchActs;
class Team;

// The play module of a single-player match the user plays: his side is his to control, the
// other side the computer's. Decides how each timed state ends and which state follows. No
// state of its own: every handler reads the match state, the teams and the state timer, and
// starts the pre-pitch acts it was built with (the match's acts; not owned).
class SinglePlayModule : public BasePlayModule {
public:
    explicit SinglePlayModule(IPrePitchActs* prePitchActs = nullptr) : prePitchActs_(prePitchActs) {}

    bool Initialize(GameManager* gm) override;
    void Destroy() override;
    PlayModuleType GetModuleType() const override { return PlayModuleType::SinglePlay; }
    float CalcTimeScale(GameStateType state) override;

    IPrePitchActs* prePitchActs() const { return prePitchActs_; }

    // The speed row of a state: waiting for the pitch, the pitch on its way, the pitch in flight.
    static GameSpeedType SpeedType(GameStateType state, bool manual);

    void OnEnterWait() override;
    void OnEnterThrow() override;
    void OnEnterScore() override;
    void OnEnterChangeInningEnd() override;

    void OnUpdateTeamIntro() override;
    void OnUpdateBatterAdmission() override;
    void OnUpdateReady2Hit() override;
    void OnUpdateThrowRelease() override;
    void OnUpdateThrowWait() override;
    void OnUpdateThrowEnd() override;
    void OnUpdateTurnEnd() override;
    void OnUpdateControl() override;
    void OnUpdateHomeRun() override;
    void OnUpdateScore() override;
    void OnUpdateChangeInningEnd() override;

protected:

    // Ends the timed state once its play time has passed; true when it did.
    bool TimeUp(GameStateType state, bool orEqual = false);
    void Enter(GameStateType state, bool force = false);
    // The runners of the play that scored or are out, from the running side.
    static int RunnerCount(int type);
    void ReportPlayType(PlayType type) const;
    Team* attackTeam() const;
    Team* defenseTeam() const;

private:
    IPrePitchActs* prePitchActs_ = nullptr;
    bool reportedNoActs_ = false;
};

}  // namespace Match
