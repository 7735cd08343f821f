#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/ReplacesHook.h"
#include "engine/serialize/EnumNames.h"
#include "engine/serialize/FieldCodec.h"
#include "engine/serialize/SerializeContext.h"
#include "engine/serialize/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class GameObject;

// Collects the serialized fields of class C while it registers.
template <class C>
class FieldList {
public:
    explicit FieldList(TypeInfo& type) : type_(type) {}

    // A data member of C (or of a base of C that is not registered itself).
    template <class T, class Owner>
    FieldList& Field(std::string name, T Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>, "the member belongs to another class");
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* o, const Json& in, ReadContext& ctx) {
            Codec::Read(in, static_cast<C*>(o)->*member, ctx);
        };
        f.write = [member](const void* o, Json& out, WriteContext& ctx) {
            Codec::Write(static_cast<const C*>(o)->*member, out, ctx);
        };
        f.copy = [member](const void* from, void* to, CopyContext& ctx) {
            Codec::Copy(static_cast<const C*>(from)->*member, static_cast<C*>(to)->*member, ctx);
        };
        type_.fields.push_back(std::move(f));
        return *this;
    }

    // A value kept behind accessors: `f.Property<bool>("enabled", get, set)`. References
    // resolve after the read, so a property cannot hold one.
    template <class T>
    FieldList& Property(std::string name, T (*get)(const C&), void (*set)(C&, T)) {
        static_assert(!Codec::IsRef<T>::value, "a reference must be a data member");
        FieldInfo f;
        f.name = std::move(name);
        f.read = [get, set](void* o, const Json& in, ReadContext& ctx) {
            C& object = *static_cast<C*>(o);
            T value = get(object);
            Codec::Read(in, value, ctx);
            set(object, std::move(value));
        };
        f.write = [get](const void* o, Json& out, WriteContext& ctx) {
            Codec::Write(get(*static_cast<const C*>(o)), out, ctx);
        };
        f.copy = [get, set](const void* from, void* to, CopyContext&) {
            set(*static_cast<C*>(to), get(*static_cast<const C*>(from)));
        };
        type_.fields.push_back(std::move(f));
        return *this;
    }

    // Another name by which documents may name the type.
    FieldList& Alias(std::string alias) {
        type_.aliases.push_back(std::move(alias));
        return *this;
    }

    // A base that documents name but never make (an engine base class, an interface).
    FieldList& Abstract() {
        type_.addComponent = nullptr;
        type_.create = nullptr;
        type_.destroy = nullptr;
        return *this;
    }

private:
    TypeInfo& type_;
};

// The engine's type registry: every serialized class (components, and plain classes such as
// nested structs and the animator's state behaviours) with its names, base and fields, and
// the enumerations' member names. Types register from static initializers in their own .cpp
// (VESK_COMPONENT and friends below); the registry itself is a function-local static, so the
// order in which translation units initialize does not matter, and bases are looked up lazily.
// Main thread only.
class ComponentRegistry {
public:
    static ComponentRegistry& Inst();

    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Registration. `name` is the full name ("Vesk.UI.UILabel"); its last dotted part becomes an
    // alias ("UILabel"). Base is the class whose fields C inherits, or void. A second
    // registration of the same name or class is refused and logged.
    template <class C, class Base>
    bool AddComponent(std::string name, void (*fields)(FieldList<C>&));
    template <class C, class Base>
    bool AddComponent(std::string name) {
        return AddComponent<C, Base>(std::move(name), &C::SerializedFields);
    }
    template <class C, class Base = void>
    bool AddType(std::string name, void (*fields)(FieldList<C>&));
    template <class C, class Base = void>
    bool AddType(std::string name) {
        return AddType<C, Base>(std::move(name), &C::SerializedFields);
    }
    template <class E>
    bool AddEnum(std::string name, std::initializer_list<std::pair<const char*, E>> members);

    // Lookups; null when unknown. A name is a full name or an alias that only one type has.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered type of the component's dynamic class; null when that class is not registered.
    const TypeInfo* TypeOf(const Component& component) const;
    const EnumNames* Enum(std::type_index type) const;
    // Whether `type` is `base` or derives from it through registered bases.
    bool IsA(const TypeInfo& type, const TypeInfo& base) const;
    // Every field name of the type, inherited ones first.
    std::vector<std::string> FieldNames(const TypeInfo& type) const;

    // Field values of an object of exactly `type`. Reading takes a JSON object of field
    // values: unknown names and values of the wrong kind are logged and skipped, missing names
    // keep their current values. Writing gives every field.
    void ReadFields(const TypeInfo& type, void* object, const Json& fields, ReadContext& ctx) const;
    void WriteFields(const TypeInfo& type, const void* object, Json& out, WriteContext& ctx) const;
    void CopyFields(const TypeInfo& type, const void* source, void* target, CopyContext& ctx) const;

