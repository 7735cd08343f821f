/*
 * Dresses a bound actor's model and keeps its shadows, marks and effects in step with the player's
 * duty. Both Setting overloads reduce their input to a parts source and scale keys and pass it to
 * Bind, which sets up each helper struct in turn. Later calls go through the same helpers: a
 * change of role reaches the parts and then the shadow, while RepositionFootStep moves the ground
 * objects to the foot position. The helpers keep the scene objects they have found, so Remove must
 * run before the player is bound to a different model.
 */
#include "appearance/PlayerObject.h"

#include "appearance/PartsCardInfo.h"
#include "appearance/ObjectShown.h"
#include "appearance/PartsSource.h"
#include "appearance/ResourceBuilder.h"
#include "base/assets/Resource.h"
#include "base/play/CarelessPitchType.h"
#include "base/settings/GameSetting.h"
#include "club/card/PlayerBase.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/Prefab.h"
#include "match/presentation/stadium/Graphics_ShadowSetter.h"
#include "match/presentation/stadium/ShadowObject.h"
#include "mechanism/actors/ActorObject.h"
#include "tables/parts/PlayerPartsTBL.h"

using Vesk::Mechanism::ActorObject;
using Vesk::Mechanism::E_PLAYER_POSITION;
using Vesk::Models::Graphics::ShadowObject;
using ShadowUnit = PlayerObject::Shadow::ShadowUnit;

namespace {

// Null comes back both for a null object and for a name that is not found, so callers can chain
// look-ups without checks of their own.
Engine::GameObject* FindChild(Engine::GameObject* go, std::string_view name) {
    if (!go) return nullptr;
    Engine::Transform* found = ResourceBuilder::FindChildByName(name, go->transform());
    return found ? found->gameObject() : nullptr;
}

// Moves an object under the foot step, keeping its height; a hidden one only when forced.
void MoveUnder(Engine::GameObject* go, float x, float z, bool force) {
    if (!go || !(force || go->activeInHierarchy())) return;
    Engine::Transform* t = go->transform();
    t->SetPosition(Engine::Vector3(x, t->position().y, z));
}

void MoveTo(Engine::GameObject* go, Engine::Vector3 position, bool force) {
    if (go && (force || go->activeInHierarchy())) go->transform()->SetPosition(position);
}

// Every descendant first, then the object itself, back to its parent's origin and the world's axes.
void Normalise(Engine::Transform* t) {
    for (int i = 0, n = t->childCount(); i < n; ++i) Normalise(t->GetChild(i));
    t->SetLocalPosition(Engine::Vector3::zero);
    t->SetRotation(Engine::Quaternion::identity);
    t->SetLocalScale(Engine::Vector3::one);
}

// Without a parts row the key is -1, which is passed on as the fallback for a player who has no
// scale row of his own.
int FallbackScaleTID(int cardTID) {
    const PlayerPartsData* row = PlayerPartsTBL::GetData(cardTID);
    return row ? row->scaleTID : -1;
}

}  // namespace

// --- Model

void PlayerObject::Model::Setting(Engine::GameObject* go, const PlayerParts::PartsSource& src, int personID,
                                  int fallbackScaleTID, bool leftHand, E_PLAYER_POSITION role) {
    if (!biped) {
        // The skeleton is scaled once per binding, before any part is bound to it.
        biped = std::make_unique<PlayerBiped>();
        biped->LoadBiped(go, true);
        biped->ApplyPlayerScale(personID, fallbackScaleTID);
    }
    // The parts object is reused, but Initialize runs on every call, so binding again dresses the
    // model anew while the skeleton keeps its first scale.
    if (!parts) parts = std::make_unique<PlayerParts>();
    parts->Initialize(src, leftHand, role, go);
}

void PlayerObject::Model::SwitchPartsRole(E_PLAYER_POSITION role, bool leftHand) {
    if (parts) parts->SwitchPartsRole(role, leftHand);
}

void PlayerObject::Model::SwitchBatter2Runner() {
    if (parts) parts->SwitchBatter2Runner();
}

void PlayerObject::Model::ExceptActiveParts_Camera(E_PLAYER_POSITION role, bool leftHand, bool active) {
    if (parts) parts->ExceptActiveParts_Camera(role, leftHand, active);
}

// Dropping the biped is what lets the next Setting load and scale a skeleton again.
void PlayerObject::Model::Remove() {
    parts.reset();  // the part objects stay on the model
    biped.reset();
}

// --- Shadow

ShadowUnit::ShadowUnit(Engine::GameObject* mesh)
    : shType_(TypeOf(mesh ? std::string_view(mesh->name()) : std::string_view())),
      shObject_(std::make_shared<ShadowObject>(mesh, false)) {
    // Registration happens here, so every unit needs a matching Remove before it is dropped.
    Graphics_ShadowSetter::Register(shObject_);
}

