#pragma once

#include "engine/object/Methods.h"
#include "engine/object/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Behaviour;
class GameObject;
class Transform;

enum class SendMessageOptions { RequireReceiver = 0, DontRequireReceiver = 1 };

class Component;
// Makes a fresh copy of a component for Instantiate; set by AddComponent<T> for copyable
// classes, or by the component registry.
using ComponentCloner = std::unique_ptr<Component> (*)(const Component& original);

// Base of everything that sits on a game object. Owned by its game object.
class Component : public Object {
public:
    Component() = default;
    // A copy is detached: it belongs to no game object until added to one.
    Component(const Component& other);
    Component& operator=(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    // Kept beside the game object, so a component reaches its transform without a read of the
    // game object's line: figures read it many times a step.
    Transform* transform() const { return transform_; }

    // A component's name and tag are those of its game object.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    void SendMessage(std::string_view methodName, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessage(std::string_view methodName, SendMessageOptions options) const;
    void BroadcastMessage(std::string_view methodName, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void SendMessageUpwards(std::string_view methodName, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    ComponentCloner cloner() const { return cloner_; }
    void SetCloner(ComponentCloner cloner) { cloner_ = cloner; }

    // This component as a behaviour, null when it is none: the life cycle asks for every
    // component, and a dynamic_cast each time adds up.
    Behaviour* AsBehaviour();
    const Behaviour* AsBehaviour() const;

protected:
    // The game object is about to destroy this component: stop what outlives a frame.
    virtual void OnComponentDestroy() {}

private:
    friend class GameObject;

    friend class Behaviour;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the game object's, kept in line by the game object
    ComponentCloner cloner_ = nullptr;
    bool isBehaviour_ = false;  // set by Behaviour's constructors
};

}  // namespace Engine

// The forwarding templates above need the whole game object.
#include "engine/object/GameObject.h"
