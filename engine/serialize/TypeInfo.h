#pragma once

#include "engine/serialize/SerializeContext.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;
class GameObject;

// One serialized field: how to read it from JSON into an object, write it back and copy it
// between two objects. `object` points at the exact class that declared the field.
struct FieldInfo {
    std::string name;
    std::function<void(void* object, const Json& value, ReadContext& ctx)> read;
    std::function<void(const void* object, Json& out, WriteContext& ctx)> write;
    std::function<void(const void* source, void* target, CopyContext& ctx)> copy;
};

// A registered class: its names, its base (whose fields it inherits) and its own fields.
// Component types also carry the factory that adds one to a game object; plain types that
// can be made by name (state behaviours) carry `create` and `destroy`.
struct TypeInfo {
    std::string name;
    std::vector<std::string> aliases;
    std::type_index type = typeid(void);
    std::optional<std::type_index> base;
    // The registered base, found by the registry at its first need (bases may register later).
    mutable const TypeInfo* baseType = nullptr;
    // From a pointer to this class to a pointer to its base subobject.
    void* (*toBase)(void*) = nullptr;
    std::vector<FieldInfo> fields;

    bool isComponent = false;
    std::function<Component*(GameObject&)> addComponent;
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    // A copy of an object of exactly this class; null for a class that cannot be copied.
    void* (*clone)(const void*) = nullptr;
    // Which of its base's virtual hooks the class replaces, one bit per hook as the base
    // numbers them (see VESK_REPLACES); all set when the base does not say, so every hook is
    // called.
    std::uint32_t replacedHooks = ~std::uint32_t{0};

    const FieldInfo* OwnField(std::string_view fieldName) const {
        for (const FieldInfo& f : fields) {
            if (f.name == fieldName) return &f;
        }
        return nullptr;
    }
};

}  // namespace Engine