// Matches a part of the name, so text before or after it does not matter: "D_GLV_Pit_L_01" is a
// LeftGlove. Any other name, the empty one of a null mesh included, counts as Body.
ShadowUnit::Type ShadowUnit::TypeOf(std::string_view meshName) {
    auto has = [meshName](std::string_view part) { return meshName.find(part) != std::string_view::npos; };
    if (has("B_Bat_Default_L")) return Type::LeftBat;
    if (has("B_Bat_Default_R")) return Type::RightBat;
    if (has("D_GLV_Pit_L")) return Type::LeftGlove;
    if (has("D_GLV_Pit_R")) return Type::RightGlove;
    return Type::Body;
}

void ShadowUnit::SetActive(bool value, float chgTime) {
    if (shObject_) shObject_->SetActive(value, chgTime);
}

void ShadowUnit::Remove() {
    if (shObject_) Graphics_ShadowSetter::Remove(shObject_);
}

void PlayerObject::Shadow::Setting(Engine::GameObject* go, E_PLAYER_POSITION role, bool leftHand) {
    if (!go) return;
    // Searched for only while the reference is empty; a repeated Setting keeps the objects already
    // found.
    if (!shadow) shadow = FindChild(go, strShadow);
    if (!shadowPJ) shadowPJ = FindChild(go, strShadowPJ);
    SetShown(shadow.get(), false);
    SetShown(shadowPJ.get(), false);
    // Mesh shadows are built at HIGH quality and once per binding. When the builder returns null
    // or an empty list, lstShadowMesh stays without a value and Apply falls back to the plane or
    // the projector.
    if (GameSetting::quality == GameSetting::QUALITY::HIGH && !lstShadowMesh) {
        const auto meshes = ResourceBuilder::BuildShadow(go);
        if (meshes && !meshes->empty()) {
            lstShadowMesh.emplace();
            lstShadowMesh->reserve(meshes->size());
            for (Engine::GameObject* mesh : *meshes) {
                // The meshes start hidden; the Apply call at the end decides which of them show.
                mesh->SetActive(false);
                lstShadowMesh->emplace_back(mesh);
            }
        }
    }
    Apply(role, leftHand);
}

void PlayerObject::Shadow::Apply(E_PLAYER_POSITION role, bool leftHand, bool sunshine) {
    using Type = ShadowUnit::Type;
    // Mesh shadows replace both simple ones, which are hidden first so that the player does not
    // cast two.
    if (sunshine && lstShadowMesh) {
        SetShown(shadow.get(), false);
        SetShown(shadowPJ.get(), false);
        const bool batter = role == E_PLAYER_POSITION::ePP_BATTER;
        // The range test relies on the runner positions being consecutive in the enum, from 1B to
        // 3B.
        const bool runner = role >= E_PLAYER_POSITION::ePP_RUNNER_1B && role <= E_PLAYER_POSITION::ePP_RUNNER_3B;
        // Everyone who neither bats nor runs counts as a fielder, the pitcher and the catcher
        // included.
        const bool fielder = !batter && !runner;
        for (ShadowUnit& unit : *lstShadowMesh) {
            bool on = false;
            switch (unit.shType()) {
                case Type::Body: on = true; break;
                // The side in the mesh type is opposite to the player's hand. A batter with
                // leftHand false shows Body and LeftBat; a pitcher with leftHand true shows Body
                // and RightGlove.
                case Type::LeftBat: on = batter && !leftHand; break;
                case Type::RightBat: on = batter && leftHand; break;
                case Type::LeftGlove: on = fielder && !leftHand; break;
                case Type::RightGlove: on = fielder && leftHand; break;
            }
            unit.SetActive(on, 0.0f);
        }
        return;
    }
    // Reached without sunshine or without mesh shadows: the pitcher gets the projector, every
    // other role the plane, and existing meshes are switched off.
    const bool pitcher = role == E_PLAYER_POSITION::ePP_P;
    SetShown(shadow.get(), !pitcher);
    SetShown(shadowPJ.get(), pitcher);
    if (lstShadowMesh)
        for (ShadowUnit& unit : *lstShadowMesh) unit.SetActive(false, 0.0f);
}

// Empties the references so that the next Setting searches the new model, and unregisters each
// unit before the list that holds it goes.
void PlayerObject::Shadow::Remove() {
    shadow = nullptr;
    shadowPJ = nullptr;
    if (lstShadowMesh)
        for (ShadowUnit& unit : *lstShadowMesh) unit.Remove();
    lstShadowMesh.reset();  // the mesh objects stay on the model
}

// --- Effects

