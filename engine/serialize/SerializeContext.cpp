/*
 * Keeps the state that goes along with reading, writing and copying fields. The location part
 * tracks where the current value sits, so that errors and warnings can name the place. While
 * reading, object references are queued with their place and root, and are resolved in a second
 * step once the hierarchy exists; assets are looked up immediately. Writing turns live targets
 * back into the same "path:" and "asset:" texts, and copying swaps originals for their mapped
 * copies.
 */
#include "engine/serialize/SerializeContext.h"

#include "engine/asset/Asset.h"
#include "engine/log/Debug.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/AssetReferences.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/ObjectPath.h"

#include <utility>

namespace Engine {

namespace {

constexpr std::string_view PathPrefix = "path:";
constexpr std::string_view AssetPrefix = "asset:";

}  // namespace

// The mark is the length before the push, dot excluded. Pushing "stats" and then "power" stores
// marks 0 and 5 and gives "stats.power"; one pop cuts it back to 5 characters, "stats".
void FieldLocation::PushField(std::string_view name) {
    const bool nested = !fieldMarks_.empty();
    fieldMarks_.push_back(field_.size());
    if (nested) field_ += '.';
    field_ += name;
}

// An index joins without a dot: "targets" becomes "targets[2]".
void FieldLocation::PushIndex(size_t index) {
    fieldMarks_.push_back(field_.size());
    field_ += '[';
    field_ += std::to_string(index);
    field_ += ']';
}

void FieldLocation::PopField() {
    // SetComponent clears the marks, so a scope still open at that point finds nothing left to
    // undo here.
    if (fieldMarks_.empty()) return;
    field_.resize(fieldMarks_.back());
    fieldMarks_.pop_back();
}

std::string FieldLocation::Describe() const {
    // Sized first: every deferred reference of a prefab keeps its place, so this runs for each.
    std::string text;
    // The labels, quotes and separators take at most 35 characters (11 for the object, 14 for the
    // component, 10 for the field), so 40 covers them.
    text.reserve(source_.size() + object_.size() + component_.size() + field_.size() + 40);
    text = source_;
    auto add = [&](std::string_view label, const std::string& value) {
        if (value.empty()) return;
        if (!text.empty()) text += ", ";
        text += label;
        text += " '";
        text += value;
        text += "'";
    };
    add("object", object_);
    add("component", component_);
    if (!fieldMarks_.empty()) add("field", field_);
    return text;
}

void FieldLocation::Error(std::string_view problem) const {
    ++errors_;
    std::string where = Describe();
    Debug::LogError(where.empty() ? std::string(problem) : where + ": " + std::string(problem));
}

void FieldLocation::Warning(std::string_view problem) const {
    std::string where = Describe();
    Debug::LogWarning(where.empty() ? std::string(problem) : where + ": " + std::string(problem));
}

ReadContext::ReadContext(std::string source) : FieldLocation(std::move(source)) {}

void ReadContext::DeferReference(std::string_view text, ReferenceSetter setter) {
    // A skinned part defers one per bone: room for them at once.
    if (pending_.capacity() == 0) pending_.reserve(32);
    // The place is turned into text now, because the object, component and field will have moved
    // on by the time the reference is resolved. The root is stored per reference for the same
    // reason.
    pending_.push_back({std::string(text), Describe(), referenceRoot_, std::move(setter)});
}

void ReadContext::ResolveReferences() {
    // Taken out of the member first, so a setter that defers another reference does not grow the
    // vector this loop walks.
    std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    for (Pending& p : pending) {
        auto fail = [&](const std::string& problem) {
            ++errors_;
            Debug::LogError(p.where + ": reference '" + p.text + "': " + problem);
        };
        if (!p.root) {
            fail("there is no hierarchy to look in");
            continue;
        }
        // The prefix is cut by length, so the text given to DeferReference must begin with it:
        // "path:A/B#Type" is parsed as "A/B#Type".
        std::optional<ObjectPath::Reference> ref = ObjectPath::Parse(std::string_view(p.text).substr(PathPrefix.size()));
        if (!ref) {
            fail("malformed path");
            continue;
        }
        GameObject* object = ObjectPath::Find(*p.root, ref->path);
        if (!object) {
            fail("no object '" + ref->path + "' under '" + p.root->name() + "'");
            continue;
        }
        // Stays null when the text names only an object; the setter then decides whether that fits
        // the field.
        Component* component = nullptr;
        if (!ref->component.empty()) {
            const TypeInfo* type = ComponentRegistry::Inst().Find(ref->component);
            if (!type || !type->isComponent) {
                fail("unknown component type '" + ref->component + "'");
                continue;
            }
            component = ObjectPath::FindComponent(*object, *type, ref->index);
            if (!component) {
                // The rank is shown only above 0, so a missing second Sword reads "Sword[1]" and a
                // missing first one just "Sword".
                std::string rank = ref->index > 0 ? "[" + std::to_string(ref->index) + "]" : "";
                fail("'" + ref->path + "' has no component " + ref->component + rank);
                continue;
            }
        }
        std::string problem = p.setter(object, component);
        if (!problem.empty()) fail(problem);
    }
}

std::shared_ptr<Asset> ReadContext::ResolveAsset(std::string_view text) {
    if (text.substr(0, AssetPrefix.size()) != AssetPrefix) {
        Error("expected an asset reference (\"asset:Kind/name\"), got '" + std::string(text) + "'");
        return nullptr;
    }
    std::string_view rest = text.substr(AssetPrefix.size());
    size_t slash = rest.find('/');
    // Both halves must be non-empty. Only the first slash splits, so "asset:Sprite/ui/button" has
    // the kind "Sprite" and the name "ui/button".
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == rest.size()) {
        Error("malformed asset reference '" + std::string(text) + "'");
        return nullptr;
    }
    std::string_view kind = rest.substr(0, slash);
    std::string_view name = rest.substr(slash + 1);
    // A resolver that was set replaces the default one completely: what it misses is not looked up
    // again in the default.
    const AssetResolver& resolver = assets_ ? assets_ : AssetReferences::DefaultResolver();
    std::shared_ptr<Asset> asset = resolver ? resolver(kind, name) : nullptr;
    if (!asset) {
        Error("asset '" + std::string(rest) + "' not found");
        return nullptr;
    }
    // Records the text the asset was found by; AssetReference asks for such a text before it
    // builds one from the kind and name.
    AssetReferences::Remember(asset, std::string(rest));
    return asset;
}

