/*
 * Stores a TypeInfo for each registered class and uses it to read, write and copy objects field by
 * field. Add fills three indexes (full name, alias, C++ type) that point into one list, and the
 * Find overloads answer from them. Chain then pairs a class and its registered bases with the
 * matching address inside an object, and ReadFields, WriteFields and CopyFields walk that chain.
 * The component and Codec functions find the type first and pass on to these three. Object
 * pointers travel as void*, so each must be the address of an object of exactly the type it is
 * passed with.
 */
#include "engine/serialize/ComponentRegistry.h"

#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ObjectPath.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// Without a dot the result is empty, which tells Add to make no alias: "Engine.Transform" gives
// "Transform", "Transform" gives "".
std::string LastPart(const std::string& name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

ComponentRegistry& ComponentRegistry::Inst() {
    static ComponentRegistry registry;
    // Here rather than in static initializers of their own, which a static library may drop.
    [[maybe_unused]] static const bool ready = (registry.AddEngineTypes(), true);
    return registry;
}

// Runs while Inst() is still initializing its `ready` flag, so it must work on this object: a call
// to Inst() from here would enter that initialization again, which is undefined behaviour.
void ComponentRegistry::AddEngineTypes() {
    AddComponent<Component, void>("Engine.Component", [](FieldList<Component>& f) { f.Abstract(); });
    AddComponent<Transform, Component>("Engine.Transform", [](FieldList<Transform>& f) { f.Abstract(); });
    AddComponent<Behaviour, Component>("Engine.Behaviour", [](FieldList<Behaviour>& f) {
        f.Abstract();
        // Kept in the Behaviour layer, so registered classes that derive from it through
        // registered bases get `enabled` through their chain. Reads and copies go through
        // SetEnabled instead of touching a member.
        f.Property<bool>(
            "enabled", [](const Behaviour& b) { return b.enabled(); }, [](Behaviour& b, bool v) { b.SetEnabled(v); });
    });
    AddComponent<MonoBehaviour, Behaviour>("Engine.MonoBehaviour", [](FieldList<MonoBehaviour>& f) { f.Abstract(); });
    InstallInstantiateHook();
}

void ComponentRegistry::InstallInstantiateHook() { Object::SetInstantiateHook(&ComponentRegistry::RemapCopies); }

// Object::Instantiate copies components whole; this points the registered fields of each copy
// at the copies of what they referenced inside the copied tree.
void ComponentRegistry::RemapCopies(const CloneMap& map) {
    // The context's name below takes the first pair, so there must be one.
    if (map.pairs().empty()) return;
    const ComponentRegistry& registry = Inst();
    CopyContext ctx("copy of '" + map.pairs().front().first->name() + "'");
    // Every pair is mapped before the first field is copied, because a component may reference an
    // object that comes later in the list.
    for (const auto& [original, copy] : map.pairs()) ctx.Map(original, copy);
    for (const auto& [original, copy] : map.pairs()) {
        const auto* from = dynamic_cast<const Component*>(original);
        auto* to = dynamic_cast<Component*>(copy);
        // Pairs that are not components have no registered fields; they matter only as targets in
        // the mapping above.
        if (!from || !to) continue;
        ctx.SetObject(ObjectPath::Describe(*from->gameObject()));
        const TypeInfo* type = registry.TypeOf(*from);
        if (!type) {
            ctx.SetComponent(from->TypeName());
            ctx.Warning("the component class is not registered: copied whole, its references still lead to the original's objects");
            continue;
        }
        ctx.SetComponent(type->name);
        // The field functions cast both addresses to the class of `type`, so a copy of another
        // class must not reach them.
        if (registry.TypeOf(*to) == type) {
            // A dynamic_cast to void* gives the start of the most derived object, which the field
            // functions cast back from. The Component part may lie at another address when a class
            // has several bases.
            registry.CopyFields(*type, dynamic_cast<const void*>(from), dynamic_cast<void*>(to), ctx);
        }
    }
}

bool ComponentRegistry::Add(TypeInfo info) {
    if (info.name.empty()) {
        Debug::LogError("[Registry] a type was registered without a name");
        return false;
    }
    // Both keys are checked before anything is stored, so a refused registration leaves the
    // indexes as they were.
    if (byName_.count(info.name) || byType_.count(info.type)) {
        Debug::LogError("[Registry] '" + info.name + "' is registered twice; the first registration stays");
        return false;
    }
    std::string shortName = LastPart(info.name);
    if (!shortName.empty()) info.aliases.insert(info.aliases.begin(), shortName);
    // The indexes and the cached base pointers keep addresses of stored entries. A deque does not
    // move its elements when one is added at the end; a vector could, and would leave them
    // dangling.
    const TypeInfo& stored = types_.emplace_back(std::move(info));
    byName_[stored.name] = &stored;
    byType_[stored.type] = &stored;
    for (const std::string& alias : stored.aliases) {
        if (alias != stored.name) byAlias_[alias].push_back(&stored);
    }
    return true;
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    auto it = byAlias_.find(name);
    if (it == byAlias_.end()) return nullptr;
    // Two types named "A.Button" and "B.Button" share the alias "Button", so that name finds
    // neither. Taking the first would make the result depend on the order in which translation
    // units initialize.
    if (it->second.size() > 1) {
        std::string all;
        for (const TypeInfo* t : it->second) all += (all.empty() ? "" : ", ") + t->name;
        Debug::LogWarning("[Registry] the type name '" + std::string(name) + "' is ambiguous (" + all + "); use the full name");
        return nullptr;
    }
    return it->second.front();
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::TypeOf(const Component& component) const { return Find(typeid(component)); }

const EnumNames* ComponentRegistry::Enum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

const TypeInfo* ComponentRegistry::BaseOf(const TypeInfo& type) const {
    if (!type.base) return nullptr;
    // Types are never unregistered, so a base once found stays valid; a miss is looked up again.
    if (!type.baseType) type.baseType = Find(*type.base);
    return type.baseType;
}

bool ComponentRegistry::IsA(const TypeInfo& type, const TypeInfo& base) const {
    for (const TypeInfo* t = &type; t; t = BaseOf(*t)) {
        // Comparing addresses is enough because a class is stored once; both arguments must
        // therefore be the registry's own entries, not copies.
        if (t == &base) return true;
    }
    return false;
}

// Lists `type` first and its furthest registered base last. `object` may be null when just the
// types matter, as in FieldNames: converting a null pointer to a base gives null again.
ComponentRegistry::Layers ComponentRegistry::Chain(const TypeInfo& type, void* object) const {
    Layers chain;
    chain.Add({&type, object});
    // A base that is not registered ends the chain: its fields are not serialized.
    while (const TypeInfo* base = BaseOf(*chain.back().type)) {
        // A base part can start at another address than the whole object, so each step converts
        // the previous layer's pointer with that layer's own toBase.
        chain.Add({base, chain.back().type->toBase(chain.back().object)});
    }
    return chain;
}

std::vector<std::string> ComponentRegistry::FieldNames(const TypeInfo& type) const {
    std::vector<std::string> names;
    const Layers chain = Chain(type, nullptr);
    // Counts down so that base fields come first; testing before the decrement lets the unsigned
    // index reach 0 without wrapping. Three layers are visited as 2, 1, 0.
    for (size_t i = chain.size(); i-- > 0;) {
        for (const FieldInfo& f : chain[i].type->fields) names.push_back(f.name);
    }
    return names;
}

void ComponentRegistry::ReadFields(const TypeInfo& type, void* object, const Json& fields, ReadContext& ctx) const {
    if (!fields.is_object()) {
        ctx.Error("expected an object of " + type.name + " field values, got " + Codec::Shown(fields));
        return;
    }
    const Layers chain = Chain(type, object);
    for (const auto& [key, value] : fields.items()) {
        FieldScope scope(ctx, key);
        const FieldInfo* field = nullptr;
        void* at = nullptr;
        // The search starts at the most derived layer, so a field there hides a base field of the
        // same name. `at` must come from the layer that owns the field, since its read function
        // casts to that class.
        for (size_t i = 0; i < chain.size(); ++i) {
            if ((field = chain[i].type->OwnField(key))) {
                at = chain[i].object;
                break;
            }
        }
        if (!field) {
            ctx.Error(type.name + " has no such field");
            continue;
        }
        field->read(at, value, ctx);
    }
}

void ComponentRegistry::WriteFields(const TypeInfo& type, const void* object, Json& out, WriteContext& ctx) const {
    out = Json::object();
    // Chain takes a mutable pointer because reading shares it; the write functions cast back to
    // const.
    const Layers chain = Chain(type, const_cast<void*>(object));
    // Base layers go first. When two layers have a field of the same name, both write to the same
    // key and the most derived one comes last, matching the layer ReadFields picks.
    for (size_t i = chain.size(); i-- > 0;) {
        for (const FieldInfo& f : chain[i].type->fields) {
            FieldScope scope(ctx, f.name);
            f.write(chain[i].object, out[f.name], ctx);
        }
    }
}

void ComponentRegistry::CopyFields(const TypeInfo& type, const void* source, void* target, CopyContext& ctx) const {
    // Both chains are built from the same type, so index i means the same class in each. Fields of
    // the same name in two layers are both copied, as no lookup by name takes place.
    const Layers from = Chain(type, const_cast<void*>(source));
    const Layers to = Chain(type, target);
    for (size_t i = from.size(); i-- > 0;) {
        for (const FieldInfo& f : from[i].type->fields) {
            FieldScope scope(ctx, f.name);
            f.copy(from[i].object, to[i].object, ctx);
        }
    }
}

// True means that the class is registered, not that every value was accepted: problems with single
// fields go to ctx alone.
bool ComponentRegistry::ReadExact(std::type_index type, void* object, const Json& fields, ReadContext& ctx) const {
    const TypeInfo* info = Find(type);
    if (!info) {
        ctx.Error("the class " + Codec::TypeLabel(type) + " is not registered");
        return false;
    }
    ReadFields(*info, object, fields, ctx);
    return true;
}

bool ComponentRegistry::WriteExact(std::type_index type, const void* object, Json& out, WriteContext& ctx) const {
    const TypeInfo* info = Find(type);
    if (!info) {
        ctx.Error("the class " + Codec::TypeLabel(type) + " is not registered");
        return false;
    }
    WriteFields(*info, object, out, ctx);
    return true;
}

Component* ComponentRegistry::AddComponentTo(GameObject& object, const TypeInfo& type,
                                             const FieldLocation& where) const {
    // Checked first because a plain type has no addComponent either and would get the message
    // about abstract classes.
    if (!type.isComponent) {
        where.Error("'" + type.name + "' is not a component type");
        return nullptr;
    }
    if (!type.addComponent) {
        where.Error("'" + type.name + "' cannot be added (abstract, or no default constructor)");
        return nullptr;
    }
    Component* component = type.addComponent(object);
    if (!component) where.Error("'" + object.name() + "' refused a " + type.name);
    return component;
}

bool ComponentRegistry::ReadComponent(Component& component, const Json& fields, ReadContext& ctx) const {
    // The type and the address must both describe the most derived object; a Component address
    // paired with the derived type would make the field functions cast wrongly.
    return ReadExact(typeid(component), dynamic_cast<void*>(&component), fields, ctx);
}

bool ComponentRegistry::WriteComponent(const Component& component, Json& out, WriteContext& ctx) const {
    return WriteExact(typeid(component), dynamic_cast<const void*>(&component), out, ctx);
}

// The copy starts as a newly added component, so it takes over just the registered fields; the
// rest keeps the values it was created with.
Component* ComponentRegistry::CloneComponent(const Component& source, GameObject& target, CopyContext& ctx) const {
    const TypeInfo* type = TypeOf(source);
    if (!type) {
        ctx.Error("the component class " + source.TypeName() + " is not registered; it was not copied");
        return nullptr;
    }
    Component* copy = AddComponentTo(target, *type, ctx);
    if (copy) CopyFields(*type, dynamic_cast<const void*>(&source), dynamic_cast<void*>(copy), ctx);
    return copy;
}

void ComponentRegistry::CopyComponent(const Component& source, Component& target, CopyContext& ctx) const {
    const TypeInfo* type = TypeOf(source);
    if (!type || TypeOf(target) != type) {
        ctx.Error("the component class " + source.TypeName() + " is not registered; its fields were not copied");
        return;
    }
    CopyFields(*type, dynamic_cast<const void*>(&source), dynamic_cast<void*>(&target), ctx);
}

void* ComponentRegistry::CreateAs(std::string_view name, std::type_index base, const FieldLocation& where) const {
    const TypeInfo* type = Find(name);
    if (!type) {
        where.Error("unknown type '" + std::string(name) + "'");
        return nullptr;
    }
    // Component types stop here too: AddComponent sets no create function, as they are made
    // through a GameObject.
    if (!type->create) {
        where.Error("'" + type->name + "' cannot be made (abstract, or no default constructor)");
        return nullptr;
    }
    const TypeInfo* at = type;
    void* made = type->create();
    // `made` keeps the address that create returned, while `object` moves towards the base part.
    void* object = made;
    // For a C derived from B and asked for as B, the first turn converts the C address to its B
    // part and the second test stops the loop. If the bases run out first, `at` ends up null.
    while (at && at->type != base) {
        const TypeInfo* next = BaseOf(*at);
        object = next ? at->toBase(object) : nullptr;
        at = next;
    }
    if (!at) {
        // destroy casts back to the created class, so it needs the original address, and the
        // object has no other owner yet.
        type->destroy(made);
        where.Error("'" + type->name + "' is not a " + Codec::TypeLabel(base));
        return nullptr;
    }
    // This is the address of the `base` part, which lets Create cast the void* straight to B*.
    return object;
}

namespace Codec {

void ReadStruct(const Json& in, std::type_index type, void* object, ReadContext& ctx) {
    const TypeInfo* info = ComponentRegistry::Inst().Find(type);
    if (!info) {
        ctx.Error("the type " + TypeLabel(type) + " is not registered");
        return;
    }
    ComponentRegistry::Inst().ReadFields(*info, object, in, ctx);
}

void WriteStruct(std::type_index type, const void* object, Json& out, WriteContext& ctx) {
    const TypeInfo* info = ComponentRegistry::Inst().Find(type);
    if (!info) {
        ctx.Error("the type " + TypeLabel(type) + " is not registered");
        // The value becomes JSON null, so nothing that `out` held before is left to pass for the
        // struct's fields.
        out = nullptr;
        return;
    }
    ComponentRegistry::Inst().WriteFields(*info, object, out, ctx);
}

// Reports a missing registration by its result alone, without an error in ctx, so the caller
// decides what follows; `target` is then untouched.
bool CopyStruct(std::type_index type, const void* source, void* target, CopyContext& ctx) {
    const TypeInfo* info = ComponentRegistry::Inst().Find(type);
    if (!info) return false;
    ComponentRegistry::Inst().CopyFields(*info, source, target, ctx);
    return true;
}

}  // namespace Codec

}  // namespace Engine
