/*
 * Builds game objects, holds their components and spreads activation, destruction and messages
 * over the hierarchy. The transform sits at index 0 of components_ and is also cached in the
 * object and in its components. Callbacks can change components, children or active state at
 * nearly any point, so loops that call out walk snapshots of Ref and check each one again before
 * use. Activation flows from SetActive through RefreshActive to the components and then the
 * children; TearDown does its work in passes over the whole subtree.
 */
#include "engine/object/GameObject.h"

#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <typeinfo>

namespace Engine {

namespace {

// Refs instead of plain pointers, so a component destroyed by an earlier callback tests as null
// when its turn comes.
std::vector<Ref<Component>> SnapshotComponents(const std::vector<std::unique_ptr<Component>>& components) {
    std::vector<Ref<Component>> out;
    out.reserve(components.size());
    for (const auto& c : components) out.emplace_back(c.get());
    return out;
}

// The behaviours among the components, kept apart because their calls may add or destroy
// components. Most objects of a built tree have none, and then nothing is allocated.
std::vector<Ref<Behaviour>> SnapshotBehaviours(const std::vector<std::unique_ptr<Component>>& components) {
    std::vector<Ref<Behaviour>> out;
    for (const auto& c : components) {
        if (Behaviour* b = c->AsBehaviour()) out.emplace_back(b);
    }
    return out;
}

// Empty pieces are skipped, so "/Root//Arm" gives "Root" and "Arm", and "/" gives nothing. The
// views point into path, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Follows `parts` from `from` through active children; null when a step is missing.
GameObject* FollowActive(GameObject* from, const std::vector<std::string_view>& parts, size_t first) {
    // With no parts left the loop does not run, and from itself is the answer if it is active. At
    // each step the first active child of that name is taken; later siblings with the same name
    // are not tried.
    GameObject* at = from;
    for (size_t i = first; i < parts.size() && at; ++i) {
        GameObject* next = nullptr;
        Transform* t = at->transform();
        for (int c = 0; c < t->childCount(); ++c) {
            GameObject* child = t->GetChild(c)->gameObject();
            if (child->activeInHierarchy() && child->name() == parts[i]) {
                next = child;
                break;
            }
        }
        at = next;
    }
    return at && at->activeInHierarchy() ? at : nullptr;
}

}  // namespace

// The new object becomes a root of the target scene, which owns it from then on; the returned
// pointer does not own. The active flag is set directly because the only component so far is the
// transform, so there is no behaviour to activate.
GameObject* GameObject::Create(std::string name) {
    auto owned = std::make_unique<GameObject>(Passkey{}, std::move(name));
    GameObject* go = owned.get();
    SceneData* scene = SceneManager::TargetScene();
    go->scene_ = scene;
    scene->roots.push_back(std::move(owned));
    go->activeInHierarchy_ = true;
    return go;
}

// The transform is made here and not through AddComponent<T>, so its cloner is set by hand. The
// cast holds because this constructor always puts a plain Transform at index 0.
GameObject::GameObject(Passkey key, std::string name) : GameObject(key, std::move(name), std::make_unique<Transform>()) {
    components_[0]->SetCloner([](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<Transform>(static_cast<const Transform&>(c));
    });
}

// Puts the transform first in components_. The destructor, AddComponent and RemoveComponent rely
// on finding it at index 0.
GameObject::GameObject(Passkey, std::string name, std::unique_ptr<Transform> transform) : Object(std::move(name)) {
    transform->gameObject_ = this;
    transform_ = transform.get();
    transform->transform_ = transform_;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, while their parent transform still exists.
    if (!components_.empty()) {
        auto* t = static_cast<Transform*>(components_[0].get());
        t->keptChildren_.clear();
        t->children_.clear();
    }
    while (components_.size() > 1) components_.pop_back();
    // The other components went above, last added first, so the transform outlives them and is the
    // last to go.
    components_.clear();
    transform_ = nullptr;
}

Scene GameObject::scene() const { return Scene(scene_ ? scene_->handle : 0); }

// An index outside the list, negative ones included, gives null.
Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

GameObject* GameObject::Parent() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject() : nullptr;
}

int GameObject::ChildCount() const { return transform()->childCount(); }

GameObject* GameObject::ChildAt(int index) const { return transform()->GetChild(index)->gameObject(); }

