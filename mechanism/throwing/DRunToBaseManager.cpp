/*
 * Keeps the one current run of the ball holder to a base. Setup unpacks a defence time record and
 * hands its pieces to Setup_Detail, which can also be called directly, fills the record and raises
 * SetupDone last. Both begin with Reset, so a setup that stops early leaves a cleared record and
 * SetupDone false, not the previous run.
 */
#include "mechanism/throwing/DRunToBaseManager.h"

#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"

namespace Vesk::Mechanism {

void DRunToBaseInfo::Init() {
    Base = MBaseType::None;
    StartTime = -1.0f;
    Time = -1.0f;
    Player = nullptr;
    Start_Pos = Engine::Vector3::zero;
    End_Pos = Engine::Vector3::zero;
    MoveType = 0;
}

DRunToBaseManager::DRunToBaseManager(DefenseManager& dm) : dManager(&dm) { Reset(); }

void DRunToBaseManager::Reset() {
    SetupDone = false;
    PlayDone = false;
    Info_.Init();
}

E_PLAYER_POSITION DRunToBaseManager::RunPlayer() const {
    return Info_.Player ? Info_.Player->DefenseRole() : E_PLAYER_POSITION::ePP_NONE;
}

void DRunToBaseManager::Setup(const DBaseDefenseTimeInfo* DefenseInfo, float /*CurTime*/) {
    Reset();
    if (!DefenseInfo || !DefenseInfo->Player) return;
    const DPlayer& p = *DefenseInfo->Player;
    Setup_Detail(p.DefenseRole(), DefenseInfo->Base, DefenseInfo->StartTime, DefenseInfo->GetReachTime(0.0f),
                 p.GetFootStepPos(), Utility::GetBasePos(DefenseInfo->Base), DefenseInfo->RunForTag ? 1 : 0);
}

void DRunToBaseManager::Setup_Detail(E_PLAYER_POSITION playerRole, MBaseType TargetBase, float fStartTime,
                                     float fEndTime, Engine::Vector3 startPos, Engine::Vector3 endPos, int MoveType) {
    Reset();
    // The fielder is looked up again by role, even when Setup already held a pointer to him. A
    // missing fielder and one that is not a DPlayer both give null here.
    auto* p = dynamic_cast<DPlayer*>(dManager->GetDPlayer(playerRole));
    if (!p) return;
    Info_.Player = p;
    Info_.Start_Pos = startPos;
    Info_.StartTime = fStartTime;
    Info_.Time = fEndTime;
    Info_.Base = TargetBase;
    Info_.End_Pos = endPos;
    Info_.MoveType = MoveType;
    SetupDone = true;
}

}  // namespace Vesk::Mechanism