void PlayerObject::Effect::Setting(Engine::GameObject* root, EffectType type) {
    // The prefab is found by the enum name and instantiated once. If it is missing, obj stays
    // empty and Active does nothing.
    if (!obj) {
        auto prefab = Vesk::Models::Resource::ModelTable().Find<Engine::PrefabAsset>(std::string(EnumName(type)));
        if (prefab) obj = Engine::Prefab::Instantiate(*prefab);
    }
    if (Engine::GameObject* go = obj.get()) {
        if (root) go->transform()->SetParent(root->transform(), false);
        go->SetActive(false);
    }
}

void PlayerObject::Effect::Active(bool value, Engine::GameObject* attach) {
    Engine::GameObject* go = obj.get();
    if (!go) return;
    // The new parent is set before the reset, because the local position and scale are relative to
    // it. With a null attach the effect stays under its present parent.
    if (attach) go->transform()->SetParent(attach->transform(), false);
    if (value) Normalise(go->transform());
    go->SetActive(value);
}

void PlayerObject::Effects::Setting(Engine::GameObject* root) {
    for (EffectType type : {EffectType::powder_B, EffectType::powder_P}) {
        auto& slot = list[static_cast<size_t>(type)];
        if (!slot) {
            slot = std::make_unique<Effect>();
            slot->Setting(root, type);
        }
        // Runs for existing slots too, so each Setting hides both effects and brings them back
        // under the root.
        slot->Active(false, root);
    }
}

void PlayerObject::Effects::Active(EffectType type, bool value, Engine::GameObject* attach) {
    const auto index = static_cast<size_t>(type);
    // The bounds check drops Max, and also a negative value, which the cast turns into a very
    // large index.
    if (index < list.size() && list[index]) list[index]->Active(value, attach);
}

// These objects were instantiated here, so they are destroyed here; the slot holds just a
// reference, and resetting it alone would leave the object in the scene.
void PlayerObject::Effects::Remove() {
    for (auto& slot : list) {
        if (slot)
            if (Engine::GameObject* go = slot->obj.get()) Engine::Object::DestroyImmediate(go);
        slot.reset();
    }
}

// --- Marks

void PlayerObject::NameMark::Setting(Engine::GameObject* go) {
    // The setting is read on the call that finds the card, so a later change to IsNameCard is not
    // picked up while nameCard is set.
    if (!go || nameCard) return;
    nameCard = FindChild(go, strNameCard);
    SetShown(nameCard.get(), GameSetting::IsNameCard);
}

void PlayerObject::ErrorMark::Setting(Engine::GameObject* go) {
    if (!go) return;
    if (!markRoot) {
        markRoot = FindChild(go, strErrorGroup);
        // The marks are searched for under the group, not in the whole model; without a group all
        // three stay empty and their calls have no effect.
        if (Engine::GameObject* root = markRoot.get()) {
            badPitchMark = FindChild(root, strBadPitch);
            hitPitchMark = FindChild(root, strHitPitch);
            wildPitchMark = FindChild(root, strWildPitch);
        }
    }
    // Max matches none of the three marks, so this hides them all.
    Active(static_cast<int>(CarelessPitchType::Max));
}

// Each mark is compared with the same type, so showing one hides the other two.
void PlayerObject::ErrorMark::Active(int type) {
    SetShown(badPitchMark.get(), type == static_cast<int>(CarelessPitchType::CenterPitch));
    SetShown(hitPitchMark.get(), type == static_cast<int>(CarelessPitchType::HitByPitch));
    SetShown(wildPitchMark.get(), type == static_cast<int>(CarelessPitchType::WildPitch));
}

void PlayerObject::ErrorMark::Remove() {
    markRoot = nullptr;
    badPitchMark = nullptr;
    hitPitchMark = nullptr;
    wildPitchMark = nullptr;
}

// --- PlayerObject

void PlayerObject::Setting(ActorObject* actorObject, const PlayerBase& card, int uniformTID, bool leftHand,
                           E_PLAYER_POSITION role) {
    // The person's scale row is looked up by playerNO, while the fallback row comes from
    // playerTID; the two keys are not interchangeable.
    Bind(actorObject, PlayerParts::PartsSource(MakeCardInfo(card), uniformTID), card.playerNO(),
         FallbackScaleTID(card.playerTID()), leftHand, role);
}

void PlayerObject::Setting(ActorObject* actorObject, int playerTID, int cardTID, int uniformTID, bool leftHand,
                           E_PLAYER_POSITION role) {
    // Here playerTID serves as the person key, and the fallback is taken from the card's parts
    // row.
    Bind(actorObject, PlayerParts::PartsSource(playerTID, cardTID, uniformTID), playerTID, FallbackScaleTID(cardTID),
         leftHand, role);
}

