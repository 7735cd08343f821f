/*
 * Gives objects their identity and carries out their destruction, copying and enumeration. Destroy
 * only queues an object with a due time, while DestroyImmediate tears it down and takes it from
 * its owner on the spot. Instantiate works in a fixed order: CloneTree builds an inactive copy and
 * records each original with its copy in a CloneMap, the pose is settled, and WakeCopy runs the
 * hook and then activates the root. Scenes own root objects through their `roots` lists, so moving
 * or freeing a root means moving its unique_ptr.
 */
#include "engine/object/Object.h"

#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/BlockPool.h"
#include "engine/object/Component.h"
#include "engine/object/DestroyQueue.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/SceneManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Engine {

namespace {

// Ids start at 1 and follow the order of construction; the counter has no locking.
int NextInstanceId() {
    static int last = 0;
    return ++last;
}

std::function<void(const CloneMap&)>& InstantiateHook() {
    static std::function<void(const CloneMap&)> hook;
    return hook;
}

}  // namespace

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below, which also accepts the
    // null of a failed call. The raw name then stands in.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && readable) ? readable : type.name();
    std::free(readable);
    return out;
}

// Null means the original has no recorded copy, for instance because it lies outside the copied
// tree.
Object* CloneMap::CopyOf(const Object* original) const {
    for (const auto& [from, to] : pairs_) {
        if (from == original) return to;
    }
    return nullptr;
}

// Objects are made and freed by the thousand a match (figures' parts, behaviours): their
// control blocks come from the pool.
Object::Object()
    : instanceId_(NextInstanceId()), control_(std::allocate_shared<ObjectControl>(PoolAllocator<ObjectControl>())) {
    control_->object = this;
}

Object::Object(std::string name) : Object() { name_ = std::move(name); }

// Delegating to the default constructor gives the copy its own id and control block; only the name
// is carried over.
Object::Object(const Object& other) : Object() { name_ = other.name_; }

// The id and control block stay as they are, so existing handles keep referring to the same
// object.
Object& Object::operator=(const Object& other) {
    name_ = other.name_;
    return *this;
}

Object::~Object() { MarkDestroyed(); }

std::string Object::ToString() const {
    std::string type = TypeName();
    const size_t colon = type.rfind("::");
    // Cuts the namespace off: an Engine::GameObject named Ball reads "Ball (GameObject)".
    if (colon != std::string::npos) type = type.substr(colon + 2);
    return name() + " (" + type + ")";
}

std::string Object::TypeName() const { return TypeNameOf(typeid(*this)); }

void Object::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    // The object stays alive until the queue handles it. A negative delay counts as 0, so at time
    // 5 a delay of -1 is due at 5 and one of 2 at 7.
    DestroyQueue::Add(obj, Time::timeAsDouble() + std::max(0.0f, delay));
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // A callback run by the teardown may ask to destroy the same object again; that second
        // request ends here.
        if (go->tearingDown_) return;
        // Runs before the object leaves its owner, so OnDisable and OnDestroy still find it in its
        // place in the tree.
        go->TearDown();
        std::unique_ptr<GameObject> owned;
        if (Transform* parent = go->transform()->parent()) {
            owned = parent->ReleaseChild(go);
        } else if (go->scene_) {
            auto& roots = go->scene_->roots;
            auto it = std::find_if(roots.begin(), roots.end(), [go](const auto& r) { return r.get() == go; });
            if (it != roots.end()) {
                // Ownership moves out before the slot is erased, so the list is already in order
                // when the subtree is freed.
                owned = std::move(*it);
                roots.erase(it);
            }
        }
        return;  // `owned` frees the subtree here
    }
    if (auto* component = dynamic_cast<Component*>(obj)) {
        if (GameObject* host = component->gameObject()) {
            host->RemoveComponent(component);
        } else {
            // A component without a host has no owner that could release it here, so it is marked
            // destroyed but not freed.
            component->MarkDestroyed();
        }
        return;
    }
    obj->MarkDestroyed();
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* component = dynamic_cast<Component*>(obj)) go = component->gameObject();
    }
    if (!go) return;
    // A child is owned by its parent's transform, not by a scene's list, so it cannot change
    // scenes by itself.
    if (go->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects. ('" +
                          go->name() + "')");
        return;
    }
    SceneData* persistent = SceneManager::PersistentScene();
    if (go->scene_ == persistent) return;
    auto& roots = go->scene_->roots;
    auto it = std::find_if(roots.begin(), roots.end(), [go](const auto& r) { return r.get() == go; });
    if (it == roots.end()) return;
    // Only the owning pointer moves between the lists; the object keeps its address, so `go` stays
    // valid below.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    persistent->roots.push_back(std::move(owned));
    // Every object holds its own scene pointer, so the descendants must be updated along with the
    // root.
    go->SetSceneRecursive(persistent);
}

// Returns the previous hook, which lets a caller put it back afterwards.
std::function<void(const CloneMap&)> Object::SetInstantiateHook(std::function<void(const CloneMap&)> hook) {
    return std::exchange(InstantiateHook(), std::move(hook));
}

