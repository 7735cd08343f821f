#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Component;
class GameObject;
struct TypeInfo;

// Paths that name an object inside a hierarchy, relative to its root: "." is the root itself,
// "Arm/Hand" a child's child. A name shared by siblings takes the sibling's rank among them
// from the second on: "Item[1]". References add a component: "Arm/Hand#Sword", "Arm#Light[1]"
// for the second Light there. Names holding '/' or '#' cannot be named this way.
class ObjectPath {
public:
    struct Reference {
        std::string path;       // "." for the root
        std::string component;  // registered type name, empty for the object itself
        int index = 0;          // rank among the object's components of that type
    };

    // The path of `target` under `root`; nullopt when it is not `root` or below it.
    static std::optional<std::string> Of(const GameObject& root, const GameObject& target);
    // Null when no object has that path.
    static GameObject* Find(const GameObject& root, std::string_view path);
    // "Root/Arm/Hand" from the topmost ancestor, for messages.
    static std::string Describe(const GameObject& object);

    // The text after "path:"; nullopt when malformed.
    static std::optional<Reference> Parse(std::string_view text);
    static std::string Format(const Reference& reference);

    // The index-th component of the object whose registered type is `type` or derives from it.
    static Component* FindComponent(const GameObject& object, const TypeInfo& type, int index);
    // The rank of `component` among the components of its object of `type`; -1 when it is not one.
    static int ComponentIndex(const Component& component, const TypeInfo& type);
};

}  // namespace Engine
