/*
 * Maps each formation event to a behaviour type, stamps it with a start time and puts it in the
 * umpire's slot, where the fixed step picks it up. OnEvent does the mapping, and
 * AddFormationBehaviour decides whether the new record may displace the old one. FixedUpdate moves
 * the clock on before the umpires act. Start times are points on that same clock, so CurTime ties
 * both halves together.
 */
#include "mechanism/umpire/JudgementFormationManager.h"

#include "engine/loop/Time.h"
#include "mechanism/actors/Utility.h"
#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/offense/RunnerAI.h"
#include "mechanism/umpire/Judge.h"
#include "mechanism/umpire/JudgeDefenseView.h"
#include "mechanism/umpire/JudgeManager.h"
#include "mechanism/umpire/JudgementFormationFunction.h"

#include <cstddef>
#include <optional>

namespace Vesk::Mechanism {

using Role = E_PLAYER_POSITION;
using Event = JUDGEMENT_FORMATION_EVENT;
using Type = JUDGEMENT_FORMATION_BEHAVIOUR_TYPE;

namespace {

// Carries an event's distance from the first of its run over to the behaviour types: an event two
// places after Hold1B gives the type two places after Type::Hold1B. Both enums must therefore list
// such a run in the same order and without gaps.
Type Shifted(Event event, Event first, Type firstType) {
    return static_cast<Type>(static_cast<int>(firstType) + static_cast<int>(event) - static_cast<int>(first));
}

// An umpire's place among the four records; only for a role that passed the umpire check.
std::size_t Place(Role role) { return static_cast<std::size_t>(role) - static_cast<std::size_t>(Role::ePP_JUDGE_H); }

}  // namespace

// The owner is only borrowed. With a null owner no umpire can be found, so no record is ever made.
JudgementFormationManager::JudgementFormationManager(JudgeManager* owner) : judgeMgr(owner) {}

// This overload passes isFlyOut as false for all four; a fly-out flag needs the overload that
// names the role.
void JudgementFormationManager::OnEvent(Event event) {
    for (Role role : {Role::ePP_JUDGE_H, Role::ePP_JUDGE_1B, Role::ePP_JUDGE_2B, Role::ePP_JUDGE_3B}) {
        OnEvent(event, role, false);
    }
}

// CurEvent and judgeRole are set before the mapping because AddFormationBehaviour finds the umpire
// through judgeRole, so a direct call to it depends on the role left here.
void JudgementFormationManager::OnEvent(Event event, Role role, bool isFlyOut) {
    CurEvent = event;
    judgeRole = role;
    // The delay applies to the stand, steal, wild pitch and hold behaviours; the others start at
    // the current clock time.
    const float AST = DDefine::Judgement_Action_Start_Time;
    auto add = [&](Type type, float offset) { AddFormationBehaviour(role, type, offset, isFlyOut); };
    switch (event) {
        case Event::None: CurTime = 0.0f; break;
        case Event::Ready_Stand: add(Type::Ready_Stand, AST); break;
        case Event::Ready: add(Type::Ready, 0.0f); break;
        case Event::Additional_Ready: add(Type::Additional_Ready, 0.0f); break;
        case Event::Ready_End: add(Type::Ready_End, 0.0f); break;
        case Event::Additional_Ready_End: break;
        case Event::Rewind: add(Type::Rewind, 0.0f); break;
        case Event::StealTo2B:
        case Event::StealTo3B:
        case Event::StealToH: add(Shifted(event, Event::StealTo2B, Type::StealTo2B), AST); break;
        case Event::WildPitch: add(Type::WildPitch, AST); break;
        case Event::Hold1B:
        case Event::Hold2B:
        case Event::Hold3B: add(Shifted(event, Event::Hold1B, Type::Hold1B), AST); break;
        // The role comes back through OnEvent as an infield or outfield hit, so CurEvent ends as
        // that narrower event. It stays Hit while the fielding is not set up.
        case Event::Hit: OnHitEvent(role); break;
        case Event::Fair_1B: add(Type::Fair_1B, 0.0f); break;
        case Event::Fair_3B: add(Type::Fair_3B, 0.0f); break;
        case Event::HitInfield:
        // The lookup may answer NONE, which AddFormationBehaviour drops, leaving the umpire's
        // present record in place.
        case Event::HitOutField: add(JudgementFormationFunction::GetBehaviourType_By_HitCatch(), 0.0f); break;
        case Event::Homerun: add(Type::HomeRun, 0.0f); break;
        case Event::Foul:
        case Event::Inside_Foul_1B:
        case Event::Inside_Foul_3B:
        case Event::Outside_Foul_1B:
        case Event::Outside_Foul_3B: add(Shifted(event, Event::Foul, Type::Foul), 0.0f); break;
        case Event::Fly_Out: add(Type::Fly_Out, 0.0f); break;
        case Event::Strike: {
            // The third strike shows as the strike-out call instead.
            const InfoContainer* info = Instance::INFO_CONTAINER();
            // A count of 2 still gives the strike call, a count of 3 adds nothing here, and the
            // strike-out has its own event, SO.
            if (info && info->strikeCount <= 2) add(Type::Strike, 0.0f);
            break;
        }
        case Event::Ball: add(Type::Ball, 0.0f); break;
        case Event::SO: add(Type::StrikeOut, 0.0f); break;
        case Event::BaseOnBall: add(Type::BaseOnBall, 0.0f); break;
        case Event::HitByPitch: add(Type::HitByPitch, 0.0f); break;
        case Event::IBB: add(Type::IBB, 0.0f); break;
        case Event::InningEnd: add(Type::InningEnd, 0.0f); break;
        case Event::Out: add(Type::Out, 0.0f); break;
        case Event::Safe: add(Type::Safe, 0.0f); break;
        case Event::Rotate_To_1Base:
        case Event::Rotate_To_2Base:
        case Event::Rotate_To_3Base:
        case Event::Rotate_To_HBase: add(Shifted(event, Event::Rotate_To_1Base, Type::Rotate_To_1Base), 0.0f); break;
    }
}

void JudgementFormationManager::OnHitEvent(Role role) {
    const IDHitCatchManager* hc = JudgeDefenseView::HitCatch();
    if (!hc || !hc->SetupDone) return;
    OnEvent(Utility::IsInFielder(hc->CatchPlayer()) ? Event::HitInfield : Event::HitOutField, role, false);
}

// The new start time is the clock plus the offset: at 4.0 with an offset of 0.5 the behaviour is
// due at 4.5.
void JudgementFormationManager::AddFormationBehaviour(Role role, Type type, float startOffset, bool isFlyOut) {
    if (!Utility::IsJudge(role) || type == Type::NONE) return;
    std::unique_ptr<JudgementFormationBehaviour>& record = JudgementBehaviour[Place(role)];
    if (record) {
        // Only an extra rotation can be refused, and only when a record exists; any other type
        // replaces the record at once.
        if (JudgementFormationFunction::Is_Addtional_Rotate(type) && !Is_Addtional_Rotate_Possible(role)) return;
        record.reset();
    }
    Judge* umpire = judgeMgr ? judgeMgr->GetJudge(judgeRole) : nullptr;
    if (!umpire) return;
    record = std::make_unique<JudgementFormationBehaviour>(umpire, role, type, umpire->GetPos(), CurTime + startOffset,
                                                           isFlyOut);
}

// Two things hold a rotation back: a priority behaviour that has not run out, and a runner still
// heading for this umpire's base.
bool JudgementFormationManager::Is_Addtional_Rotate_Possible(Role role) const {
    if (const JudgementFormationBehaviour* current = GetBehaviour(role)) {
        // With an end time of 6.0 and a margin of, say, 0.5, rotation is barred until the clock
        // reaches 6.5.
        if (current->Priority && CurTime < current->EndBehavTime + DDefine::Judgement_Addtional_Rotate_Margin) {
            return false;
        }
    }
    MBaseType base = MBaseType::None;
    switch (role) {
        case Role::ePP_JUDGE_H: base = MBaseType::BaseH; break;
        case Role::ePP_JUDGE_1B: base = MBaseType::Base1; break;
        case Role::ePP_JUDGE_2B: base = MBaseType::Base2; break;
        case Role::ePP_JUDGE_3B: base = MBaseType::Base3; break;
        default: return true;
    }
    const IOffenseManager* offense = Instance::OFFENSE_MANAGER();
    const RunnerAI* runner = offense ? offense->GetRunnerAI(offense->GetRunnerAheadToBase(base)) : nullptr;
    if (!runner) return true;
    // A runner still on his way to this umpire's base keeps the umpire watching the base.
    return runner->isBaseReach() || runner->isOut() || runner->isScore();
}

// The clock moves first, so the umpires act on the time of this step and not the previous one.
void JudgementFormationManager::FixedUpdate() {
    CurTime += Engine::Time::fixedDeltaTime();
    PlayAct_Judgement(CurTime);
}

void JudgementFormationManager::PlayAct_Judgement(float time) {
    // Nothing an umpire does in his step moves the ball's catch, so all four read it once.
    const std::optional<Engine::Vector3> flyingCatch = JudgeDefenseView::FlyingCatch();
    for (const auto& behaviour : JudgementBehaviour) {
        if (behaviour && behaviour->isStart && !behaviour->isEnd && behaviour->judgement) {
            behaviour->judgement->Update(time, flyingCatch);
        }
    }
}

void JudgementFormationManager::Reset() {
    CurEvent = Event::None;
    for (auto& behaviour : JudgementBehaviour) behaviour.reset();
}

// The record stays owned by its slot. Do not keep the pointer: the next accepted behaviour for
// this role, or Reset, destroys it.
const JudgementFormationBehaviour* JudgementFormationManager::GetBehaviour(Role role) const {
    if (!Utility::IsJudge(role)) return nullptr;
    return JudgementBehaviour[Place(role)].get();
}

}  // namespace Vesk::Mechanism