    // The same for an object whose exact class is found from its dynamic type; false (logged)
    // when that class is not registered.
    template <class B>
    bool Read(B& object, const Json& fields, ReadContext& ctx) const {
        return ReadExact(typeid(object), MostDerived(&object), fields, ctx);
    }
    template <class B>
    bool Write(const B& object, Json& out, WriteContext& ctx) const {
        return WriteExact(typeid(object), MostDerived(&object), out, ctx);
    }

    // Components. AddComponent logs and returns null when the type cannot be added.
    Component* AddComponentTo(GameObject& object, const TypeInfo& type, const FieldLocation& where) const;
    bool ReadComponent(Component& component, const Json& fields, ReadContext& ctx) const;
    bool WriteComponent(const Component& component, Json& out, WriteContext& ctx) const;
    // Adds a component of the source's class to `target` and copies every registered field;
    // null (logged) when the class is not registered or cannot be added.
    Component* CloneComponent(const Component& source, GameObject& target, CopyContext& ctx) const;
    void CopyComponent(const Component& source, Component& target, CopyContext& ctx) const;

    // Points Object::Instantiate's copies of registered components at the copies of what they
    // referenced inside the copied tree. Done at the registry's first use.
    static void InstallInstantiateHook();

    // A new object of the named plain type seen as B; null (logged) when the name is unknown,
    // the type cannot be made, or it is not a B.
    template <class B>
    std::unique_ptr<B> Create(std::string_view name, const FieldLocation& where) const {
        static_assert(std::has_virtual_destructor_v<B>, "B is deleted through its own pointer");
        return std::unique_ptr<B>(static_cast<B*>(CreateAs(name, typeid(B), where)));
    }

private:
    ComponentRegistry() = default;

    struct Layer {
        const TypeInfo* type = nullptr;
        void* object = nullptr;
    };
    // A class and its registered bases, most derived first. Every field read, write and copy
    // walks one, so the usual short chain stays off the heap.
    class Layers {
    public:
        void Add(Layer layer) {
            if (size_ < Inline) {
                inline_[size_] = layer;
            } else {
                deep_.push_back(layer);
            }
            ++size_;
        }
        std::size_t size() const { return size_; }
        const Layer& operator[](std::size_t i) const { return i < Inline ? inline_[i] : deep_[i - Inline]; }
        const Layer& back() const { return (*this)[size_ - 1]; }

    private:
        static constexpr std::size_t Inline = 6;
        Layer inline_[Inline];
        std::vector<Layer> deep_;
        std::size_t size_ = 0;
    };

    template <class C, class Base>
    static void FillBase(TypeInfo& info) {
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, C>, "Base must be a base class of C");
            info.base = std::type_index(typeid(Base));
            info.toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<C*>(p)); };
        }
    }
    // A base class that numbers its hooks says which ones C replaces through a static
    // `template <class C> static std::uint32_t ReplacedHooks()`.
    template <class C>
    static void FillHooks(TypeInfo& info) {
        if constexpr (requires { C::template ReplacedHooks<C>(); }) info.replacedHooks = C::template ReplacedHooks<C>();
    }
    template <class B>
    static void* MostDerived(const B* object) {
        if constexpr (std::is_polymorphic_v<B>) {
            return const_cast<void*>(dynamic_cast<const void*>(object));
        } else {
            return const_cast<B*>(object);
        }
    }
    template <class C>
    static Component* AddNew(GameObject& object) {
        C* added = object.AddComponent<C>();
        // A class that cannot be copied is copied as a new one whose fields the registry fills.
        if (added && !std::is_copy_constructible_v<C>) {
            added->SetCloner([](const Component&) -> std::unique_ptr<Component> { return GameObject::MakeComponent<C>(); });
        }
        return added;
    }

    void AddEngineTypes();
    static void RemapCopies(const CloneMap& map);
    bool Add(TypeInfo info);
    Layers Chain(const TypeInfo& type, void* object) const;
    bool ReadExact(std::type_index type, void* object, const Json& fields, ReadContext& ctx) const;
    bool WriteExact(std::type_index type, const void* object, Json& out, WriteContext& ctx) const;
    void* CreateAs(std::string_view name, std::type_index base, const FieldLocation& where) const;

    // Names are looked up by view, without making a string of each.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <class V>
    using ByName = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

    // The registered base of `type`; null when it has none or that is not registered.
    const TypeInfo* BaseOf(const TypeInfo& type) const;

    std::deque<TypeInfo> types_;
    ByName<const TypeInfo*> byName_;
    ByName<std::vector<const TypeInfo*>> byAlias_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    std::unordered_map<std::type_index, EnumNames> enums_;
};

