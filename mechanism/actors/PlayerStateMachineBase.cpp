#include "mechanism/actors/PlayerStateMachineBase.h"

#include "engine/animation/Animator.h"
#include "engine/serialize/ComponentRegistry.h"
#include "mechanism/actors/Actor.h"

namespace Vesk::Mechanism {

PlayerStateMachineBase::PlayerStateMachineBase(std::string path)
    : m_szHashPath(std::move(path)), m_nStateMachineHash(Engine::Animator::StringToHash(m_szHashPath)) {}

std::string PlayerStateMachineBase::GetHashPath(std::string_view szPath) const {
    return m_szHashPath + "." + std::string(szPath);
}

int PlayerStateMachineBase::AddHash(std::string_view name, bool bReg) {
    const int hash = Engine::Animator::StringToHash(GetHashPath(name));
    if (bReg) dicState.try_emplace(hash, std::string(name));
    return hash;
}

std::string PlayerStateMachineBase::FindHash(int stateHash) const {
    auto it = dicState.find(stateHash);
    return it == dicState.end() ? std::string() : it->second;
}

void PlayerStateMachineBase::SetActive(bool active) {
    if (_actor) _actor->SetActive(active);
}

ActorObject* PlayerStateMachineBase::model() const { return _actor ? _actor->model.get() : nullptr; }
ActorAnimation* PlayerStateMachineBase::actorAnim() const { return _actor ? _actor->actorAnim.get() : nullptr; }
ActorGraphic* PlayerStateMachineBase::actorGraphic() const { return _actor ? _actor->actorGraphic : nullptr; }
IRunnerAI* PlayerStateMachineBase::aiRunner() const { return _actor ? _actor->aiRunner.get() : nullptr; }
IDPlayer* PlayerStateMachineBase::dPlayer() const { return _actor ? _actor->dPlayer.get() : nullptr; }

}  // namespace Vesk::Mechanism

VESK_TYPE(Vesk::Mechanism::PlayerStateMachineBase, "Vesk.Mechanism.PlayerStateMachineBase", Engine::StateMachineBehaviour) {
    f.Abstract();
}
