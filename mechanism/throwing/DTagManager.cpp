/*
 * Keeps the one current tag: who tags which runner, at which base, when and with what motion.
 * Setup works this out from the defence's own timing, while Setup_By_Network takes it ready-made;
 * both clear the record first and raise SetupDone only on success. SetDetail then turns the
 * geometry into an angle, the angle into a side and the side into a motion from the condition
 * table, in that order, because the table conditions read the side. Update reports whether the tag
 * still has the same runner to aim at.
 */
#include "mechanism/throwing/DTagManager.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/FieldPlane.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/offense/RunnerAIFunc.h"
#include "mechanism/throwing/DBaseDefenseTimeInfo.h"
#include "tables/motion/DTagCastMotionConditionTBL.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vesk::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;
using TagCondition = TAG_CAST_CONDITION_TYPE;

// Gives null for no role, for a role with nobody on the field and for a runner that is not a
// RunnerAI, so one null test covers all three.
RunnerAI* RunnerOf(Role role) {
    IRunnerAI* runner = role == Role::ePP_NONE ? nullptr : Instance::GetRunner(role);
    return runner ? runner->AsRunnerAI() : nullptr;
}

Role RoleOf(const RunnerAI* r) { return r ? r->playerRole() : Role::ePP_NONE; }

bool IsSlotBase(MBaseType base) { return base == MBaseType::Base1 || base == MBaseType::Base2 || base == MBaseType::Base3; }

void NoCatchView(const char* reader) {
    Engine::Debug::LogError(std::string(reader) + " : the tag has no throw-catch view (IDTagThrowCatchView)");
}

// One condition of a tag-motion row.
bool Holds(const DTagInfo& info, const IDTagThrowCatchView* throwCatch, TagCondition type, int p) {
    const bool left = info.Player && info.Player->isLeftHand();
    // A parameter of 1 demands this side; every other value demands that the tag is not on it.
    auto side = [&](TAG_TYPE dir) { return p == 1 ? info.Dir == dir : info.Dir != dir; };
    auto hold = [&](MBaseType base) {
        const bool pickOffHere = info.isHold && info.Base == base;
        return p == 1 ? pickOffHere : !pickOffHere;
    };
    switch (type) {
        case TagCondition::ForeHand: return side(TAG_TYPE::ForeHandTag);
        case TagCondition::Front: return side(TAG_TYPE::FrontTag);
        case TagCondition::BackHand: return side(TAG_TYPE::BackHandTag);
        // Both height bounds are inclusive: a height of 120 passes HeightMin 120 as well as
        // HeightMax 120.
        case TagCondition::HeightMin: return !(info.Height < static_cast<float>(p));
        case TagCondition::HeightMax: return !(info.Height > static_cast<float>(p));
        case TagCondition::LeftHand: return p == 1 ? left : !left;
        case TagCondition::Hold1B: return hold(MBaseType::Base1);
        case TagCondition::Hold2B: return hold(MBaseType::Base2);
        case TagCondition::Hold3B: return hold(MBaseType::Base3);
        case TagCondition::HomeBase: return p == 1 ? info.isHomeBangBangPlay : !info.isHomeBangBangPlay;
        case TagCondition::ThrowCatchMotion: {
            if (!throwCatch) {
                NoCatchView("DTagFunc.SelectMotion");
                return false;
            }
            // Having a view but no catch set up is a normal state: the row fails without an error
            // being logged.
            const std::optional<int> motion = throwCatch->CatchMotionParameter();
            return motion && *motion == p;
        }
        // A condition type not listed above puts no limit on the row.
        default: return true;
    }
}

// Conditions are read in pairs up to the shorter list, and the first failure ends the check. A row
// with no pairs matches everything, so in SelectMotion no row behind it is ever reached.
bool RowHolds(const DTagInfo& info, const IDTagThrowCatchView* throwCatch, const DTagCastMotionCondition& row) {
    const size_t n = std::min(row.ConditionType.size(), row.ConditionParam.size());
    for (size_t i = 0; i < n; ++i) {
        if (!Holds(info, throwCatch, row.ConditionType[i], row.ConditionParam[i])) return false;
    }
    return true;
}

}  // namespace