std::optional<std::string> WriteContext::ReferenceTo(const Object& target) const {
    const GameObject* object = dynamic_cast<const GameObject*>(&target);
    const Component* component = dynamic_cast<const Component*>(&target);
    // A component is located through its game object; its type and rank are added to that path
    // further down.
    if (component) object = component->gameObject();
    std::optional<std::string> path;
    // Without a root, or for a target that is neither a game object nor a component, the path
    // stays empty and the reference is dropped with the warning below.
    if (object && referenceRoot_) path = ObjectPath::Of(*referenceRoot_, *object);
    if (!path) {
        Warning("'" + target.name() + "' lies outside the hierarchy being written; written as null");
        return std::nullopt;
    }
    ObjectPath::Reference ref{*path, {}, 0};
    if (component) {
        const TypeInfo* type = ComponentRegistry::Inst().TypeOf(*component);
        if (!type) {
            Warning("the component '" + component->TypeName() + "' on '" + *path +
                    "' is not registered; written as null");
            return std::nullopt;
        }
        ref.component = type->name;
        ref.index = ObjectPath::ComponentIndex(*component, *type);
    }
    return std::string(PathPrefix) + ObjectPath::Format(ref);
}

std::optional<std::string> WriteContext::AssetReference(const Asset& asset) const {
    if (std::optional<std::string> text = AssetReferences::TextOf(asset)) return std::string(AssetPrefix) + *text;
    if (asset.name.empty()) {
        Warning("an asset without a name cannot be referenced; written as null");
        return std::nullopt;
    }
    return std::string(AssetPrefix) + AssetKindName(asset.kind()) + "/" + asset.name;
}

// An object that was not mapped comes back unchanged, so references leading out of the copied
// hierarchy still point at the original.
Object* CopyContext::Remap(Object* original) const {
    auto it = copies_.find(original);
    return it == copies_.end() ? original : it->second;
}

}  // namespace Engine
