#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Asset;
class Component;
class GameObject;
class Object;

using Json = nlohmann::json;

// Finds an asset by its kind ("Texture2D", "Sprite", "Prefab", ...) and name; null when missing.
using AssetResolver = std::function<std::shared_ptr<Asset>(std::string_view kind, std::string_view name)>;

// Where a value sits while it is read, written or copied: the document ("prefab 'Hero'"), the
// object path, the component and the field path ("stats.power", "targets[2]"). Every message
// carries it.
class FieldLocation {
public:
    explicit FieldLocation(std::string source = {}) : source_(std::move(source)) {}

    void SetSource(std::string source) { source_ = std::move(source); }
    // Assigned in place: a prefab's build sets it for every object it makes.
    void SetObject(std::string_view path) { object_.assign(path.data(), path.size()); }
    void SetComponent(std::string type) {
        component_ = std::move(type);
        field_.clear();
        fieldMarks_.clear();
    }
    void PushField(std::string_view name);
    void PushIndex(size_t index);
    void PopField();

    const std::string& source() const { return source_; }
    // "prefab 'Hero', object 'Hero/Arm', component 'Sword', field 'hits[2]'", parts left out when unset.
    std::string Describe() const;

    // Log with the location; errors are counted.
    void Error(std::string_view problem) const;
    void Warning(std::string_view problem) const;
    int errorCount() const { return errors_; }

protected:
    mutable int errors_ = 0;

private:
    std::string source_;
    std::string object_;
    std::string component_;
    // The field path, and its length before each push: scopes open and close for every field
    // read, so the path is cut back rather than kept as a copy per level.
    std::string field_;
    std::vector<std::size_t> fieldMarks_;
};

// Pushes a field name (or list index) for one scope.
class FieldScope {
public:
    FieldScope(FieldLocation& where, std::string_view name) : where_(where) { where_.PushField(name); }
    FieldScope(FieldLocation& where, size_t index) : where_(where) { where_.PushIndex(index); }
    ~FieldScope() { where_.PopField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    FieldLocation& where_;
};

// Sets a reference field once its target is known: receives the object and, when the text
// named one, the component; returns the problem, empty when the target fits.
using ReferenceSetter = std::function<std::string(GameObject* object, Component* component)>;

// State of one read: the message location, the references waiting for the second pass and
// the asset lookup. References resolve against the root set when they were read.
class ReadContext : public FieldLocation {
public:
    explicit ReadContext(std::string source = {});

    void SetReferenceRoot(GameObject* root) { referenceRoot_ = root; }
    GameObject* referenceRoot() const { return referenceRoot_; }
    // `text` is "path:A/B" or "path:A/B#Type"; the setter runs in ResolveReferences.
    void DeferReference(std::string_view text, ReferenceSetter setter);
    // Runs every deferred setter, logging bad paths; the list is empty afterwards.
    void ResolveReferences();

    void SetAssetResolver(AssetResolver resolver) { assets_ = std::move(resolver); }
    // `text` is "asset:Kind/name"; logs and returns null when it is malformed or missing.
    std::shared_ptr<Asset> ResolveAsset(std::string_view text);

    // Nested prefab instances resolve their names through the same lookup.
    const AssetResolver& assets() const { return assets_; }

private:
    struct Pending {
        std::string text;
        std::string where;
        GameObject* root = nullptr;
        ReferenceSetter setter;
    };

    GameObject* referenceRoot_ = nullptr;
    std::vector<Pending> pending_;
    AssetResolver assets_;
};

// State of one write: references become paths relative to the root; targets outside it are
// written as null with a warning.
class WriteContext : public FieldLocation {
public:
    explicit WriteContext(std::string source = {}) : FieldLocation(std::move(source)) {}

    void SetReferenceRoot(const GameObject* root) { referenceRoot_ = root; }
    // "path:..." for a target inside the root, nullopt (with a warning) for one outside.
    std::optional<std::string> ReferenceTo(const Object& target) const;
    // "asset:Kind/name"; nullopt (with a warning) when the asset has no name.
    std::optional<std::string> AssetReference(const Asset& asset) const;

private:
    const GameObject* referenceRoot_ = nullptr;
};

// State of a copy of a live hierarchy: references to objects inside the copied hierarchy move
// to their copies, the rest are kept.
class CopyContext : public FieldLocation {
public:
    explicit CopyContext(std::string source = {}) : FieldLocation(std::move(source)) {}

    void Map(const Object* original, Object* copy) { copies_[original] = copy; }
    // The copy of `original` when it was copied, else `original` itself.
    Object* Remap(Object* original) const;

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace Engine