void DTagInfo::Init() {
    StartTime = -1.0f;
    Time = -1.0f;
    Player = nullptr;
    Start_Pos = End_Pos = tagLookPos = Engine::Vector3::zero;
    Base = MBaseType::None;
    Dir = TAG_TYPE::NONE;
    Height = 0.0f;
    TargetRunnerRole = Role::ePP_NONE;
    motionInfo.reset();
    NeedRotate = false;
    TagOut = false;
    TagAngle = 0.0f;
    isHold = false;
    isHomeBangBangPlay = false;
    RunnerAlreadyReach_ = false;
}

RunnerAI* DTagInfo::TargetRunner() const { return RunnerOf(TargetRunnerRole); }

std::optional<DTagCastMotionInfo> DTagFunc::SelectMotion(const DTagInfo& info,
                                                         const IDTagThrowCatchView* throwCatch) {
    if (!info.Player) return std::nullopt;
    int result = 1;
    for (const DTagCastMotionCondition& row : DTagCastMotionConditionTBL::GetData()) {
        if (RowHolds(info, throwCatch, row)) {
            result = row.Result;
            break;
        }
    }
    const DTagCastMotionInfo* motion = DTagCastMotionInfoTBL::GetData(result);
    if (!motion) {
        Engine::Debug::LogError(Text::Format("DTagFunc.SelectMotion : no tag motion {0}", result));
        return std::nullopt;
    }
    return *motion;
}

DTagManager::DTagManager(DefenseManager& dm, const IDTagThrowCatchView* throwCatch)
    : dManager(&dm), throwCatch_(throwCatch) {
    Reset();
}

const IDTagThrowCatchView* DTagManager::CatchView(const char* reader) const {
    if (!throwCatch_) NoCatchView(reader);
    return throwCatch_;
}

void DTagManager::Reset() {
    SetupDone = false;
    PlayDone = false;
    Info_.Init();
}

E_PLAYER_POSITION DTagManager::TagPlayer() const {
    return Info_.Player ? Info_.Player->DefenseRole() : Role::ePP_NONE;
}

RunnerAI* DTagManager::SlotRunner(MBaseType base) {
    if (!IsSlotBase(base)) return nullptr;
    // Finds the role by adding the base's number to ePP_BATTER, which relies on the runner roles
    // following the batter in base order. The guard above keeps home, None and other values out of
    // this sum.
    return RunnerOf(static_cast<Role>(static_cast<int>(Role::ePP_BATTER) + static_cast<int>(base)));
}

// Picks the runner in stages: first the one ahead of the base, then the bang-bang runner if there
// is none, and last the base's own runner for a pick-off. It does not choose a side or motion;
// SetDetail does that from the finished record.
bool DTagManager::Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime) {
    Reset();
    if (!DefenseInfo || !DefenseInfo->Player) return false;
    Info_.Player = DefenseInfo->Player;
    Info_.Start_Pos = Info_.Player->GetFootStepPos();
    Info_.StartTime = CurTime;
    Info_.Base = DefenseInfo->Base;
    Info_.isHomeBangBangPlay = DefenseInfo->HomeTagBangBangPlay;

    RunnerAI* runner = RunnerAIFunc::GetBaseAheadRunner(Info_.Base, false);
    if (Info_.isHomeBangBangPlay) {
        const IDTagThrowCatchView* view = CatchView("DTagManager.Setup");
        RunnerAI* bangBang = view ? RunnerOf(view->BangBangRunner()) : nullptr;
        if (!runner) runner = bangBang;
        // The bang-bang flag survives only if the tag is aimed at the bang-bang runner himself.
        // This matters below, where the flag is what lets a forced runner still be tagged.
        if (runner != bangBang) Info_.isHomeBangBangPlay = false;
    }
    if (runner && runner->isBaseReach()) Info_.SetRunnerAlreadyReach(true);
    if (DefenseInfo->HoldThrowCatch) {
        // The reach flag was taken from the runner found above, so a pick-off clears it. If the
        // base's own runner is missing or stealing, the earlier runner stays the target and isHold
        // stays false.
        Info_.SetRunnerAlreadyReach(false);
        if (RunnerAI* own = SlotRunner(Info_.Base); own && !own->isSteal()) {
            runner = own;
            Info_.isHold = true;
        }
    }
    Info_.Time = DefenseInfo->GetReachTime(CurTime);
    // A forced runner is out by the ball reaching the base, so no tag is set up for him except in
    // a bang-bang play at home. The record is already partly filled here, and Reset keeps a
    // refused tag from showing through the getters.
    if (!runner || (runner->isForce() && !Info_.isHomeBangBangPlay)) {
        Reset();
        return false;
    }
    Info_.TargetRunnerRole = runner->playerRole();
    Info_.End_Pos = Utility::GetBasePos(Info_.Base);
    SetupDone = true;
    return true;
}

