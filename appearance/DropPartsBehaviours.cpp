/*
 * Lets animator states knock a cap, helmet or mask off an actor. On entering a state a chance roll
 * decides, the actor's position and facing give the launch, and Spawn makes a loose copy that
 * tumbles on its own while the worn part is hidden. Later updates keep hiding the worn part until
 * the additional-object manager has flushed. Taking the mask off by hand skips the roll and ties
 * the copy to the throwing hand first. The roll source is shared by all the behaviours.
 */
#include "appearance/DropPartsBehaviours.h"

#include "appearance/MovingPartsObject.h"
#include "engine/animation/Animator.h"
#include "engine/asset/Material.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Prefab.h"
#include "mechanism/actors/Actor.h"
#include "mechanism/actors/ActorGraphic.h"
#include "mechanism/actors/ActorObject.h"
#include "mechanism/hub/AdditionalObjectManager.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/hub/IDPlayer.h"
#include "mechanism/hub/IRunnerAI.h"
#include "mechanism/hub/Instance.h"

#include <algorithm>
#include <utility>

namespace Vesk::Mechanism {

namespace {

// Holds the replacement roll for the whole process; while it is empty, NextRoll draws from the
// engine's random numbers.
DropPartsBehaviour::Roll& RollSource() {
    static DropPartsBehaviour::Roll roll;
    return roll;
}

// Looks at immediate children only, not deeper ones, and returns the first match in child order.
Engine::GameObject* DirectChildNamed(Engine::GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    Engine::Transform* t = parent->transform();
    for (int i = 0, n = t->childCount(); i < n; ++i) {
        Engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == name) return child;
    }
    return nullptr;
}

// The loose copy takes the worn part's mesh, its own copies of the part's materials and its facing.
void DressLike(MovingPartsObject& copy, Engine::GameObject* worn) {
    // The mesh itself is shared with the worn part, not duplicated; only the materials below are
    // copied.
    if (auto* skin = worn->GetComponent<Engine::SkinnedMeshRenderer>()) {
        if (Engine::SkinnedMeshRenderer* mesh = copy.ObjMesh.get()) mesh->SetSharedMesh(skin->sharedMesh());
    }
    if (auto* renderer = worn->GetComponent<Engine::Renderer>(); renderer && copy.ObjMeshRenderer) {
        std::vector<std::shared_ptr<Engine::Material>> materials;
        for (const auto& m : renderer->sharedMaterials()) {
            // An empty slot stays in the list as null, so the materials after it keep their index.
            if (!m) {
                materials.push_back(nullptr);
                continue;
            }
            // A material of its own lets the copy be changed without touching the part still worn.
            // The shader object, when there is one, is set before the properties are copied onto
            // it.
            auto own = std::make_shared<Engine::Material>(m->name, m->shaderName());
            if (m->shader()) own->SetShader(m->shader());
            own->CopyPropertiesFromMaterial(*m);
            materials.push_back(std::move(own));
        }
        copy.ObjMeshRenderer->SetSharedMaterials(std::move(materials));
    }
    // Only the worn part's forward direction is taken; the up vector is fixed, so a sideways tilt
    // of the head is not carried over.
    copy.transform()->SetRotation(Engine::Quaternion::LookRotation(worn->transform()->forward(), Engine::Vector3::up));
}

// Where a loose copy starts and how far it is pushed. DirectDetach takes the height of the start
// as the height to fall from.
struct Launch {
    Engine::Vector3 start;
    Engine::Vector3 momentum;
};

// The foot step of an actor on the ground and its facing, scaled by the forward factor.
std::optional<Launch> LaunchOf(Actor* who, Engine::Vector3 offset, float momentumZ) {
    ActorObject* m = who ? who->model.get() : nullptr;
    if (!m || !m->gameObject()) return std::nullopt;
    // The offset is added in world axes, not turned with the actor; only the momentum follows the
    // facing. A negative factor throws the part backwards.
    return Launch{m->GetFootStepPos_YZero() + offset, m->gameObject()->transform()->forward() * momentumZ};
}

}  // namespace

// Hands back the previous roll so that a test can restore it; passing an empty one returns to the
// random source.
DropPartsBehaviour::Roll DropPartsBehaviour::SetRoll(Roll roll) { return std::exchange(RollSource(), std::move(roll)); }

// Callers drop the part when the roll is strictly below the chance: with a chance of 30, a roll of
// 29.9 drops it and 30 does not.
float DropPartsBehaviour::NextRoll() {
    if (RollSource()) return RollSource()();
    return Engine::Random::Range(0.0f, 100.0f);
}

