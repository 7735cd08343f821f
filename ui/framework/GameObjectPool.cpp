/*
 * Keeps inactive copies of a prefab under a hidden holder and hands them out on request. Init
 * makes the holder, AddNew fills it through Store, and New takes a copy out of goList, making more
 * when the list is empty. The AddChild overloads also activate the copy and attach it to a parent;
 * Delete and Remove bring copies back through Store. goList holds just the free copies, so the
 * pool does not track those in use.
 */
#include "ui/framework/GameObjectPool.h"

#include "base/scene/GameObjectUtil.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

VESK_COMPONENT(GameObjectPool, "GameObjectPool", Engine::MonoBehaviour) {
    f.Field("goPrefab", &GameObjectPool::goPrefab);
    f.Field("initSize", &GameObjectPool::initSize);
    f.Field("stepSize", &GameObjectPool::stepSize);
}

// goRoot and goList are left out: sharing them would let two pools hand out the same objects. The
// new pool makes its own holder in Init.
GameObjectPool::GameObjectPool(const GameObjectPool& other)
    : Engine::MonoBehaviour(other), goPrefab(other.goPrefab), initSize(other.initSize), stepSize(other.stepSize) {}

GameObjectPool* GameObjectPool::MakeComponent(Engine::GameObject* go, Engine::GameObject* goPrefab, int initSize,
                                              int stepSize) {
    GameObjectPool* pool = go ? go->AddComponent<GameObjectPool>() : nullptr;
    if (!pool) {
        Engine::Debug::LogError(" >>> [GameObjectPool] component add failed!!");
        return nullptr;
    }
    pool->Setting(goPrefab, initSize, stepSize);
    return pool;
}

void GameObjectPool::Setting(Engine::GameObject* prefab, int init, int step) {
    goPrefab = prefab;
    initSize = init;
    stepSize = step;
    Init();
    // Fills the pool when Init ran earlier without a prefab, as when Awake comes before Setting.
    // If the Init above has just made the copies, the list is not empty and no second batch is
    // added.
    if (goPrefab && goRoot && goList.empty()) AddNew(initSize);
}

void GameObjectPool::Init() {
    // Awake and Setting both come here in either order; the holder marks the work as done.
    if (goRoot) return;
    Engine::GameObject* holder = Engine::GameObject::Create("_GoPool_");
    Engine::Transform* t = holder->transform();
    t->SetParent(transform(), false);
    t->SetLocalPosition(Engine::Vector3::zero);
    t->SetLocalRotation(Engine::Quaternion::identity);
    t->SetLocalScale(Engine::Vector3::one);
    holder->SetLayer(gameObject()->layer());
    holder->SetActive(false);
    goRoot = holder;
    if (goPrefab) AddNew(initSize);
}

void GameObjectPool::Awake() { Init(); }

void GameObjectPool::OnDestroy() {
    // Drops the references only; nothing is destroyed here.
    goList.clear();
    goPrefab.reset();
    goRoot.reset();
}

void GameObjectPool::AddNew(int count) {
    if (!goRoot || !goPrefab) return;
    for (int i = 0; i < count; ++i) {
        // Made inside the hidden holder, so a copy wakes only when it is first handed out.
        Store(Engine::Object::Instantiate(goPrefab.get(), goRoot->transform(), true));
    }
}

void GameObjectPool::Store(Engine::GameObject* go) {
    if (!goRoot || !go) return;
    // A copy given back twice would be handed out twice; the second return is ignored.
    if (std::find(goList.begin(), goList.end(), go) != goList.end()) return;
    // Moving the copy under the holder takes it out of its old parent, so it no longer counts
    // among that parent's children.
    go->transform()->SetParent(goRoot->transform(), true);
    go->SetLayer(gameObject()->layer());
    go->SetActive(false);
    goList.emplace_back(go);
}

void GameObjectPool::Delete(Engine::GameObject* go) { Store(go); }

// The copy comes back still inactive and still under the holder; the caller has to activate and
// attach it, or use AddChild.
Engine::GameObject* GameObjectPool::New() {
    // Copies destroyed by someone else while free are forgotten.
    std::erase_if(goList, [](const Engine::Ref<Engine::GameObject>& go) { return !go; });
    if (goList.empty()) {
        if (!goPrefab) return nullptr;
        AddNew(stepSize);
        // Still empty when the holder is missing or stepSize is 0 or less.
        if (goList.empty()) return nullptr;
    }
    // Taken from the front while Store appends at the back, so the copy that has been free longest
    // goes out first.
    Engine::GameObject* go = goList.front().get();
    goList.erase(goList.begin());
    return go;
}

Engine::GameObject* GameObjectPool::TakeActive() {
    Engine::GameObject* go = New();
    // Sets the copy's own flag while it is still under the inactive holder, so it wakes once it is
    // attached to an active parent.
    if (go) go->SetActive(true);
    return go;
}

Engine::GameObject* GameObjectPool::AddChild(Engine::GameObject* goParent) {
    Engine::GameObject* go = TakeActive();
    if (go) GameObjectUtil::AttachUIObject(goParent, go);
    return go;
}

Engine::GameObject* GameObjectPool::AddChild(Engine::Transform* parent) {
    Engine::GameObject* go = TakeActive();
    if (go && parent) GameObjectUtil::AttachUIObject(parent->gameObject(), go);
    return go;
}

// The overload is chosen by the pointer's static type: a RectTransform passed as a Transform
// pointer takes the version above and its other way of attaching.
Engine::GameObject* GameObjectPool::AddChild(Engine::RectTransform* parent) {
    Engine::GameObject* go = TakeActive();
    if (go && parent) GameObjectUtil::AttachObject_UGUI(parent->gameObject(), go);
    return go;
}

bool GameObjectPool::Remove(Engine::GameObject* goParent) {
    if (!goParent || goParent->transform()->childCount() == 0) return false;
    std::vector<Engine::GameObject*> children;
    Engine::Transform* t = goParent->transform();
    // The children are gathered first because Store moves each one away, which would shift the
    // indexes during the walk.
    for (int i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i)->gameObject());
    // Takes all direct children without asking which pool made them, so the parent should hold
    // only copies from this one.
    for (Engine::GameObject* child : children) Store(child);
    return true;
}
