/*
 * Creates and owns the four umpires and turns what happens in play into events for their
 * formation. The game's callbacks read the shared play information and the defence, choose an
 * event, and pass it through ToAll or ToOne; the formation then decides what the umpires do with
 * it. Initialize has to run first, since it builds the umpires and the formation, and events sent
 * while there is no formation are dropped. Two values outlive a single callback: hitAngle, stored
 * from the ball's first bound and read again for the rewind, and the umpire last chosen for a fly.
 */
#include "mechanism/umpire/JudgeManager.h"

#include "appearance/ResourceCaching.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/Prefab.h"
#include "mechanism/defense/DefenseManager.h"
#include "mechanism/field/CalculateUtility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/IOffenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/umpire/Judge.h"
#include "mechanism/umpire/JudgeDefenseView.h"
#include "mechanism/umpire/JudgementFormationManager.h"
#include "tables/GameGlobal.h"

#include <limits>
#include <optional>

namespace Vesk::Mechanism {

using Engine::Vector3;
using Role = E_PLAYER_POSITION;
using Event = JUDGEMENT_FORMATION_EVENT;

namespace {

// An umpire's slot is his role minus this value, so the four umpire roles must stay consecutive
// with the home plate umpire first.
constexpr int FirstUmpireRole = static_cast<int>(Role::ePP_JUDGE_H);

// The default models carry no animator; the umpire gets the default controller of his role.
void GiveDefaultAnimator(Engine::GameObject& model, Role role) {
    // A model that brings its own animator keeps it. This has to happen before Judge::Initialize,
    // which looks for the animator on the model.
    if (model.GetComponent<Engine::Animator>()) return;
    auto asset = std::dynamic_pointer_cast<Engine::ControllerAsset>(ResourceCaching::FindDefaultAnimation(role));
    auto controller = Engine::AnimatorController::FromAsset(asset);
    if (!controller) return;
    model.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(std::move(controller));
}

}  // namespace

// Constructor and destructor are defined here because destroying the owned umpires and formation
// needs their full types.
JudgeManager::JudgeManager() = default;
JudgeManager::~JudgeManager() = default;

void JudgeManager::Initialize() {
    dManager = JudgeDefenseView::Defense();
    oManager = Instance::OFFENSE_MANAGER();
    need_Addtional_Rotate_Behav = false;
    CurTime = 0.0f;
    // Umpires are built on the first call only; later calls just refresh the manager pointers, the
    // rotation flag and the clock. A formation already supplied through SetJudgeFormationManager
    // is kept.
    if (!create) {
        CreateJudge();
        if (!formation_) formation_ = std::make_unique<JudgementFormationManager>(this);
    }
    create = true;
}

void JudgeManager::CreateJudge() {
    using Model = ResourceCaching::res_model;
    std::array<bool, 4> made{};
    for (int i = 0; i < 4; ++i) {
        const auto slot = static_cast<size_t>(i);
        if (judges[slot]) continue;
        const auto asset = ResourceCaching::FindDefaultModel(i == 0 ? Model::judge_ch : Model::judge);
        Engine::GameObject* parent = asset ? Engine::GameObject::Find("[JUDGE]") : nullptr;
        Engine::GameObject* model =
            asset ? Engine::Prefab::Instantiate(*asset, parent ? parent->transform() : nullptr) : nullptr;
        // A slot whose model could not be made stays null, which is why the loops over judges test
        // each entry.
        if (!model) continue;
        const auto role = static_cast<Role>(FirstUmpireRole + i);
        GiveDefaultAnimator(*model, role);
        auto umpire = std::make_unique<Judge>();
        umpire->Initialize(role, model, false);
        judges[slot] = std::move(umpire);
        made[slot] = true;
    }
    // Registers only the umpires made in this call. Instance receives a plain pointer while the
    // judges array keeps ownership.
    for (int i = 0; i < 4; ++i) {
        if (made[static_cast<size_t>(i)]) Instance::SetJudge(i, judges[static_cast<size_t>(i)].get());
    }
}

Judge* JudgeManager::GetJudge(Role role) const {
    // A role three above the first umpire gives index 3, the last slot; one below it gives -1 and
    // is refused. The result may also be null for an empty slot.
    const int index = static_cast<int>(role) - FirstUmpireRole;
    if (index < 0 || index > 3) return nullptr;
    return judges[static_cast<size_t>(index)].get();
}

void JudgeManager::SetJudgeFormationManager(std::unique_ptr<JudgementFormationManager> manager) {
    formation_ = std::move(manager);
}

void JudgeManager::ToAll(Event event) {
    if (formation_) formation_->OnEvent(event);
}

void JudgeManager::ToOne(Event event, Role role, bool isFlyOut) {
    if (formation_) formation_->OnEvent(event, role, isFlyOut);
}

void JudgeManager::SetupPosition() { ToAll(Event::Ready_Stand); }

void JudgeManager::Reset() {
    // The umpires are reset before the formation.
    for (auto& umpire : judges) {
        if (umpire) umpire->Reset(false);
    }
    if (formation_) formation_->Reset();
    need_Addtional_Rotate_Behav = false;
}

void JudgeManager::OnEnterThrowEnd() { ToAll(Event::Ready); }

// Leaves angle untouched when it returns false, so callers must check the result before using it.
bool JudgeManager::FirstBoundAngle(float& angle) {
    const IDefenseManager* defense = Instance::DEFENSE_MANAGER();
    const std::optional<IDefenseManager::Impact> impact = defense ? defense->FirstBallImpact() : std::nullopt;
    if (!impact) return false;
    angle = CalculateUtility::Get_Hitball_FirstBound_Pos(impact->pos);
    return true;
}

// The flag decides only the exact boundary: an impact at precisely inFieldDistance is beyond with
// orAt and not beyond without it. With no play information the ball counts as inside.
bool JudgeManager::BeyondInfield(bool orAt) {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return false;
    return orAt ? info->impactDistance >= GameGlobal::inFieldDistance
                : info->impactDistance > GameGlobal::inFieldDistance;
}

// A home run is settled first, then a fly, and only a ball on the ground is judged by its angle.
// The two early cases leave hitAngle as it was.
void JudgeManager::OnHit() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info || !info->isHit) return;
    if (info->hitResult == HitResult::Homerun) {
        OnHomeRun();
        return;
    }
    const IDHitCatchManager* hc = JudgeDefenseView::HitCatch();
    if (!hc || hc->CatchPlayer() == Role::ePP_NONE) return;
    if (hc->IsFly()) {
        ToAll(Event::Fly_Out);
        return;
    }
    float a = 0.0f;
    if (!FirstBoundAngle(a)) return;
    // Stored with the sign flipped, so the left field side is negative: if the fair limit were 40,
    // a first bound of 42 would store -42 and take the first branch below.
    hitAngle = -a;
    const float fair = DDefine::Judgement_Fair_Angle;
    const bool beyond = BeyondInfield(false);
    const Role fielder = hc->CatchPlayer();
    Event event = Event::Hit;
    // A ball down a line that an outfielder takes, or that rolls past the infield, waits for
    // a later call: the umpires do not react to the fielding itself.
    if (a >= fair) event = beyond || fielder == Role::ePP_LF ? Event::None : Event::Hit;
    else if (hitAngle >= fair) event = beyond || fielder == Role::ePP_RF ? Event::None : Event::Hit;
    ToAll(event);
}

