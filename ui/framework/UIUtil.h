#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ui/framework/GameObjectUtil.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIResc.h"

#include <type_traits>

// UI functions shared by the screens.
class UIUtil {
public:
    UIUtil() = delete;

    // Unless forced, the T anywhere under the root; else a copy of the template under the root,
    // reset to its parent, and the T on that copy, initialised when it is a screen. Without a
    // root the copy is made at the top of the scene and none is returned.
    template <class T>
    static T* GetPrefab(Engine::GameObject* goRootObj, const Engine::GameObject* goPrefab, bool force = false) {
        T* found = nullptr;
        if (!force && goRootObj) found = GameObjectUtil::FindChildInComponent<T>(goRootObj->transform());
        if (found || !goPrefab) return found;
        Engine::GameObject* copy = Engine::Object::Instantiate(goPrefab);
        if (!copy || !goRootObj) return nullptr;
        Engine::Transform* t = copy->transform();
        t->SetParent(goRootObj->transform(), true);
        t->SetLocalPosition(Engine::Vector3::zero);
        t->SetLocalScale(Engine::Vector3::one);
        t->SetLocalRotation(Engine::Quaternion::identity);
        found = GameObjectUtil::FindChildInComponent<T>(t);
        if constexpr (std::is_base_of_v<UIBase, T>) {
            if (found) found->Init();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* screen = dynamic_cast<UIBase*>(found)) screen->Init();
        }
        return found;
    }
    template <class T>
    static T* GetPrefab(Engine::GameObject* goRootObj, UIResc resc, bool force = false) {
        return GetPrefab<T>(goRootObj, resc.GetObject(), force);
    }
    template <class T>
    static T* GetPrefab(Engine::GameObject* goRootObj, UIBase* goPrefab, bool force = false) {
        return GetPrefab<T>(goRootObj, goPrefab ? goPrefab->gameObject() : nullptr, force);
    }
};
