/*
 * Finds registered methods by name and target class, and calls them with a checked argument. One
 * map holds, for each name, its entries and the answers already worked out per class. A lookup by
 * plain string searches that map, while one through a MethodName keeps its place and returns to
 * the map only after the version has moved. Both then share the same per-class answers, and Call
 * runs the entry that was found.
 */
#include "engine/object/Methods.h"

#include "engine/loop/GuardedCall.h"

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

// The classes that have one method name, and the answers already given for each class asked.
struct MethodNameEntries {
    // Held by pointer: delayed calls keep them across later registrations.
    std::vector<std::unique_ptr<MethodEntry>> entries;
    // A null entry is an answer too: that class has no such method and is not searched again.
    std::vector<std::pair<const std::type_info*, const MethodEntry*>> byType;
};

namespace {

using Table = std::map<std::string, MethodNameEntries, std::less<>>;

Table& Registry() {
    static Table table;
    return table;
}

// An exact class match wins wherever it stands in the list. Failing that, registration order
// decides, even when a later entry belongs to a nearer base class.
const MethodEntry* Search(const MethodNameEntries& name, const Object& target) {
    const std::type_index own(typeid(target));
    for (const auto& e : name.entries) {
        if (e->type == own) return e.get();
    }
    Object& t = const_cast<Object&>(target);
    for (const auto& e : name.entries) {
        if (e->accepts(t)) return e.get();
    }
    return nullptr;
}

// The answer for the target's class; the first ask of a class searches and remembers it. The
// answer depends on nothing but the class and the entries, which only Add changes.
const MethodEntry* FindCached(MethodNameEntries& name, const Object& target) {
    const std::type_info* type = &typeid(target);
    for (const auto& [t, e] : name.byType) {
        if (t == type) return e;
    }
    const MethodEntry* found = Search(name, target);
    name.byType.emplace_back(type, found);
    return found;
}

}  // namespace

const char* MessageArgKindName(MessageArg::Kind kind) {
    switch (kind) {
        case MessageArg::Kind::None: return "no argument";
        case MessageArg::Kind::Int: return "int";
        case MessageArg::Kind::Float: return "float";
        case MessageArg::Kind::String: return "string";
        case MessageArg::Kind::Object: return "Object";
    }
    return "?";
}

void MethodTable::Add(std::string name, MethodEntry entry) {
    MethodNameEntries& named = Registry()[std::move(name)];
    // The new entry may beat a remembered answer or turn a remembered null into a hit, so this
    // name's answers are dropped.
    named.byType.clear();
    ++version_;
    for (auto& e : named.entries) {
        // Overwriting in place keeps the address, so a pointer handed out earlier stays valid and
        // runs the new method.
        if (e->type == entry.type) {
            *e = std::move(entry);
            return;
        }
    }
    named.entries.push_back(std::make_unique<MethodEntry>(std::move(entry)));
}

const MethodEntry* MethodTable::Find(const Object& target, std::string_view name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return nullptr;
    return FindCached(it->second, target);
}

const MethodEntry* MethodTable::Find(const Object& target, const MethodName& name) {
    MethodNameEntries* entries = Entries(name);
    return entries ? FindCached(*entries, target) : nullptr;
}

MethodNameEntries* MethodTable::Refresh(const MethodName& name) {
    const auto it = Registry().find(name.str());
    // Map nodes stay put when other names are added, so the pointer can be kept. A null is kept
    // too, until the next Add moves the version.
    name.entries_ = it == Registry().end() ? nullptr : &it->second;
    name.version_ = version_;
    return name.entries_;
}

bool MethodTable::Call(Object& target, const MethodEntry& method, std::string_view name, const MessageArg& arg) {
    const MessageArg::Kind given = arg.kind();
    // A method without a parameter accepts any argument and ignores it. An int also fits a float
    // parameter, 3 arriving as 3.0f, but a float is refused for an int.
    const bool fits = method.parameter == MessageArg::Kind::None || method.parameter == given ||
                      (method.parameter == MessageArg::Kind::Float && given == MessageArg::Kind::Int);
    if (!fits) {
        Debug::LogError("Failed to call function " + std::string(name) + " of class " + target.TypeName() +
                        ": it takes " + MessageArgKindName(method.parameter) + " but was given " +
                        MessageArgKindName(given));
        return false;
    }
    GuardedCall(target, name, [&] { method.call(target, arg); });
    return true;
}

}  // namespace Engine
