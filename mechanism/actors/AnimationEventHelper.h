#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/ui/UIEvent.h"

#include <vector>

// Relays clip events "OnEvent(index)" to the action lists set on its object.
class AnimationEventHelper : public Engine::MonoBehaviour {
public:
    // An index outside the lists does nothing.
    void OnEvent(int index);

    std::vector<Engine::VoidUIEvent> eventLists;
};
