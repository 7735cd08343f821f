/*
 * Builds object trees from JSON documents and writes live trees back to JSON. Instantiate runs a
 * PrefabBuilder: Node creates an inactive object, Apply fills it in and Children recurses, while a
 * node with a "prefab" key goes through Nested, which builds the other document first and then
 * lays the outer node's keys over the result. The wanted active state travels beside each object
 * and is applied after its subtree is built, for the root only after references are resolved.
 * Builder and writer each work on one shared context that holds the current object, component and
 * field for messages, so code that moves it has to mind what is reported next.
 */
#include "engine/serialize/Prefab.h"

#include "engine/asset/PrefabAsset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/AssetReferences.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/ObjectPath.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// Bounds how many prefab documents may be open inside one another; MaxDepth bounds the levels of
// children.
constexpr size_t MaxNesting = 16;
// Deeper trees are refused rather than risking the stack on a hostile document.
constexpr int MaxDepth = 256;
constexpr const char* RectTypeName = "RectTransform";

// Builds the objects of one document (and of the documents it nests) under an inactive root.
class PrefabBuilder {
public:
    // `active` is the state the document asks for, while the object itself is still switched off.
    // Whoever receives a Built applies it when the subtree is done. A null object means the node
    // was left out.
    struct Built {
        GameObject* object = nullptr;
        bool active = true;
    };

    explicit PrefabBuilder(ReadContext& ctx) : ctx_(ctx) {}

    Built Node(const Json& node, Transform* parent, bool documentRoot);

private:
    // The object path of the messages is one text that each object's build extends with its
    // name and cuts back after: no path is copied per object.
    class PathScope {
    public:
        // Remembers the old length before appending. With "Root/Arm" and the name "Hand" the mark
        // is 8 and the path becomes "Root/Arm/Hand"; the destructor cuts it back to 8 characters.
        // Scopes must therefore end in reverse order, as locals do.
        PathScope(std::string& path, std::string_view name) : path_(path), mark_(path.size()) {
            if (!path_.empty()) path_ += '/';
            path_ += name;
        }
        ~PathScope() { path_.resize(mark_); }
        // A copy would resize the shared path a second time, perhaps after it has changed again.
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        std::string& path_;
        size_t mark_;
    };

    Built Nested(const Json& node, Transform* parent, bool documentRoot);
    void Apply(const Json& node, Built& built, bool nested);
    bool CheckKeys(const Json& node, std::initializer_list<std::string_view> known);
    void Pose(Transform& transform, const Json& in);
    void Rect(GameObject& object, const Json& in);
    void Components(GameObject& object, const Json& list);
    void Children(GameObject& object, const Json& list);
    void Overrides(Built& nestedRoot, const Json& list);
    template <class T>
    bool ReadKey(const Json& node, const char* key, T& out);

    ReadContext& ctx_;
    // Names of the nested prefabs now being built, outermost first. Nested searches it to stop
    // cycles.
    std::vector<std::string> nesting_;
    std::string path_;  // of the object being built
    // Levels of children entered so far. It is not reset for a nested document, so the limit
    // covers the combined tree.
    int depth_ = 0;
};

// True only when the key is present and reading it logged no new error, judged by the error count
// before and after. Callers fill `out` with the current value first and act only on true, so a
// missing or bad key leaves the object as it was.
template <class T>
bool PrefabBuilder::ReadKey(const Json& node, const char* key, T& out) {
    auto it = node.find(key);
    if (it == node.end()) return false;
    FieldScope scope(ctx_, key);
    int before = ctx_.errorCount();
    Codec::Read(*it, out, ctx_);
    return ctx_.errorCount() == before;
}

// Unknown keys are reported, but the known ones are still read, so a misspelt key costs only its
// own value.
bool PrefabBuilder::CheckKeys(const Json& node, std::initializer_list<std::string_view> known) {
    bool clean = true;
    for (const auto& [key, value] : node.items()) {
        if (std::none_of(known.begin(), known.end(), [&](std::string_view k) { return key == k; })) {
            ctx_.Error("unknown key '" + key + "'");
            clean = false;
        }
    }
    return clean;
}

