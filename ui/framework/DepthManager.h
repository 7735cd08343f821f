#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <vector>

class DepthUnit;
class GameObjectPool;

// The depth layers of one UI root: one full-screen layer object per depth number, made on first
// request from pooled copies of the layer template and never removed. Lives on the root.
class DepthManager : public Engine::MonoBehaviour {
public:
    DepthManager() = default;
    // A copy starts unbound.
    DepthManager(const DepthManager& other);
    DepthManager& operator=(const DepthManager&) = delete;

    // Once: binds the root and makes the layer pool on it.
    void Initialize(Engine::GameObject* root);

    // The layer of that depth, made when there is none; none when no layer can be had.
    Engine::GameObject* GetDepthObject(int depth);
    Engine::GameObject* AddDepthObject(int depth);

    // Puts the layers in sibling order by depth.
    void Optimize();
    static int Sorting(const DepthUnit* a, const DepthUnit* b);

    Engine::Ref<GameObjectPool> goPool;
    Engine::Ref<Engine::GameObject> goRoot;
    std::vector<Engine::Ref<DepthUnit>> goList;

    static constexpr int PoolInitSize = 4;
    static constexpr int PoolStepSize = 4;
};
