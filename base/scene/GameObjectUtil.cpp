/*
 * Helpers that walk, search, copy and re-parent scene objects through their transforms. The walks
 * recurse depth first in child order. The attach functions differ in what survives the move: the
 * two built on AttachKeepingWorld keep the child's world rotation unless AttachObjectZero clears
 * it, while the RectTransform variant keeps the local layout. Null objects are tolerated
 * throughout, giving false, null or no effect, so callers can chain a lookup into an attach.
 */
#include "base/scene/GameObjectUtil.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Object.h"
#include "engine/ui/RectTransform.h"

namespace {

// Re-parents keeping the world pose, then zero local position and the given local scale.
bool AttachKeepingWorld(Engine::GameObject* goParent, Engine::GameObject* goChild, Engine::Vector3 scale) {
    if (!goParent || !goChild) return false;
    Engine::Transform* t = goChild->transform();
    // Must come before the two local setters: re-parenting with the world pose kept recomputes the
    // local values and would overwrite them. Of the old pose, only the world rotation outlasts
    // this function.
    t->SetParent(goParent->transform(), true);
    t->SetLocalPosition(Engine::Vector3::zero);
    t->SetLocalScale(scale);
    return true;
}

}  // namespace

void GameObjectUtil::IterateChildren(Engine::GameObject* gameObject, const ChildHandler& childHandler,
                                     bool recursive) {
    if (!gameObject) return;
    Engine::Transform* t = gameObject->transform();
    // The count is read again on each pass, so a handler that detaches or reorders siblings shifts
    // the indices still to be visited. The starting object itself is not handed to the handler.
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::GameObject* child = t->GetChild(i)->gameObject();
        if (childHandler) childHandler(child);
        if (recursive) IterateChildren(child, childHandler, true);
    }
}

Engine::Transform* GameObjectUtil::FindChildByName(Engine::Transform* rootObj, std::string_view findname) {
    if (!rootObj) return nullptr;
    if (rootObj->name() == findname) return rootObj;
    // A match deep under child 0 wins over a direct child 1 of the same name, because each subtree
    // is finished before the next sibling.
    for (int i = 0; i < rootObj->childCount(); ++i) {
        if (Engine::Transform* found = FindChildByName(rootObj->GetChild(i), findname)) return found;
    }
    return nullptr;
}

Engine::GameObject* GameObjectUtil::FindChildByName(Engine::GameObject* go, std::string_view findname) {
    if (!go) return nullptr;
    Engine::Transform* found = FindChildByName(go->transform(), findname);
    return found ? found->gameObject() : nullptr;
}

Engine::GameObject* GameObjectUtil::AddChild(Engine::Transform* rootObj, const Engine::GameObject* prefab) {
    if (!prefab) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(prefab);
    if (!copy) return nullptr;
    Engine::Transform* t = copy->transform();
    // Without a root the copy stays where Instantiate placed it, but its local position and scale
    // are still reset.
    if (rootObj) t->SetParent(rootObj, true);
    t->SetLocalPosition(Engine::Vector3::zero);
    t->SetLocalScale(Engine::Vector3::one);
    return copy;
}

void GameObjectUtil::SetLayer(Engine::GameObject* go, int layer, bool child) {
    if (!go) return;
    go->SetLayer(layer);
    if (!child) return;
    Engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayer(t->GetChild(i)->gameObject(), layer, true);
}

bool GameObjectUtil::IsParentObject(const Engine::GameObject* goParent, const Engine::GameObject* goChild) {
    return goParent && goChild && goChild->transform()->IsChildOf(goParent->transform());
}

bool GameObjectUtil::AttachObject_UGUI(Engine::GameObject* goParent, Engine::GameObject* goChild) {
    if (!goParent || !goChild) return false;
    // The type is checked before anything changes, so an object with a plain Transform is refused
    // with its parent untouched.
    auto* rect = dynamic_cast<Engine::RectTransform*>(goChild->transform());
    if (!rect) return false;
    // The anchors and the anchored position are where a template places a screen in its
    // parent (a bar along the top, a box at the centre): kept, never reset to the parent's centre.
    rect->SetParent(goParent->transform(), false);
    rect->SetLocalScale(Engine::Vector3::one);
    return true;
}

bool GameObjectUtil::AttachObject(Engine::GameObject* goParent, Engine::GameObject* goChild) {
    return AttachKeepingWorld(goParent, goChild, Engine::Vector3::one);
}

bool GameObjectUtil::AttachObjectZero(Engine::GameObject* goParent, Engine::GameObject* goChild) {
    if (!AttachObject(goParent, goChild)) return false;
    goChild->transform()->SetLocalRotation(Engine::Quaternion::identity);
    return true;
}

bool GameObjectUtil::AttachUIObject(Engine::GameObject* goParent, Engine::GameObject* goChild, bool childLayer) {
    // The two-component unit scale widened with a zero depth: flat content stays flat.
    if (!AttachKeepingWorld(goParent, goChild, Engine::Vector3(1.0f, 1.0f, 0.0f))) return false;
    // Equal layers on the two roots skip the whole step, so descendants keep their own layers even
    // when childLayer is true.
    if (goParent->layer() != goChild->layer()) SetLayer(goChild, goParent->layer(), childLayer);
    return true;
}

void GameObjectUtil::SetActive(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void GameObjectUtil::SetPosition(Engine::GameObject* go, Engine::Vector3 pos) {
    if (go) go->transform()->SetPosition(pos);
}