// Depends on the hitAngle left by an earlier callback, as it does not measure the bound again.
// Down a line, where OnHit held back its reaction with Event::None, the rewind sends the fair
// call.
void JudgeManager::OnHit_Rewind() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (info && info->hitResult == HitResult::Homerun) {
        OnHomeRun();
        return;
    }
    const IDHitCatchManager* hc = JudgeDefenseView::HitCatch();
    if (hc && hc->IsFly()) {
        ToAll(Event::Fly_Out);
        return;
    }
    const float fair = DDefine::Judgement_Fair_Angle;
    const bool beyond = BeyondInfield(false);
    // Without a catch manager there is no fielder to compare, and the distance alone decides
    // between a fair call and a plain rewind.
    const Role fielder = hc ? hc->CatchPlayer() : Role::ePP_NONE;
    Event event = Event::Rewind;
    if (hitAngle <= -fair) event = beyond || fielder == Role::ePP_LF ? Event::Fair_3B : Event::Rewind;
    else if (hitAngle >= fair) event = beyond || fielder == Role::ePP_RF ? Event::Fair_1B : Event::Rewind;
    ToAll(event);
}

void JudgeManager::OnWildPitch() {
    const IDLoseBallCatchManager* lb = JudgeDefenseView::LoseBallCatch();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!lb || !info) return;
    // Someone must be assigned to fetch the loose ball, and the play must be set up or not yet
    // done.
    if ((lb->SetupDone || !lb->PlayDone) && lb->CatchPlayer() != Role::ePP_NONE && info->StealOrHoldOrWildPitch) {
        ToAll(Event::WildPitch);
    }
}

