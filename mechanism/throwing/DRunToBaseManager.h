#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/play/MBaseType.h"
#include "engine/math/Vector3.h"
#include "mechanism/defense/DefenseSubManagers.h"

namespace Vesk::Mechanism {

class DBaseDefenseTimeInfo;
class DPlayer;
class DefenseManager;

// The foot-work at the base ("BaseStepType").
VESK_ENUM(DEFENSE_BASE_STEP_TYPE, int, (None, 0), (BASE_STEP_RUN, 1), (BASE_STEP_STEP_LONG, 2),
          (BASE_STEP_STEP_SHORT, 3), (Max, 4))

// The ball holder's run to a base: times on the defence clock, positions in metres. The fielder
// belongs to his actor; the record only points at him and is cleared at every defence reset.
class DRunToBaseInfo {
public:
    DRunToBaseInfo() { Init(); }
    void Init();

    float StartTime = -1.0f;
    float Time = -1.0f;  // when he reaches the base
    DPlayer* Player = nullptr;
    Engine::Vector3 Start_Pos;
    Engine::Vector3 End_Pos;
    MBaseType Base = MBaseType::None;
    int MoveType = 0;  // 1: he runs there to tag
};

// The sub-manager of the ball holder's own run to a base; one current record, reused.
class DRunToBaseManager : public IDRunToBaseManager {
public:
    explicit DRunToBaseManager(DefenseManager& dm);

    void Reset() override;
    void Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime);
    void Setup_Detail(E_PLAYER_POSITION playerRole, MBaseType TargetBase, float fStartTime, float fEndTime,
                      Engine::Vector3 startPos, Engine::Vector3 endPos, int MoveType);
    void Update() {}

    const DRunToBaseInfo& Info() const { return Info_; }
    float Time() const { return Info_.Time; }
    DPlayer* Player() const { return Info_.Player; }
    MBaseType Base() const { return Info_.Base; }

    E_PLAYER_POSITION RunPlayer() const override;
    MBaseType RunBase() const override { return Info_.Base; }
    float RunReachTime() const override { return Info_.Time; }
    bool RunForTag() const override { return Info_.MoveType != 0; }

private:
    DefenseManager* dManager;
    DRunToBaseInfo Info_;
};

}  // namespace Vesk::Mechanism