template <class C, class Base>
bool ComponentRegistry::AddComponent(std::string name, void (*fields)(FieldList<C>&)) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(C);
    info.isComponent = true;
    FillBase<C, Base>(info);
    FillHooks<C>(info);
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
        info.addComponent = [](GameObject& object) { return AddNew<C>(object); };
    }
    FieldList<C> list(info);
    if (fields) fields(list);
    return Add(std::move(info));
}

template <class C, class Base>
bool ComponentRegistry::AddType(std::string name, void (*fields)(FieldList<C>&)) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(C);
    FillBase<C, Base>(info);
    FillHooks<C>(info);
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
        info.create = []() -> void* { return new C(); };
        info.destroy = [](void* p) { delete static_cast<C*>(p); };
        if constexpr (std::is_copy_constructible_v<C>) {
            info.clone = [](const void* p) -> void* { return new C(*static_cast<const C*>(p)); };
        }
    }
    FieldList<C> list(info);
    if (fields) fields(list);
    return Add(std::move(info));
}

template <class E>
bool ComponentRegistry::AddEnum(std::string name, std::initializer_list<std::pair<const char*, E>> members) {
    static_assert(std::is_enum_v<E>);
    std::vector<std::pair<std::string, std::int64_t>> table;
    for (const auto& [n, v] : members) table.emplace_back(n, static_cast<std::int64_t>(v));
    return enums_.try_emplace(typeid(E), std::move(name), std::move(table)).second;
}

}  // namespace Engine

#define VESK_SERIALIZE_CONCAT_(a, b) a##b
#define VESK_SERIALIZE_CONCAT(a, b) VESK_SERIALIZE_CONCAT_(a, b)

#define VESK_SERIALIZE_REGISTER_(Kind, Class, Name, Base, id)                                                   \
    static void VESK_SERIALIZE_CONCAT(veskFieldsOf, id)(::Engine::FieldList<Class>&);                          \
    namespace {                                                                                                \
    [[maybe_unused]] const bool VESK_SERIALIZE_CONCAT(veskRegistered, id) =                                    \
        ::Engine::ComponentRegistry::Inst().Kind<Class, Base>(Name, &VESK_SERIALIZE_CONCAT(veskFieldsOf, id)); \
    }                                                                                                          \
    static void VESK_SERIALIZE_CONCAT(veskFieldsOf, id)([[maybe_unused]] ::Engine::FieldList<Class> & f)

#define VESK_SERIALIZE_REGISTER_MEMBERS_(Kind, Class, Name, Base, id)                   \
    namespace {                                                                        \
    [[maybe_unused]] const bool VESK_SERIALIZE_CONCAT(veskRegistered, id) =            \
        ::Engine::ComponentRegistry::Inst().Kind<Class, Base>(Name);                   \
    }                                                                                  \
    void Class::SerializedFields([[maybe_unused]] ::Engine::FieldList<Class> & f)

// In a component's .cpp, for public fields:
//   VESK_COMPONENT(Speedometer, "Vesk.Speedometer", Engine::MonoBehaviour) {
//       f.Field("speed", &Speedometer::speed);
//   }
#define VESK_COMPONENT(Class, Name, Base) VESK_SERIALIZE_REGISTER_(AddComponent, Class, Name, Base, __COUNTER__)
// A plain class (nested struct, state behaviour); Base is void when it has none.
#define VESK_TYPE(Class, Name, Base) VESK_SERIALIZE_REGISTER_(AddType, Class, Name, Base, __COUNTER__)

// For private fields: VESK_SERIALIZED(Class) inside the class, and in the .cpp
//   VESK_COMPONENT_FIELDS(Class, "Name", Base) { f.Field("speed_", &Class::speed_); }
#define VESK_SERIALIZED(Class)                \
    friend class ::Engine::ComponentRegistry; \
    static void SerializedFields(::Engine::FieldList<Class>& f)
#define VESK_COMPONENT_FIELDS(Class, Name, Base) \
    VESK_SERIALIZE_REGISTER_MEMBERS_(AddComponent, Class, Name, Base, __COUNTER__)
#define VESK_TYPE_FIELDS(Class, Name, Base) VESK_SERIALIZE_REGISTER_MEMBERS_(AddType, Class, Name, Base, __COUNTER__)

// VESK_REGISTER_ENUM(Mode, "Vesk.Mode", {"Idle", Mode::Idle}, {"Run", Mode::Run})
#define VESK_REGISTER_ENUM(Enum, Name, ...)                                                                     \
    namespace {                                                                                        \
    [[maybe_unused]] const bool VESK_SERIALIZE_CONCAT(veskEnumRegistered, __COUNTER__) =               \
        ::Engine::ComponentRegistry::Inst().AddEnum<Enum>(Name, {__VA_ARGS__});                        \
    }
