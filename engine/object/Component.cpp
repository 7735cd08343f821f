/*
 * Gives a component its identity and messaging by forwarding to the game object that holds it.
 * While detached, with gameObject_ null, it falls back to its own name and a fixed tag, and
 * messages go nowhere.
 */
#include "engine/object/Component.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace Engine {

// gameObject_ and transform_ stay null. isBehaviour_ is not copied either: Behaviour's
// constructors set it.
Component::Component(const Component& other) : Object(other), cloner_(other.cloner_) {}

// Only the Object part and the cloner change; the target stays on the game object it is on.
Component& Component::operator=(const Component& other) {
    Object::operator=(other);
    cloner_ = other.cloner_;
    return *this;
}

Component::~Component() = default;

// The flag stands in for a type check, so it must be true on nothing but a Behaviour.
Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }

const Behaviour* Component::AsBehaviour() const { return isBehaviour_ ? static_cast<const Behaviour*>(this) : nullptr; }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::SetName(std::string name) {
    if (gameObject_) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

const std::string& Component::tag() const {
    // Static, because tag() returns a reference that has to outlive the call.
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

void Component::SetTag(std::string tag) {
    // A detached component has nowhere to keep a tag, so the value is dropped.
    if (gameObject_) gameObject_->SetTag(std::move(tag));
}

bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

void Component::SendMessage(std::string_view methodName, const MessageArg& arg, SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessage(methodName, arg, options);
}

void Component::SendMessage(std::string_view methodName, SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessage(methodName, MessageArg{}, options);
}

void Component::BroadcastMessage(std::string_view methodName, const MessageArg& arg, SendMessageOptions options) const {
    if (gameObject_) gameObject_->BroadcastMessage(methodName, arg, options);
}

void Component::SendMessageUpwards(std::string_view methodName, const MessageArg& arg,
                                   SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessageUpwards(methodName, arg, options);
}

}  // namespace Engine
