#pragma once

#include "engine/object/Ref.h"

#include <string_view>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Vesk::Mechanism {

class Actor;

// The animator driver of an actor's model: parameter writes that skip a missing or idle
// animator, and pausing by animator speed. Made by the actor with its model.
class ActorAnimation {
public:
    // The source of a player's replacement motions.
    class ISetter {
    public:
        virtual ~ISetter() = default;
    };

    ActorAnimation(Actor& actor, Engine::GameObject* model);

    void Setting(ISetter* setter) { setter_ = setter; }
    ISetter* setter() const { return setter_; }
    Engine::Animator* animator() const { return animator_.get(); }

    void SetParameterInt(std::string_view param, int value);
    void SetParameterBool(std::string_view param, bool value);
    void SetParameterTrigger(std::string_view param);
    void ResetTrigger(std::string_view param);
    void ResetAllTriggers();

    void Pause();
    void UnPause();
    void Remove();

private:
    // Null for an animator that is missing or not active and enabled.
    Engine::Animator* Writable() const;

    Actor* actor_ = nullptr;
    Engine::Ref<Engine::Animator> animator_;
    ISetter* setter_ = nullptr;
};

}  // namespace Vesk::Mechanism
