#include "mechanism/defense/DPlayerStatRefresh.h"

#include "engine/object/GameObject.h"
#include "mechanism/actors/ActorAttribute.h"
#include "mechanism/defense/DPlayer.h"

namespace Vesk::Mechanism {

void DPlayerStatRefresh::Update() {
    if (!fielder) return;
    const std::uint64_t marked = ActorAttribute::RefreshesMarked();
    if (marked == seen_) return;
    seen_ = marked;
    fielder->CheckStatRefresh();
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
    behaviour->fielder = nullptr;
    Engine::Object::DestroyImmediate(behaviour->gameObject());
}

}  // namespace Vesk::Mechanism
