#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class RectTransform;
}

// Putting objects into the scene tree: attaching under a parent with a reset pose, searching a
// subtree by name or component kind, layers and child walks. Searches see inactive objects too.
// Every operation takes none (null) calmly.
class GameObjectUtil {
public:
    GameObjectUtil() = delete;

    using ChildHandler = std::function<void(Engine::GameObject*)>;

    // Children in index order, the count read again before each step; pre-order when recursive.
    static void IterateChildren(Engine::GameObject* gameObject, const ChildHandler& childHandler, bool recursive);

    // Depth first, parents before children, the root itself first; whole names, exactly.
    static Engine::Transform* FindChildByName(Engine::Transform* rootObj, std::string_view findname);
    static Engine::GameObject* FindChildByName(Engine::GameObject* go, std::string_view findname);

    // On the first object of that name, its T (possibly none: that subtree is not searched on);
    // the first non-none result.
    template <class T>
    static T* FindChildComponentByName(Engine::Transform* rootObj, std::string_view findname) {
        if (!rootObj) return nullptr;
        if (rootObj->name() == findname) return rootObj->GetComponent<T>();
        for (int i = 0; i < rootObj->childCount(); ++i) {
            if (T* found = FindChildComponentByName<T>(rootObj->GetChild(i), findname)) return found;
        }
        return nullptr;
    }

    // root's own T, else the first found among the children in order, each searched alike.
    template <class T>
    static T* FindChildInComponent(Engine::Transform* root) {
        if (!root) return nullptr;
        if (T* own = root->GetComponent<T>()) return own;
        for (int i = 0; i < root->childCount(); ++i) {
            if (T* found = FindChildInComponent<T>(root->GetChild(i))) return found;
        }
        return nullptr;
    }

    // Appends every T of the subtree, parents before children.
    template <class T>
    static void FindChildInComponents(Engine::Transform* root, std::vector<T*>& list) {
        if (!root) return;
        if (T* own = root->GetComponent<T>()) list.push_back(own);
        for (int i = 0; i < root->childCount(); ++i) FindChildInComponents<T>(root->GetChild(i), list);
    }

    // A copy of the template under rootObj at local position zero and scale one.
    static Engine::GameObject* AddChild(Engine::Transform* rootObj, const Engine::GameObject* prefab);
    // An existing T under rootObj, else the T of a new copy.
    template <class T>
    static T* AddChild(Engine::Transform* rootObj, const Engine::GameObject* prefab) {
        if (T* existing = FindChildInComponent<T>(rootObj)) return existing;
        Engine::GameObject* copy = AddChild(rootObj, prefab);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    static void SetLayer(Engine::GameObject* go, int layer, bool child);
    // goParent is goChild or one of its ancestors.
    static bool IsParentObject(const Engine::GameObject* goParent, const Engine::GameObject* goChild);

    // Under the parent without keeping the world pose, keeping its anchored placement, scale
    // one; the child must have a rect transform.
    static bool AttachObject_UGUI(Engine::GameObject* goParent, Engine::GameObject* goChild);
    // Under the parent keeping the world pose, then local position zero and scale one.
    static bool AttachObject(Engine::GameObject* goParent, Engine::GameObject* goChild);
    // As AttachObject, with an identity local rotation too.
    static bool AttachObjectZero(Engine::GameObject* goParent, Engine::GameObject* goChild);
    // As AttachObject but with a local scale of (1, 1, 0), and the parent's layer given to the
    // child (and its descendants when childLayer) when the layers differ.
    static bool AttachUIObject(Engine::GameObject* goParent, Engine::GameObject* goChild, bool childLayer = true);


    static void SetActive(Engine::GameObject* go, bool active);
    static void SetPosition(Engine::GameObject* go, Engine::Vector3 pos);
};
