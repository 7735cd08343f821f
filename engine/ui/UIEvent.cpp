/*
 * Carries out the listener calls set in a prefab, and registers them and the toolkit's event types
 * for serialization. UIEvent::Invoke turns its first argument into a MessageArg and passes it to
 * its persistent calls in order. Each call uses either that argument or its own stored value,
 * depending on its mode. It then reaches a game object as SetActive or a message, and other
 * objects through the method table.
 */
#include "engine/ui/UIEvent.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"

namespace Engine {

namespace {

// Only the stored field that matches the mode is read; values left in the others have no effect.
MessageArg ArgumentOf(const PersistentCall& call, const MessageArg& eventArgument) {
    switch (call.mode) {
        case PersistentListenerMode::EventDefined: return eventArgument;
        case PersistentListenerMode::Void: return {};
        case PersistentListenerMode::Object: return MessageArg(call.objectArgument.get());
        case PersistentListenerMode::Int: return MessageArg(call.intArgument);
        case PersistentListenerMode::Float: return MessageArg(call.floatArgument);
        case PersistentListenerMode::String: return MessageArg(call.stringArgument);
        // A bool travels as the int 1 or 0, the same form FirstAsMessageArg gives to a bool
        // event's own argument.
        case PersistentListenerMode::Bool: return MessageArg(call.boolArgument ? 1 : 0);
    }
    // Reached only when mode holds a number outside the enumeration; the call then goes on with an
    // empty argument.
    return {};
}

}  // namespace

void PersistentCall::Invoke(const MessageArg& eventArgument) const {
    Object* to = target.get();
    if (!to || methodName.empty()) return;
    MessageArg argument = ArgumentOf(*this, eventArgument);
    // Game objects are handled entirely in this branch, so the method table below serves only
    // other kinds of target.
    if (auto* go = dynamic_cast<GameObject*>(to)) {
        if (methodName == "SetActive") {
            // Only an Int argument can deactivate the object. A stored bool of false arrives as 0
            // and does so; Void mode, or a float event passing 0.0, activates it.
            go->SetActive(argument.kind() == MessageArg::Kind::Int ? argument.intValue() != 0 : true);
            return;
        }
        go->SendMessage(methodName, argument, SendMessageOptions::RequireReceiver);
        return;
    }
    const MethodEntry* method = MethodTable::Find(*to, methodName);
    if (!method) {
        Debug::LogError("[UI] event call '" + methodName + "' has no method on " + to->ToString());
        return;
    }
    // A method without a parameter ignores what the event passes.
    if (method->parameter == MessageArg::Kind::None) argument = MessageArg();
    MethodTable::Call(*to, *method, methodName, argument);
}

VESK_REGISTER_ENUM(PersistentListenerMode, "Engine.PersistentListenerMode", {"EventDefined", PersistentListenerMode::EventDefined},
          {"Void", PersistentListenerMode::Void}, {"Object", PersistentListenerMode::Object},
          {"Int", PersistentListenerMode::Int}, {"Float", PersistentListenerMode::Float},
          {"String", PersistentListenerMode::String}, {"Bool", PersistentListenerMode::Bool})

VESK_TYPE(PersistentCall, "Engine.PersistentCall", void) {
    // The keys differ from the member names: methodName is stored under "method" and intArgument
    // under "int". A member can be renamed freely, but a key is what documents refer to.
    f.Field("target", &PersistentCall::target);
    f.Field("method", &PersistentCall::methodName);
    f.Field("mode", &PersistentCall::mode);
    f.Field("int", &PersistentCall::intArgument);
    f.Field("float", &PersistentCall::floatArgument);
    f.Field("string", &PersistentCall::stringArgument);
    f.Field("bool", &PersistentCall::boolArgument);
    f.Field("object", &PersistentCall::objectArgument);
}

// Only the prefab's calls are registered as data; listeners added by code are not among the
// fields.
VESK_TYPE(VoidUIEvent, "Engine.UIEvent", void) { f.Field("calls", &VoidUIEvent::persistentCalls); }
VESK_TYPE(BoolUIEvent, "Engine.UIEvent(bool)", void) { f.Field("calls", &BoolUIEvent::persistentCalls); }
VESK_TYPE(IntUIEvent, "Engine.UIEvent(int)", void) { f.Field("calls", &IntUIEvent::persistentCalls); }
VESK_TYPE(FloatUIEvent, "Engine.UIEvent(float)", void) { f.Field("calls", &FloatUIEvent::persistentCalls); }
VESK_TYPE(StringUIEvent, "Engine.UIEvent(string)", void) { f.Field("calls", &StringUIEvent::persistentCalls); }
// FirstAsMessageArg has no conversion for a Vector2, so an EventDefined call on this event gets an
// empty argument.
VESK_TYPE(Vector2UIEvent, "Engine.UIEvent(Vector2)", void) { f.Field("calls", &Vector2UIEvent::persistentCalls); }
VESK_TYPE(EventDataUIEvent, "Engine.UIEvent(BaseEventData)", void) {
    f.Field("calls", &EventDataUIEvent::persistentCalls);
}

}  // namespace Engine