// True means only that the copy exists. It may still lack a MovingPartsObject, or keep the
// template's look because no worn name matched.
bool DropPartsBehaviour::Spawn(Engine::Animator& animator, const std::function<void(MovingPartsObject&)>& start,
                               void (ActorGraphic::*hide)(bool), std::initializer_list<std::string_view> wornNames) {
    auto prefab = Engine::Resources::Load<Engine::PrefabAsset>(TemplatePath);
    Engine::GameObject* copy = prefab ? Engine::Prefab::Instantiate(*prefab) : nullptr;
    if (!copy) return false;
    MovingPartsObject* moving = copy->GetComponent<MovingPartsObject>();
    // The copy is listed before anything else happens to it, even when it has no moving component,
    // so the manager knows every copy made here.
    if (AdditionalObjectManager* manager = Instance::ADDITIONAL_OBJECT_MANAGER()) manager->AddToList(copy);
    // Starting comes before dressing, which sets the rotation. That order works because a state
    // reads its start rotation in OnEnter, on the copy's first Update, and by then the worn part's
    // facing is in place.
    if (moving) start(*moving);
    if (ActorGraphic* graphic = actorGraphic()) {
        (graphic->*hide)(false);
        graphic->ActiveHair(true);
    }
    // The names are alternatives tried in order; the first one found under the animator's object
    // dresses the copy and ends the search.
    for (std::string_view name : wornNames) {
        if (Engine::GameObject* worn = DirectChildNamed(animator.gameObject(), name)) {
            if (moving) DressLike(*moving, worn);
            break;
        }
    }
    return true;
}

// Called on each update of a state, so the part is hidden again if something else showed it in
// between. Once the manager has flushed, the call does nothing and the part may be shown again.
void DropPartsBehaviour::KeepHidden(void (ActorGraphic::*hide)(bool)) {
    AdditionalObjectManager* manager = Instance::ADDITIONAL_OBJECT_MANAGER();
    ActorGraphic* graphic = actorGraphic();
    if (manager && !manager->Flushed() && graphic) (graphic->*hide)(false);
}

// Refuses an actor whose headgear is already marked as dropped, so entering the state again does
// not make a second copy.
bool DropPartsBehaviour::FielderCanDrop() const {
    IDPlayer* fielder = dPlayer();
    return fielder && fielder->GetActor() && !_actor->HelmetDrop;
}

// Goes through the actor's model when there is one; otherwise the animator's own transform takes
// the root position.
void DropPartsBehaviour::MoveModelToRoot(Engine::Animator& animator) {
    if (ActorObject* m = model()) {
        m->SetPosition(animator.rootPosition());  // the model keeps its height at 0.0001 or above
        return;
    }
    animator.transform()->SetPosition(animator.rootPosition());
}

// --- catcher's mask

void DropCatcherHelm::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (!model()) return;
    // Cleared before the checks, so a refused drop does not leave OnStateUpdate hiding a mask that
    // is still worn.
    Run = false;
    if (!FielderCanDrop()) return;
    if (NextRoll() < DDefine::Motion_Catcher_Helmet_Drop_Percent) {
        Run = true;
        DropHelm(animator);
    }
}

void DropCatcherHelm::DropHelm(Engine::Animator& animator) {
    // The mark is set before the launch is known and stays set when the launch or the spawn fails.
    _actor->SetHelmetDrop(true);
    const auto launch = LaunchOf(dPlayer() ? dPlayer()->GetActor() : nullptr, DropPos, MomentumZ);
    if (!launch) {
        Run = false;
        return;
    }
    // Spawn calls the lambda before it returns, so capturing the local launch by reference is
    // enough. Its result settles Run: without a copy the mask is not kept hidden.
    Run = Spawn(animator, [&](MovingPartsObject& o) { o.DirectDetach(launch->start, launch->momentum); },
                &ActorGraphic::ActiveCatcherHelmet, {"C_Helm_Default(Clone)"});
}

void DropCatcherHelm::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    if (Run) KeepHidden(&ActorGraphic::ActiveCatcherHelmet);
}

void DropCatcherHelm::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    MoveModelToRoot(animator);
}

// --- fielder's cap

void DropDefenderCap::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    if (!model()) return;
    if (!FielderCanDrop()) {
        Run = false;
        return;
    }
    // The behaviour keeps its fields between entries, so the timer and the done flag must start
    // afresh for each dive.
    DropExecute = false;
    time = 0.0f;
    // The chance is settled on entry, but the cap leaves only after Delay; until then Run means
    // that a drop is due.
    Run = NextRoll() < DDefine::Motion_Defender_Cap_Drop_Percent;
}

void DropDefenderCap::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (!model() || !Run) return;
    if (!DropExecute) {
        time += Engine::Time::deltaTime();
        // With a Delay of 0.6 and frames of 0.25 seconds, the timer reads 0.25, 0.5, then 0.75,
        // and the cap drops on the third update.
        if (time > Delay) {
            DropExecute = true;
            DropCap(animator);
        }
        // Spawn has already hidden the cap on the dropping frame, so KeepHidden starts with the
        // next update.
        return;
    }
    KeepHidden(&ActorGraphic::ActiveDefenderCap);
}