bool DTagManager::Setup_By_Network(DPlayer* player, MBaseType targetBase, E_PLAYER_POSITION tagTargetPlayer,
                                   float StartTime, float endTime, int motionParameter) {
    Reset();
    if (!player) {
        Engine::Debug::LogError("DTagManager.Setup_By_Network : no tagging fielder");
        return false;
    }
    if (!RunnerOf(tagTargetPlayer)) {
        Engine::Debug::LogError("DTagManager.Setup_By_Network : no runner " + EnumName(tagTargetPlayer));
        return false;
    }
    Info_.Player = player;
    Info_.Start_Pos = player->GetFootStepPos();
    Info_.StartTime = StartTime;
    Info_.Time = endTime;
    Info_.Base = targetBase;
    Info_.TargetRunnerRole = tagTargetPlayer;
    Info_.End_Pos = Utility::GetBasePos(targetBase);
    // A known motion id is taken as it is, and Dir, TagAngle and NeedRotate keep their reset
    // values. Only an unknown id makes SetDetail work the motion out here, from the player, base
    // and runner role filled in above.
    if (const DTagCastMotionInfo* motion = DTagCastMotionInfoTBL::GetData(motionParameter)) {
        Info_.motionInfo = *motion;
    } else {
        SetDetail();
    }
    SetupDone = true;
    return true;
}

void DTagManager::SetDetail() {
    if (const RunnerAI* runner = Info_.TargetRunner(); runner && Info_.Player) {
        // Points from the base to the runner, not along his running direction.
        const Engine::Vector3 approach = Ground(runner->GetFootStepPos() - Utility::GetBasePos(Info_.Base)).normalized();
        const Engine::Vector3 facing = Ground(Info_.Player->forwadVector()).normalized();
        Info_.TagAngle = CalculateUtility::GetAngleXZ(approach, facing);
    }
    // Without a runner or fielder the angle keeps its earlier value, which is 0 after a Reset.
    Info_.Dir = SetTagType(Info_.TagAngle, Info_.NeedRotate);
    SelectMotion();
}

TAG_TYPE DTagManager::SetTagType(float fAngle, bool& needRotate) {
    TAG_TYPE dir = TAG_TYPE::FrontTag;
    if (!(std::fabs(fAngle) < DDefine::Tag_Front_Catch_Angle)) {
        // A fielder without an actor counts as right-handed.
        const bool left = Info_.Player && Info_.Player->isLeftHand();
        const bool positive = fAngle >= 0.0f;
        // The sign of the angle gives the side and a left-hander swaps it: at a positive angle
        // beyond the front range a right-hander tags forehand and a left-hander backhand, and at a
        // negative one the reverse.
        dir = positive != left ? TAG_TYPE::ForeHandTag : TAG_TYPE::BackHandTag;
    }
    needRotate = dir == TAG_TYPE::FrontTag || fAngle > DDefine::Tag_Player_Angle;
    return dir;
}

void DTagManager::SelectMotion() { Info_.motionInfo = DTagFunc::SelectMotion(Info_, throwCatch_); }

bool DTagManager::Update(float /*CurTime*/) {
    RunnerAI* now = Info_.isHold && IsSlotBase(Info_.Base) ? SlotRunner(Info_.Base)
                                                           : RunnerAIFunc::GetBaseAheadRunner(Info_.Base, true);
    // The null test is needed because RoleOf gives ePP_NONE for nobody, which would equal the role
    // in a cleared record and report a tag that does not exist.
    return now && RoleOf(now) == Info_.TargetRunnerRole;
}

}  // namespace Vesk::Mechanism
