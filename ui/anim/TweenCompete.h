/*
 * Wraps an engine event so that a tweener can announce the end of a play with its direction.
 * RightSlideFrameRC uses that flag to tell a finished opening from a finished closing.
 */
#pragma once

#include "engine/object/Event.h"

#include <functional>
#include <type_traits>

namespace Unit {

// The completion event of a tweener: one flag, true when the play ran forward.
class TweenCompete {
public:
    void Action(bool bForward) { event_.Invoke(bForward); }

    // Keep the token: it is what removes a plain function again, while a member function can be
    // removed by object and method.
    Engine::EventToken Add(std::function<void(bool)> listener) { return event_.Add(std::move(listener)); }
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Engine::EventToken Add(T* obj, M method) {
        return event_.Add(obj, method);
    }
    bool Remove(Engine::EventToken token) { return event_.Remove(token); }
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    bool Remove(T* obj, M method) {
        return event_.Remove(obj, method);
    }

    // The token is dropped here, so use Add for a listener that must be removed individually
    // later.
    TweenCompete& operator+=(std::function<void(bool)> listener) {
        Add(std::move(listener));
        return *this;
    }
    TweenCompete& operator-=(Engine::EventToken token) {
        Remove(token);
        return *this;
    }

    void Clear() { event_.Clear(); }
    int Count() const { return event_.Count(); }

private:
    Engine::Event<bool> event_;
};

}  // namespace Unit
