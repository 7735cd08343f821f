/*
 * Keeps one PointerEventData per pointer id and sends enter and exit events as a pointer moves
 * between objects. pointerEnter and the hovered list in that data carry the state from one move to
 * the next, so HandlePointerExitAndEnter must be given the same data each time. Enabling or
 * disabling the module makes the event system update its modules.
 */
#include "engine/ui/BaseInputModule.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace Engine {

EventSystem* BaseInputModule::eventSystem() const { return eventSystem_.Get(*this); }

const PointerEventData* BaseInputModule::GetLastPointerEventData(int pointerId) const {
    for (const auto& p : pointers_) {
        if (p->pointerId == pointerId) return p.get();
    }
    return nullptr;
}

bool BaseInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetLastPointerEventData(pointerId);
    return data && data->pointerEnter;
}

// Finds the data for the id or makes it, and tells which through created. The data lives on the
// heap, so the reference stays good while other pointers are added, until this one is removed or
// all are cleared.
PointerEventData& BaseInputModule::GetPointerData(int pointerId, bool& created) {
    for (auto& p : pointers_) {
        if (p->pointerId == pointerId) {
            created = false;
            return *p;
        }
    }
    auto data = std::make_unique<PointerEventData>(eventSystem());
    data->pointerId = pointerId;
    created = true;
    pointers_.push_back(std::move(data));
    return *pointers_.back();
}

void BaseInputModule::RemovePointerData(int pointerId) {
    std::erase_if(pointers_, [pointerId](const auto& p) { return p->pointerId == pointerId; });
}

void BaseInputModule::ClearPointerData() { pointers_.clear(); }

// Takes the first entry that has an object, so the candidates must already be in order of
// priority.
RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& r : candidates) {
        if (r.gameObject) return r;
    }
    return {};
}

// Walks up from a and searches b's whole chain at each level, so the first match is the nearest
// shared ancestor. An object counts as its own: a panel and a button inside it give the panel.
// Separate trees give null.
GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t1 = a->transform(); t1; t1 = t1->parent()) {
        for (Transform* t2 = b->transform(); t2; t2 = t2->parent()) {
            if (t1 == t2) return t1->gameObject();
        }
    }
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    if (!newEnterTarget || !data.pointerEnter) {
        // The size is read again each round, so the loop copes with a handler that changes the
        // list.
        for (size_t i = 0; i < data.hovered.size(); ++i) ExecuteEvents::Execute<IPointerExitHandler>(data.hovered[i].get(), data);
        data.hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter.reset();
            return;
        }
    }
    if (data.pointerEnter.get() == newEnterTarget) return;
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.get(), newEnterTarget);
    if (GameObject* old = data.pointerEnter.get()) {
        // Exits stop below the common root. Moving from A to B in one panel sends an exit to A and
        // an enter to B, and the panel hears nothing.
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (commonRoot && commonRoot->transform() == t) break;
            ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), data);
            GameObject* go = t->gameObject();
            std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return h.get() == go; });
        }
    }
    // Set before the enter events go out, so their handlers already see the new object.
    data.pointerEnter = Ref<GameObject>(newEnterTarget);
    for (Transform* t = newEnterTarget->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), data);
        data.hovered.emplace_back(t->gameObject());
    }
}

void BaseInputModule::OnEnable() {
    if (EventSystem* es = eventSystem()) es->UpdateModules();
}

void BaseInputModule::OnDisable() {
    if (EventSystem* es = eventSystem()) es->UpdateModules();
}

}  // namespace Engine

VESK_COMPONENT(Engine::BaseInputModule, "Engine.BaseInputModule", Engine::UIBehaviour) { f.Abstract(); }
