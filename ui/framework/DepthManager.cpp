/*
 * Finds or makes layer objects by depth number, drawing new ones from a pool on the same root.
 * Initialize must come first, because without the pool no layer can be made. goList records the
 * layers and is what both the lookup and the ordering work on.
 */
#include "ui/framework/DepthManager.h"

#include "base/Format.h"
#include "ui/framework/DepthUnit.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIResc.h"

#include <algorithm>

VESK_COMPONENT(DepthManager, "DepthManager", Engine::MonoBehaviour) {}

DepthManager::DepthManager(const DepthManager& other) : Engine::MonoBehaviour(other) {}

void DepthManager::Initialize(Engine::GameObject* root) {
    // goPool marks the binding as done; a second pass would forget the existing layers and put
    // another pool on the root.
    if (!root || goPool) return;
    goRoot = root;
    goList.clear();
    goPool = GameObjectPool::MakeComponent(root, UIManager::LoadOBJ(UIResc("Common", "DepthUnit")), PoolInitSize,
                                           PoolStepSize);
}

Engine::GameObject* DepthManager::GetDepthObject(int depth) {
    for (const Engine::Ref<DepthUnit>& unit : goList) {
        // A layer destroyed elsewhere leaves an empty reference, which is skipped, so its depth
        // gets a new layer.
        if (unit && unit->depth == depth) return unit->gameObject();
    }
    return AddDepthObject(depth);
}

// Does not look for an existing layer of that depth; GetDepthObject does so before it calls this.
Engine::GameObject* DepthManager::AddDepthObject(int depth) {
    GameObjectPool* pool = goPool.get();
    Engine::GameObject* go = pool ? pool->AddChild(goRoot.get()) : nullptr;
    if (!go) return nullptr;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) {
        // Anchors at 0 and 1 with zero offsets make the layer fill its parent and follow its size.
        rect->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
        rect->SetOffsetMin(Engine::Vector2(0.0f, 0.0f));
        rect->SetOffsetMax(Engine::Vector2(0.0f, 0.0f));
    }
    if (auto* unit = go->GetComponent<DepthUnit>()) {
        unit->SetDepth(depth);
        goList.emplace_back(unit);
    }
    // The pool attaches with a flat depth scale; a layer is a plain full-size object.
    go->transform()->SetLocalPosition(Engine::Vector3::zero);
    go->transform()->SetLocalScale(Engine::Vector3::one);
    go->SetName(Text::Format("Depth{0:D4}", depth));
    return go;
}

void DepthManager::Optimize() {
    // Has to come before the sort, since Sorting and the loop below use each unit without testing
    // it.
    std::erase_if(goList, [](const Engine::Ref<DepthUnit>& unit) { return !unit; });
    std::stable_sort(goList.begin(), goList.end(),
                     [](const Engine::Ref<DepthUnit>& a, const Engine::Ref<DepthUnit>& b) {
                         return Sorting(a.get(), b.get()) < 0;
                     });
    // Layers with depths 5, 0 and 20 end up at sibling indexes 1, 0 and 2.
    for (size_t i = 0; i < goList.size(); ++i) goList[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

// Compares instead of subtracting, so depths far apart cannot overflow the int.
int DepthManager::Sorting(const DepthUnit* a, const DepthUnit* b) {
    if (a->depth > b->depth) return 1;
    if (a->depth < b->depth) return -1;
    return 0;
}
