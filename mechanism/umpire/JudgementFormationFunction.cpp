/*
 * Stateless lookups for the umpires' formation: from the state of play to a behaviour type, and
 * from an umpire's role to a spot on the field. The type lookups answer NONE when nothing fits.
 * The spot lookups return false for other roles and leave the output untouched, so the caller's
 * earlier value stands. JudgementFormationBehaviour places umpires with ReadySpot and moves them
 * with MoveTarget.
 */
#include "mechanism/umpire/JudgementFormationFunction.h"

#include "mechanism/defense/DefenseSubManagers.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/umpire/JudgeDefenseView.h"

namespace Vesk::Mechanism {

using Role = E_PLAYER_POSITION;
using Type = JUDGEMENT_FORMATION_BEHAVIOUR_TYPE;
using Engine::Vector3;

// Compares enum numbers, so the rotate types must stay together, from Rotate_To_1Base to
// Rotate_To_HBase.
bool JudgementFormationFunction::Is_Addtional_Rotate(Type type) {
    const int t = static_cast<int>(type);
    return t >= static_cast<int>(Type::Rotate_To_1Base) && t <= static_cast<int>(Type::Rotate_To_HBase);
}

Type JudgementFormationFunction::GetBehaviourType_By_HitCatch() {
    const IDHitCatchManager* hc = JudgeDefenseView::HitCatch();
    if (!hc || !hc->SetupDone) return Type::NONE;
    const int role = static_cast<int>(hc->CatchPlayer());
    if (role < 1 || role > 9) return Type::NONE;
    // Roles 1 to 9 become types 28 to 36, so both enums must keep the fielders in the same order.
    return static_cast<Type>(27 + role);
}

// The two below answer with the numbers of the matching formation events, as their callers
// once read them; nothing calls them now.
Type JudgementFormationFunction::GetBehaviourType_By_Steal() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return Type::NONE;
    if (info->GetIsSteal(StealType::Base1ToBase2)) return static_cast<Type>(7);
    if (info->GetIsSteal(StealType::Base2ToBase3)) return static_cast<Type>(8);
    if (info->GetIsSteal(StealType::Base3ToBaseH)) return static_cast<Type>(9);
    return Type::NONE;
}

Type JudgementFormationFunction::GetBehaviourType_By_Hold() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return Type::NONE;
    const int base = static_cast<int>(info->HoldBase);
    return base >= 1 && base <= 3 ? static_cast<Type>(base + 10) : Type::NONE;
}

bool JudgementFormationFunction::ReadySpot(Role role, bool inside, Vector3& spot) {
    switch (role) {
        case Role::ePP_JUDGE_H: spot = {0.0f, 0.0f, -2.6f}; return true;
        case Role::ePP_JUDGE_1B: spot = {23.0f, 0.0f, 22.0f}; return true;
        // Only second base has two ready spots; the flag is ignored for the others.
        case Role::ePP_JUDGE_2B: spot = inside ? Vector3{2.5f, 0.0f, 35.0f} : Vector3{7.0f, 0.0f, 50.0f}; return true;
        case Role::ePP_JUDGE_3B: spot = {-23.0f, 0.0f, 22.0f}; return true;
        default: return false;
    }
}

// With inside set, first runs from his ready spot (23, 0, 22) to (20, 0, 26), a distance of 5.
// Home's target is his ready spot, so from there his move has no length.
bool JudgementFormationFunction::MoveTarget(Role role, bool inside, Vector3& target) {
    switch (role) {
        case Role::ePP_JUDGE_H: target = {0.0f, 0.0f, -2.6f}; return true;
        case Role::ePP_JUDGE_1B: target = inside ? Vector3{20.0f, 0.0f, 26.0f} : Vector3{24.0f, 0.0f, 17.0f}; return true;
        case Role::ePP_JUDGE_2B: target = inside ? Vector3{1.5f, 0.0f, 34.0f} : Vector3{2.5f, 0.0f, 35.0f}; return true;
        // Not the mirror of first base.
        case Role::ePP_JUDGE_3B: target = inside ? Vector3{-24.0f, 0.0f, 17.0f} : Vector3{-23.0f, 0.0f, 22.0f}; return true;
        default: return false;
    }
}

}  // namespace Vesk::Mechanism
