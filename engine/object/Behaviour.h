#pragma once

#include "engine/object/Component.h"

#include <memory>

namespace Engine {

class PlayerLoop;

// A component with an enabled switch and the life-cycle calls. The engine calls them in the
// original order: Awake once at the first activation, OnEnable whenever it becomes enabled
// and active, Start once before its first update, the updates while enabled and active,
// OnDisable when that ends, OnDestroy last.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    Behaviour& operator=(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return live_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

protected:
    // The game object went inactive (not called for a mere disable).
    virtual void OnHostDeactivated() {}
    void OnComponentDestroy() override;

private:
    friend class GameObject;
    friend class PlayerLoop;

    // The game object became active in the hierarchy, or this was added to an active one.
    void Activate();
    void Deactivate(bool hostDeactivated);
    void GoLive();
    void LeaveLive();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    int loopIndex_ = -1;
    bool inStartList_ = false;
};

}  // namespace Engine
