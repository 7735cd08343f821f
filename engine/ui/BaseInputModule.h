#pragma once

#include "engine/ui/EventData.h"
#include "engine/ui/SiblingComponent.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <vector>

namespace Engine {

class EventSystem;

// Turns input into events for the event system on its object. Keeps one pointer's data per
// finger (and per mouse button) from its first event until it lifts.
class BaseInputModule : public UIBehaviour {
public:
    BaseInputModule() = default;
    // A copy starts with no pointers down.
    BaseInputModule(const BaseInputModule& other) : UIBehaviour(other) {}
    BaseInputModule& operator=(const BaseInputModule&) = delete;

    virtual void Process() = 0;
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return isActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual void UpdateModule() {}

    EventSystem* eventSystem() const;
    // The data of a pointer, or null when it is not down (or never moved, for the mouse).
    const PointerEventData* GetLastPointerEventData(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The pointer's data, made when missing (`created` tells).
    PointerEventData& GetPointerData(int pointerId, bool& created);
    void RemovePointerData(int pointerId);
    void ClearPointerData();
    // The topmost hit with an object.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    // Exit events up to the common ancestor of the old and new targets, then enter events below it.
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

    std::vector<RaycastResult> raycastResultCache_;

private:
    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    SiblingComponent<EventSystem> eventSystem_;
};

}  // namespace Engine
