#pragma once

#include "base/timers/CustomTimer.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vesk::Mechanism {

class Actor;
class ActorAnimation;
class ActorGraphic;
class ActorObject;
class IDPlayer;
class IRunnerAI;

// The base of every behaviour that the players' animator controllers attach. The animator owns
// the instances; the actor's driver binds the actor to them (ResetStateMachine), and one that
// no actor owns keeps a null actor.
class PlayerStateMachineBase : public Engine::StateMachineBehaviour {
public:
    virtual void Initialize(Actor* actor) { _actor = actor; }

    // "{path}.{szPath}"
    std::string GetHashPath(std::string_view szPath) const;
    // The animator hash of GetHashPath(name): the full-path hash of that state under the path.
    int AddHash(std::string_view name, bool bReg);
    // Empty when not remembered.
    std::string FindHash(int stateHash) const;
    // Compares the path text, whatever the name says.
    bool IsEqualHash(std::string_view hash) const { return *m_szHashPath == hash; }
    void SetActive(bool active);

    Actor* actor() const { return _actor; }
    const std::string& hashPath() const { return *m_szHashPath; }

protected:
    PlayerStateMachineBase();
    // The path is only read: the text is shared (a bind makes hundreds of behaviours).
    explicit PlayerStateMachineBase(std::string_view path);

    ActorObject* model() const;
    ActorAnimation* actorAnim() const;
    ActorGraphic* actorGraphic() const;
    IRunnerAI* aiRunner() const;
    IDPlayer* dPlayer() const;

    Actor* _actor = nullptr;
    CustomTimer m_Timer;
    // Shared by every behaviour of the same path (an animator makes hundreds on each bind).
    const std::string* m_szHashPath;
    int m_nStateMachineHash = 0;
    // The names AddHash remembered, the first of a hash winning. Every figure's animator makes
    // its behaviours anew on each bind, so the names are shared, not copied per behaviour.
    std::vector<std::pair<int, const std::string*>> dicState;
};

}  // namespace Vesk::Mechanism
