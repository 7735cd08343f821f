/*
 * Gives the players' animator behaviours a machine path, hashes for their state names and
 * null-checked access to the parts of their actor. A subclass passes its path to the constructor
 * and then registers names with AddHash; FindHash turns a registered hash back into its name. Path
 * and names live in one shared set, and the behaviours hold only pointers into it.
 */
#include "mechanism/actors/PlayerStateMachineBase.h"

#include "engine/animation/Animator.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/animation/AnimatorHash.h"
#include "mechanism/actors/Actor.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_set>

namespace Vesk::Mechanism {


// "ATTACKER.EVENT.BB" and "right" give "ATTACKER.EVENT.BB.right", the same text that PathHash
// feeds.
std::string PlayerStateMachineBase::GetHashPath(std::string_view szPath) const {
    return *m_szHashPath + "." + std::string(szPath);
}

namespace {

// The animator hash of "{path}.{name}" without building the text.
int PathHash(std::string_view path, std::string_view name) {
    // A table-driven CRC-32 over path, dot and name. It has to equal the animator's own hash of
    // the joined text, because callbacks compare it with fullPathHash.
    std::uint32_t crc = 0xFFFFFFFFu;
    auto feed = [&crc](char ch) {
        crc = Engine::AnimatorHashTable::Crc[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    };
    for (const char ch : path) feed(ch);
    feed('.');
    for (const char ch : name) feed(ch);
    return static_cast<int>(static_cast<std::int32_t>(crc ^ 0xFFFFFFFFu));
}

// One copy of each remembered state name for the process; the set's nodes never move.
struct NameHash {
    using is_transparent = void;
    // A string and a view of the same text hash alike, which lookup by view without a temporary
    // string depends on.
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

const std::string* SharedName(std::string_view name) {
    static std::mutex guard;
    static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
    // Covers both the search and the insertion. The pointer stays good after the lock is released,
    // since nothing is erased from the set.
    const std::lock_guard<std::mutex> lock(guard);
    if (const auto found = names.find(name); found != names.end()) return &*found;
    return &*names.emplace(name).first;
}

}  // namespace

// Even without a path the pointer is set, so AddHash and GetHashPath can dereference it unchecked.
PlayerStateMachineBase::PlayerStateMachineBase() : m_szHashPath(SharedName({})) {}

PlayerStateMachineBase::PlayerStateMachineBase(std::string_view path)
    : m_szHashPath(SharedName(path)), m_nStateMachineHash(Engine::Animator::StringToHash(path)) {}

int PlayerStateMachineBase::AddHash(std::string_view name, bool bReg) {
    const int hash = PathHash(*m_szHashPath, name);
    // bReg decides only whether FindHash can name the state later; the hash is returned either
    // way. A hash already present keeps its first name.
    if (bReg && !std::any_of(dicState.begin(), dicState.end(), [hash](const auto& e) { return e.first == hash; })) {
        dicState.emplace_back(hash, SharedName(name));
    }
    return hash;
}

std::string PlayerStateMachineBase::FindHash(int stateHash) const {
    for (const auto& [hash, name] : dicState) {
        if (hash == stateHash) return *name;
    }
    return std::string();
}

void PlayerStateMachineBase::SetActive(bool active) {
    if (_actor) _actor->SetActive(active);
}

// These accessors give null while there is no actor, so callers check the result alone. The parts
// are borrowed and must not be deleted.
ActorObject* PlayerStateMachineBase::model() const { return _actor ? _actor->model.get() : nullptr; }
ActorAnimation* PlayerStateMachineBase::actorAnim() const { return _actor ? _actor->actorAnim.get() : nullptr; }
ActorGraphic* PlayerStateMachineBase::actorGraphic() const { return _actor ? _actor->actorGraphic : nullptr; }
IRunnerAI* PlayerStateMachineBase::aiRunner() const { return _actor ? _actor->aiRunner.get() : nullptr; }
IDPlayer* PlayerStateMachineBase::dPlayer() const { return _actor ? _actor->dPlayer.get() : nullptr; }

}  // namespace Vesk::Mechanism

VESK_TYPE(Vesk::Mechanism::PlayerStateMachineBase, "Vesk.Mechanism.PlayerStateMachineBase", Engine::StateMachineBehaviour) {
    f.Abstract();
}