// `documentRoot` is true for the top object of each document, nested ones included, and makes that
// object the root for the document's references.
PrefabBuilder::Built PrefabBuilder::Node(const Json& node, Transform* parent, bool documentRoot) {
    if (!node.is_object()) {
        ctx_.SetObject(path_);
        ctx_.Error("expected an object, got " + Codec::Shown(node));
        return {};
    }
    if (node.contains("prefab")) return Nested(node, parent, documentRoot);
    std::string name = "GameObject";
    // The parent's place only shows in a message about the name.
    if (auto named = node.find("name"); named != node.end() && !named->is_string()) ctx_.SetObject(path_);
    ReadKey(node, "name", name);
    // The scope copies the name into the path, so it has to come before the name is moved into
    // Create.
    const PathScope scope(path_, name);
    ctx_.SetObject(path_);
    GameObject* object = GameObject::Create(std::move(name));
    // Nothing may wake before the whole tree and its references exist.
    object->SetActive(false);
    if (parent) object->transform()->SetParent(parent, false);
    // Has to be set before Apply, which reads the fields that may hold references.
    if (documentRoot) ctx_.SetReferenceRoot(object);
    Built built{object, true};
    Apply(node, built, false);
    return built;
}

// The inner document is built completely, with its own source name, message path and reference
// root. The outer ones are put back before the outer node's keys are read, so errors in those keys
// are reported against the outer document.
PrefabBuilder::Built PrefabBuilder::Nested(const Json& node, Transform* parent, bool documentRoot) {
    ctx_.SetObject(path_);
    std::string name;
    if (!ReadKey(node, "prefab", name)) return {};
    // The stack holds only prefabs still being built: with A open and B inside it, another A is
    // refused, while two A nodes side by side are fine because the first was popped. The same
    // message covers the size limit.
    if (std::find(nesting_.begin(), nesting_.end(), name) != nesting_.end() || nesting_.size() >= MaxNesting) {
        ctx_.Error("the prefab '" + name + "' nests itself; left out");
        return {};
    }
    const AssetResolver& resolver = ctx_.assets() ? ctx_.assets() : AssetReferences::DefaultResolver();
    std::shared_ptr<Asset> asset = resolver ? resolver("Prefab", name) : nullptr;
    // The cast gives null both for a missing asset and for one of another type. `prefab` also
    // keeps the document alive while Node reads it by reference.
    auto prefab = std::dynamic_pointer_cast<PrefabAsset>(asset);
    if (!prefab) {
        ctx_.Error("the nested prefab '" + name + "' was not found; left out");
        return {};
    }
    std::string outerSource = ctx_.source();
    GameObject* outerRoot = ctx_.referenceRoot();
    ctx_.SetSource("prefab '" + name + "'");
    nesting_.push_back(name);
    // The nested document's paths start at its own root.
    std::string outerPath = std::exchange(path_, std::string());
    // Passing true makes the nested root the reference root of its own document.
    Built inner = Node(prefab->document(), parent, true);
    path_ = std::move(outerPath);
    nesting_.pop_back();
    ctx_.SetSource(outerSource);
    // When this node is itself the top of a document, the nested object doubles as that document's
    // root; otherwise the outer root comes back.
    ctx_.SetReferenceRoot(documentRoot ? inner.object : outerRoot);
    if (!inner.object) return {};
    ctx_.SetObject(path_);
    std::string rename;
    // Renaming comes before the new path scope, so later messages show the name the object ends up
    // with.
    if (ReadKey(node, "name", rename)) inner.object->SetName(rename);
    const PathScope scope(path_, inner.object->name());
    ctx_.SetObject(path_);
    // Apply now runs on this object for the outer node, after the inner document's own pass.
    // Components and children listed here are added to the inner ones; "overrides" changes those
    // already there.
    Apply(node, inner, true);
    return inner;
}