void JudgeManager::OnHold(MBaseType base) {
    switch (base) {
        case MBaseType::Base1: ToOne(Event::Hold1B, Role::ePP_JUDGE_1B, false); break;
        case MBaseType::Base2: ToOne(Event::Hold2B, Role::ePP_JUDGE_2B, false); break;
        case MBaseType::Base3: ToOne(Event::Hold3B, Role::ePP_JUDGE_3B, false); break;
        default: break;
    }
}

void JudgeManager::OnSteal(MBaseType base) {
    const IDLoseBallCatchManager* lb = JudgeDefenseView::LoseBallCatch();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    // The wild pitch goes to all umpires before the steal goes to the one at the base, so he
    // receives his own event last.
    if (lb && lb->IsPending() && info && info->StealOrHoldOrWildPitch) ToAll(Event::WildPitch);
    switch (base) {
        case MBaseType::Base2: ToOne(Event::StealTo2B, Role::ePP_JUDGE_2B, false); break;
        case MBaseType::Base3: ToOne(Event::StealTo3B, Role::ePP_JUDGE_3B, false); break;
        case MBaseType::BaseH: ToOne(Event::StealToH, Role::ePP_JUDGE_H, false); break;
        default: break;
    }
}

// Distances of 5, 3, 8 and 9 pick the second slot. With 5, 3, 8 and 3 nobody is strictly nearest
// and the previous choice is returned. A missing umpire is infinitely far away, so he can never
// win.
Role JudgeManager::NearestTo(Vector3 pos) const {
    std::array<float, 4> d{};
    for (size_t i = 0; i < 4; ++i) {
        d[i] = judges[i] ? Vector3::Distance(pos, judges[i]->GetPos()) : std::numeric_limits<float>::infinity();
    }
    // Strictly nearest only: on a tie the umpire of the previous fly keeps the call.
    for (size_t i = 0; i < 4; ++i) {
        bool nearest = true;
        for (size_t k = 0; k < 4; ++k) {
            if (k != i && !(d[i] < d[k])) nearest = false;
        }
        if (nearest) return static_cast<Role>(FirstUmpireRole + static_cast<int>(i));
    }
    return additionalJudgement_Role;
}

Role JudgeManager::UmpireOfBase(MBaseType base) const {
    switch (base) {
        case MBaseType::Base1: return Role::ePP_JUDGE_1B;
        case MBaseType::Base2: return Role::ePP_JUDGE_2B;
        case MBaseType::Base3: return Role::ePP_JUDGE_3B;
        case MBaseType::BaseH: return Role::ePP_JUDGE_H;
        default: return Role::ePP_NONE;
    }
}

void JudgeManager::OnBaseJudgement(MBaseType base, bool isOut) {
    const IDHitCatchManager* hc = JudgeDefenseView::HitCatch();
    // While a fly is still in the air, base and isOut are ignored: the umpire nearest the catch
    // point calls the out, flagged as a fly out.
    if (hc && !hc->PlayDone && hc->IsFly()) {
        additionalJudgement_Role = NearestTo(hc->CatchPosition());
        ToOne(Event::Out, additionalJudgement_Role, true);
        return;
    }
    const Role umpire = UmpireOfBase(base);
    if (umpire != Role::ePP_NONE) ToOne(isOut ? Event::Out : Event::Safe, umpire, false);
}

