#pragma once

#include "engine/object/Component.h"
#include "engine/object/ReplacesHook.h"

#include <cstdint>
#include <memory>

namespace Engine {

class PlayerLoop;

// A component with an enabled switch and the life-cycle calls. The engine calls them in the
// original order: Awake once at the first activation, OnEnable whenever it becomes enabled
// and active, Start once before its first update, the updates while enabled and active,
// OnDisable when that ends, OnDestroy last.
class Behaviour : public Component {
public:
    // The per-frame hooks, one bit each. The loop calls a hook only on the behaviours whose
    // class replaces it and that take it now (TakenHooks); a behaviour whose class is not
    // known gets every call.
    enum Hook : std::uint32_t {
        UpdateHook = 1u << 0,
        LateUpdateHook = 1u << 1,
        FixedUpdateHook = 1u << 2,
        GUIHook = 1u << 3,
        DrawGizmosHook = 1u << 4,
    };
    static constexpr int HookCount = 5;
    static constexpr std::uint32_t AllHooks = ~std::uint32_t{0};

    template <class C>
    static std::uint32_t ReplacedHooks() {
        return (VESK_REPLACES(C, Behaviour, Update) ? UpdateHook : 0u) |
               (VESK_REPLACES(C, Behaviour, LateUpdate) ? LateUpdateHook : 0u) |
               (VESK_REPLACES(C, Behaviour, FixedUpdate) ? FixedUpdateHook : 0u) |
               (VESK_REPLACES(C, Behaviour, OnGUI) ? GUIHook : 0u) |
               (VESK_REPLACES(C, Behaviour, OnDrawGizmos) ? DrawGizmosHook : 0u);
    }

    Behaviour() { isBehaviour_ = true; }
    Behaviour(const Behaviour& other);
    Behaviour& operator=(const Behaviour& other);
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return live_; }
    std::uint32_t replacedHooks() const { return replacedHooks_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // The immediate-mode passes after the frame's updates: developer screens (Engine::GUI) and
    // developer lines in the world (Engine::Gizmos).
    virtual void OnGUI() {}
    virtual void OnDrawGizmos() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

protected:
    // The hooks this behaviour works in, of those its class replaces. The loop asks at enable
    // and again at RetakeHooks, so a behaviour that works in one step by a setting of its own
    // is not called in the others.
    virtual std::uint32_t TakenHooks() const { return AllHooks; }
    // The answer of TakenHooks changed: the loop asks again, and the behaviour keeps its place
    // among the others in each step it takes.
    void RetakeHooks();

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
    // Set where the class is known (GameObject::MakeComponent); until then every hook is called.
    std::uint32_t replacedHooks_ = AllHooks;
    int hookIndex_[HookCount] = {-1, -1, -1, -1, -1};
};

}  // namespace Engine
