#pragma once

#include "base/Singleton.h"
#include "core/effects/IEventAction.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

#include <memory>
#include <vector>

namespace Engine {
class MonoBehaviour;
}

// Shows the result effects of server answers one at a time. The first effect pushed into an
// empty queue starts at once; the others wait and follow by type when the shown one finishes.
// The shown effect stays in the list until it finishes. Effects are shared with their boxes.
class EventActionManager : public Singleton<EventActionManager> {
public:
    // Drops every queued effect; the host runs the login scene's delay tasks.
    void Initialize(Engine::MonoBehaviour* host);
    void PushEvent(std::shared_ptr<IEventAction> effect);
    void NextEvent(IEventAction* effect);
    void PlayEvent();
    static int GetEventTypeCompare(const IEventAction& left, const IEventAction& right);
    void Clear() { lstEvents.clear(); }
    void Destroy() { Clear(); }

    bool isPlaying() const { return !lstEvents.empty(); }
    const std::vector<std::shared_ptr<IEventAction>>& events() const { return lstEvents; }

protected:
    EventActionManager() = default;

private:
    void Start(const std::shared_ptr<IEventAction>& effect);
    static Engine::Task ActionEvent(std::shared_ptr<IEventAction> effect);

    Engine::Ref<Engine::MonoBehaviour> mono;
    std::vector<std::shared_ptr<IEventAction>> lstEvents;
};
