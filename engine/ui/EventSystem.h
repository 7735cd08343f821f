#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace Engine {

class BaseInputModule;

// Routes input to the UI: each frame its input module turns touches and the mouse into pointer
// events on the objects that the raycasters find. Keeps the selected object. The first enabled
// event system is the current one; only it processes input.
class EventSystem : public UIBehaviour {
public:
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return currentSelected_.get(); }
    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void SetFirstSelectedGameObject(GameObject* object) { firstSelected_ = Ref<GameObject>(object); }
    // Sends deselect to the old object and select to the new one. Refused (logged) while a
    // selection is under way.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);
    bool alreadySelecting() const { return selecting_; }

    // Pixels a pointer must move from its press before it drags.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int value) { pixelDragThreshold_ = value; }
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void SetSendNavigationEvents(bool value) { sendNavigationEvents_ = value; }

    BaseInputModule* currentInputModule() const { return currentInputModule_.get(); }
    void UpdateModules();

    // Every raycaster's hits under the pointer, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    // Whether the pointer (a finger id, or -1 for the mouse) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The order of two hits: true when `a` is above `b`.
    static bool IsAbove(const RaycastResult& a, const RaycastResult& b);

private:
    VESK_SERIALIZED(EventSystem);

    Ref<GameObject> firstSelected_;
    Ref<GameObject> currentSelected_;
    Ref<BaseInputModule> currentInputModule_;
    int pixelDragThreshold_ = 10;
    bool sendNavigationEvents_ = false;
    bool selecting_ = false;
    BaseEventData dummyData_{nullptr};
};

}  // namespace Engine
