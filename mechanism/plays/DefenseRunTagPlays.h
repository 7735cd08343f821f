#pragma once

#include "mechanism/defense/DPlayReserveInfo.h"
#include "mechanism/defense/DefenderPlayRecords.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/plays/DefensePlays.h"
#include "mechanism/throwing/DRunTagActs.h"

namespace Vesk::Mechanism {

class DBaseDefenseTimeInfo;
class DPlayer;
class DRunToBaseManager;
class DTagManager;
class DefenseManager;

// The plays that follow the ball holder's decision: his run to a base, a tag with its cast,
// wait, sweep, end and cancel, the two runner events that move the formation, the received plays
// held until their fielder has the ball, and the error judgement after a mishap. One per defence
// manager, which owns it and hands it to its play handlers; the fielders and sub-managers it
// drives belong to the defence manager.
class DefenseRunTagPlays : public IDefenseLaterPlays {
public:
    explicit DefenseRunTagPlays(DefenseManager& dm) : dManager(dm), acts_(dm) {}

    // The later plays of the pitch and batted-ball handlers.
    void OnRunnerRun(int targetBase) override;
    void OnRunnerArrive(int reachedBase) override;
    void CancelTag(bool checkNextDefense) override;
    void OnThrowBallStart() override;
    void PlayReserve() override;
    void RecordBeforeError(DPlayer& player) override;
    void JudgeError(DPlayer& player) override;

    // The run and tag half of the ball holder's next play (the names of IDNextPlayActions).
    bool BaseTagDefense(DBaseDefenseTimeInfo& SelectedBaseDefense);
    bool SetupRunToBase(const DBaseDefenseTimeInfo& entry, float curTime);
    void RunToBase_Action();
    void SendRunToBase();

    // Keyed timers.
    void OnBaseReach();
    void OnBaseReachNextDefense();
    void OnReadyTag();
    void OnTagAction();
    void OnBaseTag();
    void OnRunnerOut(bool /*bIsOut*/) {}

    // Received plays. A run or throw for a fielder without the ball waits in the defence
    // manager's reservePlay; a record naming no present fielder or runner is dropped, logged.
    void ReserveDefensePacket(const EventDefenderThrow& packet);
    void ReserveDefensePacket(const EventDefenderRunToBase& packet);
    void OnDefenderRunToBase(const EventDefenderRunToBase& packet);
    void OnDefenderTag(const EventDefenderTag& packet);
    // Replays reserved throws; not owned. Without one a reserved throw stays waiting.
    void SetThrowReceiver(IDefenderThrowReceiver* receiver) { throwReceiver_ = receiver; }

    const DRunTagActs& Acts() const { return acts_; }

private:
    DRunToBaseManager* RunToBase() const;
    DTagManager* Tag() const;
    DPlayer* Fielder(E_PLAYER_POSITION role) const;
    void SendTag(BASE_TAG_TYPE type) const;
    void Report(AI_REPORT report, E_PLAYER_POSITION role, MBaseType base) const;
    void FormationEvent(FIELD_FORMATION_EVENT e) const;
    void FormationPlayerEvent(FIELD_FORMATION_EVENT e, DPlayer* p, MBaseType base) const;
    void EndTagHolding(DPlayer& tagger) const;
    void Replay(const DPlayReserveInfo& entry);

    DefenseManager& dManager;
    DRunTagActs acts_;
    IDefenderThrowReceiver* throwReceiver_ = nullptr;
};

}  // namespace Vesk::Mechanism
