#pragma once

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Transform;
struct SceneData;

// A node of the scene: a name, tag, layer, an active switch and a list of components, the
// first of which is always its transform. Roots are owned by their scene, children by their
// parent's transform; create one with Create, destroy it with Object::Destroy.
class GameObject final : public Object {
    struct Passkey {};

public:
    // A new active root in the scene being built, or else the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    GameObject(Passkey, std::string name);
    GameObject(Passkey, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    // Read on almost every step of every figure, so it is kept at hand rather than looked up.
    Transform* transform() const { return transform_; }
    Scene scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        ++layoutVersion_;
    }
    // Changes whenever an object takes another layer or a component: what sorts components by
    // their object's layer (the casts' colliders by mask) keeps its sorting while it stands.
    static std::uint64_t LayoutVersion() { return layoutVersion_; }

    template <class T>
        requires std::is_base_of_v<Component, T>
    T* AddComponent() {
        auto component = MakeComponent<T>();
        if constexpr (std::is_copy_constructible_v<T>) {
            component->SetCloner([](const Component& c) -> std::unique_ptr<Component> {
                auto copy = std::make_unique<T>(static_cast<const T&>(c));
                NoteReplacedHooks(*copy);
                return copy;
            });
        }
        return static_cast<T*>(AddComponent(std::move(component)));
    }
    // A new component of class T, not yet on any object; a behaviour learns which per-frame
    // hooks its class replaces, so the loop skips the others.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static std::unique_ptr<T> MakeComponent() {
        auto component = std::make_unique<T>();
        NoteReplacedHooks(*component);
        return component;
    }
    // Attaches a component made elsewhere (the component registry). Awake and OnEnable run
    // at once when the game object is active. A second plain transform is refused (null);
    // a transform subclass replaces the plain one.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject& go) {
            go.AppendComponents(out);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->Parent()) {
            if (!includeInactive && !go->activeInHierarchy_) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* go = this; go; go = go->Parent()) {
            if (includeInactive || go->activeInHierarchy_) go->AppendComponents(out);
        }
        return out;
    }
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const;

    // "name" finds any active object of that name; "a/b/c" a path (its first part anywhere,
    // the rest children); "/a/b" a path from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    void SendMessage(std::string_view methodName, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view methodName, SendMessageOptions options) {
        SendMessage(methodName, MessageArg{}, options);
    }
    // This object and its active descendants.
    void BroadcastMessage(std::string_view methodName, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // This object and its ancestors.
    void SendMessageUpwards(std::string_view methodName, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);

private:
    friend class Object;
    friend class Transform;
    friend class SceneManager;
    friend class Component;

    template <class T>
    static void NoteReplacedHooks(T& component) {
        if constexpr (requires { T::template ReplacedHooks<T>(); }) component.replacedHooks_ = T::template ReplacedHooks<T>();
    }
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // Pre-order over this object and its descendants; `visit` returns false to stop.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (int i = 0, n = ChildCount(); i < n; ++i) {
            if (!ChildAt(i)->Walk(includeInactive, visit)) return false;
        }
        return true;
    }
    GameObject* Parent() const;
    int ChildCount() const;
    GameObject* ChildAt(int index) const;

    // Brings activeInHierarchy in line with the parent's, running the calls it causes.
    void RefreshActive(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();
    // Sends a message to the components of this object only; true when one received it.
    bool DeliverMessage(std::string_view methodName, const MessageArg& arg);
    // Calls, for this subtree, OnDisable and OnDestroy, then marks every object destroyed.
    void TearDown();
    void RemoveComponent(Component* component);
    void SetSceneRecursive(SceneData* scene);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;  // components_[0]
    SceneData* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool tearingDown_ = false;

    inline static std::uint64_t layoutVersion_ = 1;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace Engine
