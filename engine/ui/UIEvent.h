#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/Methods.h"
#include "engine/object/Ref.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class BaseEventData;

// How a call set in a document gets its argument: the event's own (EventDefined), none, or a
// value stored with the call.
enum class PersistentListenerMode { EventDefined = 0, Void = 1, Object = 2, Int = 3, Float = 4, String = 5, Bool = 6 };

// One listener set in a prefab: a method called by name (see Methods<T>) on a component, or
// "SetActive" and messages on a game object.
struct PersistentCall {
    Ref<Object> target;
    std::string methodName;
    PersistentListenerMode mode = PersistentListenerMode::EventDefined;
    int intArgument = 0;
    float floatArgument = 0.0f;
    std::string stringArgument;
    bool boolArgument = false;
    Ref<Object> objectArgument;

    // A missing target is skipped; an unknown method is logged.
    void Invoke(const MessageArg& eventArgument) const;
};

namespace Detail {

template <class... Args>
MessageArg FirstAsMessageArg(const Args&...) {
    return {};
}

template <class A, class... Rest>
MessageArg FirstAsMessageArg(const A& first, const Rest&...) {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_enum_v<T>) {
        return MessageArg(static_cast<int>(first));
    } else if constexpr (std::is_floating_point_v<T>) {
        return MessageArg(static_cast<float>(first));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return MessageArg(std::string_view(first));
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_pointer_t<T>>) {
        return MessageArg(static_cast<Object*>(first));
    } else {
        return {};
    }
}

}  // namespace Detail

// The events of the UI toolkit (a button's click, a toggle's change, ...): listeners added by
// code, as on Event, plus the calls a prefab sets, which run first. A copy of the event has
// both; components copied by Instantiate drop the code's listeners (see their copy
// constructors), as copies of objects do. Each instantiation that a serialized field uses is
// registered as a plain type; UIEvent.cpp registers the toolkit's.
template <class... Args>
class UIEvent : public Event<Args...> {
public:

    EventToken AddListener(std::function<void(Args...)> handler) { return this->Add(std::move(handler)); }
    template <class T, class M>
    EventToken AddListener(T* obj, M method) {
        return this->Add(obj, method);
    }
    bool RemoveListener(EventToken token) { return this->Remove(token); }
    template <class T, class M>
    bool RemoveListener(T* obj, M method) {
        return this->Remove(obj, method);
    }
    // The listeners added by code; the prefab's calls stay.
    void RemoveAllListeners() { this->Clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(persistentCalls.size()); }

    template <class... A>
    void Invoke(A&&... args) {
        if (!persistentCalls.empty()) {
            const MessageArg argument = Detail::FirstAsMessageArg(args...);
            for (size_t i = 0; i < persistentCalls.size(); ++i) persistentCalls[i].Invoke(argument);
        }
        Event<Args...>::Invoke(args...);
    }

    std::vector<PersistentCall> persistentCalls;
};

using VoidUIEvent = UIEvent<>;
using BoolUIEvent = UIEvent<bool>;
using IntUIEvent = UIEvent<int>;
using FloatUIEvent = UIEvent<float>;
using StringUIEvent = UIEvent<const std::string&>;
using Vector2UIEvent = UIEvent<Vector2>;
using EventDataUIEvent = UIEvent<BaseEventData&>;

}  // namespace Engine
