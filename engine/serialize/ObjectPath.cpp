/*
 * Converts between live objects and text paths relative to a root, in both directions. Segment
 * gives an object the name its parent can find it by, with a rank when earlier siblings share the
 * name; Of gathers these up to the root, and Find walks a path back down through FindChild. Parse
 * and Format handle references that may add '#' and a component type, whose rank FindComponent and
 * ComponentIndex count. Ranks come from child and component order, so a ranked path or an index
 * can name something else once that order changes.
 */
#include "engine/serialize/ObjectPath.h"

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"

#include <charconv>
#include <vector>

namespace Engine {

namespace {

// `name` is a view into the text given to SplitRank, so that text must outlive the result.
// `hasRank` tells "Item[0]" from plain "Item", since both carry rank 0.
struct Ranked {
    std::string_view name;
    int rank = 0;
    bool hasRank = false;
};

// "Item[2]" -> ("Item", 2); a segment without a well-formed suffix is all name.
Ranked SplitRank(std::string_view segment) {
    if (segment.size() < 4 || segment.back() != ']') return {segment};
    size_t open = segment.rfind('[');
    if (open == std::string_view::npos || open == 0) return {segment};
    std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
    int rank = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
    // from_chars stops at the first character it cannot use, so `end` must also reach the end of
    // the digits: "Item[2x]" yields 2 but is still all name. A number too large for int fails
    // through `ec`.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || rank < 0) return {segment};
    return {segment.substr(0, open), rank, true};
}

GameObject* ChildNamed(const Transform& parent, std::string_view name, int rank) {
    for (int i = 0; i < parent.childCount(); ++i) {
        GameObject* child = parent.GetChild(i)->gameObject();
        // The decrement runs only on a name match, because && short-circuits. With rank 1 and the
        // children Item, Box, Item, the first Item lowers the rank to 0, Box leaves it alone and
        // the last Item is returned.
        if (child->name() == name && rank-- == 0) return child;
    }
    return nullptr;
}

GameObject* FindChild(const Transform& parent, std::string_view segment) {
    // An exact name wins, so a child literally called "Item[1]" stays reachable.
    if (GameObject* exact = ChildNamed(parent, segment, 0)) return exact;
    Ranked ranked = SplitRank(segment);
    return ranked.hasRank ? ChildNamed(parent, ranked.name, ranked.rank) : nullptr;
}

// The rank is the number of earlier siblings with the same name: the third "Item" becomes
// "Item[2]", the first stays "Item".
std::string Segment(const GameObject& object) {
    const Transform* parent = object.transform()->parent();
    if (!parent) return object.name();
    int rank = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        const GameObject* sibling = parent->GetChild(i)->gameObject();
        if (sibling == &object) break;
        if (sibling->name() == object.name()) ++rank;
    }
    return rank == 0 ? object.name() : object.name() + "[" + std::to_string(rank) + "]";
}

}  // namespace

std::optional<std::string> ObjectPath::Of(const GameObject& root, const GameObject& target) {
    std::vector<std::string> segments;
    // Climbing from the target gathers the segments leaf first, so they are joined in reverse
    // below. The root's own name is never added; running out of parents means the target is not
    // under the root.
    for (const GameObject* at = &target; at != &root; at = at->transform()->parent()->gameObject()) {
        if (!at->transform()->parent()) return std::nullopt;
        segments.push_back(Segment(*at));
    }
    if (segments.empty()) return ".";
    std::string path;
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

GameObject* ObjectPath::Find(const GameObject& root, std::string_view path) {
    const GameObject* at = &root;
    if (path.empty() || path == ".") return const_cast<GameObject*>(at);
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // A leading, trailing or doubled slash gives an empty segment, which matches nothing. The
        // loop lets `start` equal the path's size so that the end of "Arm/" gets here instead of
        // being accepted as "Arm".
        if (segment.empty()) return nullptr;
        at = FindChild(*at->transform(), segment);
        if (!at) return nullptr;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(at);
}

std::string ObjectPath::Describe(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* p = object.transform()->parent(); p; p = p->parent()) {
        path = p->gameObject()->name() + "/" + path;
    }
    return path;
}

std::optional<ObjectPath::Reference> ObjectPath::Parse(std::string_view text) {
    Reference ref;
    size_t hash = text.rfind('#');
    // Without a '#', `hash` is npos and this takes the whole text. "#Sword" leaves the path empty,
    // which then becomes "." for the root.
    std::string_view path = text.substr(0, hash);
    ref.path = path.empty() ? "." : std::string(path);
    if (hash != std::string_view::npos) {
        Ranked type = SplitRank(text.substr(hash + 1));
        if (type.name.empty()) return std::nullopt;
        ref.component = std::string(type.name);
        ref.index = type.rank;
    }
    if (ref.path.front() == '/' || ref.path.back() == '/') return std::nullopt;
    return ref;
}

// Rank 0 is left out, so "Arm#Light[0]" comes back as "Arm#Light"; Parse gives both index 0.
std::string ObjectPath::Format(const Reference& reference) {
    std::string text = reference.path.empty() ? "." : reference.path;
    if (!reference.component.empty()) {
        text += '#';
        text += reference.component;
        if (reference.index > 0) text += "[" + std::to_string(reference.index) + "]";
    }
    return text;
}

Component* ObjectPath::FindComponent(const GameObject& object, const TypeInfo& type, int index) {
    const ComponentRegistry& registry = ComponentRegistry::Inst();
    for (int i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        const TypeInfo* t = registry.TypeOf(*c);
        if (t && registry.IsA(*t, type) && index-- == 0) return c;
    }
    return nullptr;
}

// The inverse of FindComponent: both skip unregistered components and count derived types, and
// they must keep the same filter for an index to lead back to its component.
int ObjectPath::ComponentIndex(const Component& component, const TypeInfo& type) {
    const ComponentRegistry& registry = ComponentRegistry::Inst();
    const GameObject* object = component.gameObject();
    if (!object) return -1;
    int rank = 0;
    for (int i = 0; i < object->componentCount(); ++i) {
        const Component* c = object->GetComponentAt(i);
        const TypeInfo* t = registry.TypeOf(*c);
        if (!t || !registry.IsA(*t, type)) continue;
        if (c == &component) return rank;
        ++rank;
    }
    return -1;
}

}  // namespace Engine
