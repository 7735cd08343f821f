#pragma once

#include "engine/ui/UIEvent.h"

#include <algorithm>
#include <functional>

namespace Vesk::Models::Graphics {

// An event without arguments: the listeners bound on the stadium scene, plus those added at
// run time, which alone are counted.
class GraphicEvent : public Engine::VoidUIEvent {
public:
    Engine::EventToken AddListener(std::function<void()> handler) {
        ++count;
        return Engine::VoidUIEvent::AddListener(std::move(handler));
    }
    void RemoveListener(Engine::EventToken token) {
        Engine::VoidUIEvent::RemoveListener(token);
        count = std::max(0, count - 1);
    }
    void RemoveAllListeners() {
        Engine::VoidUIEvent::RemoveAllListeners();
        count = 0;
    }
    // Only this listener (and the scene's) from now on.
    Engine::EventToken Set(std::function<void()> handler) {
        RemoveAllListeners();
        return AddListener(std::move(handler));
    }

    int count = 0;
};

}  // namespace Vesk::Models::Graphics
