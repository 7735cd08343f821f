#include "engine/object/Methods.h"

#include "engine/loop/GuardedCall.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

namespace {

// Entries are held by pointer: delayed calls keep them across later registrations.
using Table = std::map<std::string, std::vector<std::unique_ptr<MethodEntry>>, std::less<>>;

Table& Registry() {
    static Table table;
    return table;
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
    auto& entries = Registry()[std::move(name)];
    for (auto& e : entries) {
        if (e->type == entry.type) {
            *e = std::move(entry);
            return;
        }
    }
    entries.push_back(std::make_unique<MethodEntry>(std::move(entry)));
}

const MethodEntry* MethodTable::Find(const Object& target, std::string_view name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return nullptr;
    const std::type_index own(typeid(target));
    for (const auto& e : it->second) {
        if (e->type == own) return e.get();
    }
    Object& t = const_cast<Object&>(target);
    for (const auto& e : it->second) {
        if (e->accepts(t)) return e.get();
    }
    return nullptr;
}

bool MethodTable::Call(Object& target, const MethodEntry& method, std::string_view name, const MessageArg& arg) {
    const MessageArg::Kind given = arg.kind();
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