// The order matters: components are added before children are built, and overrides come last so
// that their targets can include anything the earlier steps made.
void PrefabBuilder::Apply(const Json& node, Built& built, bool nested) {
    GameObject& object = *built.object;
    if (nested) {
        CheckKeys(node, {"prefab", "name", "active", "tag", "layer", "transform", "rect", "components", "children",
                         "overrides"});
    } else {
        CheckKeys(node, {"name", "active", "tag", "layer", "transform", "rect", "components", "children"});
    }
    // For a nested node this starts from the inner document's state, which stays when the outer
    // node has no "active".
    ReadKey(node, "active", built.active);
    std::string tag = object.tag();
    if (ReadKey(node, "tag", tag)) object.SetTag(tag);
    int layer = object.layer();
    if (ReadKey(node, "layer", layer)) {
        if (layer < 0 || layer > 31) {
            FieldScope scope(ctx_, "layer");
            ctx_.Error("a layer is 0 to 31, got " + std::to_string(layer));
        } else {
            object.SetLayer(layer);
        }
    }
    // A rect transform replaces the plain one, so it comes before the pose.
    if (auto it = node.find("rect"); it != node.end()) Rect(object, *it);
    // The transform is fetched again here, since Rect may just have replaced it.
    if (auto it = node.find("transform"); it != node.end()) Pose(*object.transform(), *it);
    if (auto it = node.find("components"); it != node.end()) Components(object, *it);
    if (auto it = node.find("children"); it != node.end()) Children(object, *it);
    if (nested) {
        if (auto it = node.find("overrides"); it != node.end()) Overrides(built, *it);
    }
}

void PrefabBuilder::Pose(Transform& transform, const Json& in) {
    FieldScope scope(ctx_, "transform");
    if (!in.is_object()) {
        ctx_.Error("expected an object of position, rotation and scale, got " + Codec::Shown(in));
        return;
    }
    CheckKeys(in, {"position", "rotation", "scale"});
    // Each part starts from the current value, so a nested node that gives only "position" keeps
    // the prefab's rotation and scale.
    Vector3 position = transform.localPosition();
    if (ReadKey(in, "position", position)) transform.SetLocalPosition(position);
    Quaternion rotation = transform.localRotation();
    if (ReadKey(in, "rotation", rotation)) transform.SetLocalRotation(rotation);
    Vector3 scale = transform.localScale();
    if (ReadKey(in, "scale", scale)) transform.SetLocalScale(scale);
}

void PrefabBuilder::Rect(GameObject& object, const Json& in) {
    const ComponentRegistry& registry = ComponentRegistry::Inst();
    const TypeInfo* type = registry.Find(RectTypeName);
    if (!type) {
        ctx_.Error("'rect' needs a registered RectTransform; left out");
        return;
    }
    // Adds a RectTransform only when the object does not have one yet; a nested root may have got
    // its own from the inner document. The read below asks the object for its transform again, to
    // reach the new one.
    if (registry.TypeOf(*object.transform()) != type && !registry.AddComponentTo(object, *type, ctx_)) return;
    ctx_.SetComponent(type->name);
    registry.ReadComponent(*object.transform(), in, ctx_);
    ctx_.SetComponent("");
}

void PrefabBuilder::Components(GameObject& object, const Json& list) {
    if (!list.is_array()) {
        FieldScope scope(ctx_, "components");
        ctx_.Error("expected a list of components, got " + Codec::Shown(list));
        return;
    }
    const ComponentRegistry& registry = ComponentRegistry::Inst();
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        // Until the type is known, messages name the entry by its position, such as "#2".
        ctx_.SetComponent("#" + std::to_string(i));
        if (!entry.is_object()) {
            ctx_.Error("expected an object with \"type\" and \"fields\", got " + Codec::Shown(entry));
            continue;
        }
        CheckKeys(entry, {"type", "fields"});
        // The type is read where it stands in the document, without a copy.
        const auto typed = entry.find("type");
        if (typed == entry.end() || !typed->is_string()) {
            std::string shown;
            // A "type" that is not a string goes through ReadKey only so that the codec reports
            // the mismatch; `shown` is thrown away.
            if (typed == entry.end()) ctx_.Error("the component has no \"type\"");
            else ReadKey(entry, "type", shown);
            continue;
        }
        const std::string& typeName = typed->get_ref<const std::string&>();
        const TypeInfo* type = registry.Find(typeName);
        // Registered types that are not components are refused here too.
        if (!type || !type->isComponent) {
            ctx_.Error("unknown component type '" + typeName + "'; left out");
            continue;
        }
        ctx_.SetComponent(type->name);
        Component* component = registry.AddComponentTo(object, *type, ctx_);
        if (!component) continue;
        if (auto fields = entry.find("fields"); fields != entry.end()) registry.ReadComponent(*component, *fields, ctx_);
    }
    ctx_.SetComponent("");
}

