#pragma once

// What a class needs to name its private serialized fields (VESK_SERIALIZED) without the
// whole registry header.
namespace Engine {
class ComponentRegistry;
template <class C>
class FieldList;
}  // namespace Engine

#ifndef VESK_SERIALIZED
#define VESK_SERIALIZED(Class)                \
    friend class ::Engine::ComponentRegistry; \
    static void SerializedFields(::Engine::FieldList<Class>& f)
#endif