// Takes ownership in every case: a refused component is destroyed on return and the caller gets
// null. Otherwise the component is either appended or, for a transform subclass, put in the place
// of the current transform.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    // tearingDown_ is set before the object stops being alive, so callbacks run by TearDown can't
    // add components either.
    if (!IsAlive() || tearingDown_) {
        Debug::LogError("AddComponent on the destroyed game object '" + name() + "'");
        return nullptr;
    }
    if (auto* t = dynamic_cast<Transform*>(component.get())) {
        const Transform* held = transform();
        // Only a subclass over a plain Transform gets through. A second plain one is refused, and
        // so is a subclass where a subclass already sits.
        if (typeid(*t) == typeid(Transform) || typeid(*held) != typeid(Transform)) {
            Debug::LogError("Can't add component '" + t->TypeName() + "' to " + name() +
                            " because it already has a transform");
            return nullptr;
        }
        // A transform subclass takes the plain transform's place, children and pose.
        t->gameObject_ = this;
        // Runs while the old transform is still whole and in its slot, since its state is read
        // from there.
        t->TakeOver(*transform());
        std::unique_ptr<Component> old = std::move(components_[0]);
        components_[0] = std::move(component);
        transform_ = t;
        // Every component reads its transform through its own copy.
        for (const std::unique_ptr<Component>& c : components_) c->transform_ = t;
        // The old transform has left components_, so the loop above did not reach it.
        old->transform_ = t;
        // Marked before it is freed at the return, so Refs to the old transform read as null.
        old->MarkDestroyed();
        return t;
    }
    Component* added = component.get();
    added->gameObject_ = this;
    ++layoutVersion_;
    // Both back pointers must be set before Activate, whose callbacks may ask for the game object
    // or the transform.
    added->transform_ = transform_;
    components_.push_back(std::move(component));
    // On an inactive object the behaviour waits for ActivateComponents.
    if (activeInHierarchy_) {
        if (Behaviour* b = added->AsBehaviour()) b->Activate();
    }
    return added;
}

// Changes the object's own flag, then works out what that means in the hierarchy. Under an
// inactive parent the flag is stored but nothing is activated until the parent is.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || !IsAlive()) return;
    activeSelf_ = value;
    // During teardown the flag is recorded, but no activation callbacks may start.
    if (tearingDown_) return;
    GameObject* parent = Parent();
    // A root has no parent to hold it back, so it counts as having an active one.
    RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

// Brings activeInHierarchy_ in line with the parent and the own flag, components first, then
// children. An unchanged result ends the descent, as the children depend on nothing else from
// above.
void GameObject::RefreshActive(bool parentActive) {
    const bool should = parentActive && activeSelf_;
    if (should == activeInHierarchy_) return;
    // Set before the callbacks, so they see the new state and a nested SetActive compares against
    // it.
    activeInHierarchy_ = should;
    if (should) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // Taken after the component callbacks, so children they added or moved are counted as they now
    // stand.
    std::vector<Ref<GameObject>> children;
    children.reserve(static_cast<size_t>(ChildCount()));
    for (int i = 0; i < ChildCount(); ++i) children.emplace_back(ChildAt(i));
    for (const auto& child : children) {
        // Skips children that were destroyed or moved to another parent meanwhile. It passes the
        // current flag, not should, because a callback may have switched this object back.
        if (child && child->Parent() == this) child->RefreshActive(activeInHierarchy_);
    }
}

void GameObject::ActivateComponents() {
    for (const auto& b : SnapshotBehaviours(components_)) {
        if (!activeInHierarchy_) return;  // a callback deactivated us again
        // An earlier callback may have destroyed this behaviour.
        if (b) b->Activate();
    }
}

void GameObject::DeactivateComponents() {
    for (const auto& b : SnapshotBehaviours(components_)) {
        // A callback switched the object on again; going on would turn off behaviours that the
        // nested activation has just turned on.
        if (activeInHierarchy_) return;
        if (b) b->Deactivate(true);
    }
}

// Shuts down this object and its subtree in four passes: flag, deactivate, run the destroy hooks,
// mark as destroyed. Each pass covers the whole subtree before the next begins, so a hook can
// still reach objects that are about to go. Nothing in the subtree is freed by the passes
// themselves.
void GameObject::TearDown() {
    std::vector<Ref<GameObject>> subtree;
    Walk(true, [&](const GameObject& go) {
        subtree.emplace_back(const_cast<GameObject*>(&go));
        return true;
    });
    // The whole subtree is flagged before the first callback, so AddComponent refuses and
    // SetActive starts nothing anywhere in it.
    for (const auto& go : subtree) go->tearingDown_ = true;
    // If the top is inactive in the hierarchy, so is everything below it, and there is nothing to
    // deactivate.
    if (activeInHierarchy_) {
        for (const auto& go : subtree) {
            if (!go || !go->activeInHierarchy_) continue;
            // Cleared first, because DeactivateComponents stops as soon as it sees the flag set.
            go->activeInHierarchy_ = false;
            go->DeactivateComponents();
        }
    }
    for (const auto& go : subtree) {
        if (!go) continue;
        // A snapshot again, since OnComponentDestroy may remove components from the list being
        // walked.
        for (const auto& c : SnapshotComponents(go->components_)) {
            if (c) c->OnComponentDestroy();
        }
    }
    for (const auto& go : subtree) {
        if (!go) continue;
        for (const auto& c : go->components_) c->MarkDestroyed();
        go->MarkDestroyed();
    }
}