namespace {

// The copy of `source`'s transform: its own cloner keeps a transform subclass whole.
std::unique_ptr<Transform> CloneTransform(const Transform& source) {
    if (ComponentCloner cloner = source.cloner()) {
        std::unique_ptr<Component> copy = cloner(source);
        if (auto* t = dynamic_cast<Transform*>(copy.get())) {
            // The same object is handed from the Component pointer to a Transform pointer. A copy
            // that is no Transform stays owned by `copy` and is freed, and the plain copy below is
            // used.
            copy.release();
            return std::unique_ptr<Transform>(t);
        }
    }
    return std::make_unique<Transform>(source);
}

}  // namespace

// Builds the copy inactive at its root, so no life-cycle call runs before the tree is whole.
GameObject* Object::CloneTree(const GameObject& source, Transform* parent, bool isRoot, CloneMap& map) {
    auto owned = std::make_unique<GameObject>(GameObject::Passkey{}, source.name(), CloneTransform(*source.transform()));
    GameObject* copy = owned.get();
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    // Only the root is forced off, which keeps the whole copy inactive. Descendants take their own
    // switch now and follow it once the root is woken.
    copy->activeSelf_ = isRoot ? false : source.activeSelf_;
    map.Add(&source, copy);
    map.Add(source.transform(), copy->transform());
    // The object gets its scene and owner before its components are added, so `owned` is empty
    // from here on and `copy` is the pointer to use.
    if (parent) {
        copy->scene_ = parent->gameObject()->scene_;
        parent->AdoptChild(std::move(owned), -1);
    } else {
        SceneData* scene = SceneManager::TargetScene();
        copy->scene_ = scene;
        scene->roots.push_back(std::move(owned));
    }
    // Starts at 1 because component 0 is the transform, already copied above.
    for (size_t i = 1; i < source.components_.size(); ++i) {
        const Component& original = *source.components_[i];
        ComponentCloner cloner = original.cloner();
        if (!cloner) {
            Debug::LogError("Instantiate: the component " + original.TypeName() + " of '" + source.name() +
                            "' cannot be copied and is left out");
            continue;
        }
        // AddComponent may refuse the copy and return null, in which case no pair is recorded.
        Component* added = copy->AddComponent(cloner(original));
        if (added) map.Add(&original, added);
    }
    for (int i = 0, n = source.ChildCount(); i < n; ++i) CloneTree(*source.ChildAt(i), copy->transform(), false, map);
    return copy;
}

GameObject* Object::InstantiateTree(const GameObject* original, Transform* parent, CloneMap& map) {
    if (!original || !original->IsAlive()) {
        Debug::LogError("Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    GameObject* copy = CloneTree(*original, parent, true, map);
    // Only the root is renamed: Ball becomes "Ball(Clone)", and its children keep their names.
    copy->SetName(original->name() + "(Clone)");
    return copy;
}

void Object::WakeCopy(GameObject* copy, const GameObject* original, const CloneMap& map) {
    // The hook sees the finished map before activation, so whatever it changes in the copies is in
    // place when Awake runs.
    if (const auto& hook = InstantiateHook()) hook(map);
    // A copy of an object that was switched off stays off, and its Awake waits until someone
    // activates it.
    if (original->activeSelf_) copy->SetActive(true);
}

GameObject* Object::Instantiate(const GameObject* original) { return Instantiate(original, nullptr, false); }

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    CloneMap map;
    GameObject* copy = InstantiateTree(original, parent, map);
    if (!copy) return nullptr;
    // Must come before WakeCopy, so that Awake and OnEnable already see the final pose.
    if (parent && instantiateInWorldSpace) copy->transform()->CopyWorldPose(*original->transform());
    WakeCopy(copy, original, map);
    return copy;
}

// Copies the whole game object the component sits on, children included, not the component alone.
Component* Object::InstantiateComponent(const Component* original, Transform* parent, bool inWorldSpace) {
    if (!original || !original->IsAlive() || !original->gameObject()) {
        Debug::LogError("Instantiate: the component to copy is null, destroyed or detached");
        return nullptr;
    }
    const GameObject* source = original->gameObject();
    GameObject* copy = Instantiate(source, parent, inWorldSpace);
    if (!copy) return nullptr;
    for (int i = 0; i < source->componentCount() && i < copy->componentCount(); ++i) {
        if (source->GetComponentAt(i) == original) return copy->GetComponentAt(i);
    }
    return nullptr;
}

std::vector<Object*> Object::CollectObjects(bool includeInactive) {
    std::vector<Object*> out;
    for (SceneData* scene : SceneManager::AllScenes()) {
        for (const auto& root : scene->roots) {
            // An inactive object hides its whole subtree unless `includeInactive` is set. The
            // visitor returns true throughout, so the walk is never cut short.
            root->Walk(includeInactive, [&](const GameObject& go) {
                out.push_back(const_cast<GameObject*>(&go));
                // Each game object is followed directly by its components, transform first. The
                // pointers are plain and do not keep anything alive.
                for (const auto& c : go.components_) out.push_back(c.get());
                return true;
            });
        }
    }
    return out;
}

}  // namespace Engine
