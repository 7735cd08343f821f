/*
 * Runs the UI's input loop and selection, and implements the event data methods that look back
 * into the event system. Enabled systems stand in a shared list, and the front one does the work
 * in Update: it picks an input module from its own object's components and lets it process input.
 * RaycastAll gathers hits from the raycasters and sorts them with IsAbove. Selection changes go
 * through SetSelectedGameObject, which sends deselect and select events and refuses calls made
 * from inside those handlers.
 */
#include "engine/ui/EventSystem.h"

#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace Engine {

namespace {

// Systems in the order they were enabled. The front one is current, so when it is disabled the
// next in the list takes over.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}

}  // namespace

BaseInputModule* BaseEventData::currentInputModule() const {
    return eventSystem_ ? eventSystem_->currentInputModule() : nullptr;
}

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* object) {
    if (eventSystem_) eventSystem_->SetSelectedGameObject(object, this);
}

void PointerEventData::SetPointerPress(GameObject* object) {
    // Setting the same object again must leave lastPress alone. Pressing A and then setting null
    // leaves A as lastPress, and a further null changes nothing.
    if (pointerPress_.get() == object) return;
    lastPress_ = pointerPress_;
    pointerPress_ = Ref<GameObject>(object);
}

const Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

const Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

std::string PointerEventData::ToString() const {
    auto name = [](const Ref<GameObject>& r) { return r ? r->name() : std::string("null"); };
    return "<b>Position</b>: " + position.ToString() + "\n<b>delta</b>: " + delta.ToString() +
           "\n<b>eligibleForClick</b>: " + (eligibleForClick ? "True" : "False") + "\n<b>pointerEnter</b>: " +
           name(pointerEnter) + "\n<b>pointerPress</b>: " + (pointerPress() ? pointerPress()->name() : "null") +
           "\n<b>pointerDrag</b>: " + name(pointerDrag) + "\n<b>Use Drag Threshold</b>: " +
           (useDragThreshold ? "True" : "False");
}

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().front(); }

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
    // A select or deselect handler may call back into this method; the flag stops that nested call
    // from changing the selection halfway through.
    if (selecting_) {
        Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("null")) +
                        " while already selecting an object.");
        return;
    }
    selecting_ = true;
    // Selecting the object that is already selected sends no events, and neither does clearing an
    // empty selection.
    if (selected == currentSelected_.get()) {
        selecting_ = false;
        return;
    }
    BaseEventData& data = pointer ? *pointer : dummyData_;
    // The order matters to handlers that ask for the selection: during deselect it is still the
    // old object, during select already the new one.
    ExecuteEvents::Execute<IDeselectHandler>(currentSelected_.get(), data);
    currentSelected_ = Ref<GameObject>(selected);
    ExecuteEvents::Execute<ISelectHandler>(currentSelected_.get(), data);
    selecting_ = false;
}

void EventSystem::UpdateModules() {
    BaseInputModule* module = nullptr;
    GameObject* go = gameObject();
    // Component order is the priority: the first module that is enabled, supported and wants to be
    // active wins. When none qualifies, module stays null and the current one is dropped below.
    for (int i = 0; go && i < go->componentCount(); ++i) {
        auto* m = dynamic_cast<BaseInputModule*>(go->GetComponentAt(i));
        if (m && m->isActiveAndEnabled() && m->IsModuleSupported() && m->ShouldActivateModule()) {
            module = m;
            break;
        }
    }
    if (module == currentInputModule_.get()) return;
    // The old module is shut down while it is still the current one, and the new one is stored
    // before it is activated, so each sees itself as current in its own call.
    if (BaseInputModule* old = currentInputModule_.get()) old->DeactivateModule();
    currentInputModule_ = Ref<BaseInputModule>(module);
    if (module) module->ActivateModule();
}

bool EventSystem::IsAbove(const RaycastResult& a, const RaycastResult& b) {
    const BaseRaycaster* ma = a.module.get();
    const BaseRaycaster* mb = b.module.get();
    // Raycaster keys count just between hits of different raycasters; camera depth decides first,
    // and only when both have a camera.
    if (ma != mb && ma && mb) {
        const Camera* ca = ma->eventCamera();
        const Camera* cb = mb->eventCamera();
        if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
        if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
        if (ma->renderOrderPriority() != mb->renderOrderPriority()) return ma->renderOrderPriority() > mb->renderOrderPriority();
    }
    // An earlier key outranks all later ones: sorting layer 1 with order 0 is above layer 0 with
    // order 50.
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    // From here the smaller value wins: the nearer hit is on top, then the lower index.
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
    raycastResults.clear();
    // Objects made or moved since the last pass are hit where they are now.
    Canvas::UpdateRootCanvases();
    // The draw order is built before the raycasters run, because Graphic::depth() answers -1 for a
    // graphic left over from an older generation.
    CanvasDrawOrder::Build();
    for (BaseRaycaster* raycaster : BaseRaycaster::enabledRaycasters()) {
        if (raycaster->IsActive()) raycaster->Raycast(eventData, raycastResults);
    }
    // std::sort is not stable, so hits that are equal in every key, index included, come out in no
    // fixed order.
    std::sort(raycastResults.begin(), raycastResults.end(), &EventSystem::IsAbove);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* module = currentInputModule_.get();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
    CanvasUpdateRegistry::EnsureRunning();
}

void EventSystem::OnDisable() {
    // The module is deactivated while this system still holds it and is still in the list.
    if (BaseInputModule* module = currentInputModule_.get()) {
        module->DeactivateModule();
        currentInputModule_.reset();
    }
    std::erase(Systems(), this);
}

void EventSystem::Update() {
    if (current() != this) return;
    BaseInputModule* module = currentInputModule_.get();
    // The current module stays as long as it is enabled and wants to be active, even if an earlier
    // component would now qualify too. A newly chosen module processes input in this same frame.
    if (!module || !module->isActiveAndEnabled() || !module->ShouldActivateModule()) {
        UpdateModules();
        module = currentInputModule_.get();
    }
    if (module) {
        module->UpdateModule();
        module->Process();
    }
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::EventSystem, "Engine.EventSystem", Engine::UIBehaviour) {
    using Engine::EventSystem;
    // The strings are the document's field names and need not match the members: "dragThreshold"
    // fills pixelDragThreshold_. The current selection and module are run-time state and are not
    // listed.
    f.Field("firstSelected", &EventSystem::firstSelected_);
    f.Field("sendNavigationEvents", &EventSystem::sendNavigationEvents_);
    f.Field("dragThreshold", &EventSystem::pixelDragThreshold_);
}
