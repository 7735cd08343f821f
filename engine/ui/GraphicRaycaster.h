#pragma once

#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/SiblingComponent.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;

// Hit-tests the graphics of the canvas on its object: those that are drawn and are raycast
// targets, whose rectangle holds the point and which no mask or canvas group above refuses,
// topmost first.
class GraphicRaycaster : public BaseRaycaster {
public:
    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    // Null for an overlay canvas (and a camera canvas without a camera).
    const Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }
    BlockingObjects blockingObjects() const { return blockingObjects_; }
    void SetBlockingObjects(BlockingObjects value) { blockingObjects_ = value; }

    Canvas* canvas() const;

private:
    VESK_SERIALIZED(GraphicRaycaster);

    bool ignoreReversedGraphics_ = true;
    BlockingObjects blockingObjects_ = BlockingObjects::None;
    SiblingComponent<Canvas> canvas_;
};

}  // namespace Engine