void PlayerObject::Bind(ActorObject* actorObject, const PlayerParts::PartsSource& src, int personID,
                        int fallbackScaleTID, bool leftHand, E_PLAYER_POSITION role) {
    // Must come first, since goPlayer and the foot look-up both read aObj.
    aObj = actorObject;
    Engine::GameObject* go = goPlayer();
    if (go) model.Setting(go, src, personID, fallbackScaleTID, leftHand, role);
    shadow.Setting(go, role, leftHand);
    effects.Setting(go);
    nameMark.Setting(go);
    errorMark.Setting(go);
    // Comes last because it moves the objects found by the steps above, and is forced because
    // several of them are hidden now and would be skipped otherwise.
    RepositionFootStep(true);
}

void PlayerObject::Remove() {
    aObj = nullptr;
    model.Remove();
    shadow.Remove();
    effects.Remove();
    nameMark.nameCard = nullptr;
    errorMark.Remove();
}

Engine::GameObject* PlayerObject::goPlayer() const { return aObj ? aObj->gameObject() : nullptr; }

bool PlayerObject::isLeftHand() const { return aObj && aObj->isLeftHand(); }

Engine::GameObject* PlayerObject::GetBody() const {
    Engine::Transform* body = aObj ? aObj->body() : nullptr;
    return body ? body->gameObject() : nullptr;
}

void PlayerObject::RepositionFootStep(bool force) {
    Engine::Transform* foot = aObj ? aObj->footStep_byPelvis() : nullptr;
    if (!foot) return;
    const Engine::Vector3 p = foot->position();
    // The two shadows get fixed heights, while the marks and the name card keep their own.
    MoveTo(shadow.shadow.get(), Engine::Vector3(p.x, 0.005f, p.z), force);
    MoveTo(shadow.shadowPJ.get(), Engine::Vector3(p.x, 0.9228525f, p.z), force);
    MoveUnder(nameMark.nameCard.get(), p.x, p.z, force);
    MoveUnder(errorMark.badPitchMark.get(), p.x, p.z, force);
    // Set 0.7 aside along x: with the foot at x = 2.0 these two marks stand at 1.3.
    MoveUnder(errorMark.hitPitchMark.get(), p.x - 0.7f, p.z, force);
    MoveUnder(errorMark.wildPitchMark.get(), p.x - 0.7f, p.z, force);
}

// The hand is read from the bound actor, not from the value once given to Setting.
void PlayerObject::SwitchPartsRole(E_PLAYER_POSITION role) {
    model.SwitchPartsRole(role, isLeftHand());
    shadow.Apply(role, isLeftHand());
}

void PlayerObject::RefreshShadow(E_PLAYER_POSITION role) { shadow.Apply(role, isLeftHand()); }

void PlayerObject::SwitchBatter2RunnerParts() {
    model.SwitchBatter2Runner();
    // A runner shows just the Body mesh, so the hand given here makes no difference, and 1B can
    // stand for any base.
    shadow.Apply(E_PLAYER_POSITION::ePP_RUNNER_1B, false);
}

void PlayerObject::ActiveCacherParts_Camera(bool active) {
    // Switching on goes through the full role change and so refreshes the shadow as well;
    // switching off touches the parts alone.
    if (active) {
        SwitchPartsRole(E_PLAYER_POSITION::ePP_C);
        return;
    }
    model.ExceptActiveParts_Camera(E_PLAYER_POSITION::ePP_C, isLeftHand(), false);
}

void PlayerObject::ActivePart(partsType type, bool active) {
    if (model.parts) model.parts->ActiveParts(type, active);
}

void PlayerObject::ActiveRunnerHelmet(bool active) { ActivePart(partsType::helmet, active); }
void PlayerObject::ActiveCatcherHelmet(bool active) { ActivePart(partsType::catcher_helmet, active); }
void PlayerObject::ActiveDefenderCap(bool active) { ActivePart(partsType::cap, active); }
void PlayerObject::ActiveHair(bool active) { ActivePart(partsType::hair, active); }

void PlayerObject::ActivePitchPowerEffect(bool active) {
    // The hand is looked up just for switching on. Switching off passes null, which hides the
    // effect where it is.
    Engine::Transform* hand = active && aObj ? aObj->throwHand() : nullptr;
    effects.Active(EffectType::powder_P, active, hand ? hand->gameObject() : nullptr);
}

void PlayerObject::ActiveHitPowerEffect(bool active) {
    // Without parts there is no bat to attach to, and the effect is switched on under its present
    // parent.
    Engine::GameObject* bat = active && model.parts ? model.parts->BatObject(isLeftHand()) : nullptr;
    effects.Active(EffectType::powder_B, active, bat);
}
