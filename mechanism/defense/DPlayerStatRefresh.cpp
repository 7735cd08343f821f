#include "mechanism/defense/DPlayerStatRefresh.h"

#include "engine/object/GameObject.h"
#include "mechanism/defense/DPlayer.h"

namespace Vesk::Mechanism {

void DPlayerStatRefresh::Update() {
    if (fielder) fielder->CheckStatRefresh();
}

void DPlayerStatRefreshLink::Attach(DPlayer& fielder) {
    if (!behaviour_) behaviour_ = Engine::GameObject::Create("DPlayerStatRefresh")->AddComponent<DPlayerStatRefresh>();
    behaviour_->fielder = &fielder;
}

DPlayerStatRefreshLink::~DPlayerStatRefreshLink() {
    DPlayerStatRefresh* behaviour = behaviour_.get();
    if (!behaviour) return;
    behaviour->fielder = nullptr;
    Engine::Object::DestroyImmediate(behaviour->gameObject());
}

}  // namespace Vesk::Mechanism
