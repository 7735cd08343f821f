#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace Engine {

class RectTransform;
class ScrollRect;

// Makes the scroll view on the same object endless: its content's children stand in a row of
// fixed pitch, and a child that drifts more than half the row's length from the view's centre
// moves by the row's length to the other end. The content itself moves freely (unrestricted),
// and its layout group and size fitter are switched off so that the moved children stay.
class EndlessScroll : public UIBehaviour {
public:
    EndlessScroll() = default;
    EndlessScroll(const EndlessScroll&) = delete;
    EndlessScroll& operator=(const EndlessScroll&) = delete;

    // Takes the children and their pitch; again after the content changed.
    void Init();
    bool isInitialized() const { return initialized_; }
    // Wraps the children that drifted too far; the scroll view calls it on every move.
    void Wrap();

    void Start() override;
    void OnDestroy() override;

    bool initOnStart = true;

private:
    VESK_SERIALIZED(EndlessScroll);

    void OnScroll(Vector2) { Wrap(); }

    Ref<ScrollRect> scroll_;
    std::vector<Ref<RectTransform>> items_;
    EventToken scrollToken_;
    int axis_ = 0;
    float pitch_ = 0.0f;
    bool initialized_ = false;
};

}  // namespace Engine
