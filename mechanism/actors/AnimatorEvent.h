#pragma once

#include "base/EnumNames.h"
#include "engine/object/Event.h"

#include <array>
#include <functional>

namespace Vesk::Mechanism {

// The moments of a play that animations signal, each with its list of callbacks. One registry
// serves the whole process (ActorAnimation::AnimEvent); the player factory clears and binds it
// for each match.
class AnimatorEvent {
public:
    VESK_ENUM_NESTED(Type, int, (ThrowStart, 0), (Throw, 1), (ThrowEnd, 2), (CatcherCatchReady, 3),
                     (CatcherReturn, 4), (CatcherReturn1B, 5), (CatcherReturn3B, 6), (StealBase, 7), (Hit, 8),
                     (RunToFirstBase, 9), (AttachBall2Hand, 10), (Max, 11))
    static constexpr const char* log = "[Ani.Event]";

    // A type outside the lists is logged and changes nothing.
    Engine::EventToken Register(Type type, std::function<void()> func);
    template <class T, class M>
    Engine::EventToken Register(Type type, T* obj, M method) {
        if (!Valid(type)) return RegisterFailed(type);
        return events[Index(type)].Add(obj, method);
    }
    void Remove(Type type, Engine::EventToken func);
    template <class T, class M>
    void Remove(Type type, T* obj, M method) {
        if (Valid(type)) events[Index(type)].Remove(obj, method);
    }
    // Clears that type's whole list.
    void Remove(Type type, std::nullptr_t);
    void Remove();
    // Calls that type's callbacks in registration order; an empty list is logged.
    void OnEvent(Type type);

    int Count(Type type) const { return Valid(type) ? events[Index(type)].Count() : 0; }

private:
    static constexpr int Size = static_cast<int>(Type::Max);
    static bool Valid(Type type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) < Size; }
    static std::size_t Index(Type type) { return static_cast<std::size_t>(type); }
    static Engine::EventToken RegisterFailed(Type type);

    std::array<Engine::Event<>, Size> events;
};

}  // namespace Vesk::Mechanism