void DropDefenderCap::DropCap(Engine::Animator& animator) {
    _actor->SetHelmetDrop(true);
    // The launch is taken now rather than on entry, so the cap starts from where the dive has
    // carried the fielder.
    const auto launch = LaunchOf(dPlayer() ? dPlayer()->GetActor() : nullptr, DropPos, MomentumZ);
    if (!launch) {
        Run = false;
        return;
    }
    Run = Spawn(animator, [&](MovingPartsObject& o) { o.DirectDetach(launch->start, launch->momentum); },
                &ActorGraphic::ActiveDefenderCap, {"D_Cap_Default(Clone)", "D_Cap_Newera(Clone)"});
}

// --- runner's helmet

void DropRunnerHelmet::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (!model()) return;
    Run = false;
    // The runner is reached through its AI rather than dPlayer, which is why FielderCanDrop is not
    // used here.
    IRunnerAI* runner = aiRunner();
    Actor* runnerActor = runner ? runner->GetActor() : nullptr;
    if (!runnerActor || runnerActor->HelmetDrop) return;
    if (NextRoll() < DDefine::Motion_Runner_Helmet_Drop_Percent) {
        Run = true;
        DropHelmet(animator);
    }
}

void DropRunnerHelmet::DropHelmet(Engine::Animator& animator) {
    _actor->SetHelmetDrop(true);
    const auto launch = LaunchOf(aiRunner() ? aiRunner()->GetActor() : nullptr, DropPos, MomentumZ);
    if (!launch) {
        Run = false;
        return;
    }
    // One matching name is enough, and a helmet model whose object name is missing from this list
    // leaves the copy with the template's mesh. A new model needs its name added.
    Run = Spawn(animator, [&](MovingPartsObject& o) { o.DirectDetach(launch->start, launch->momentum); },
                &ActorGraphic::ActiveRunnerHelmet,
                {"B_Helm_Default(Clone)", "B_Helm_Default_L(Clone)", "B_Helm_Default_R(Clone)",
                 "B_Helm_Default_S(Clone)", "B_Helm_Default_mask_L(Clone)", "B_Helm_Defalut_mask_R(Clone)",
                 "B_Helm_Mask_L(Clone)", "B_Helm_Mask_R(Clone)"});
}

void DropRunnerHelmet::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    if (Run) KeepHidden(&ActorGraphic::ActiveRunnerHelmet);
}

// --- catcher's mask by hand

void AttchHelmToHand::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // There is no roll and no check of the dropped mark: each entry with a model takes the mask
    // off.
    ActorObject* m = model();
    if (!m) return;
    Engine::Transform* hand = m->throwHand();
    // The copy follows the hand for DropTime seconds, then falls. With the default factor of -0.5
    // it travels half a unit against its own forward direction, which DressLike took from the worn
    // mask.
    Spawn(animator, [&](MovingPartsObject& o) { o.SetAttachTo(hand, DropTime, MomentumZ); },
          &ActorGraphic::ActiveCatcherHelmet, {"C_Helm_Default(Clone)"});
}

void AttchHelmToHand::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    // Has no Run flag to test, so the manager's flush alone ends the hiding.
    KeepHidden(&ActorGraphic::ActiveCatcherHelmet);
}

void AttchHelmToHand::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    MoveModelToRoot(animator);
}

}  // namespace Vesk::Mechanism

using namespace Vesk::Mechanism;

VESK_TYPE(DropCatcherHelm, "Vesk.Mechanism.DropCatcherHelm", PlayerStateMachineBase) {
    f.Field("DropPos", &DropCatcherHelm::DropPos);
    f.Field("MomentumZ", &DropCatcherHelm::MomentumZ);
}

// Only the tuning values are registered; Run, DropExecute and time are working state that
// OnStateEnter sets.
VESK_TYPE(DropDefenderCap, "Vesk.Mechanism.DropDefenderCap", PlayerStateMachineBase) {
    f.Field("DropPos", &DropDefenderCap::DropPos);
    f.Field("MomentumZ", &DropDefenderCap::MomentumZ);
    f.Field("Delay", &DropDefenderCap::Delay);
}

VESK_TYPE(DropRunnerHelmet, "Vesk.Mechanism.DropRunnerHelmet", PlayerStateMachineBase) {
    f.Field("DropPos", &DropRunnerHelmet::DropPos);
    f.Field("MomentumZ", &DropRunnerHelmet::MomentumZ);
}

VESK_TYPE(AttchHelmToHand, "Vesk.Mechanism.AttchHelmToHand", PlayerStateMachineBase) {
    f.Field("DropTime", &AttchHelmToHand::DropTime);
    f.Field("MomentumZ", &AttchHelmToHand::MomentumZ);
}
