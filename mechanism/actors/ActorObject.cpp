/*
 * Binds an actor to its scene model, picks out named bones below it, and moves and turns the
 * model. Setting has to bind a model first: until then the movers change nothing and the position
 * getters return zero. Both Reposition methods go through SetPosition, so its finite check and
 * height floor apply to them as well.
 */
#include "mechanism/actors/ActorObject.h"

#include "engine/animation/HeadLookController.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Vesk::Mechanism {

namespace {

constexpr float MinHeight = 0.0001f;

// Depth-first over everything below t, not t itself. When two bones share a name, the one visited
// last is the one Setting keeps.
void WalkBelow(Engine::Transform* t, const std::function<void(Engine::Transform*)>& visit) {
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::Transform* child = t->GetChild(i);
        visit(child);
        WalkBelow(child, visit);
    }
}

}  // namespace

void ActorObject::Setting(Engine::GameObject* playerObject, bool leftHand) {
    if (!playerObject) return;
    isLeftHand_ = leftHand;
    // The hand is stored before this return, so a repeated call can still switch sides. That needs
    // no new search, because the bones of both hands are kept and the getters choose between them.
    if (gameObject_) {
        gameObject_->SetActive(true);
        return;
    }
    gameObject_ = playerObject;
    playerObject->SetActive(true);
    // FindChild looks at direct children only, so a Root_Dummy nested deeper is not found and the
    // bones stay unbound.
    rootDummy_ = FindChild(playerObject->transform(), "Root_Dummy");
    if (Engine::Transform* root = rootDummy_.get()) {
        WalkBelow(root, [this](Engine::Transform* t) {
            const std::string& n = t->name();
            if (n == "Bip001 Pelvis") {
                footStep_byPelvis_ = t;
                body_ = t;
            } else if (n == "Bip001 Neck") {
                neck_ = t;
            } else if (n == "L_Hand_throw") {
                throwHand_L_ = t;
            } else if (n == "R_Hand_throw") {
                throwHand_R_ = t;
            } else if (n == "L_Hand_catch") {
                glove_L_ = t;
            } else if (n == "R_Hand_catch") {
                glove_R_ = t;
            }
        });
    }
    // Head look stays off from binding until a caller enables it through NewHeadLookComponent.
    headLook_ = playerObject->GetComponent<Engine::HeadLookController>();
    if (auto* look = headLook_.get()) look->SetEnabled(false);
}

Engine::Transform* ActorObject::FindChild(Engine::Transform* target, std::string_view name) {
    if (!target) return nullptr;
    for (int i = 0; i < target->childCount(); ++i) {
        Engine::Transform* child = target->GetChild(i);
        if (child->name() == name) return child;
    }
    return nullptr;
}

void ActorObject::SetPosition(Engine::Vector3 vPosition, bool /*bForce*/) {
    // Any non-finite component would carry into every later pose.
    if (!std::isfinite(vPosition.x) || !std::isfinite(vPosition.y) || !std::isfinite(vPosition.z)) {
        Engine::Debug::LogError("Position Error : {NaN, NaN, NaN}");
        return;
    }
    if (auto* go = gameObject_.get()) {
        go->transform()->SetPosition({vPosition.x, std::max(vPosition.y, MinHeight), vPosition.z});
    }
}

Engine::Vector3 ActorObject::GetPosition() const {
    const auto* go = gameObject_.get();
    return go ? go->transform()->position() : Engine::Vector3::zero;
}

Engine::Vector3 ActorObject::GetPlayerPos_YZero() const {
    Engine::Vector3 p = GetPosition();
    p.y = 0.0f;
    return p;
}

Engine::Vector3 ActorObject::GetFootStepPos() const {
    const auto* pelvis = footStep_byPelvis_.get();
    return pelvis ? pelvis->position() : Engine::Vector3::zero;
}

Engine::Vector3 ActorObject::GetFootStepPos_YZero() const {
    Engine::Vector3 p = GetFootStepPos();
    p.y = 0.0f;
    return p;
}

void ActorObject::RepositionFootStep() {
    Engine::Transform* pelvis = footStep_byPelvis_.get();
    if (!pelvis) return;
    // Read before the model moves, since the move carries the pelvis along. With unrotated,
    // unscaled parents and the root dummy at zero, a model at x 2 with its pelvis at 2.5 goes to
    // 2.5, and clearing the local offset stops the pelvis landing at 3.
    const Engine::Vector3 p = pelvis->position();
    SetPosition({p.x, 0.0f, p.z});
    // The pelvis keeps its height: clips that do not key it would otherwise leave the figure sunk.
    pelvis->SetLocalPosition({0.0f, pelvis->localPosition().y, 0.0f});
}

void ActorObject::RepositionRootDummy() {
    Engine::Transform* root = rootDummy_.get();
    if (!root) return;
    const Engine::Vector3 p = root->position();
    const float height = root->localPosition().y;
    // The y of 0 is raised to MinHeight, so the model ends at 0.0001; the root dummy's own local
    // height is put back below.
    SetPosition({p.x, 0.0f, p.z});
    root->SetLocalPosition({0.0f, height, 0.0f});
}

void ActorObject::SetRotation(Engine::Quaternion rot) {
    if (auto* go = gameObject_.get()) go->transform()->SetRotation(rot);
}

void ActorObject::SetRotation(Engine::Vector3 eulerDegrees) { SetRotation(Engine::Quaternion::Euler(eulerDegrees)); }

void ActorObject::LookAt(Engine::Vector3 vPosition) {
    auto* go = gameObject_.get();
    if (!go) return;
    Engine::Transform* t = go->transform();
    // Using the model's own y keeps the turn level; a higher or lower target would tilt the
    // figure.
    t->LookAt(Engine::Vector3{vPosition.x, t->position().y, vPosition.z});
}

void ActorObject::Remove() {
    // Clearing this reference is what lets the next Setting bind a new model instead of returning
    // early.
    gameObject_.reset();
    rootDummy_.reset();
    footStep_byPelvis_.reset();
    throwHand_L_.reset();
    throwHand_R_.reset();
    body_.reset();
    neck_.reset();
    glove_L_.reset();
    glove_R_.reset();
    headLook_.reset();
}

}  // namespace Vesk::Mechanism
