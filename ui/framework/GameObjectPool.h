#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace Engine {
class RectTransform;
class Transform;
}

// Copies of one template kept hidden under a holder child "_GoPool_" and handed out as children
// of a list or layer, so that lists and depth layers re-use objects. Lives on the list's owner.
// It records no handed-out copies: any object given back joins the free list.
class GameObjectPool : public Engine::MonoBehaviour {
public:
    GameObjectPool() = default;
    // A copy shares the template and sizes and makes its own holder.
    GameObjectPool(const GameObjectPool& other);
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    // Adds a pool to go and sets it up; none, after logging, when that fails.
    static GameObjectPool* MakeComponent(Engine::GameObject* go, Engine::GameObject* goPrefab, int initSize,
                                         int stepSize);

    void Setting(Engine::GameObject* goPrefab, int initSize, int stepSize);
    // Makes the holder once, with initSize copies when a template is set.
    void Init();

    // The oldest free copy, growing by stepSize when none is free; none without a template.
    Engine::GameObject* New();
    void Delete(Engine::GameObject* go);

    // A free copy, activated and attached under the parent; without a parent it stays hidden in
    // the holder.
    Engine::GameObject* AddChild(Engine::GameObject* goParent);
    Engine::GameObject* AddChild(Engine::Transform* parent);
    Engine::GameObject* AddChild(Engine::RectTransform* parent);
    template <class T, class Parent>
    T* AddChild(Parent* parent) {
        Engine::GameObject* copy = AddChild(parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // Gives back every child of goParent; false when it has none.
    bool Remove(Engine::GameObject* goParent);

    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::GameObject> goRoot;
    std::vector<Engine::Ref<Engine::GameObject>> goList;
    Engine::Ref<Engine::GameObject> goPrefab;
    int initSize = 16;
    int stepSize = 8;

private:
    void AddNew(int count);
    // The one step of giving back and of storing a new copy.
    void Store(Engine::GameObject* go);
    // A free copy taken off the front, activated.
    Engine::GameObject* TakeActive();
};