void PrefabBuilder::Children(GameObject& object, const Json& list) {
    if (!list.is_array()) {
        FieldScope scope(ctx_, "children");
        ctx_.Error("expected a list of objects, got " + Codec::Shown(list));
        return;
    }
    // The root's children are built at depth 1. An object 256 levels below the root still gets
    // built, but its own children are refused.
    if (depth_ >= MaxDepth) {
        ctx_.Error("the tree is deeper than " + std::to_string(MaxDepth) + " levels; the children are left out");
        return;
    }
    ++depth_;
    for (const Json& child : list) {
        Built built = Node(child, object.transform(), false);
        // The parent is still inactive, so switching a child on here only records its state; it
        // wakes with the root.
        if (built.object) built.object->SetActive(built.active);
    }
    --depth_;
    // Building the children moved the context to the last of them, so later messages about this
    // object need its path back.
    ctx_.SetObject(path_);
    ctx_.SetComponent("");
}

void PrefabBuilder::Overrides(Built& nestedRoot, const Json& list) {
    FieldScope scope(ctx_, "overrides");
    if (!list.is_array()) {
        ctx_.Error("expected a list of overrides, got " + Codec::Shown(list));
        return;
    }
    const ComponentRegistry& registry = ComponentRegistry::Inst();
    for (size_t i = 0; i < list.size(); ++i) {
        FieldScope item(ctx_, i);
        const Json& entry = list[i];
        std::string target;
        if (!entry.is_object() || !entry.contains("target")) {
            ctx_.Error("expected an object with a \"target\", got " + Codec::Shown(entry));
            continue;
        }
        CheckKeys(entry, {"target", "active", "fields"});
        if (!ReadKey(entry, "target", target)) continue;
        std::optional<ObjectPath::Reference> ref = ObjectPath::Parse(target);
        GameObject* object = ref ? ObjectPath::Find(*nestedRoot.object, ref->path) : nullptr;
        if (!object) {
            ctx_.Error("no object '" + target + "' in the nested prefab");
            continue;
        }
        // The nested root is held inactive during the build, so its activeSelf does not show the
        // wanted state; that is in nestedRoot.active. Other objects below it already had theirs
        // applied by Children.
        bool active = object == nestedRoot.object ? nestedRoot.active : object->activeSelf();
        if (ReadKey(entry, "active", active)) {
            if (object == nestedRoot.object) {
                nestedRoot.active = active;
            } else {
                object->SetActive(active);
            }
        }
        auto fields = entry.find("fields");
        if (fields == entry.end()) continue;
        // `ref` holds a value here, because `object` is null whenever Parse fails. A target
        // without '#' has no component, so it may change "active" but not "fields".
        const TypeInfo* type = ref->component.empty() ? nullptr : registry.Find(ref->component);
        Component* component = type ? ObjectPath::FindComponent(*object, *type, ref->index) : nullptr;
        if (!component) {
            ctx_.Error("'" + target + "' names no registered component to override");
            continue;
        }
        {
            const PathScope scope(path_, ref->path);
            ctx_.SetObject(path_);
        }
        ctx_.SetComponent(type->name);
        registry.ReadComponent(*component, *fields, ctx_);
        ctx_.SetObject(path_);
        ctx_.SetComponent("");
    }
}

// Writes one object and its subtree.
class PrefabWriter {
public:
    explicit PrefabWriter(WriteContext& ctx) : ctx_(ctx) {}

    void Write(const GameObject& object, Json& out, const std::string& path);

private:
    void Pose(const Transform& transform, Json& out);

    WriteContext& ctx_;
};

