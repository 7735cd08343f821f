#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/hub/RunDirection.h"

#include <map>

namespace Vesk::Mechanism {

class DefenseManager;
class RunnerAI;

// Watches the runners after the ball holder made no play and tells the defence manager when
// the running situation changed, so the next play is decided again. One per defence manager.
// Runners are remembered by role and looked up again at each check, so a runner removed from
// his slot meanwhile reads as gone rather than as a dangling object.
class DCatchIdleManager : public IDCatchIdleManager {
public:
    explicit DCatchIdleManager(DefenseManager& cm);

    void Reset() override;
    void Setup(IDefensePlayer* player, float CheckTimeDelay) override;
    // True when some base's runner differs from the armed picture.
    bool Check() const;
    bool Update() override;

    IDefensePlayer* Player() const { return Player_; }
    float LastCheckTime() const { return LastCheckTime_; }

private:
    static RunnerAI* AheadRunner(MBaseType base);
    float Now() const;

    DefenseManager* dManager;
    IDefensePlayer* Player_ = nullptr;
    float LastCheckTime_ = 0.0f;
    std::map<MBaseType, E_PLAYER_POSITION> baseAheadRunner;
    std::map<MBaseType, RunDirection> baseAheadRunnerState;
};

}  // namespace Vesk::Mechanism
