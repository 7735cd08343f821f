/*
 * Turns a batted ball, or a decision received from the server, into the one catch record that the
 * rest of the defence queries. OnHit and OnHit_Foul gather one candidate per able fielder, let
 * Decide_Catch pick among them and complete the winner in Decided. Setup_By_Network fills the same
 * record from received values and does not go through SetupDetail, so it derives the remaining
 * flags itself. Each of these paths begins with Reset and raises SetupDone at its end, and several
 * queries give neutral answers until then.
 */
#include "mechanism/catching/DHitCatchManager.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/ball/BallPhysics.h"
#include "mechanism/catching/DHitCatchFunc.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/GameObjectLayer.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

#include <cmath>

namespace Vesk::Mechanism {

namespace {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using Speed = HIT_CATCH_SPEED_TYPE;
using F = Option::Flag;

// Distance from home beyond which Setup_By_Network tests a fielder's run for a collision with the
// fence.
constexpr float FenceCheckMinDist = 90.0f;
// Bounds of a received decision: the park, a ball's flight and a fielder's run.
constexpr float MaxFieldCoord = 500.0f;
constexpr float MaxHeightCm = 100000.0f;
constexpr float MaxTime = 600.0f;
constexpr float MaxSpeed = 1000.0f;

// Dereferences Player, so it needs a record that has a fielder.
void LogDecision(const DHitCatchInfo& info) {
    Engine::Debug::Log(Text::Format("{0} 선수의 {1} 캐치 발동", info.Player->DefenseRole(), info.CatchSpeedType));
}

bool Within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// Tells whether a received byte is a declared enumerator, so that the later casts in
// Setup_By_Network give known values.
template <class E>
bool Defined(std::uint8_t raw) {
    return EnumIsDefined(static_cast<E>(raw));
}

}  // namespace

DHitCatchManager::DHitCatchManager(DefenseManager& cm) : dManager(&cm) { Reset(); }

// Leaves an empty record in place even when the last ball ended without one, and Setup_By_Network
// dereferences Info on the strength of that. The parsed catch windows are not cleared here; they
// last until OnHit parses the next ball.
void DHitCatchManager::Reset() {
    SetupDone = false;
    PlayDone = false;
    moveEndTime_ = -1.0f;
    if (Info) {
        Info->Init();
    } else {
        Info.emplace();
    }
}

// Null without a manager, for an empty position, or when the player there is not a DPlayer;
// callers test for it.
DPlayer* DHitCatchManager::Fielder(E_PLAYER_POSITION role) const {
    return dManager ? dynamic_cast<DPlayer*>(dManager->GetDPlayer(role)) : nullptr;
}

// Later switches override earlier ones. Within a pair, Always beats Disable; then the combined
// Disable switches force the one effort left over; Always_Safe_Catch comes last and beats them
// all.
void DHitCatchManager::ApplyDeveloperSwitches(DPlayer& player) const {
    if (DHitCatchFunc::Flag(F::Always_Dynamic_Catch)) {
        player.SetDynamicCatch(true);
    } else if (DHitCatchFunc::Flag(F::Disable_Dynamic_Catch)) {
        player.SetDynamicCatch(false);
    }
    if (DHitCatchFunc::Flag(F::Always_Tough_Catch)) {
        player.SetToughCatch(true);
    } else if (DHitCatchFunc::Flag(F::Disable_Tough_Catch)) {
        player.SetToughCatch(false);
    }
    // With safe and dynamic catches both off, tough is what remains, so the chance is forced on
    // whatever was drawn.
    if (DHitCatchFunc::Flag(F::Disable_Safe_Catch) && DHitCatchFunc::Flag(F::Disable_Dynamic_Catch)) {
        player.SetToughCatch(true);
    }
    if (DHitCatchFunc::Flag(F::Disable_Safe_Catch) && DHitCatchFunc::Flag(F::Disable_Tough_Catch)) {
        player.SetDynamicCatch(true);
    }
    if (DHitCatchFunc::Flag(F::Always_Safe_Catch)) {
        player.SetToughCatch(false);
        player.SetDynamicCatch(false);
    }
}

void DHitCatchManager::OnHit(const BallPhysics& ball) {
    Reset();
    // The two lists below are references into ParseBallList, so parsing comes first and must not
    // be repeated while they are in use.
    ParseBallList.Parse_Ball_Catchable_Range(ball);
    const auto& bound = ParseBallList.GetBoundBallList();
    const auto& jump = ParseBallList.GetJumpCatchBallList();
    DHitCatchFunc::Calc_Hustle(ball, Fielder(Role::ePP_1B), Fielder(Role::ePP_2B), Fielder(Role::ePP_3B),
                               Fielder(Role::ePP_SS));
    std::vector<DHitCatchInfo> candidates;
    for (int r = static_cast<int>(Role::ePP_P); r <= static_cast<int>(Role::ePP_RF); ++r) {
        DPlayer* p = Fielder(static_cast<Role>(r));
        if (!p) continue;
        // The chances are drawn first and the switches applied after, since a later draw could
        // undo what a switch had set. The effort is then read from the result, dynamic before
        // tough.
        p->SetToughDynamicCatchChance();
        ApplyDeveloperSwitches(*p);
        const Speed effort = p->DynamicCatch() ? Speed::DynamicSpeed
                             : p->ToughCatch() ? Speed::ToughSpeed
                                               : Speed::SafeSpeed;
        candidates.push_back(DHitCatchFunc::Calc_Best_Reach_Time(ball, p, bound, jump, effort));
    }
    Info = Decide_Catch(candidates);
    Info = DHitCatchFunc::SafeCatchCheck(Info, ball, bound, jump);
    // Without a catch Info stays empty and SetupDone false, so HasRecord answers false.
    if (!Info) return;
    Decided(ball);
}

// Callers check Info first, as it is dereferenced here. SetupDone is raised after SetupDetail, so
// the queries that wait for it see a completed record. The fielder's move ends at the catch time.
void DHitCatchManager::Decided(const BallPhysics& ball) {
    LogDecision(*Info);
    Info->SetupDetail(ball);
    SetupDone = true;
    moveEndTime_ = Info->Time;
}

void DHitCatchManager::OnHit_Foul(const BallPhysics& ball) {
    Reset();
    const BallBounceItem* first = ball.GetBallBounceItem(0);
    if (!first || !first->IsUse) return;
    // ImpactTime counts from the start of the segment, so StartTime is added to get clock time:
    // 10.0 and 3.0 give 13.0.
    float catchTime = first->StartTime + first->ImpactTime;
    Vector3 point{first->ImpactPos.x, 0.0f, first->ImpactPos.z};
    // Judged by the landing point: a foul that comes down too far from home or off the floor gets
    // no fielder.
    if (DHitCatchFunc::HomeDist(point) > DDefine::Infielder_Catch_Max_Dist || !Utility::IsFloor_Sphere(point)) return;
    float s1 = 0.0f, e1 = 0.0f, s2 = 0.0f, e2 = 0.0f;
    // s1 < s2 means the ball leaves the catch height and returns to it. Otherwise the landing
    // point and its time stand, with a height of 0.
    if (first->GetCatchableRange(DDefine::CatchableBoundBall_Height, s1, e1, s2, e2) && s1 < s2) {
        // A pop-up is caught where it comes back down through the catch height.
        point = first->CalcPosition(s2);
        catchTime = first->StartTime + s2;
    }
    const float height = point.y * 100.0f;
    std::vector<DHitCatchInfo> candidates;
    for (int r = static_cast<int>(Role::ePP_C); r <= static_cast<int>(Role::ePP_SS); ++r) {
        DPlayer* p = Fielder(static_cast<Role>(r));
        if (!p) continue;
        p->SetToughDynamicCatchChance();
        Speed effort = Speed::None;
        // Efforts are tried from the easiest up, and the fielder must arrive strictly before the
        // ball. With the catch at 4.0, a safe reach of 4.5 and a tough reach of 3.8, he goes at
        // tough speed if he drew a tough or dynamic chance.
        if (p->Catch_Reach_Time(point, Speed::SafeSpeed) < catchTime) {
            effort = Speed::SafeSpeed;
        } else if (catchTime > p->Catch_Reach_Time(point, Speed::ToughSpeed) && (p->ToughCatch() || p->DynamicCatch())) {
            effort = Speed::ToughSpeed;
        } else if (catchTime > p->Catch_Reach_Time(point, Speed::DynamicSpeed) && p->DynamicCatch()) {
            effort = Speed::DynamicSpeed;
        } else {
            continue;
        }
        DHitCatchInfo record;
        record.Setup(p, true, point, catchTime, height, effort);
        candidates.push_back(record);
    }
    // Info still holds the empty record from Reset here, so IsCatchInfoExist is true while
    // HasRecord is false.
    if (candidates.empty()) return;
    Info = Decide_Catch(candidates);
    if (!Info) return;
    Decided(ball);
}

// Flies are settled first, by distance; the yield rules apply when no fly was chosen. The result
// is a copy, and a first or third baseman who yields is marked through his Player pointer. A list
// without a usable record gives nullopt.
std::optional<DHitCatchInfo> DHitCatchManager::Decide_Catch(const std::vector<DHitCatchInfo>& catchDetailList) {
    const auto role = [](const DHitCatchInfo& r) { return r.Player->DefenseRole(); };
    const auto deepInfield = [&](const DHitCatchInfo& r) {
        return Utility::IsInFielder(role(r)) && DHitCatchFunc::HomeDist(r.Position) > DDefine::Infielder_Catch_Max_Dist;
    };

    const DHitCatchInfo* earliest = nullptr;
    std::vector<const DHitCatchInfo*> flies;
    for (const DHitCatchInfo& r : catchDetailList) {
        if (!r.Player) continue;
        if (r.IsFly) {
            flies.push_back(&r);
        } else if (deepInfield(r)) {
            // An infielder does not chase a grounder beyond his range, though the yield rules can
            // still find his record through the full list.
            continue;
        }
        // The strict comparison gives a tie to the record that comes first in the list.
        if (!earliest || r.Time < earliest->Time) earliest = &r;
    }

    if (!flies.empty()) {
        const DHitCatchInfo* best = nullptr;
        float bestDist = std::numeric_limits<float>::max();
        for (const DHitCatchInfo* r : flies) {
            // The pitcher leaves a fly to others whenever there is more than one fly record, and
            // takes it when his is the sole one.
            if (role(*r) == Role::ePP_P && flies.size() > 1) continue;
            const float d = Vector3::Distance(r->Player->GetFootStepPos(), r->Position);
            // A deep fly is the outfielder's even when an infielder stands nearer to it.
            if (d < bestDist || (best && deepInfield(*best) && Utility::IsOutFielder(role(*r)))) {
                // bestDist follows the new choice even when it grows: an infielder 20 m away
                // replaced by an outfielder at 35 m leaves 35 as the distance to beat. The outcome
                // can therefore depend on the order of the list.
                best = r;
                bestDist = d;
            }
        }
        if (best) return *best;
    }

    if (!earliest) return std::nullopt;
    const auto first = [&](Role wanted) -> const DHitCatchInfo* {
        for (const DHitCatchInfo& r : catchDetailList) {
            if (r.Player && role(r) == wanted) return &r;
        }
        return nullptr;
    };
    const InfoContainer* board = Instance::INFO_CONTAINER();
    // Without a board the value is 0, which passes both LRValue tests in the first-base rule.
    const float lr = board ? board->LRValue : 0.0f;

    if (role(*earliest) == Role::ePP_1B &&
        (DHitCatchFunc::OutCount() >= 2 || DHitCatchFunc::RunnerCount(RunnerCountType::alive) == 0 ||
         std::fabs(lr) < 30.0f)) {
        const DHitCatchInfo* yielded = nullptr;
        const auto collect = [&](const DHitCatchInfo* r, float limit) {
            // The limit is a fixed time and not the first baseman's own, so he may yield to
            // someone who arrives later than he does. With LRValue below 15 the limit is ignored:
            // at 10, a second baseman at 2.4 and a pitcher at 2.1 make the pitcher the choice. A
            // tie stays with the second baseman, who is collected first.
            if (r && (r->Time < limit || lr < 15.0f) && (!yielded || r->Time < yielded->Time)) yielded = r;
        };
        collect(first(Role::ePP_2B), DDefine::Yield1BTo2BTime);
        collect(first(Role::ePP_P), DDefine::Yield1BToPTime);
        if (yielded) {
            // The first baseman himself is marked, not the record being returned.
            earliest->Player->SetNoHustle(true);
            return *yielded;
        }
        return *earliest;
    }

    if (role(*earliest) == Role::ePP_3B &&
        (DHitCatchFunc::HasRunner(Role::ePP_RUNNER_2B) || DHitCatchFunc::HasRunner(Role::ePP_RUNNER_3B))) {
        // The shortstop takes over if he is less than half a second behind: with third base at
        // 1.6, a shortstop at 2.0 gets the ball and one at 2.2 does not.
        if (const DHitCatchInfo* ss = first(Role::ePP_SS); ss && ss->Time < earliest->Time + 0.5f) {
            earliest->Player->SetNoHustle(true);
            return *ss;
        }
    }
    return *earliest;
}

// Everything is validated before anything is written, so a dropped decision leaves the empty
// record and SetupDone false. MotionParameter is not part of that test; an unknown row is replaced
// further down.
void DHitCatchManager::Setup_By_Network(std::uint8_t hitBallCatchType, std::uint8_t defenseRole,
                                        std::uint8_t catchType, std::uint8_t catchSpeedType, std::uint8_t Dir,
                                        std::uint8_t MoveType, bool IsFly, float posX, float posZ, float Height,
                                        float Time, float CatchAngle, float BallSpeed, float AverageSpeedOfPlayer,
                                        float RemainTimeWithBestSpeed, bool IsFencePlay, int MotionParameter) {
    Reset();
    const bool valid = defenseRole >= 1 && defenseRole <= 9 && Defined<HITBALL_CATCH_TYPE>(hitBallCatchType) &&
                       Defined<DEFENSE_HIT_CATCH_TYPE>(catchType) && Defined<HIT_CATCH_SPEED_TYPE>(catchSpeedType) &&
                       Defined<DEFENSE_DIRECTION>(Dir) && Defined<HIT_CATCH_MOVE_TYPE>(MoveType) &&
                       Within(posX, -MaxFieldCoord, MaxFieldCoord) && Within(posZ, -MaxFieldCoord, MaxFieldCoord) &&
                       Within(Height, 0.0f, MaxHeightCm) && Within(Time, 0.0f, MaxTime) &&
                       Within(CatchAngle, -360.0f, 360.0f) && Within(BallSpeed, 0.0f, MaxSpeed) &&
                       Within(AverageSpeedOfPlayer, 0.0f, MaxSpeed) &&
                       Within(RemainTimeWithBestSpeed, -MaxTime, MaxTime);
    if (!valid) {
        Engine::Debug::LogError(Text::Format(
            "DHitCatchManager.Setup_By_Network: dropped a catch decision out of range (role {0}, catch type {1}, "
            "speed type {2}, dir {3}, move type {4}, pos ({5}, {6}), height {7}, time {8})",
            static_cast<int>(defenseRole), static_cast<int>(catchType), static_cast<int>(catchSpeedType),
            static_cast<int>(Dir), static_cast<int>(MoveType), posX, posZ, Height, Time));
        return;
    }
    DPlayer* player = Fielder(static_cast<Role>(defenseRole));
    if (!player) return;
    if (InfoContainer* board = Instance::INFO_CONTAINER()) {
        const auto type = static_cast<HITBALL_CATCH_TYPE>(hitBallCatchType);
        board->SetHitBallCatchType(type, type);
    }
    DHitCatchInfo& r = *Info;
    const Vector3 catchPos{posX, 0.0f, posZ};
    // Setup supplies the start point and the jump-catch mark, which are not received. It leaves
    // the kind, direction and motion fields alone, so they are assigned afterwards.
    r.Setup(player, IsFly, catchPos, Time, Height, static_cast<Speed>(catchSpeedType));
    // Type keeps the full value including the added 100, and the flag is derived from it.
    if (catchType > 99) r.IsFumble = true;
    r.Type = static_cast<DEFENSE_HIT_CATCH_TYPE>(catchType);
    r.Dir = static_cast<DEFENSE_DIRECTION>(Dir);
    r.MoveType = static_cast<HIT_CATCH_MOVE_TYPE>(MoveType);
    r.IsFencePlay = IsFencePlay;
    r.CatchAngle = CatchAngle;
    r.BallSpeed = BallSpeed;
    r.AverageSpeedOfPlayer = AverageSpeedOfPlayer;
    r.RemainTimeWithBestSpeed = RemainTimeWithBestSpeed;

    r.MotionInfo = DHitCatchMotionInfoTBL::GetData(MotionParameter);
    // Tested on the received number and not on the row, so the flag holds even when the table has
    // no such row.
    if (MotionParameter >= 90011 && MotionParameter <= 90013) r.IsOutFielderDivingFail = true;
    if (!r.MotionInfo) {
        // The received move type belonged to the row that was not found, so it is replaced
        // together with the row.
        r.MoveType = HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
        r.MotionInfo = DHitCatchMotionInfoTBL::GetData(DHitCatchFunc::DefaultMotionRow);
    }
    player->State = DEFENSE_STATE_TYPE::HitCatch;
    // The default row can be missing too; the player's delay and end times are then left as they
    // were.
    if (r.MotionInfo) {
        player->CatchDelayEndTime = Time + r.MotionInfo->DelayTime;
        player->EndMotionTime = Time + r.MotionInfo->CommonEndMotionTime;
        // No line-drive flag is received, so it is read from the row's own move type.
        const auto rowMove = static_cast<HIT_CATCH_MOVE_TYPE>(r.MotionInfo->MoveType);
        if (rowMove == HIT_CATCH_MOVE_TYPE::LINEDRIVE_MOVE || rowMove == HIT_CATCH_MOVE_TYPE::LINEDRIVE_NO_MOVE) {
            r.IsLinedrive = true;
        }
    }
    if ((r.MoveType == HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME ||
         r.MoveType == HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME_2STEP) &&
        !r.IsFencePlay && DHitCatchFunc::HomeDist(catchPos) > FenceCheckMinDist) {
        const Vector3 foot = player->GetFootStepPos();
        // Both ends lie at 0.2 so the ray runs level, and it reaches 3 beyond the catch point: a
        // run of 12 is tested over 15.
        const Vector3 from{foot.x, 0.2f, foot.z};
        const Vector3 to{catchPos.x, 0.2f, catchPos.z};
        r.IsPlayerFenceHit = Engine::Physics::Raycast(from, to - from, Vector3::Distance(from, to) + 3.0f,
                                                      GameObjectLayerMask(GameObjectLayer::VisCollision));
    }
    moveEndTime_ = Time;
    // The same rule as in SetupDetail, which this path does not call; the two have to stay alike.
    r.IsToEndMotion =
        IsFly && (DHitCatchFunc::RunnerCount(RunnerCountType::normal) < 1 || DHitCatchFunc::OutCount() > 1);
    SetupDone = true;
}

// Unit direction of the run from the start to the catch point, not its length.
Vector3 DHitCatchManager::GetMoveVector() const {
    if (!SetupDone || !Info) return Vector3::zero;
    return (Info->Position - Info->StartPos).normalized();
}

bool DHitCatchManager::IsCatchFail() const {
    if (!SetupDone || !Info || !Info->Player) return false;
    return Utility::IsInFielder(Info->Player->DefenseRole()) ? Info->IsFumble : Info->IsOutFielderDivingFail;
}

// There is no lower bound, so this already holds before the catch. With Time 12.0 and a delay of
// 0.5 it stays true until just before 12.5.
bool DHitCatchManager::InDelayOf(HIT_CATCH_RUN_MOTION_TYPE motion, float delay) const {
    if (!SetupDone || !Info || !Info->MotionInfo || !dManager) return false;
    return Info->MotionInfo->RunMotion == static_cast<int>(motion) && dManager->CurTime() < Info->Time + delay;
}

bool DHitCatchManager::IsOnRunningCatch() const {
    return InDelayOf(HIT_CATCH_RUN_MOTION_TYPE::Running, DDefine::Running_Catch_Delay);
}

bool DHitCatchManager::IsOnDivingCatch() const {
    return InDelayOf(HIT_CATCH_RUN_MOTION_TYPE::Diving, DDefine::Diving_Catch_Delay);
}

// Depends on the row alone, not on the clock, unlike IsOnDivingCatch.
bool DHitCatchManager::IsDivingCatchMotion() const {
    return SetupDone && Info && Info->MotionInfo && Info->MotionInfo->IsDivingCatch;
}

// The kind is chosen from this flag in SetupDetail, so setting it on a completed record changes
// the flag but not Type.
void DHitCatchManager::SetIsLinedrive(bool b) {
    if (Info) Info->IsLinedrive = b;
}

E_PLAYER_POSITION DHitCatchManager::CatchPlayerRole() const {
    if (!SetupDone || !Info || !Info->Player) return Role::ePP_NONE;
    return Info->Player->DefenseRole();
}

}  // namespace Vesk::Mechanism
