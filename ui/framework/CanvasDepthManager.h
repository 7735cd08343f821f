#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class DepthManager;

namespace Engine {
class Canvas;
class EventSystem;
}

// The binding of one UI root ("Root_Camera" or "Root_Overlay"): the root's depth layers, its
// input event system and the user's touch sensitivity. The registry keeps one per root for the
// whole run; binding happens once, while it is not valid.
class CanvasDepthManager {
public:
    CanvasDepthManager() = default;

    // False for none, or when no depth manager can be had.
    bool Initialize(Engine::GameObject* root);

    Engine::Canvas* GetCanvas() const;
    // The layer object of that depth, made on first request; none when unbound.
    Engine::GameObject* Layer(int depth) const;
    // The event system's drag threshold in pixels from the stored touch sensitivity (30 when
    // none is stored).
    void UpdateTouchSens() const;

    Engine::Ref<Engine::GameObject> goRoot;
    Engine::Ref<DepthManager> depthMgr;
    Engine::Ref<Engine::EventSystem> eventSystem;
    bool isValid = false;

    static constexpr int DefaultTouchSens = 30;
};
