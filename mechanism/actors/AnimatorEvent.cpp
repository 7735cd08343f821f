/*
 * Keeps one callback list per animation moment and runs a list when its moment is signalled. Types
 * are checked before they index the array, so Max (11) is refused while 10 is the last accepted.
 */
#include "mechanism/actors/AnimatorEvent.h"

#include "base/Log.h"

namespace Vesk::Mechanism {

namespace {

std::string TypeName(AnimatorEvent::Type type) { return EnumName(type); }

}  // namespace

// Shared by both Register forms; the caller gets a default token that stands for no callback.
Engine::EventToken AnimatorEvent::RegisterFailed(Type type) {
    Vesk::Log::Error(log, "({0}) event register failed!", TypeName(type));
    return {};
}

Engine::EventToken AnimatorEvent::Register(Type type, std::function<void()> func) {
    if (!Valid(type)) return RegisterFailed(type);
    return events[Index(type)].Add(std::move(func));
}

void AnimatorEvent::Remove(Type type, Engine::EventToken func) {
    if (Valid(type)) events[Index(type)].Remove(func);
}

void AnimatorEvent::Remove(Type type, std::nullptr_t) {
    if (Valid(type)) events[Index(type)].Clear();
}

void AnimatorEvent::Remove() {
    for (auto& list : events) list.Clear();
}

void AnimatorEvent::OnEvent(Type type) {
    // Valid is tested first, so a bad type never reaches Count.
    if (!Valid(type) || events[Index(type)].Count() == 0) {
        Vesk::Log::Error(log, "({0}) event action failed!", TypeName(type));
        return;
    }
    events[Index(type)].Invoke();
}

}  // namespace Vesk::Mechanism
