#pragma once

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

#include <climits>
#include <vector>

namespace Engine {

class Camera;

// Something the event system asks which objects lie under a pointer. Enabled raycasters are
// listed for the event system.
class BaseRaycaster : public UIBehaviour {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    virtual const Camera* eventCamera() const = 0;
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }

    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<BaseRaycaster*>& enabledRaycasters();
};

}  // namespace Engine
