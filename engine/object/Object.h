#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;
struct Quaternion;
class Transform;
struct Vector3;

// The readable class name of a type ("Engine::GameObject").
std::string TypeNameOf(const std::type_info& type);

// Shared by an object and every Ref to it. `object` goes null when the object is destroyed,
// which is how a Ref reads as null afterwards.
struct ObjectControl {
    Object* object = nullptr;
};

// The originals and copies made by one Instantiate, in creation order.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { pairs_.emplace_back(original, copy); }
    // The copy of `original`, or null when it was not part of the copied tree.
    Object* CopyOf(const Object* original) const;
    const std::vector<std::pair<const Object*, Object*>>& pairs() const { return pairs_; }

private:
    std::vector<std::pair<const Object*, Object*>> pairs_;
};

// Base of every engine object: a name, a unique instance id and a destroyed state.
// Game objects are owned by their scene (roots) or their parent's transform; components by
// their game object. Everyone else holds them through Ref<T>.
class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: its own id and control block, the same name.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    // "name (Type)", as the console shows objects.
    std::string ToString() const;
    // The class name of the object's dynamic type, for messages.
    std::string TypeName() const;

    // False once destroyed; a pending Destroy keeps the object alive until its frame end.
    bool IsAlive() const { return control_->object != nullptr; }
    const std::shared_ptr<ObjectControl>& control() const { return control_; }

    // Deferred to the end of the frame, or until `delay` seconds of scaled time have passed.
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);
    // Moves a root game object (or the game object of a component) into the persistent scene.
    static void DontDestroyOnLoad(Object* obj);

    // Copies of a game object with its children and components; the copy is named "<name>(Clone)".
    static GameObject* Instantiate(const GameObject* original);
    static GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Copies the component's whole game object and returns the copy's matching component.
    template <class T>
        requires(!std::is_same_v<T, GameObject>)
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false) {
        return static_cast<T*>(InstantiateComponent(original, parent, instantiateInWorldSpace));
    }

    // Runs after a copy is built and before it wakes up, so the component registry can point
    // references inside the copied tree at the copies.
    // Returns the hook it replaces, so a temporary hook can put the old one back.
    static std::function<void(const CloneMap&)> SetInstantiateHook(std::function<void(const CloneMap&)> hook);

    // Searches the loaded scenes in hierarchy order; inactive objects only when asked.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Object* o : CollectObjects(includeInactive)) {
            if (T* t = dynamic_cast<T*>(o)) return t;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Object* o : CollectObjects(includeInactive)) {
            if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
        }
        return out;
    }

protected:
    // Marks the object destroyed for every Ref; owners call it just before freeing it, and
    // non-scene objects (assets) may call it to read as destroyed while still held.
    void MarkDestroyed() { control_->object = nullptr; }

private:
    friend class DestroyQueue;
    friend class GameObject;

    static Component* InstantiateComponent(const Component* original, Transform* parent, bool inWorldSpace);
    static GameObject* InstantiateTree(const GameObject* original, Transform* parent, CloneMap& map);
    static GameObject* CloneTree(const GameObject& source, Transform* parent, bool isRoot, CloneMap& map);
    static void WakeCopy(GameObject* copy, const GameObject* original, const CloneMap& map);
    static std::vector<Object*> CollectObjects(bool includeInactive);

    std::string name_;
    int instanceId_ = 0;
    std::shared_ptr<ObjectControl> control_;
};

}  // namespace Engine
