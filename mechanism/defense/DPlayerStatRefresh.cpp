/*
 * Has a fielder re-read its statistics after an attribute mark, without an update in the frames
 * between. Living behaviours register in one static list; the listener set by the constructor
 * walks it, flags each as unread and retakes its hooks, and Update clears the flag, calls the
 * fielder's check and gives the update up again. The link creates the host object on first attach
 * and destroys it with the fielder.
 */
#include "mechanism/defense/DPlayerStatRefresh.h"

#include "engine/object/GameObject.h"
#include "mechanism/actors/ActorAttribute.h"
#include "mechanism/defense/DPlayer.h"

namespace Vesk::Mechanism {

DPlayerStatRefresh::DPlayerStatRefresh() {
    all_.push_back(this);
    ActorAttribute::SetRefreshListener(&DPlayerStatRefresh::OnMarked);
}

DPlayerStatRefresh::~DPlayerStatRefresh() { std::erase(all_, this); }

void DPlayerStatRefresh::OnMarked() {
    for (DPlayerStatRefresh* refresh : all_) refresh->LookAgain();
}

bool DPlayerStatRefresh::Pending() const { return fielder && unread_; }

std::uint32_t DPlayerStatRefresh::TakenHooks() const { return Pending() ? AllHooks : AllHooks & ~UpdateHook; }

void DPlayerStatRefresh::LookAgain() {
    unread_ = true;
    RetakeHooks();
}

void DPlayerStatRefresh::Update() {
    if (Pending()) {
        // Cleared before the check, so a mark made during it stays set for the next look.
        unread_ = false;
        fielder->CheckStatRefresh();
    }
    RetakeHooks();
}

void DPlayerStatRefreshLink::Attach(DPlayer& fielder) {
    if (!behaviour_) {
        Engine::GameObject* host = Engine::GameObject::Create("DPlayerStatRefresh");
        // The fielder decides when it goes, not a scene load.
        Engine::Object::DontDestroyOnLoad(host);
        behaviour_ = host->AddComponent<DPlayerStatRefresh>();
    }
    behaviour_->fielder = &fielder;
    behaviour_->LookAgain();
}

DPlayerStatRefreshLink::~DPlayerStatRefreshLink() {
    DPlayerStatRefresh* behaviour = behaviour_.get();
    if (!behaviour) return;
    // Cleared first, so nothing run by the destruction can reach the dying fielder through it.
    behaviour->fielder = nullptr;
    Engine::Object::DestroyImmediate(behaviour->gameObject());
}

}  // namespace Vesk::Mechanism