// Removes one component after letting it shut down; the transform is refused. The component must
// not be null.
void GameObject::RemoveComponent(Component* component) {
    if (component == components_[0].get()) {
        Debug::LogError("Can't destroy Transform component of '" + name() +
                        "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
        return;
    }
    // Both calls below can run code that destroys this same component; the guard then reads null
    // and the rest is skipped.
    Ref<Component> guard(component);
    if (Behaviour* b = component->AsBehaviour()) b->Deactivate(false);
    if (!guard) return;
    component->OnComponentDestroy();
    if (!guard) return;
    // Looked up only now, because the callbacks may have changed the list and moved positions.
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    // Taken out of the list before it is marked, so a lookup no longer finds it; the memory goes
    // when owned leaves scope.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    owned->MarkDestroyed();
}

void GameObject::SetSceneRecursive(SceneData* scene) {
    Walk(true, [scene](const GameObject& go) {
        // Walk hands out const references, hence the cast.
        const_cast<GameObject&>(go).scene_ = scene;
        return true;
    });
}

// Searches scene by scene and root by root, and returns the first active match or null.
// "/Body/Arm" must start at a root named Body; "Body/Arm" may start at a Body anywhere in the
// tree.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    const std::vector<std::string_view> parts = SplitPath(nameOrPath);
    // An empty string and a bare "/" both end here.
    if (parts.empty()) return nullptr;
    for (SceneData* scene : SceneManager::AllScenes()) {
        for (const auto& root : scene->roots) {
            GameObject* found = nullptr;
            if (fromRoot) {
                if (root->activeInHierarchy_ && root->name() == parts[0]) found = FollowActive(root.get(), parts, 1);
            } else {
                root->Walk(false, [&](const GameObject& go) {
                    if (go.name() == parts[0]) found = FollowActive(const_cast<GameObject*>(&go), parts, 1);
                    // A name match whose remaining path fails leaves found null, so the search
                    // goes on to the next object of that name.
                    return found == nullptr;
                });
            }
            if (found) return found;
        }
    }
    return nullptr;
}

// Gathers every match before taking the first, so it costs as much as the full search.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (SceneData* scene : SceneManager::AllScenes()) {
        for (const auto& root : scene->roots) {
            root->Walk(false, [&](const GameObject& go) {
                if (go.tag_ == tag) out.push_back(const_cast<GameObject*>(&go));
                return true;
            });
        }
    }
    return out;
}

// Calls the method on each component that has it, not just the first, and tells whether there was
// one. Components added by a handler are not in the snapshot and miss this message.
bool GameObject::DeliverMessage(std::string_view methodName, const MessageArg& arg) {
    bool received = false;
    for (const auto& c : SnapshotComponents(components_)) {
        if (!c) continue;
        if (const MethodEntry* method = MethodTable::Find(*c, methodName)) {
            received = true;
            MethodTable::Call(*c, *method, methodName, arg);
        }
    }
    return received;
}

namespace {

void ReportNoReceiver(std::string_view methodName, const GameObject& go, bool received, SendMessageOptions options) {
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Debug::LogError("SendMessage " + std::string(methodName) + " has no receiver! (on '" + go.name() + "')");
    }
}

}  // namespace

void GameObject::SendMessage(std::string_view methodName, const MessageArg& arg, SendMessageOptions options) {
    // The message is delivered while the arguments are evaluated, so the report runs after it with
    // the result.
    ReportNoReceiver(methodName, *this, DeliverMessage(methodName, arg), options);
}

void GameObject::BroadcastMessage(std::string_view methodName, const MessageArg& arg, SendMessageOptions options) {
    // The object itself comes first, and the full list of targets is fixed before the first
    // delivery, so handlers may rearrange the hierarchy without changing who is asked.
    std::vector<Ref<GameObject>> targets{Ref<GameObject>(this)};
    for (int i = 0; i < ChildCount(); ++i) {
        ChildAt(i)->Walk(false, [&](const GameObject& go) {
            targets.emplace_back(const_cast<GameObject*>(&go));
            return true;
        });
    }
    bool received = false;
    for (const auto& go : targets) {
        // One receiver anywhere among the targets is enough to avoid the error.
        if (go && go->DeliverMessage(methodName, arg)) received = true;
    }
    ReportNoReceiver(methodName, *this, received, options);
}

void GameObject::SendMessageUpwards(std::string_view methodName, const MessageArg& arg, SendMessageOptions options) {
    std::vector<Ref<GameObject>> targets;
    // Starts with this object and climbs to the root. The chain is recorded up front, so a handler
    // that changes a parent does not redirect the message.
    for (GameObject* go = this; go; go = go->Parent()) targets.emplace_back(go);
    bool received = false;
    for (const auto& go : targets) {
        if (go && go->DeliverMessage(methodName, arg)) received = true;
    }
    ReportNoReceiver(methodName, *this, received, options);
}

}  // namespace Engine