// Nested prefabs are not written as such: each object is written out in full with no "prefab" key,
// so the document stands without the prefabs it was built from.
void PrefabWriter::Write(const GameObject& object, Json& out, const std::string& path) {
    const ComponentRegistry& registry = ComponentRegistry::Inst();
    ctx_.SetObject(path);
    ctx_.SetComponent("");
    out = Json::object();
    out["name"] = object.name();
    out["active"] = object.activeSelf();
    out["tag"] = object.tag();
    out["layer"] = object.layer();
    const Transform& transform = *object.transform();
    const TypeInfo* rect = registry.Find(RectTypeName);
    // A RectTransform is written under both "rect" and "transform"; on reading, "rect" is applied
    // first to bring the right transform type into place.
    if (rect && registry.TypeOf(transform) == rect) {
        ctx_.SetComponent(rect->name);
        registry.WriteComponent(transform, out["rect"], ctx_);
        ctx_.SetComponent("");
    }
    Pose(transform, out["transform"]);
    Json& components = out["components"] = Json::array();
    // Starts at 1 because the component at 0 is the transform, already written above.
    for (int i = 1; i < object.componentCount(); ++i) {
        const Component& component = *object.GetComponentAt(i);
        const TypeInfo* type = registry.TypeOf(component);
        if (!type) {
            ctx_.Warning("the component class " + component.TypeName() + " is not registered; left out");
            continue;
        }
        ctx_.SetComponent(type->name);
        // The entry is made only after the type check, so an unregistered component leaves no
        // empty element behind.
        Json& entry = components.emplace_back(Json::object());
        entry["type"] = type->name;
        registry.WriteComponent(component, entry["fields"], ctx_);
    }
    ctx_.SetComponent("");
    Json& children = out["children"] = Json::array();
    for (int i = 0; i < transform.childCount(); ++i) {
        const GameObject& child = *transform.GetChild(i)->gameObject();
        // The reference to the new element stays good during the recursion, since this array does
        // not grow until the call returns. Children come last because the call leaves the context
        // on the child.
        Write(child, children.emplace_back(), path + "/" + child.name());
    }
}

void PrefabWriter::Pose(const Transform& transform, Json& out) {
    FieldScope scope(ctx_, "transform");
    out = Json::object();
    Codec::Write(transform.localPosition(), out["position"], ctx_);
    Codec::Write(transform.localRotation(), out["rotation"], ctx_);
    Codec::Write(transform.localScale(), out["scale"], ctx_);
}

}  // namespace

GameObject* Prefab::Instantiate(const Json& document, Transform* parent) {
    return Instantiate(document, parent, Options{});
}

GameObject* Prefab::Instantiate(const PrefabAsset& prefab, Transform* parent) {
    Options options;
    options.source = prefab.name;
    return Instantiate(prefab.document(), parent, options);
}

// Every overload ends here. Only a document that is not an object, or a root that could not be
// built, gives null; other errors leave a partly filled tree that is still returned.
GameObject* Prefab::Instantiate(const Json& document, Transform* parent, const Options& options) {
    std::string source = options.source;
    // On a const document operator[] needs the key to exist, so contains is asked first.
    if (source.empty() && document.is_object() && document.contains("name") && document["name"].is_string()) {
        source = document["name"].get<std::string>();
    }
    ReadContext ctx(source.empty() ? "prefab" : "prefab '" + source + "'");
    ctx.SetAssetResolver(options.assets);
    if (!document.is_object()) {
        ctx.Error("a prefab document is an object, got " + Codec::Shown(document));
        return nullptr;
    }
    PrefabBuilder builder(ctx);
    PrefabBuilder::Built root = builder.Node(document, parent, true);
    if (!root.object) return nullptr;
    // Runs once, after every nested document is built, so a reference may point to an object that
    // came later in the document.
    ctx.ResolveReferences();
    // The suffix is added after the build, so messages show the plain name. Paths are relative to
    // the root and do not hold its name, so they are unaffected.
    if (options.cloneName) root.object->SetName(root.object->name() + "(Clone)");
    // The last step, because this is what lets the tree wake. A document with "active": false at
    // its root returns the tree still asleep.
    root.object->SetActive(root.active);
    return root.object;
}

// The reference root is set before writing, since references become paths below it.
Json Prefab::Serialize(const GameObject& root) {
    WriteContext ctx("prefab '" + root.name() + "'");
    ctx.SetReferenceRoot(&root);
    Json out;
    PrefabWriter(ctx).Write(root, out, root.name());
    return out;
}

}  // namespace Engine
