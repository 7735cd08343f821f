#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

#include <string_view>

namespace Engine {
class GameObject;
class HeadLookController;
class Transform;
}  // namespace Engine

namespace Vesk::Mechanism {

// An actor's scene model and its named bones. Holds weak references only: the scene owns the
// model, and Remove forgets it without destroying it.
class ActorObject {
public:
    // Binds the first object given; later calls only re-activate it.
    void Setting(Engine::GameObject* playerObject, bool leftHand);
    static Engine::Transform* FindChild(Engine::Transform* target, std::string_view name);

    // A position with a non-finite component is refused and logged; y is kept at 0.0001 or above.
    void SetPosition(Engine::Vector3 vPosition, bool bForce = false);
    Engine::Vector3 GetPosition() const;
    Engine::Vector3 GetPlayerPos_YZero() const;
    Engine::Vector3 GetFootStepPos() const;
    Engine::Vector3 GetFootStepPos_YZero() const;
    void RepositionFootStep();
    void RepositionRootDummy();
    void SetRotation(Engine::Quaternion rot);
    void SetRotation(Engine::Vector3 eulerDegrees);
    // Faces the point at the model's own height.
    void LookAt(Engine::Vector3 vPosition);
    void UpdateObject() {}
    void Remove();

    Engine::GameObject* gameObject() const { return gameObject_.get(); }
    Engine::Transform* rootDummy() const { return rootDummy_.get(); }
    Engine::Transform* footStep_byPelvis() const { return footStep_byPelvis_.get(); }
    Engine::Transform* body() const { return body_.get(); }
    Engine::Transform* neck() const { return neck_.get(); }
    Engine::Transform* throwHand() const { return isLeftHand_ ? throwHand_L_.get() : throwHand_R_.get(); }
    Engine::Transform* glove() const { return isLeftHand_ ? glove_R_.get() : glove_L_.get(); }
    Engine::HeadLookController* NewHeadLookComponent() const { return headLook_.get(); }
    bool isLeftHand() const { return isLeftHand_; }
    bool isValid() const { return static_cast<bool>(gameObject_); }

private:
    Engine::Ref<Engine::GameObject> gameObject_;
    Engine::Ref<Engine::Transform> rootDummy_;
    Engine::Ref<Engine::Transform> footStep_byPelvis_;
    Engine::Ref<Engine::Transform> throwHand_L_;
    Engine::Ref<Engine::Transform> throwHand_R_;
    Engine::Ref<Engine::Transform> body_;
    Engine::Ref<Engine::Transform> neck_;
    Engine::Ref<Engine::Transform> glove_L_;
    Engine::Ref<Engine::Transform> glove_R_;
    Engine::Ref<Engine::HeadLookController> headLook_;
    bool isLeftHand_ = false;
};

}  // namespace Vesk::Mechanism
