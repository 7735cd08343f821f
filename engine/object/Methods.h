#pragma once

#include "engine/object/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

// The one optional argument of a call by method name.
class MessageArg {
public:
    enum class Kind { None, Int, Float, String, Object };

    MessageArg() = default;
    MessageArg(int value) : kind_(Kind::Int), int_(value) {}
    MessageArg(float value) : kind_(Kind::Float), float_(value) {}
    MessageArg(double value) : kind_(Kind::Float), float_(static_cast<float>(value)) {}
    MessageArg(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
    MessageArg(const char* value) : kind_(Kind::String), string_(value ? value : "") {}
    MessageArg(std::string_view value) : kind_(Kind::String), string_(value) {}
    MessageArg(Object* value) : kind_(Kind::Object), object_(value) {}

    Kind kind() const { return kind_; }
    int intValue() const { return int_; }
    float floatValue() const { return kind_ == Kind::Int ? static_cast<float>(int_) : float_; }
    const std::string& stringValue() const { return string_; }
    Object* objectValue() const { return object_; }

private:
    Kind kind_ = Kind::None;
    int int_ = 0;
    float float_ = 0.0f;
    std::string string_;
    Object* object_ = nullptr;
};

const char* MessageArgKindName(MessageArg::Kind kind);

// What a registered method is, for the table below.
struct MethodEntry {
    std::type_index type = typeid(void);
    MessageArg::Kind parameter = MessageArg::Kind::None;
    std::function<bool(Object&)> accepts;
    std::function<void(Object&, const MessageArg&)> call;
};

struct MethodNameEntries;

// A method name for calls made again and again (animator callbacks, clip events): it finds its
// place in the table once, and each lookup through it is a search among the classes already
// asked about. Registering any method makes it look again.
class MethodName {
public:
    explicit MethodName(std::string name) : name_(std::move(name)) {}

    const std::string& str() const { return name_; }

private:
    friend class MethodTable;

    std::string name_;
    mutable unsigned version_ = 0;  // the table's version when `entries_` was found; 0: never
    mutable MethodNameEntries* entries_ = nullptr;  // null while no class has the method
};

// Methods callable by name (delayed calls, messages, animation events), per class.
// A lookup prefers the entry of the target's own class, then the first registered class it derives from.
// What a class answers for a name is remembered until a method of that name is registered again.
class MethodTable {
public:
    static void Add(std::string name, MethodEntry entry);
    static const MethodEntry* Find(const Object& target, std::string_view name);
    static const MethodEntry* Find(const Object& target, const MethodName& name);
    // True when some class has the method; false lets a caller skip asking each object.
    static bool AnyHas(const MethodName& name) { return Entries(name) != nullptr; }
    // Moves on with every registration: an answer of AnyHas holds while it stays.
    static unsigned Version() { return version_; }
    // Calls the method when the argument fits its parameter; otherwise logs and returns false.
    static bool Call(Object& target, const MethodEntry& method, std::string_view name, const MessageArg& arg);

private:
    static MethodNameEntries* Entries(const MethodName& name) {
        return name.version_ == version_ ? name.entries_ : Refresh(name);
    }
    static MethodNameEntries* Refresh(const MethodName& name);

    // Counts registrations, so a MethodName can tell that its place in the table may have changed.
    static inline unsigned version_ = 1;
};

// Registration: Methods<Pitcher>::Register("ThrowBall", &Pitcher::ThrowBall). Registering a
// name again for the same class replaces it.
template <class T>
class Methods {
public:
    static void Register(std::string name, void (T::*method)()) {
        MethodTable::Add(std::move(name), Make(MessageArg::Kind::None, [method](T& t, const MessageArg&) { (t.*method)(); }));
    }
    static void Register(std::string name, void (T::*method)(int)) {
        MethodTable::Add(std::move(name),
                         Make(MessageArg::Kind::Int, [method](T& t, const MessageArg& a) { (t.*method)(a.intValue()); }));
    }
    static void Register(std::string name, void (T::*method)(float)) {
        MethodTable::Add(std::move(name), Make(MessageArg::Kind::Float,
                                               [method](T& t, const MessageArg& a) { (t.*method)(a.floatValue()); }));
    }
    static void Register(std::string name, void (T::*method)(const std::string&)) {
        MethodTable::Add(std::move(name), Make(MessageArg::Kind::String,
                                               [method](T& t, const MessageArg& a) { (t.*method)(a.stringValue()); }));
    }
    static void Register(std::string name, void (T::*method)(std::string)) {
        MethodTable::Add(std::move(name), Make(MessageArg::Kind::String,
                                               [method](T& t, const MessageArg& a) { (t.*method)(a.stringValue()); }));
    }
    static void Register(std::string name, void (T::*method)(Object*)) {
        MethodTable::Add(std::move(name), Make(MessageArg::Kind::Object,
                                               [method](T& t, const MessageArg& a) { (t.*method)(a.objectValue()); }));
    }

private:
    template <class F>
    static MethodEntry Make(MessageArg::Kind parameter, F body) {
        MethodEntry e;
        e.type = typeid(T);
        e.parameter = parameter;
        e.accepts = [](Object& o) { return dynamic_cast<T*>(&o) != nullptr; };
        // Find hands out an entry only for an object that is a T.
        e.call = [body](Object& o, const MessageArg& a) { body(static_cast<T&>(o), a); };
        return e;
    }
};

}  // namespace Engine