void JudgeManager::OnTurnResult() {
    const InfoContainer* info = Instance::INFO_CONTAINER();
    if (!info) return;
    switch (info->turnResult) {
        case TurnResult::Strike: ToAll(Event::Strike); break;
        case TurnResult::StrikeOut: ToAll(Event::SO); break;
        case TurnResult::Out: ToAll(Event::Out); break;
        case TurnResult::Safe: ToAll(Event::Safe); break;
        case TurnResult::Ball: ToAll(Event::Ball); break;
        case TurnResult::BaseOnBalls: ToAll(Event::BaseOnBall); break;
        case TurnResult::HitByPitch: ToAll(Event::HitByPitch); break;
        // A ground rule double shares the event of the home runs.
        case TurnResult::GroundRuleDouble:
        case TurnResult::SoloHomerun:
        case TurnResult::TwoRunHomerun:
        case TurnResult::ThreeRunHomerun:
        case TurnResult::Grandslam: ToAll(Event::Homerun); break;
        case TurnResult::Foul: {
            const IDHitCatchManager* hc = JudgeDefenseView::HitCatch();
            if (hc && hc->IsFly()) {
                ToAll(Event::Fly_Out);
                break;
            }
            float a = 0.0f;
            // With no recorded impact hitAngle keeps its earlier value; the choice of foul event
            // below uses LRValue instead.
            if (FirstBoundAngle(a)) hitAngle = -a;
            const float foul = DDefine::Judgement_Foul_Anlge;
            const bool beyond = BeyondInfield(true);
            // Values above the limit are the first base side and values below its negative the
            // third base side. Anything between, both limits included, gets the plain foul call.
            if (info->LRValue > foul) ToAll(beyond ? Event::Outside_Foul_1B : Event::Inside_Foul_1B);
            else if (info->LRValue < -foul) ToAll(beyond ? Event::Outside_Foul_3B : Event::Inside_Foul_3B);
            else ToAll(Event::Foul);
            break;
        }
        default: break;
    }
}

void JudgeManager::OnInningEnd() { ToAll(Event::InningEnd); }

void JudgeManager::OnHomeRun() { ToAll(Event::Homerun); }

void JudgeManager::FiexedUpdate() {
    if (need_Addtional_Rotate_Behav) {
        if (const IJudgeThrowView* throwView = JudgeDefenseView::Throw()) {
            SetAdditional_Rotate_Behaviour(throwView->TargetBase());
        }
        // Cleared even when there was no throw to read, so a request lasts one step. The turn is
        // sent before the formation is stepped.
        need_Addtional_Rotate_Behav = false;
    }
    if (formation_) formation_->FixedUpdate();
}

void JudgeManager::SetAdditional_Rotate_Behaviour(MBaseType targetBase) {
    // The offence is only tested for presence here; the throw itself is read from the current
    // defence through the view.
    if (!oManager || !dManager || !dManager->THROW_MANAGER()) return;
    const IJudgeThrowView* throwView = JudgeDefenseView::Throw();
    // A pick-off throw never turns the umpires.
    if (!throwView || throwView->IsHold()) return;
    switch (targetBase) {
        case MBaseType::Base1: ToAll(Event::Rotate_To_1Base); break;
        case MBaseType::Base2: ToAll(Event::Rotate_To_2Base); break;
        case MBaseType::Base3: ToAll(Event::Rotate_To_3Base); break;
        case MBaseType::BaseH: ToAll(Event::Rotate_To_HBase); break;
        default: break;
    }
}

void JudgeManager::SetAllActvie(bool active) {
    for (auto& umpire : judges) {
        if (umpire) umpire->SetActive(active);
    }
}

void JudgeManager::Pause() {
    // Only the umpires are paused; the formation is not told.
    for (auto& umpire : judges) {
        if (umpire) umpire->Pause();
    }
}

void JudgeManager::UnPause() {
    for (auto& umpire : judges) {
        if (umpire) umpire->UnPause();
    }
}

}  // namespace Vesk::Mechanism
